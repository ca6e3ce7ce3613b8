/*
 * Looks up display strings by language and key, reading a language's JSON files the first time
 * that language is asked for. Lookups share one static set of tables holding the strings, the
 * misses already logged and the current language index. A missing key still yields a usable
 * reference, to a kept copy of the key. Reload empties the strings, so the next lookup reads the
 * files again.
 */
#include "platform/render/text_table.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/json_depth.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"

namespace sb {
namespace {

constexpr const char* kCodes[TextTable::kLanguageCount] = {"ja", "en", "zh-Hans", "ko", "zh-Hant"};

struct Tables {
    bool loaded[TextTable::kLanguageCount] = {};
    std::map<std::string, std::string, std::less<>> strings[TextTable::kLanguageCount];
    std::set<std::string, std::less<>> reported;
    std::map<std::string, std::string, std::less<>> fallbacks;
    int language = 0;
};

Tables& T() {
    static Tables t;
    return t;
}

void LoadFile(int lang, const std::string& file) {
    Tables& t = T();
    std::string text;
    if (!paths::ReadText(file, text)) {
        log::Error(Str("text table missing: ", file));
        return;
    }
    // Text nested too deeply never reaches the parser and ends up as the same discarded value that
    // a syntax error gives.
    auto j = JsonNestingWithin(text) ? nlohmann::json::parse(text, nullptr, false)
                                     : nlohmann::json(nlohmann::json::value_t::discarded);
    if (j.is_discarded() || !j.is_object()) {
        log::Error(Str("text table malformed: ", file));
        return;
    }
    // emplace keeps the first value, so the language's main file wins over the area files, and an
    // earlier area name over a later one.
    for (auto& [k, v] : j.items()) {
        if (!v.is_string())
            log::Error(Str(file, ": '", k, "' is not a text"));
        else if (!t.strings[lang].emplace(k, v.get<std::string>()).second)
            log::Error(Str(file, ": '", k, "' is defined twice"));
    }
}

// "text/<code>.json", then "text/<area>/<code>.json" for every area folder in name order, so
// each part of the game keeps its strings in its own files.
void Load(int lang) {
    Tables& t = T();
    if (t.loaded[lang]) return;
    // Set before reading, so a missing or malformed file is not retried on every lookup.
    t.loaded[lang] = true;
    LoadFile(lang, std::string("text/") + kCodes[lang] + ".json");
    // The set merges an area found under several roots and sorts the names.
    std::set<std::string> areas;
    for (const auto& root : paths::AssetRoots()) {
        std::error_code ec;
        for (const auto& e :
             std::filesystem::directory_iterator(std::filesystem::path(root) / "text", ec))
            if (e.is_directory(ec)) areas.insert(e.path().filename().string());
    }
    for (const auto& area : areas) {
        std::string file = "text/" + area + "/" + kCodes[lang] + ".json";
        // An area without a file for this language is skipped here, since LoadFile would log it as
        // missing.
        if (!paths::Resolve(file).empty()) LoadFile(lang, file);
    }
}

}  // namespace

const char* TextTable::Code(int language) {
    return kCodes[(language >= 0 && language < kLanguageCount) ? language : 1];
}

const std::string& TextTable::Get(std::string_view key) {
    return Get(T().language, key);
}

const std::string& TextTable::Get(int language, std::string_view key) {
    if (language < 0 || language >= kLanguageCount) language = 1;
    Load(language);
    Tables& t = T();
    auto it = t.strings[language].find(key);
    if (it != t.strings[language].end()) return it->second;
    std::string id = Str(kCodes[language], ":", key);
    if (t.reported.insert(id).second)
        log::Error(Str("text key missing: '", key, "' in text/", kCodes[language], ".json"));
    auto f = t.fallbacks.find(key);
    // Map nodes do not move, so the returned reference survives later insertions.
    if (f == t.fallbacks.end()) f = t.fallbacks.emplace(std::string(key), std::string(key)).first;
    return f->second;
}

bool TextTable::Has(int language, std::string_view key) {
    if (language < 0 || language >= kLanguageCount) return false;
    Load(language);
    return T().strings[language].count(key) > 0;
}

// Ends the life of references that Get returned from the string tables; those into fallbacks stay
// valid.
void TextTable::Reload() {
    Tables& t = T();
    for (int i = 0; i < kLanguageCount; ++i) {
        t.loaded[i] = false;
        t.strings[i].clear();
    }
    t.reported.clear();
}

void SetLanguage(int index) {
    T().language = (index >= 0 && index < TextTable::kLanguageCount) ? index : 1;
}

int Language() {
    return T().language;
}

}  // namespace sb
