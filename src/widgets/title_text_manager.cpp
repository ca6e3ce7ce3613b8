/*
 * Binds the title scene's two window fields by name; the order of kFields becomes the order of
 * goList.
 */
#include "widgets/title_text_manager.h"

namespace game {

namespace {
using Field = TxtManager::Field<TitleTextManager>;
const Field kFields[] = {{"windowUpdate_Txt", &TitleTextManager::windowUpdate_Txt},
                         {"windowError_Txt", &TitleTextManager::windowError_Txt}};
}  // namespace

void TitleTextManager::Configure(const sb::Settings& s) {
    Collect(s, this, kFields);
}

}  // namespace game
