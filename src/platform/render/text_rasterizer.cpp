#include "platform/render/text_rasterizer.h"

#include <climits>
#include <cstring>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/render/glyph_cache.h"
#include "platform/render/gpu_texture.h"
#include "platform/render/render.h"
#include "platform/render/sdl_context.h"

#if defined(__unix__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sb {
namespace {

// A label's texture lives while it is drawn: one whose text changes every frame leaves one
// unused texture a frame behind, not thousands.
constexpr int kKeepFrames = 2;

struct Entry {
    std::shared_ptr<GpuTexture> tex;
    long long lastUsed = 0;
};

// Mapped, so that only the parts of the file a font reads are ever loaded.
struct FontBytes {
    const void* data = nullptr;
    size_t size = 0;
    bool mapped = false;

    void Open(const std::string& path) {
#if defined(__unix__)
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT_MAX) {
            void* p =
                ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                data = p;
                size = static_cast<size_t>(st.st_size);
                mapped = true;
            }
        }
        if (fd >= 0) ::close(fd);
        if (data) return;
#endif
        size_t n = 0;
        void* p = SDL_LoadFile(path.c_str(), &n);
        if (p && n <= INT_MAX) {
            data = p;
            size = n;
        } else if (p) {
            SDL_free(p);
        }
    }

    void Close() {
#if defined(__unix__)
        if (mapped) ::munmap(const_cast<void*>(data), size);
#endif
        if (!mapped) SDL_free(const_cast<void*>(data));
        data = nullptr;
        size = 0;
        mapped = false;
    }
};

struct State {
    // One face for every size and outline: a face of the CJK font costs over a megabyte of
    // tables. Its glyphs are rasterised once per size and outline.
    GlyphCache glyphs;
    // The font file, mapped once. Released only after the face that reads from it is closed.
    FontBytes bytes;
    std::unordered_map<std::string, Entry> cache;
    std::string key;  // the one looked up, kept to build the next in
    long long frame = 0;
    bool fontFailed = false;
};

State& S() {
    static State s;
    return s;
}

GlyphCache* Font() {
    State& s = S();
    if (s.fontFailed) return nullptr;
    if (!s.glyphs.open()) {
        if (!s.bytes.data) s.bytes.Open(render::FontPath());
        std::string error = "unreadable";
        // The second face of the collection is the Japanese-first one the game uses.
        if (!s.bytes.data || !s.glyphs.Open(s.bytes.data, s.bytes.size, 1, error)) {
            log::Error(Str("font missing or unreadable: ", render::FontPath(), " (", error, ")"));
            s.fontFailed = true;
            return nullptr;
        }
    }
    return &s.glyphs;
}

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), 255};
}

// The style's bytes, then the text: built for every label drawn, into a kept string.
void Key(const std::string& text, const TextStyle& st, std::string& key) {
    SDL_Color c = ToSdl(st.color), o = ToSdl(st.outlineColor);
    const int head[] = {st.pixelSize, c.r, c.g,          c.b,       o.r,
                        o.g,          o.b, st.outlinePx, st.wrapPx, st.align};
    key.assign(reinterpret_cast<const char*>(head), sizeof head);
    key.append(text);
}

}  // namespace

namespace {

Uint32 Rgb(Color c) {
    SDL_Color k = ToSdl(c);
    return (Uint32{k.r} << 16) | (Uint32{k.g} << 8) | k.b;
}

SDL_Surface* Wrap(GlyphCache::Picture& p) {
    return SDL_CreateRGBSurfaceWithFormatFrom(p.pixels.data(), p.width, p.height, 32, p.width * 4,
                                              SDL_PIXELFORMAT_ARGB8888);
}

// The text's picture: the outline's coverage in its colour with the body blended over it.
bool Compose(const std::string& text, const TextStyle& st, GlyphCache::Picture& out) {
    if (text.empty() || st.pixelSize < 1) return false;
    GlyphCache* font = Font();
    if (!font) return false;
    // One line needs no line breaking (and shapes once); a left-aligned line that fits comes
    // out the same either way (centred and right-aligned ones sit inside the whole width).
    bool newline = text.find('\n') != std::string::npos;
    bool oneLine = st.wrapPx <= 0 && !newline;
    auto render = [&](int outline, Color c, int wrap, GlyphCache::Picture& pic) {
        if (oneLine) return font->Render(text, st.pixelSize, outline, Rgb(c), false, 0, 0, pic);
        if (st.align == 0 && !newline) {
            if (font->Render(text, st.pixelSize, outline, Rgb(c), false, 0, 0, pic) &&
                pic.width <= wrap)
                return true;
        }
        return font->Render(text, st.pixelSize, outline, Rgb(c), true, wrap, st.align, pic);
    };
    if (st.outlinePx <= 0) return render(0, st.color, st.wrapPx, out);
    GlyphCache::Picture body;
    if (!render(0, st.color, st.wrapPx, body)) return false;
    int wrap = st.wrapPx > 0 ? st.wrapPx + 2 * st.outlinePx : 0;
    if (!render(st.outlinePx, st.outlineColor, wrap, out)) {
        out = std::move(body);
        return true;
    }
    // SDL's own blend of the body over the outline, alpha and all.
    SDL_Surface* from = Wrap(body);
    SDL_Surface* to = Wrap(out);
    if (from && to) {
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
        SDL_Rect at{st.outlinePx, st.outlinePx, body.width, body.height};
        SDL_BlitSurface(from, nullptr, to, &at);
    }
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
    font->Recycle(std::move(body.pixels));
    return true;
}

}  // namespace

SDL_Surface* TextRasterizer::RenderSurface(const std::string& text, const TextStyle& st) {
    GlyphCache::Picture pic;
    if (!Compose(text, st, pic)) return nullptr;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, pic.width, pic.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < pic.height; ++y)
        std::memcpy(static_cast<char*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    pic.pixels.data() + static_cast<size_t>(y) * pic.width,
                    static_cast<size_t>(pic.width) * 4);
    return s;
}

void TextRasterizer::OpenFonts(const TextStyle& st) {
    if (st.pixelSize >= 1) Font();
}

std::shared_ptr<GpuTexture> TextRasterizer::Get(const std::string& text, const TextStyle& st) {
    if (text.empty() || st.pixelSize < 1) return nullptr;
    State& s = S();
    Key(text, st, s.key);
    auto it = s.cache.find(s.key);
    if (it != s.cache.end()) {
        it->second.lastUsed = s.frame;
        return it->second.tex;
    }
    // The picture becomes the texture's pixels as it is. Most text is drawn for a few frames
    // only: scanning its rows would cost more than it saves.
    std::shared_ptr<GpuTexture> tex;
    KeptPixels kept;
    GlyphCache::Picture pic;
    if (Compose(text, st, pic)) {
        kept.width = pic.width;
        kept.height = pic.height;
        kept.pixels = std::move(pic.pixels);
        tex = GpuTexture::FromPixels(kept);
    }
    if (SdlContext::renderer && !s.fontFailed) s.cache[s.key] = {tex, s.frame};
    return tex;
}

void TextRasterizer::EndFrame() {
    State& s = S();
    ++s.frame;
    s.glyphs.EndFrame();
    for (auto it = s.cache.begin(); it != s.cache.end();) {
        if (s.frame - it->second.lastUsed > kKeepFrames) {
            // Its pixels hold the next changed label's picture, unless someone still draws it.
            std::shared_ptr<GpuTexture>& tex = it->second.tex;
            if (tex && tex.use_count() == 1) s.glyphs.Recycle(tex->TakePixels());
            it = s.cache.erase(it);
        } else
            ++it;
    }
}

void TextRasterizer::Clear() {
    State& s = S();
    s.cache.clear();
    s.glyphs.Close();
    s.bytes.Close();
    s.fontFailed = false;
}

int TextRasterizer::CachedCount() {
    return static_cast<int>(S().cache.size());
}

}  // namespace sb
