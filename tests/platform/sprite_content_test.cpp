// The sprite index is the game's only way to find its art, and SDL2_image's SVG rasteriser
// silently drops what it does not support. These checks catch a missing or misnamed file, a
// sprite list with a gap, and art that would come out blank or flat in the game.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

#include "engine/resources.h"

namespace tess {
namespace {

class SpriteContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto text = resources_.ReadText("sprites/index.json");
        ASSERT_TRUE(text.has_value()) << "sprites/index.json is missing";
        index_ = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_TRUE(index_.is_array()) << "sprites/index.json is not a JSON list";
        ASSERT_FALSE(index_.empty());
    }

    Resources resources_;
    nlohmann::json index_;
};

TEST_F(SpriteContentTest, EntriesAreWellFormedAndUnique) {
    const std::regex fileName("[a-z0-9_]+\\.svg");
    std::set<std::string> names;
    for (const auto& entry : index_) {
        ASSERT_TRUE(entry.is_object());
        const std::string name = entry.value("name", "");
        EXPECT_FALSE(name.empty()) << entry.dump();
        EXPECT_TRUE(names.insert(name).second) << "duplicate sprite name " << name;
        EXPECT_TRUE(std::regex_match(entry.value("file", ""), fileName))
            << name << ": " << entry.value("file", "");
        EXPECT_FALSE(entry.value("role", "").empty()) << name << " has no role";
        ASSERT_TRUE(entry.contains("size") && entry["size"].is_array() && entry["size"].size() == 2) << name;
        EXPECT_GT(entry["size"][0].get<double>(), 0) << name;
        EXPECT_GT(entry["size"][1].get<double>(), 0) << name;
    }
}

// Every list the colour registry and the board frame index into, with the length its users need.
TEST_F(SpriteContentTest, SpriteListsHaveNoGaps) {
    const std::map<std::string, int> required = {
        {"blockSpriteClassic", 7}, {"tilePanels_fill", 14}, {"tilePanels_empty", 14}, {"LstIceNormal", 2},
        {"LstBoxIron", 5},         {"LstCakeCream", 4},     {"LstChocolate", 2},      {"LstBubbleBig", 2},
        {"LstBrick", 2},           {"LstBallSmallDog", 3},  {"LstSpawnSmallDog", 3},
    };
    std::map<std::string, std::set<int>> found;
    for (const auto& entry : index_) {
        if (!entry.contains("list")) continue;
        // One file may serve two lists ("a+b").
        std::string lists = entry["list"].get<std::string>();
        for (size_t start = 0; start <= lists.size();) {
            const size_t plus = lists.find('+', start);
            const std::string list =
                lists.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
            found[list].insert(entry.value("index", -1));
            if (plus == std::string::npos) break;
            start = plus + 1;
        }
    }
    for (const auto& [list, length] : required) {
        for (int index = 0; index < length; ++index) {
            EXPECT_TRUE(found[list].count(index)) << list << "[" << index << "] has no sprite";
        }
    }
}

TEST_F(SpriteContentTest, NamedSpritesExist) {
    std::set<std::string> names;
    for (const auto& entry : index_) names.insert(entry.value("name", ""));
    for (const char* name : {"sprGrid",
                             "colorBg",
                             "BoxRed",
                             "BoxYellow",
                             "BoxBlue",
                             "hintGrid",
                             "clearGrid",
                             "loseGrid",
                             "ghost",
                             "chain",
                             "ice_spread",
                             "tile_x",
                             "rocket",
                             "three_rocket",
                             "bomb_toxic",
                             "rocket_toxic",
                             "grey_block",
                             "empty_ball",
                             "timed_block",
                             "ice_bomb",
                             "balloon",
                             "fruit_water_melon",
                             "spawn_iron_box",
                             "spawn_brick",
                             "boom_sport_1",
                             "boom_sport_2",
                             "boom_sport_auto_1",
                             "boom_sport_auto_2",
                             "box_random",
                             "box_cotton"}) {
        EXPECT_TRUE(names.count(name)) << name << " is not in the index";
    }
}

// Text, filters, masks, clip paths, patterns, <use>, styles and classes are ignored by the
// game's rasteriser; a gradient in bounding-box units is painted in its last colour only.
TEST_F(SpriteContentTest, FilesUseOnlyWhatTheRasteriserDraws) {
    const std::regex unsupported(
        "<(text|filter|mask|clipPath|pattern|use|style|image|foreignObject)\\b|\\bclass=");
    const std::regex gradient("<(linear|radial)Gradient\\b[^>]*>");
    for (const auto& entry : index_) {
        const std::string file = "sprites/" + entry.value("file", "");
        const auto text = resources_.ReadText(file);
        ASSERT_TRUE(text.has_value()) << file << " is missing";
        EXPECT_NE(text->find("<svg"), std::string::npos) << file << " is not SVG";
        std::smatch match;
        EXPECT_FALSE(std::regex_search(*text, match, unsupported)) << file << " uses " << match.str();
        for (auto it = std::sregex_iterator(text->begin(), text->end(), gradient);
             it != std::sregex_iterator(); ++it) {
            EXPECT_NE(it->str().find("gradientUnits=\"userSpaceOnUse\""), std::string::npos)
                << file << ": gradient in bounding-box units: " << it->str();
        }
    }
}

bool HasVisiblePixel(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return false;
    bool visible = false;
    const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
    for (int y = 0; y < rgba->h && !visible; ++y) {
        for (int x = 0; x < rgba->w; ++x) {
            if (pixels[y * rgba->pitch + x * 4 + 3] > 0) {
                visible = true;
                break;
            }
        }
    }
    SDL_FreeSurface(rgba);
    return visible;
}

TEST_F(SpriteContentTest, EveryFileRasterisesAtItsDesignSize) {
    for (const auto& entry : index_) {
        const std::string file = "sprites/" + entry.value("file", "");
        const auto text = resources_.ReadText(file);
        ASSERT_TRUE(text.has_value()) << file;
        SDL_RWops* stream = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
        SDL_Surface* surface = IMG_LoadTyped_RW(stream, 1, "SVG");
        ASSERT_NE(surface, nullptr) << file << ": " << IMG_GetError();
        EXPECT_EQ(surface->w, static_cast<int>(entry["size"][0].get<double>())) << file;
        EXPECT_EQ(surface->h, static_cast<int>(entry["size"][1].get<double>())) << file;
        if (!entry.value("blank", false)) {
            EXPECT_TRUE(HasVisiblePixel(surface)) << file << " draws nothing";
        }
        SDL_FreeSurface(surface);
    }
}

}  // namespace
}  // namespace tess
