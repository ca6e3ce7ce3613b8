#include "platform/render/sprite_prefetch.h"

#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/core/json_depth.h"
#include "platform/core/paths.h"
#include "platform/core/startup_clock.h"
#include "platform/render/gpu_texture.h"
#include "platform/render/render.h"
#include "platform/render/sprite_cache.h"

namespace sb {
namespace {

enum class Step { Waiting, Working, Done, Taken };

struct Item {
    std::string address, path, text;
    int pw = 0, ph = 0;
    Step step = Step::Waiting;
    SDL_Surface* surface = nullptr;
    KeptPixels kept;
};

struct State {
    std::mutex mu;
    std::condition_variable done;
    std::vector<Item> items;
    std::vector<std::thread> workers;
    float scale = 0;
    int running = 0;  // workers not yet done
    bool stopping = false;
};
State& S() {
    static State s;
    return s;
}

void Make(Item& it, float scale) {
    if (!paths::ReadFile(it.path, it.text)) return;
    if (!SpriteCache::SvgPixelSize(it.text, scale, it.pw, it.ph)) return;
    SDL_RWops* rw = SDL_RWFromConstMem(it.text.data(), static_cast<int>(it.text.size()));
    it.surface = IMG_LoadSizedSVG_RW(rw, it.pw, it.ph);
    SDL_RWclose(rw);
    // The conversion to the kept layout is as slow as the upload: done here, not on the main
    // thread.
    if (it.surface) GpuTexture::Keep(it.surface, true, it.kept);
}

void Work() {
    State& s = S();
    std::unique_lock lock(s.mu);
    for (;;) {
        auto it = std::find_if(s.items.begin(), s.items.end(),
                               [](const Item& i) { return i.step == Step::Waiting; });
        if (s.stopping || it == s.items.end()) {
            if (--s.running == 0) {
                startup::MarkAside("pictures");
                s.done.notify_all();
            }
            return;
        }
        it->step = Step::Working;
        // The vector is not resized while workers run; the item stays put.
        Item& item = *it;
        float scale = s.scale;
        lock.unlock();
        try {
            Make(item, scale);
        } catch (const std::exception&) {
            // Out of memory, say: the cache tries again, and reports it.
        }
        lock.lock();
        item.step = Step::Done;
        s.done.notify_all();
    }
}

}  // namespace

std::vector<std::string> SpritePrefetch::AddressesIn(const std::string& sceneJson) {
    std::vector<std::string> out;
    // In the file's own order: the first pictures named are usually drawn first and largest.
    if (!JsonNestingWithin(sceneJson)) return out;
    auto doc = nlohmann::ordered_json::parse(sceneJson, nullptr, false);
    if (doc.is_discarded()) return out;
    auto walk = [&out](auto&& self, const nlohmann::ordered_json& j) -> void {
        if (j.is_object()) {
            for (auto& [key, v] : j.items()) {
                if (key == "sprite" && v.is_string()) {
                    std::string a = v.template get<std::string>();
                    if (!a.empty() && a.rfind("text:", 0) != 0 &&
                        std::find(out.begin(), out.end(), a) == out.end())
                        out.push_back(std::move(a));
                } else {
                    self(self, v);
                }
            }
        } else if (j.is_array()) {
            for (auto& v : j) self(self, v);
        }
    };
    walk(walk, doc);
    return out;
}

void SpritePrefetch::Start(const std::string& scene, int width, int height) {
    std::string text;
    if (!paths::ReadText("scenes/" + scene + ".json", text)) return;
    float scale = std::min(width / render::kReferenceWidth, height / render::kReferenceHeight);
    StartAddresses(AddressesIn(text), scale);
}

void SpritePrefetch::StartAddresses(const std::vector<std::string>& addresses, float scale) {
    Stop();
    State& s = S();
    {
        std::lock_guard lock(s.mu);
        s.stopping = false;
        s.scale = scale;
        for (const auto& a : addresses) {
            // Pictures that are not SVG are read, not rasterised: nothing to win.
            std::string path = paths::Resolve("sprites/" + a + ".svg");
            if (!path.empty())
                s.items.push_back(Item{a, path, {}, 0, 0, Step::Waiting, nullptr, {}});
        }
    }
    unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    std::size_t n = std::min<std::size_t>({s.items.size(), cores - 1, 4});
    {
        std::lock_guard lock(s.mu);
        s.running = static_cast<int>(n);
    }
    std::size_t made = 0;
    try {
        for (; made < n; ++made) s.workers.emplace_back(Work);
    } catch (const std::system_error&) {
        // Fewer workers, or none: the cache rasterises what is left itself.
        std::lock_guard lock(s.mu);
        s.running -= static_cast<int>(n - made);
        s.done.notify_all();
        if (s.workers.empty()) s.items.clear();
    }
}

void FreeSurface::operator()(SDL_Surface* s) const {
    SDL_FreeSurface(s);
}

SurfacePtr SpritePrefetch::Take(const std::string& address, const std::string& svgText, int pw,
                                int ph, KeptPixels* kept) {
    State& s = S();
    std::unique_lock lock(s.mu);
    auto it = std::find_if(s.items.begin(), s.items.end(),
                           [&](const Item& i) { return i.address == address; });
    if (it == s.items.end() || it->step == Step::Taken) return nullptr;
    if (it->step == Step::Waiting) {
        // Not started: rasterising it here is as quick as waiting for it.
        it->step = Step::Taken;
        return nullptr;
    }
    s.done.wait(lock, [&] { return it->step == Step::Done; });
    it->step = Step::Taken;
    SDL_Surface* surface = it->surface;
    it->surface = nullptr;
    if (surface && (it->pw != pw || it->ph != ph || it->text != svgText)) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    if (surface && kept) *kept = std::move(it->kept);
    it->kept = {};
    it->text.clear();
    return SurfacePtr(surface);
}

void SpritePrefetch::Wait() {
    State& s = S();
    std::unique_lock lock(s.mu);
    s.done.wait(lock, [&s] { return s.running == 0; });
}

void SpritePrefetch::Stop() {
    State& s = S();
    {
        std::lock_guard lock(s.mu);
        s.stopping = true;
    }
    for (auto& w : s.workers) w.join();
    std::lock_guard lock(s.mu);
    s.workers.clear();
    for (auto& i : s.items)
        if (i.surface) SDL_FreeSurface(i.surface);
    s.items.clear();
}

}  // namespace sb
