/*
 * Gathers the registration functions of the game's modules behind one call, so a new module needs
 * its include and its call added here.
 */
#include "game_components.h"

#include "audio/audio_components.h"
#include "home/screens/home_screens_components.h"
#include "home/shell/home_shell_components.h"
#include "match/match_components.h"
#include "match_ui/match_ui_components.h"
#include "state/state_components.h"
#include "title/title_components.h"
#include "widgets/widgets_components.h"
#if SKYBAT_DEVMENU
#include "devmenu/devmenu_components.h"
#endif

namespace game {
void RegisterComponents() {
    RegisterStateComponents();
    RegisterAudioComponents();
    RegisterWidgetsComponents();
    RegisterTitleComponents();
    RegisterMatchUiComponents();
    RegisterMatchComponents();
    RegisterHomeScreensComponents();
    RegisterHomeShellComponents();
#if SKYBAT_DEVMENU
    // The include above sits under the same condition as this call, so the two must change
    // together. An undefined SKYBAT_DEVMENU counts as 0 and leaves both out.
    RegisterDevMenuComponents();
#endif
}
}  // namespace game
