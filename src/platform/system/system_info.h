#pragma once

#include <string>
#include <string_view>

#include "platform/system/random.h"

namespace sb {

// The platform's system language, as far as the game tells them apart.
enum class SystemLanguage {
    Unknown,
    English,
    Japanese,
    Korean,
    Chinese,  // no script or region given
    ChineseSimplified,
    ChineseTraditional,
    Other,
};

// The device: language, application version, links and quitting.
class SystemInfo {
  public:
    // The locale code the language comes from ("ja_JP.UTF-8", "zh-Hant"): the override, else
    // LC_ALL, LC_MESSAGES or LANG, else the platform's preferred locale, else "".
    static std::string LocaleCode();
    static SystemLanguage Language();
    // Tests and the language option; an empty code goes back to the platform's.
    static void SetLocaleOverride(const std::string& code);

    static SystemLanguage LanguageFromLocale(std::string_view code);
    // The game's text language number: Japanese 0, Korean 3, Chinese or Simplified Chinese 2,
    // Traditional Chinese 4, any other 1 (English).
    static int LanguageNumber(SystemLanguage lang);
    static const char* LanguageName(SystemLanguage lang);

    // The application's version text from the build ("1.0.0").
    static std::string AppVersion();

    // Opens a web or store link. The trace records every request ("link" with "url"); a real
    // browser opens only in a windowed run (SetHeadless(false)) and only for web and store links.
    static void OpenLink(const std::string& url);
    static void SetHeadless(bool headless);  // true until the runner opens a window
    static bool IsHeadless();

    // Ends the program after the current frame.
    static void Quit();
};

}  // namespace sb
