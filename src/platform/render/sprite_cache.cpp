#include "platform/render/sprite_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/render/gpu_texture.h"
#include "platform/render/render.h"
#include "platform/render/sdl_context.h"
#include "platform/render/sprite_prefetch.h"
#include "platform/render/svg_check.h"
#include "platform/render/text_rasterizer.h"
#include "platform/render/text_table.h"

namespace sb {
namespace {

constexpr float kMaxSpriteSide = 4096;

struct State {
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;
    std::unordered_map<std::string, bool> reported;
    int generation = 0;
    float scale = 0;
    int language = -1;
    bool hadPixels = false;
    bool sizesOnly = false;
};

State& S() {
    static State s;
    return s;
}

// Pictures are rasterised only for a renderer that draws them.
bool Pixels() {
    return SdlContext::renderer != nullptr && !S().sizesOnly;
}

void Sync() {
    State& s = S();
    float scale = render::PixelScale();
    bool pixels = Pixels();
    if (scale != s.scale || Language() != s.language || pixels != s.hadPixels) {
        s.sprites.clear();
        s.scale = scale;
        s.language = Language();
        s.hadPixels = pixels;
        ++s.generation;
    }
}

void ReportOnce(const std::string& address, const std::string& what) {
    State& s = S();
    if (s.reported.emplace(address, true).second) log::Error(Str(what, ": ", address));
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::ostringstream ss;
    ss << f.rdbuf();
    out = ss.str();
    return true;
}

// A picture of one pixel a unit stretched once (bilinear) to the window's scale, so that it is
// copied, not stretched, every frame it is drawn. Takes the surface; the original when it
// cannot be stretched.
SDL_Surface* AtScale(SDL_Surface* s, float scale) {
    int w = std::max(1, static_cast<int>(std::ceil(s->w * scale)));
    int h = std::max(1, static_cast<int>(std::ceil(s->h * scale)));
    if (w == s->w && h == s->h) return s;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!argb || !out || SDL_SoftStretchLinear(argb, nullptr, out, nullptr) != 0) {
        if (argb) SDL_FreeSurface(argb);
        if (out) SDL_FreeSurface(out);
        return s;
    }
    SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
    return out;
}

std::shared_ptr<const Sprite> LoadText(const std::string& address) {
    auto sp = std::make_shared<Sprite>();
    sp->address = address;
    float scale = render::PixelScale();
    sp->scale = scale;
    // "text:<code>:<key>" pins a language (an image per language); "text:<key>" follows the
    // current one.
    std::string key = address.substr(5);
    int language = Language();
    for (int i = 0; i < TextTable::kLanguageCount; ++i) {
        std::string prefix = std::string(TextTable::Code(i)) + ":";
        if (key.rfind(prefix, 0) == 0) {
            language = i;
            key = key.substr(prefix.size());
            break;
        }
    }
    const std::string& str = TextTable::Get(language, key);
    TextStyle st;
    st.pixelSize = static_cast<int>(std::lround(SpriteCache::kTextImageSize * scale));
    st.outlinePx = std::max(1, static_cast<int>(std::lround(1.5f * scale)));
    SDL_Surface* surf = TextRasterizer::RenderSurface(str, st);
    if (!surf) return nullptr;  // the font's failure is logged by the rasterizer
    sp->width = surf->w / scale;
    sp->height = surf->h / scale;
    sp->texture = GpuTexture::FromSurface(surf);
    SDL_FreeSurface(surf);
    return sp;
}

std::shared_ptr<const Sprite> LoadFile(const std::string& address, bool pixels) {
    float scale = render::PixelScale();
    std::string path = paths::Resolve("sprites/" + address + ".svg");
    bool svg = !path.empty();
    if (!svg) path = paths::Resolve("sprites/" + address + ".png");
    if (path.empty()) {
        ReportOnce(address, "sprite missing");
        return nullptr;
    }
    auto sp = std::make_shared<Sprite>();
    sp->address = address;
    sp->scale = scale;
    SDL_Surface* surf = nullptr;
    KeptPixels kept;
    if (svg) {
        std::string text;
        if (!ReadFile(path, text)) {
            ReportOnce(address, "sprite unreadable (" + path + ")");
            return nullptr;
        }
        // Never hand the image library a text it cannot take whole.
        SvgCheck::Result doc = SvgCheck::Check(text);
        if (!doc.ok) {
            ReportOnce(address, "sprite unreadable (" + path + ": " + doc.why + ")");
            return nullptr;
        }
        sp->width = doc.width;
        sp->height = doc.height;
        // A huge viewBox would ask the image library for gigabytes.
        if (!(sp->width * scale <= kMaxSpriteSide) || !(sp->height * scale <= kMaxSpriteSide)) {
            ReportOnce(address, "sprite too large (over " + std::to_string(kMaxSpriteSide) +
                                    " pixels a side)");
            return nullptr;
        }
        if (!pixels) {  // size only until a window exists, a frame is drawn or it is seen
            sp->sizeOnly = Pixels();
            return sp;
        }
        int pw = 0, ph = 0;
        SpriteCache::SvgPixelSize(text, scale, pw, ph);
        surf = SpritePrefetch::Take(address, text, pw, ph, &kept).release();
        if (!surf) {
            SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
            surf = IMG_LoadSizedSVG_RW(rw, pw, ph);
            SDL_RWclose(rw);
        }
    } else {
        surf = IMG_Load(path.c_str());
        if (surf) {
            sp->width = static_cast<float>(surf->w);
            sp->height = static_cast<float>(surf->h);
        }
        if (surf && !pixels) {
            sp->sizeOnly = Pixels();
            SDL_FreeSurface(surf);
            return sp;
        }
        if (surf) surf = AtScale(surf, scale);
    }
    if (!surf) {
        ReportOnce(address, Str("sprite unreadable (", IMG_GetError(), ")"));
        return nullptr;
    }
    sp->texture = GpuTexture::FromSurface(surf, true, &kept);
    SDL_FreeSurface(surf);
    return sp;
}

}  // namespace

namespace {
std::shared_ptr<const Sprite> Find(const std::string& address, bool pixels) {
    if (address.empty()) return nullptr;
    Sync();
    State& s = S();
    auto it = s.sprites.find(address);
    if (it != s.sprites.end() && (!pixels || !it->second || !it->second->sizeOnly))
        return it->second;
    // Text images are small and their size is their rasterised picture's.
    bool text = address.rfind("text:", 0) == 0;
    auto sp = text ? LoadText(address) : LoadFile(address, pixels && Pixels());
    s.sprites[address] = sp;
    return sp;
}
}  // namespace

std::shared_ptr<const Sprite> SpriteCache::Get(const std::string& address) {
    return Find(address, true);
}

std::shared_ptr<const Sprite> SpriteCache::GetSize(const std::string& address) {
    return Find(address, false);
}

bool SpriteCache::SvgPixelSize(const std::string& svgText, float scale, int& pw, int& ph) {
    // The same check as a load on the main thread: workers never hand the library a bad text.
    SvgCheck::Result doc = SvgCheck::Check(svgText);
    float w = doc.width, h = doc.height;
    if (!doc.ok || !(w * scale <= kMaxSpriteSide) || !(h * scale <= kMaxSpriteSide)) return false;
    pw = std::max(1, static_cast<int>(std::ceil(w * scale)));
    ph = std::max(1, static_cast<int>(std::ceil(h * scale)));
    return true;
}

int SpriteCache::Preload(const std::vector<std::string>& addresses) {
    int n = 0;
    for (auto& a : addresses)
        if (auto sp = Get(a); sp && sp->texture) ++n;
    return n;
}

std::vector<std::string> SpriteCache::ListAddresses(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    for (const auto& root : paths::AssetRoots()) {
        fs::path base = fs::path(root) / "sprites";
        fs::path dir = folder.empty() ? base : base / folder;
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(dir, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            auto ext = it->path().extension().string();
            if (!it->is_regular_file() || (ext != ".svg" && ext != ".png")) continue;
            auto rel = fs::relative(it->path(), base, ec).replace_extension("").generic_string();
            out.push_back(rel);
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void SpriteCache::Clear() {
    State& s = S();
    s.sprites.clear();
    s.reported.clear();
    ++s.generation;
}

void SpriteCache::DropUnused() {
    // Failed loads stay: they read as null without another try (and another log).
    std::erase_if(S().sprites, [](const auto& e) { return e.second && e.second.use_count() == 1; });
    // What the start-up prefetch made and no drawn frame took is not on screen: it goes too,
    // rather than sit beside its kept copy for the whole run (a later sight rasterises it).
    SpritePrefetch::Stop();
}

void SpriteCache::Drop(const std::string& address) {
    auto& sprites = S().sprites;
    auto it = sprites.find(address);
    if (it != sprites.end() && it->second && it->second.use_count() == 1) sprites.erase(it);
}

void SpriteCache::SetSizesOnly(bool on) {
    S().sizesOnly = on;
}

int SpriteCache::Generation() {
    Sync();
    return S().generation;
}

int SpriteCache::Size() {
    return static_cast<int>(S().sprites.size());
}

std::shared_ptr<const Sprite> SpriteLookup::Look(const std::string& address, bool pixels) const {
    if (address.empty()) return nullptr;
    int gen = SpriteCache::Generation();
    if (address_ != address || generation_ != gen || (pixels && sprite_ && sprite_->sizeOnly)) {
        sprite_ = pixels ? SpriteCache::Get(address) : SpriteCache::GetSize(address);
        address_ = address;
        generation_ = gen;
    }
    return sprite_;
}

std::shared_ptr<const Sprite> SpriteLookup::Get(const std::string& address) const {
    return Look(address, true);
}

std::shared_ptr<const Sprite> SpriteLookup::GetSize(const std::string& address) const {
    return Look(address, false);
}

}  // namespace sb
