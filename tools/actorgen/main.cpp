// Generates the match's actors: sprites, clips and templates of every stage of both worlds,
// from the pitch table (speeds and timing windows) and the look table (parametric art).
//
// actorgen PITCH_TABLE LOOK_TABLE OUT_DIR
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "actors.h"
#include "content_format.h"

namespace fs = std::filesystem;

namespace {

bool Read(const std::string& path, nlohmann::ordered_json& out) {
    std::ifstream f(path);
    if (!f) return false;
    std::stringstream ss;
    ss << f.rdbuf();
    out = nlohmann::ordered_json::parse(ss.str(), nullptr, false);
    return !out.is_discarded();
}

// Writes only when the content changed, so the build does not redo what depends on it.
void Put(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    {
        std::ifstream f(p, std::ios::binary);
        if (f) {
            std::stringstream ss;
            ss << f.rdbuf();
            if (ss.str() == text) return;
        }
    }
    std::ofstream(p, std::ios::binary) << text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: actorgen PITCH_TABLE LOOK_TABLE OUT_DIR\n";
        return 2;
    }
    nlohmann::ordered_json pitches, looks;
    if (!Read(argv[1], pitches) || !Read(argv[2], looks)) {
        std::cerr << "actorgen: cannot read " << argv[1] << " or " << argv[2] << "\n";
        return 1;
    }
    actorgen::Content c;
    try {
        actorgen::SharedSprites(c.sprites);
        actorgen::BuildPitchers(pitches, looks, c);
        actorgen::BuildBalls(pitches, c);
        actorgen::BuildBatters(looks, c);
        actorgen::BuildHitBalls(looks, c);
        actorgen::BuildUfos(looks, c);
        actorgen::BuildDamageNumbers(c);
        actorgen::BuildBackgrounds(looks, c);
        actorgen::BuildHolders(c);
    } catch (const std::exception& e) {
        std::cerr << "actorgen: bad table: " << e.what() << "\n";
        return 1;
    }
    fs::path out = argv[3];
    // Written in the content layout of the hand-made files.
    for (auto& [name, j] : c.clips)
        Put(out / "clips" / (name + ".json"), sb::content_format::Format(j.dump()));
    for (auto& [name, j] : c.templates)
        Put(out / "scenes" / "templates" / (name + ".json"), sb::content_format::Format(j.dump()));
    for (auto& [name, svg] : c.sprites) Put(out / "sprites" / (name + ".svg"), svg);
    std::ofstream(out / "match_actors.stamp") << c.clips.size() << " clips, " << c.templates.size()
                                              << " templates, " << c.sprites.size() << " sprites\n";
    return 0;
}
