#include "game_components.h"

#include "audio/audio_components.h"
#include "state/state_components.h"
#include "title/title_components.h"
#include "widgets/widget_components.h"

namespace game {
void RegisterComponents() {
    RegisterStateComponents();
    RegisterAudioComponents();
    RegisterWidgetComponents();
    RegisterTitleComponents();
}
}  // namespace game
