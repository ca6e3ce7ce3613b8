#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// An application version as dot-separated whole numbers ("1.10.2"). Compared part by part, so
// 1.10 is newer than 1.9; missing parts count as 0 (1.2 equals 1.2.0).
class VersionNumber {
  public:
    // Null for anything that is not one or more dot-separated runs of digits (surrounding
    // blanks allowed).
    static std::optional<VersionNumber> Parse(std::string_view text);

    // <0, 0 or >0 as a is older than, equal to or newer than b.
    static int Compare(const VersionNumber& a, const VersionNumber& b);

    // Whether the installed version is older than the required one. Either text failing to
    // parse never asks for an update: bad data must not lock the player out.
    static bool NeedsUpdate(std::string_view installed, std::string_view required);

    const std::vector<long long>& parts() const { return parts_; }

  private:
    std::vector<long long> parts_;
};

}  // namespace game
