#pragma once

#include <string>
#include <string_view>

namespace sb {

// The strings of each language, from "text/<code>.json" and "text/<area>/<code>.json"
// ({"key":"string",...}). Language
// indexes: 0 Japanese, 1 English, 2 Simplified Chinese, 3 Korean, 4 Traditional Chinese.
class TextTable {
  public:
    static constexpr int kLanguageCount = 5;
    static const char* Code(int language);  // "ja", "en", "zh-Hans", "ko", "zh-Hant"

    // The string of `key` in the current language; a missing key is logged once and reads as
    // the key itself, so the gap shows on screen.
    static const std::string& Get(std::string_view key);
    static const std::string& Get(int language, std::string_view key);
    static bool Has(int language, std::string_view key);
    static void Reload();  // tests: re-read the files
};

// Picks the table that text images and keyed labels use. Out-of-range indexes fall back to
// English.
void SetLanguage(int index);
int Language();

}  // namespace sb
