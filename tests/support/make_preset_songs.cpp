// Writes the pattern songs of the shipped presets (presetpatterns.h) as DIR/<name>.mid;
// scripts/make_presets.sh turns them into presets with klangora-cli preset.
#include <cstdio>
#include <filesystem>

#include "support/presetpatterns.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: make_preset_songs DIR\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    std::filesystem::create_directories(dir);
    for (auto& p : presetpatterns::shippedPatterns()) {
        p.song->filePathOut = dir;
        p.song->fileNameOut = p.name + ".mid";
        if (!p.song->SaveFile(true, false)) {
            std::fprintf(stderr, "%s: %s\n", p.name.c_str(), p.song->lastError.c_str());
            return 1;
        }
    }
    return 0;
}
