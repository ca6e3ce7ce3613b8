/*
 * Turns a POSIX locale or language tag into the game's language, and holds the headless flag that
 * decides whether links really open. Language runs the whole path on each call, from override or
 * platform code through the parser to the enum, and caches nothing, so a changed override shows at
 * the next query. The override sits behind a mutex and the flag is atomic.
 */
#include "platform/system/system_info.h"

#include <SDL.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <mutex>

#include "platform/core/log.h"
#include "platform/core/system.h"
#include "platform/core/trace.h"

namespace sb {

namespace {
// Guards localeOverride only.
std::mutex mu;
std::string localeOverride;
std::atomic<bool> headless{true};

std::string PlatformLocale() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // A variable set to empty text counts as unset: with LC_ALL="" and LANG="ja_JP.UTF-8" the
        // result is "ja_JP.UTF-8".
        if (v && *v) return v;
    }
    std::string out;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        if (list[0].language) {
            out = list[0].language;
            if (list[0].country) out += std::string("_") + list[0].country;
        }
        // SDL hands over ownership of the list, so it is freed here, after the strings have been
        // copied into out.
        SDL_free(list);
    }
    return out;
}

bool IsOneOf(std::string_view s, std::initializer_list<std::string_view> set) {
    for (auto x : set)
        if (s == x) return true;
    return false;
}
}  // namespace

std::string SystemInfo::LocaleCode() {
    {
        // The inner scope ends the lock before the environment and SDL are asked, so the mutex is
        // held only for the copy.
        std::lock_guard lock(mu);
        if (!localeOverride.empty()) return localeOverride;
    }
    return PlatformLocale();
}

void SystemInfo::SetLocaleOverride(const std::string& code) {
    std::lock_guard lock(mu);
    localeOverride = code;
}

SystemLanguage SystemInfo::Language() {
    return LanguageFromLocale(LocaleCode());
}

// Codes come as POSIX locales ("zh_TW.UTF-8@x") or language tags ("zh-Hant-HK").
SystemLanguage SystemInfo::LanguageFromLocale(std::string_view code) {
    std::string c;
    for (char ch : code) {
        if (ch == '.' || ch == '@') break;
        // Both forms end up alike: "zh_TW.UTF-8" becomes "zh-tw". The cast matters because tolower
        // is undefined for negative char values.
        c += ch == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    std::string lang = c.substr(0, c.find('-'));
    // "C" and "POSIX" are default locales that name no language; "C.UTF-8" has already been cut to
    // "c".
    if (lang.empty() || lang == "c" || lang == "posix") return SystemLanguage::Unknown;
    if (lang == "en") return SystemLanguage::English;
    if (lang == "ja") return SystemLanguage::Japanese;
    if (lang == "ko") return SystemLanguage::Korean;
    if (lang != "zh") return SystemLanguage::Other;
    std::string_view rest = std::string_view(c).substr(lang.size());
    // Subtags after "zh": a script ("hant", "hans") or a region ("tw", "cn", ...).
    while (!rest.empty()) {
        // At the top of each pass rest starts with '-', which is dropped here. Unknown tags are
        // skipped and the first known one wins, so "zh-hans-hk" is Simplified although "hk" alone
        // means Traditional.
        rest.remove_prefix(1);
        std::string_view tag = rest.substr(0, rest.find('-'));
        rest.remove_prefix(tag.size());
        if (IsOneOf(tag, {"hant", "tw", "hk", "mo"})) return SystemLanguage::ChineseTraditional;
        if (IsOneOf(tag, {"hans", "cn", "sg", "my"})) return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Chinese;
}

int SystemInfo::LanguageNumber(SystemLanguage lang) {
    switch (lang) {
        case SystemLanguage::Japanese:
            return 0;
        case SystemLanguage::Korean:
            return 3;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return 2;
        case SystemLanguage::ChineseTraditional:
            return 4;
        default:
            return 1;
    }
}

const char* SystemInfo::LanguageName(SystemLanguage lang) {
    switch (lang) {
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::Other:
            return "Other";
        default:
            return "Unknown";
    }
}

std::string SystemInfo::AppVersion() {
#ifdef SKYBAT_VERSION
    return SKYBAT_VERSION;
#else
    return "0";
#endif
}

void SystemInfo::SetHeadless(bool h) {
    headless = h;
}
bool SystemInfo::IsHeadless() {
    return headless;
}

void SystemInfo::OpenLink(const std::string& url) {
    trace::Emit("link", {{"url", url}});
    if (headless) {
        log::Info(Str("link: ", url));
        return;
    }
    // Only web and store pages: a link must never start a local program or open a file.
    std::string lower;
    for (char ch : url.substr(0, url.find(':') + 1))
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (!IsOneOf(lower, {"https:", "http:", "market:", "itms-apps:"})) {
        log::Warn(Str("link: not opening \"", url, "\": not a web or store link"));
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0)
        log::Warn(Str("link: could not open ", url, ": ", SDL_GetError()));
}

void SystemInfo::Quit() {
    systems::Quit();
}

}  // namespace sb
