// Renders every sprite of content/sprites/index.json to a PNG through SDL2_image, the same
// rasteriser the game uses, so an artist sees exactly what the player will see (and learns at
// once when a file uses something the rasteriser ignores or cannot parse).
//
//   svg_preview OUT_DIR [SCALE]          every sprite of the index, SCALE x its design size
//   svg_preview --file IN.svg OUT.png [WIDTH HEIGHT]   one file (a mock-up made of sprites)
//
// Exits 1 when any sprite fails.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/resources.h"

namespace {

int RenderOneFile(int argc, char** argv) {
    if (argc < 4) return 2;
    const int width = argc > 5 ? std::stoi(argv[4]) : 0;
    const int height = argc > 5 ? std::stoi(argv[5]) : 0;
    SDL_RWops* stream = SDL_RWFromFile(argv[2], "rb");
    SDL_Surface* surface = stream != nullptr ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr;
    if (stream != nullptr) SDL_RWclose(stream);
    if (surface == nullptr || IMG_SavePNG(surface, argv[3]) != 0) {
        std::fprintf(stderr, "%s: %s\n", argv[2], IMG_GetError());
        return 1;
    }
    SDL_FreeSurface(surface);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--file") return RenderOneFile(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: svg_preview OUT_DIR [SCALE]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const double scale = argc > 2 ? std::stod(argv[2]) : 1.0;
    std::filesystem::create_directories(out);

    const tess::Resources resources;
    const auto indexText = resources.ReadText("sprites/index.json");
    if (!indexText) return 1;
    const auto index = nlohmann::json::parse(*indexText, nullptr, false);
    if (!index.is_array()) {
        std::fprintf(stderr, "sprites/index.json is not a list\n");
        return 1;
    }
    int failures = 0;
    for (const auto& entry : index) {
        const std::string name = entry.value("name", "");
        const std::string file = "sprites/" + entry.value("file", "");
        const auto bytes = resources.ReadText(file);
        if (!bytes) {
            ++failures;
            continue;
        }
        int width = 0;
        int height = 0;
        if (entry.contains("size")) {
            width = static_cast<int>(entry["size"][0].get<double>() * scale + 0.5);
            height = static_cast<int>(entry["size"][1].get<double>() * scale + 0.5);
        }
        SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, height);
        SDL_RWclose(stream);
        if (surface == nullptr) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), IMG_GetError());
            ++failures;
            continue;
        }
        const std::string target = (out / (name + ".png")).string();
        if (IMG_SavePNG(surface, target.c_str()) != 0) {
            std::fprintf(stderr, "%s: %s\n", target.c_str(), IMG_GetError());
            ++failures;
        }
        SDL_FreeSurface(surface);
    }
    std::printf("%zu sprites, %d failed\n", index.size(), failures);
    return failures == 0 ? 0 : 1;
}
