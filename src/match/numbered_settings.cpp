/*
 * Turns a 1-based number into a list entry, with a logged fallback.
 */
#include "match/numbered_settings.h"

#include "platform/core/log.h"

namespace game {

const std::string& PickNumbered(const std::vector<std::string>& list, int number,
                                const std::string& who) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string none;
    if (number < 1 || number > static_cast<int>(list.size())) {
        sb::log::Error("[" + who + "] number " + std::to_string(number) + " is not in 1 to " +
                       std::to_string(list.size()));
        return none;
    }
    return list[static_cast<std::size_t>(number - 1)];
}

}  // namespace game
