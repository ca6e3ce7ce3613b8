/*
 * Reads typed values out of the JSON of one component entry, giving a default when a key is absent
 * or its value does not fit. The accessors go through Has, which notes the key, so Unread can
 * later list what was left over. A plain value of the wrong type is logged, while Choice and the
 * template checks report through Fail, which fills the failure sink if there is one. References go
 * either to the component's own object or to the supplied resolver. The JSON is held by reference
 * and must outlive the Settings.
 */
#include "platform/scene/settings.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/internal/scene_loader.h"

namespace sb {

using nlohmann::json;

Settings::Settings(const json& j, std::string where, GameObject* self, Resolver resolve)
    : j_(j), where_(std::move(where)), self_(self), resolve_(std::move(resolve)) {}

bool Settings::Has(const std::string& key) const {
    // The key is noted even when it is absent. The accessors call this before indexing j_, because
    // operator[] on a const json has no defined result for a missing key.
    read_.insert(key);
    return j_.is_object() && j_.contains(key);
}

std::vector<std::string> Settings::Unread() const {
    std::vector<std::string> out;
    if (readAll_ || !j_.is_object()) return out;
    for (auto it = j_.begin(); it != j_.end(); ++it)
        if (!read_.contains(it.key())) out.push_back(it.key());
    return out;
}

int Settings::Int(const std::string& key, int def) const {
    if (!Has(key)) return def;
    const json& v = j_[key];
    // A fractional number loses its fraction: 2.7 reads as 2.
    if (v.is_number()) return v.get<int>();
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    log::Error(Str(where_, ": '", key, "' is not a number"));
    return def;
}

float Settings::Float(const std::string& key, float def) const {
    if (!Has(key)) return def;
    const json& v = j_[key];
    if (v.is_number()) return v.get<float>();
    log::Error(Str(where_, ": '", key, "' is not a number"));
    return def;
}

bool Settings::Bool(const std::string& key, bool def) const {
    if (!Has(key)) return def;
    const json& v = j_[key];
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0;
    log::Error(Str(where_, ": '", key, "' is not a boolean"));
    return def;
}

std::string Settings::String(const std::string& key, const std::string& def) const {
    if (!Has(key)) return def;
    const json& v = j_[key];
    if (v.is_string()) return v.get<std::string>();
    log::Error(Str(where_, ": '", key, "' is not a text"));
    return def;
}

std::vector<std::string> Settings::Strings(const std::string& key) const {
    std::vector<std::string> out;
    if (!Has(key)) return out;
    // Iterating a plain JSON value visits the value itself, so a lone text reads as a list of one.
    // Entries that are not texts are skipped, which shifts later ones forward.
    for (const auto& v : j_[key])
        if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

std::vector<float> Settings::Floats(const std::string& key) const {
    std::vector<float> out;
    if (!Has(key)) return out;
    const json& a = j_[key];
    if (a.is_number()) return {a.get<float>()};
    for (const auto& v : a)
        if (v.is_number()) out.push_back(v.get<float>());
    return out;
}

Vec2 Settings::GetVec2(const std::string& key, Vec2 def) const {
    auto f = Floats(key);
    if (f.size() >= 2) return {f[0], f[1]};
    // A single number fills both axes: 2 gives {2, 2}.
    if (f.size() == 1) return {f[0], f[0]};
    return def;
}

Vec3 Settings::GetVec3(const std::string& key, Vec3 def) const {
    auto f = Floats(key);
    if (f.size() >= 3) return {f[0], f[1], f[2]};
    // Two numbers keep the default's z. With fewer than two the whole default is returned.
    if (f.size() == 2) return {f[0], f[1], def.z};
    return def;
}

Color ParseColor(const std::string& hex, Color def) {
    std::string h = hex;
    if (!h.empty() && h[0] == '#') h = h.substr(1);
    if (h.size() != 6 && h.size() != 8) return def;
    // Reads two hex digits starting at i, or gives -1 on any other character. For "80" v goes 8,
    // then 8 * 16 + 0 = 128.
    auto byte = [&](size_t i) -> int {
        int v = 0;
        for (size_t k = i; k < i + 2; ++k) {
            char c = h[k];
            v *= 16;
            if (c >= '0' && c <= '9')
                v += c - '0';
            else if (c >= 'a' && c <= 'f')
                v += c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                v += c - 'A' + 10;
            else
                return -1;
        }
        return v;
    };
    // Six digits mean full alpha. "#FF8000" gives r 255, g 128, b 0 and a 255, which scale to
    // about 1, 0.502, 0 and 1.
    int r = byte(0), g = byte(2), b = byte(4), a = h.size() == 8 ? byte(6) : 255;
    if (r < 0 || g < 0 || b < 0 || a < 0) return def;
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Color Settings::GetColor(const std::string& key, Color def) const {
    if (!Has(key)) return def;
    const json& v = j_[key];
    if (v.is_string()) {
        Color c = ParseColor(v.get<std::string>(), def);
        return c;
    }
    auto f = Floats(key);
    if (f.size() >= 3) return {f[0], f[1], f[2], f.size() >= 4 ? f[3] : 1.0f};
    log::Error(Str(where_, ": '", key, "' is not a colour"));
    return def;
}

int Settings::Choice(const std::string& key, std::initializer_list<std::string_view> options,
                     int def) const {
    if (!Has(key)) return def;
    // A value that is not a text is compared by its JSON form, so the number 2 matches the option
    // "2".
    std::string v = j_[key].is_string() ? j_[key].get<std::string>() : j_[key].dump();
    std::string names;
    int i = 0;
    for (std::string_view o : options) {
        if (o == v) return i;
        // i is both the index of the option under test and the sign that a separator is needed, so
        // it must advance once per option.
        names += (i++ ? ", " : "") + std::string(o);
    }
    Fail("'" + key + "' is one of " + names + ", not '" + v + "'");
    return def;
}

void Settings::Fail(const std::string& message) const {
    std::string m = where_ + ": " + message;
    // The sink keeps the first message; later ones are logged, so the original cause is not
    // overwritten.
    if (failure_ && failure_->empty())
        *failure_ = m;
    else
        log::Error(m);
}

GameObject* Settings::Resolve(const std::string& path, const std::string& key) const {
    GameObject* o = nullptr;
    if (path.rfind("./", 0) == 0 || path == ".")
        o = path == "." ? self_ : (self_ ? self_->Find(path.substr(2)) : nullptr);
    else if (resolve_)
        o = resolve_(path);
    if (!o) log::Error(Str(where_, ": reference '", key, "' = '", path, "' not found"));
    return o;
}

std::string Settings::Template(const std::string& key) const {
    std::string name = String(key);
    std::string error;
    // An empty name means no template and is not checked.
    if (!name.empty() && !loader::CheckTemplate(name, error))
        Fail("template '" + key + "': " + error);
    return name;
}

std::vector<std::string> Settings::Templates(const std::string& key) const {
    std::vector<std::string> names = Strings(key);
    std::string error;
    for (const std::string& n : names)
        if (!loader::CheckTemplate(n, error)) {
            Fail("template '" + key + "': " + error);
            break;
        }
    return names;
}

GameObject* Settings::Object(const std::string& key) const {
    if (!Has(key) || j_[key].is_null()) return nullptr;
    if (!j_[key].is_string()) {
        log::Error(Str(where_, ": reference '", key, "' is not a path"));
        return nullptr;
    }
    return Resolve(j_[key].get<std::string>(), key);
}

std::vector<GameObject*> Settings::Objects(const std::string& key) const {
    std::vector<GameObject*> out;
    if (!Has(key)) return out;
    // Entries that are not texts or do not resolve stay in the list as null, so positions match
    // those in the file.
    for (const auto& v : j_[key])
        out.push_back(v.is_string() ? Resolve(v.get<std::string>(), key) : nullptr);
    return out;
}

}  // namespace sb
