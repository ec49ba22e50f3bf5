// The sprite index is the game's only way to find its art, and SDL2_image's SVG rasteriser
// silently drops what it does not support. These checks catch a missing or misnamed file, a
// sprite list with a gap, and art that would come out blank or flat in the game.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources.h"

namespace tess {
namespace {

bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A file name of lower-case letters, digits and underscores, ending in ".svg".
bool IsPlainSvgName(std::string_view name) {
    constexpr std::string_view suffix = ".svg";
    if (name.size() <= suffix.size() || !name.ends_with(suffix)) return false;
    for (char c : name.substr(0, name.size() - suffix.size())) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!allowed) return false;
    }
    return true;
}

// Where `word` stands in `text` as a whole word at its end (not followed by a word character),
// from `from` on; npos when it does not.
size_t FindWord(std::string_view text, std::string_view word, size_t from = 0) {
    for (size_t at = text.find(word, from); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        if (end == text.size() || !IsWordChar(text[end])) return at;
    }
    return std::string_view::npos;
}

// The first element or attribute the rasteriser ignores, or an empty string.
std::string FirstUnsupported(std::string_view text) {
    for (std::string_view element :
         {"text", "filter", "mask", "clipPath", "pattern", "use", "style", "image", "foreignObject"}) {
        if (FindWord(text, "<" + std::string(element)) != std::string_view::npos)
            return "<" + std::string(element);
    }
    for (size_t at = text.find("class="); at != std::string_view::npos; at = text.find("class=", at + 1)) {
        if (at == 0 || !IsWordChar(text[at - 1])) return "class=";
    }
    return {};
}

// Every opening tag of a linear or radial gradient, up to its ">".
std::vector<std::string> GradientTags(std::string_view text) {
    std::vector<std::string> tags;
    for (std::string_view opening : {"<linearGradient", "<radialGradient"}) {
        for (size_t at = FindWord(text, opening); at != std::string_view::npos;
             at = FindWord(text, opening, at + 1)) {
            const size_t end = text.find('>', at);
            tags.emplace_back(text.substr(at, end == std::string_view::npos ? end : end - at + 1));
        }
    }
    return tags;
}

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
    std::set<std::string> names;
    for (const auto& entry : index_) {
        ASSERT_TRUE(entry.is_object());
        const std::string name = entry.value("name", "");
        EXPECT_FALSE(name.empty()) << entry.dump();
        EXPECT_TRUE(names.insert(name).second) << "duplicate sprite name " << name;
        EXPECT_TRUE(IsPlainSvgName(entry.value("file", ""))) << name << ": " << entry.value("file", "");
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
    for (const auto& entry : index_) {
        const std::string file = "sprites/" + entry.value("file", "");
        const auto text = resources_.ReadText(file);
        ASSERT_TRUE(text.has_value()) << file << " is missing";
        EXPECT_NE(text->find("<svg"), std::string::npos) << file << " is not SVG";
        const std::string unsupported = FirstUnsupported(*text);
        EXPECT_TRUE(unsupported.empty()) << file << " uses " << unsupported;
        for (const std::string& tag : GradientTags(*text)) {
            EXPECT_NE(tag.find("gradientUnits=\"userSpaceOnUse\""), std::string::npos)
                << file << ": gradient in bounding-box units: " << tag;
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

// A sprite of the index rasterised at its design size, as RGBA bytes.
class Raster {
public:
    Raster(const Resources& resources, const nlohmann::json& index, const std::string& name) {
        for (const auto& entry : index) {
            if (entry.value("name", "") != name) continue;
            const auto text = resources.ReadText("sprites/" + entry.value("file", ""));
            if (!text) return;
            SDL_Surface* loaded =
                IMG_LoadTyped_RW(SDL_RWFromConstMem(text->data(), static_cast<int>(text->size())), 1, "SVG");
            if (loaded == nullptr) return;
            surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(loaded);
        }
    }
    bool Loaded() const { return surface_ != nullptr; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    // Channel 0..2 colour, 3 alpha.
    int At(int x, int y, int channel) const {
        return static_cast<const Uint8*>(surface_->pixels)[y * surface_->pitch + x * 4 + channel];
    }
    int Alpha(int x, int y) const { return At(x, y, 3); }
    int Brightness(int x, int y) const { return At(x, y, 0) + At(x, y, 1) + At(x, y, 2); }

private:
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{nullptr, &SDL_FreeSurface};
};

// The end-of-game grey is a block of its own: laid over a block, it covers that block's shape
// and no more, so the gutters stay dark and each greyed block keeps its rounded corners, its
// light top bevel and its darker bottom edge.
TEST_F(SpriteContentTest, TheGreyOutOverlayHasTheShapeAndBevelOfABlock) {
    const Raster grey(resources_, index_, "loseGrid");
    const Raster block(resources_, index_, "block_red");
    ASSERT_TRUE(grey.Loaded() && block.Loaded());
    ASSERT_EQ(grey.Width(), block.Width());
    int differing = 0;
    for (int y = 0; y < grey.Height(); ++y) {
        for (int x = 0; x < grey.Width(); ++x)
            differing += std::abs(grey.Alpha(x, y) - block.Alpha(x, y)) > 8;
    }
    EXPECT_EQ(differing, 0) << "pixels where the grey and a block differ in coverage";
    EXPECT_EQ(grey.Alpha(1, 50), 0) << "the gutter stays clear";
    EXPECT_EQ(grey.Alpha(6, 6), 0) << "the corner is round";
    EXPECT_GT(grey.Brightness(50, 12), grey.Brightness(50, 50)) << "a light bevel on top";
    EXPECT_LT(grey.Brightness(50, 93), grey.Brightness(50, 50)) << "a darker bottom edge";
}

}  // namespace
}  // namespace tess
