#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/sprite.h"

namespace sb {

// Sprites by address: "ui/button_main" is sprites/ui/button_main.svg (or .png); "text:<key>" is
// the string <key> of the current language drawn in the label font, white with a dark outline.
// "text:<code>:<key>" (code "ja", "en", "zh-Hans", "ko", "zh-Hant") pins the language.
// Rasterised at the window's scale and kept; a missing or unreadable file is logged once with
// its address and reads as null (drawn as nothing).
// The sprite an address names, looked up again only when the address or the cache changes.
class SpriteLookup {
  public:
    std::shared_ptr<const Sprite> Get(const std::string& address) const;
    // The sprite for its size: what the cache holds, or a size-only one (Sprite::sizeOnly)
    // that Get later replaces with its pixels.
    std::shared_ptr<const Sprite> GetSize(const std::string& address) const;
    // Get would give what it gave last, without a look-up (`generation`: the cache's now).
    bool Holds(const std::string& address, int generation) const {
        return address.empty() || (generation_ == generation && address_ == address);
    }
    // Holds for the address last asked for.
    bool HoldsFor(int generation) const { return generation_ == generation; }

  private:
    std::shared_ptr<const Sprite> Look(const std::string& address, bool pixels) const;
    mutable std::shared_ptr<const Sprite> sprite_;
    mutable std::string address_;
    mutable int generation_ = -1;
};

class SpriteCache {
  public:
    static std::shared_ptr<const Sprite> Get(const std::string& address);
    // What Get would give, but a picture not loaded yet is read for its size only, until a Get.
    static std::shared_ptr<const Sprite> GetSize(const std::string& address);
    // Rasterises these now (start-up); returns how many loaded.
    static int Preload(const std::vector<std::string>& addresses);
    // Every sprite file under sprites/<folder> as addresses, sorted.
    static std::vector<std::string> ListAddresses(const std::string& folder = "");
    static void Clear();
    // Forgets the sprites no one holds (those of a scene that went), and the prefetched
    // pictures no one took; they load again if asked.
    static void DropUnused();
    // Forgets this one sprite when no one holds it: a large picture replaced for good, so that
    // its pixels go before the next one is made.
    static void Drop(const std::string& address);
    // The pixel size an SVG of this text is rasterised at for this scale; false when the text
    // is not a whole document the image library can take (SvgCheck) or too large to draw.
    static bool SvgPixelSize(const std::string& svgText, float scale, int& pw, int& ph);
    // While on, pictures are read for their size only (frames nobody sees need no pixels);
    // turning it off makes them again with their pixels.
    static void SetSizesOnly(bool on);
    // Changes whenever cached sprites may have changed (scale, language, clear, sizes only).
    static int Generation();
    static int Size();

    static constexpr float kTextImageSize = 20;  // units, the height of a text image's line
};

}  // namespace sb
