#include "widgets/title_text_controller.h"

#include "platform/system/system_info.h"

namespace game {

int TitleTextController::LanguageIndex() const {
    return sb::SystemInfo::LanguageNumber(sb::SystemInfo::Language());
}

}  // namespace game
