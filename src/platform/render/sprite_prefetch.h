#pragma once

#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace sb {

struct KeptPixels;

struct FreeSurface {
    void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

// Rasterises the pictures a scene file names on worker threads while the window and its
// renderer start, so that the scene's first frame only uploads them. What it makes is exactly
// what the sprite cache would rasterise itself: the cache takes a picture only for the same
// file text at the same pixel size, and does the work itself otherwise.
class SpritePrefetch {
  public:
    // Starts on the picture addresses (no text images) that the scene file names, at the pixel
    // scale of a window of this size. Replaces an earlier start.
    static void Start(const std::string& scene, int width, int height);
    // Starts on these addresses at this scale (no scene file).
    static void StartAddresses(const std::vector<std::string>& addresses, float scale);
    // The picture of `address` rasterised from `svgText` at pw x ph, or null when it was not
    // asked for, or made from other text or at another size. Waits for one being made. Each
    // picture is handed out once, with (into `kept`, when given) its pixels as the software
    // renderer keeps them.
    static SurfacePtr Take(const std::string& address, const std::string& svgText, int pw, int ph,
                           KeptPixels* kept = nullptr);
    // Blocks until every picture asked for is made (or given up).
    static void Wait();
    // Stops the workers and frees what nobody took.
    static void Stop();
    // The picture addresses a scene document names, in order of first mention.
    static std::vector<std::string> AddressesIn(const std::string& sceneJson);
};

}  // namespace sb
