/*
 * Builds the stage list by copying a hidden template under a parent object. Configure must run
 * first, as Start uses its two objects and its count; rows are numbered from 1. A missing parent
 * or template, or a count of 0, gives an empty list.
 */
#include "devmenu/cm_scroll_stage.h"

#include <string>

#include "devmenu/cm_menu_unit_stage.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/settings.h"
#include "platform/scene/world.h"

namespace game {

void CMScrollStage::Configure(const sb::Settings& s) {
    content_ = s.Object("content");
    template_ = s.Object("template");
    stages_ = s.Int("stages", 0);
    if (template_) template_->SetActive(false);
}

void CMScrollStage::Start() {
    if (!content_ || !template_) return;
    for (int n = 1; n <= stages_; ++n) {
        sb::GameObject* row = sb::World::Instantiate(template_, content_);
        if (!row) continue;
        row->set_name("Stage" + std::to_string(n));
        // The template was hidden in Configure, so its copy is switched on explicitly.
        row->SetActive(true);
        if (auto* unit = row->GetComponent<CMMenuUnitStage>())
            unit->SetStage(n);
        else
            sb::log::Error("[CMScrollStage] the row template has no CMMenuUnitStage");
    }
}

}  // namespace game
