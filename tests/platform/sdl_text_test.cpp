// Text in every script the game ships: a line is split into stretches of one font each, Arabic
// reads from the right, and every language set's texts find all their glyphs in the fonts.
#include <SDL.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "platform/sdl_text_cache.h"
#include "platform/text_runs.h"

namespace tess {
namespace {

// A chain of two pretend fonts: 0 has ASCII only, 1 has everything.
bool AsciiThenAll(int font, char32_t c) {
    return font == 1 || c < 0x80;
}

std::vector<std::string> Texts(const std::vector<TextRun>& runs) {
    std::vector<std::string> texts;
    for (const TextRun& run : runs) texts.push_back(run.text);
    return texts;
}

TEST(TextRunsTest, ALineSplitsWhereItsFontChanges) {
    struct Case {
        const char* name;
        const char* line;
        std::vector<std::string> runs;  // in drawing order, left to right
    };
    const Case cases[] = {
        {"one font", "Tip 12: clear it!", {"Tip 12: clear it!"}},
        {"a word of another script", "Tesselliaを楽しんで!", {"Tessellia", "を楽しんで!"}},
        // The dots stay with the Cyrillic: the font before them has them too.
        {"neutrals follow the text before them", "Загрузка...", {"Загрузка..."}},
        // Arabic reads from the right: the Latin name comes after it in drawing order reversed.
        {"an Arabic line with a Latin name", "هل Tessellia", {"Tessellia", "هل "}},
        {"an empty line", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Texts(SplitIntoRuns(c.line, 2, AsciiThenAll)), c.runs);
    }
    const std::vector<TextRun> arabic = SplitIntoRuns("جارٍ التحميل...", 2, AsciiThenAll);
    ASSERT_EQ(arabic.size(), 1u) << "its dots are shaped with it, and so end up on its left";
    EXPECT_TRUE(arabic[0].rightToLeft) << "Arabic is shaped right to left";
    EXPECT_EQ(arabic[0].font, 1);
}

TEST(TextRunsTest, BrokenUtf8ReadsAsReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("a\xff"
                         "b"),
              std::u32string(U"a\uFFFDb"));
    EXPECT_EQ(DecodeUtf8("\xe3\x81"), std::u32string(U"\uFFFD\uFFFD")) << "cut short at the end";
    EXPECT_EQ(DecodeUtf8("é中"), std::u32string(U"é中"));
    std::string back;
    for (const char32_t c : U"ヒント") AppendUtf8(back, c);
    EXPECT_EQ(back, std::string("ヒント") + '\0');
}

// Every text of every language set draws with no missing glyph: the loading captions of the
// menu and the play scene's popup texts.
TEST(TextCacheTest, EveryLanguageSetDrawsWithoutAMissingGlyph) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        TextCache cache(renderer);
        ASSERT_TRUE(cache.HasFont());
        std::vector<std::pair<std::string, std::string>> texts;  // where, text
        const Resources resources;
        const auto captions = nlohmann::json::parse(*resources.ReadText("texts/menu_captions.json"));
        for (const auto& [set, titles] : captions["sets"].items()) {
            for (const auto& [key, title] : titles.items())
                texts.emplace_back(set + key, title.get<std::string>());
        }
        const auto languages = nlohmann::json::parse(*resources.ReadText("texts/languages.json"));
        for (const auto& [set, strings] : languages["sets"].items()) {
            for (const auto& [key, text] : strings.items())
                texts.emplace_back(set + key, text.get<std::string>());
        }
        ASSERT_GT(texts.size(), 200u);
        for (const auto& [where, text] : texts) {
            EXPECT_EQ(cache.MissingGlyphs(text), 0) << where << ": " << text;
            if (text.empty()) continue;
            const TextCache::Text* drawn =
                cache.Get(text, 40, {1, 1, 1, 1}, {0, 0, 0, 1}, true, TextAlign::Center);
            ASSERT_NE(drawn, nullptr) << where;
            EXPECT_GE(drawn->height, 40) << where;
        }
        EXPECT_GT(cache.MissingGlyphs("\U00013000"), 0) << "a character no font has is counted";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace tess
