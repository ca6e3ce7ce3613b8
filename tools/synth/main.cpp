// Renders every clip of the game's score to WAV files and lists them in a catalog fragment.
//   skybat_synth SCORE.json OUT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/audio/wav_codec.h"
#include "score.h"
#include "synth.h"

// Exits with 2 on wrong arguments, 1 when reading, parsing or writing fails, and 0 once the
// catalog is out.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCORE.json OUT_DIR\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "synth: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    synth::Score score;
    std::string error;
    if (!score.Parse(text.str(), &error)) {
        std::fprintf(stderr, "synth: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::filesystem::path out = argv[2];
    // One Synth serves every clip, because Render is const and carries nothing from one clip to
    // the next.
    synth::Synth synth(score.sampleRate());
    nlohmann::json catalog = {{"assets", nlohmann::json::array()}};
    for (const auto& clip : score.clips()) {
        sb::WavCodec::Pcm pcm;
        pcm.channels = 1;
        pcm.sampleRate = score.sampleRate();
        pcm.samples = synth.Render(clip);
        const auto path = out / clip.file;
        // An ofstream does not create missing folders, and the default clip path has two of them,
        // as in audio/se/hit.wav.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream f(path, std::ios::binary);
        const std::string bytes = sb::WavCodec::Encode(pcm);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A failed open shows up here too, since writing to an unopened stream sets its error
        // state.
        if (!f) {
            std::fprintf(stderr, "synth: cannot write %s\n", path.string().c_str());
            return 1;
        }
        // The file entry leaves out OUT_DIR, so the output folder can be moved without touching
        // the catalog.
        catalog["assets"].push_back(
            {{"address", clip.name}, {"file", clip.file}, {"labels", {clip.label}}});
    }
    // Written last: its presence means every clip is there.
    std::ofstream c(out / "catalog_audio.json", std::ios::binary);
    c << catalog.dump(1) << "\n";
    if (!c) {
        std::fprintf(stderr, "synth: cannot write the catalog\n");
        return 1;
    }
    return 0;
}
