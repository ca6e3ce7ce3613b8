/*
 * Looks up the Image on its own object once in Configure and logs an error if there is none, after
 * which SetOnOff does nothing.
 */
#include "home/screens/on_off_change.h"

#include "platform/core/log.h"
#include "platform/scene/settings.h"
#include "platform/ui/image.h"

namespace game {

void OnOffChange::Configure(const sb::Settings& s) {
    OnImage = s.String("OnImage", OnImage);
    OffImage = s.String("OffImage", OffImage);
    img = gameObject()->GetComponent<sb::Image>();
    if (!img) sb::log::Error("[OnOffChange] '" + name() + "' has no Image");
}

void OnOffChange::SetOnOff(bool isOn) {
    if (img) img->SetSprite(isOn ? OnImage : OffImage);
}

}  // namespace game
