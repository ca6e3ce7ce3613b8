#include "platform/render/text_rasterizer.h"

#include <SDL_ttf.h>

#include <climits>
#include <cstring>
#include <unordered_map>

#include "platform/core/log.h"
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
    // One face for every size and outline, switched before each render: a face of the CJK
    // font costs over a megabyte of tables, and a face per size was most of the game's memory.
    TTF_Font* font = nullptr;
    int px = 0, outline = 0;
    // The font file, mapped once. Released only after the font that reads from it is closed.
    FontBytes bytes;
    std::unordered_map<std::string, Entry> cache;
    long long frame = 0;
    bool fontFailed = false;
    bool ttfReady = false;
};

State& S() {
    static State s;
    return s;
}

TTF_Font* Font(int px, int outline) {
    State& s = S();
    if (s.fontFailed) return nullptr;
    if (!s.ttfReady) {
        if (TTF_Init() != 0) {
            log::Error(Str("text: SDL_ttf failed to start: ", TTF_GetError()));
            s.fontFailed = true;
            return nullptr;
        }
        s.ttfReady = true;
    }
    if (!s.font) {
        if (!s.bytes.data) s.bytes.Open(render::FontPath());
        SDL_RWops* rw = s.bytes.data
                            ? SDL_RWFromConstMem(s.bytes.data, static_cast<int>(s.bytes.size))
                            : nullptr;
        s.font = rw ? TTF_OpenFontIndexRW(rw, 1, px, 0) : nullptr;
        if (!s.font) {
            log::Error(
                Str("font missing or unreadable: ", render::FontPath(), " (", TTF_GetError(), ")"));
            s.fontFailed = true;
            return nullptr;
        }
        s.px = px;
        s.outline = 0;
    }
    if (s.px != px) {
        if (TTF_SetFontSize(s.font, px) != 0) {
            log::Error(Str("text: no size ", px, " in the font (", TTF_GetError(), ")"));
            return nullptr;
        }
        s.px = px;
    }
    if (s.outline != outline) {
        TTF_SetFontOutline(s.font, outline);
        s.outline = outline;
    }
    return s.font;
}

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), 255};
}

// The style's bytes, then the text: built for every label drawn, so no stream formatting.
std::string Key(const std::string& text, const TextStyle& st) {
    SDL_Color c = ToSdl(st.color), o = ToSdl(st.outlineColor);
    const int head[] = {st.pixelSize, c.r, c.g,          c.b,       o.r,
                        o.g,          o.b, st.outlinePx, st.wrapPx, st.align};
    std::string key(sizeof head + text.size(), '\0');
    std::memcpy(key.data(), head, sizeof head);
    std::memcpy(key.data() + sizeof head, text.data(), text.size());
    return key;
}

}  // namespace

SDL_Surface* TextRasterizer::RenderSurface(const std::string& text, const TextStyle& st) {
    if (text.empty() || st.pixelSize < 1) return nullptr;
    TTF_Font* fill = Font(st.pixelSize, 0);
    if (!fill) return nullptr;
    int align = st.align == 0
                    ? TTF_WRAPPED_ALIGN_LEFT
                    : (st.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER);
    // One line needs no line breaking: the plain render shapes the text once instead of twice
    // (the wrapping render measures, then renders).
    bool newline = text.find('\n') != std::string::npos;
    bool oneLine = st.wrapPx <= 0 && !newline;
    auto render = [&](TTF_Font* f, Color c, Uint32 wrap) -> SDL_Surface* {
        if (oneLine) return TTF_RenderUTF8_Blended(f, text.c_str(), ToSdl(c));
        // A left-aligned line that fits comes out of both renders the same, pixel for pixel
        // (centred and right-aligned ones are placed inside the whole wrap width).
        if (st.align == 0 && !newline) {
            SDL_Surface* line = TTF_RenderUTF8_Blended(f, text.c_str(), ToSdl(c));
            if (line && static_cast<Uint32>(line->w) <= wrap) return line;
            if (line) SDL_FreeSurface(line);
        }
        TTF_SetFontWrappedAlign(f, align);
        return TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), ToSdl(c), wrap);
    };
    SDL_Surface* body = render(fill, st.color, static_cast<Uint32>(st.wrapPx));
    if (!body) return nullptr;
    if (st.outlinePx <= 0) return body;
    TTF_Font* edge = Font(st.pixelSize, st.outlinePx);  // the same face, now outlined
    if (!edge) return body;
    Uint32 wrap = st.wrapPx > 0 ? static_cast<Uint32>(st.wrapPx + 2 * st.outlinePx) : 0;
    SDL_Surface* out = render(edge, st.outlineColor, wrap);
    if (!out) return body;
    SDL_SetSurfaceBlendMode(body, SDL_BLENDMODE_BLEND);
    SDL_Rect at{st.outlinePx, st.outlinePx, body->w, body->h};
    SDL_BlitSurface(body, nullptr, out, &at);
    SDL_FreeSurface(body);
    return out;
}

void TextRasterizer::OpenFonts(const TextStyle& st) {
    if (st.pixelSize < 1 || !Font(st.pixelSize, 0)) return;
    if (st.outlinePx > 0) Font(st.pixelSize, st.outlinePx);
}

std::shared_ptr<GpuTexture> TextRasterizer::Get(const std::string& text, const TextStyle& st) {
    if (text.empty() || st.pixelSize < 1) return nullptr;
    State& s = S();
    std::string key = Key(text, st);
    auto it = s.cache.find(key);
    if (it != s.cache.end()) {
        it->second.lastUsed = s.frame;
        return it->second.tex;
    }
    SDL_Surface* surf = RenderSurface(text, st);
    // Most text is drawn for a few frames only: scanning its rows would cost more than it saves.
    std::shared_ptr<GpuTexture> tex = GpuTexture::FromSurface(surf, false);
    if (surf) SDL_FreeSurface(surf);
    if (SdlContext::renderer && !s.fontFailed) s.cache[key] = {tex, s.frame};
    return tex;
}

void TextRasterizer::EndFrame() {
    State& s = S();
    ++s.frame;
    for (auto it = s.cache.begin(); it != s.cache.end();) {
        if (s.frame - it->second.lastUsed > kKeepFrames)
            it = s.cache.erase(it);
        else
            ++it;
    }
}

void TextRasterizer::Clear() {
    State& s = S();
    s.cache.clear();
    if (s.font) TTF_CloseFont(s.font);
    s.font = nullptr;
    s.px = s.outline = 0;
    s.bytes.Close();
    s.fontFailed = false;
}

int TextRasterizer::CachedCount() {
    return static_cast<int>(S().cache.size());
}

}  // namespace sb
