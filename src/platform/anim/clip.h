#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace sb {

enum class AnimProp { Position, Scale, Rotation, Color, Alpha, Sprite, Active, Fill };

// One animated value as applied to an object.
struct AnimValue {
    AnimProp prop;
    float v[4]{};
    int n = 0;
    std::string sprite;  // Sprite
};

// Colour and alpha tracks on a colour; false for any other property.
inline bool ApplyColorValue(const AnimValue& v, Color& c) {
    if (v.prop == AnimProp::Color) {
        c = {v.v[0], v.v[1], v.v[2], v.n >= 4 ? v.v[3] : c.a};
        return true;
    }
    if (v.prop == AnimProp::Alpha) {
        c.a = v.v[0];
        return true;
    }
    return false;
}

struct AnimKey {
    float t = 0;
    float v[4]{};
    std::string s;
};

struct AnimTrack {
    std::string path;  // child path from the animated object; "" itself
    AnimProp prop = AnimProp::Position;
    int n = 0;          // components per key
    bool step = false;  // hold each key instead of interpolating
    std::vector<AnimKey> keys;
};

struct AnimEventDef {
    float time = 0;
    std::string method;
    std::string s;
    float f = 0;
    int i = 0;
};

// A clip file under assets/clips/:
// {"length":1.0,"loop":false,
//  "tracks":[{"path":"Body","prop":"position","keys":[[0,0,0],[0.5,0,10]]},
//            {"path":"","prop":"sprite","keys":[[0,"ufo_a"],[0.2,"ufo_b"]]}],
//  "events":[{"time":0.5,"method":"TimingOK"}]}
// Position keys are [t,x,y] or [t,x,y,z]; scale [t,x,y]; rotation, alpha and active [t,v];
// colour [t,r,g,b,a]; tracks may say "interp":"step".
struct AnimClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEventDef> events;  // sorted by time
};

namespace clips {
// Loads (once, cached) "clips/<name>.json"; null on failure, logged with file and entry.
std::shared_ptr<const AnimClip> Load(const std::string& name);
std::shared_ptr<const AnimClip> Parse(const std::string& name, const std::string& text,
                                      std::string* error);
void ClearCache();
}  // namespace clips

}  // namespace sb
