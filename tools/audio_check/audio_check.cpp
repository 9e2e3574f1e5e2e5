// Renders every sound of the game to a WAV file and prints its levels, failing on clipping, a loop that clicks at its
// seam, a level out of its range, and a cue that names a missing clip or mixer group.
//
//     audio_check [--assets folder] [--out folder]

#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "sound_check.h"

namespace {

struct Options {
    std::filesystem::path assets = "assets";
    std::filesystem::path out = "sounds";
};

Options Read(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--assets" && hasValue) {
            options.assets = argv[++i];
        } else if (option == "--out" && hasValue) {
            options.out = argv[++i];
        } else {
            throw std::invalid_argument(fmt::format("Unknown option {}", option));
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = Read(argc, argv);
        const rm::SoundCheck::Report report = rm::SoundCheck::Run(options.assets, options.out);
        fmt::print("{}", report.Table());
        return report.Passed() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
