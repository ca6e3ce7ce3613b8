/*
 * Redraws a row in two passes: old listeners go first, then the choice at `current` gets its
 * marker and the others their buttons. A choice without a button still has its marker updated; one
 * without pick gets no listener.
 */
#include "devmenu/choice_row.h"

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

namespace game {

void ChoiceRow::Draw(const sb::Component* owner, std::span<Choice> row, int current) {
    for (Choice& c : row)
        if (c.button) c.button->onClick.Clear();
    for (int i = 0; i < static_cast<int>(row.size()); ++i) {
        Choice& c = row[i];
        const bool isCurrent = i == current;
        if (c.marker) c.marker->SetActive(isCurrent);
        if (!c.button) continue;
        c.button->gameObject()->SetActive(!isCurrent);
        if (!isCurrent && c.pick) c.button->onClick.Add(owner, c.pick);
    }
}

}  // namespace game
