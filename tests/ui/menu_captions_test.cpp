/*
 * Checks the loading of the menu captions from both ends: the real resources must yield ten sets
 * without a log line, and a temporary resource root with a missing, damaged or partial file must
 * still yield ten. Each broken case pairs the file's content with the log text and the Spanish
 * title it should produce.
 */
#include "ui/menu_captions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log.h"
#include "engine/resources.h"
#include "support/temp_folder.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

TEST(MenuCaptionsTest, TheShippedFileHasEveryLanguageSetComplete) {
    LogCapture log;
    const auto sets = LoadMenuCaptions(Resources());
    // The streamed front() is evaluated only when the check fails, so it never runs on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    ASSERT_EQ(sets.size(), 10u);
    EXPECT_EQ(sets.at("SprFrench_").Challenge, "Défi");
    EXPECT_EQ(sets.at("SprEng_").Loading, "Loading...");
}

// Broken content never leaves a title blank: what cannot be read shows English.
TEST(MenuCaptionsTest, AMissingOrDamagedFileOrSetFallsBackToEnglishWithALogLine) {
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file at all
        const char* expectedLog;
        const char* spanishClassic;
    };
    // Fallback works on a whole set: in "empty title" the blank Challenge makes even the valid
    // "Clásico" give way to "Classic", while "one good set" keeps "Clásico" although nine other
    // sets are absent.
    const Case cases[] = {
        {"missing", nullptr, "Menu captions missing", "Classic"},
        {"not json", "{\"sets\": [", "Menu captions unreadable", "Classic"},
        {"no sets", "{\"other\": 1}", "Menu captions unreadable", "Classic"},
        {"empty title",
         R"({"sets": {"SprTayBaNha_": {"Challenge": "", "Classic": "Clásico", "Loading": "Cargando..."}}})",
         "set SprTayBaNha_ is incomplete", "Classic"},
        {"one good set",
         R"({"sets": {"SprTayBaNha_": {"Challenge": "Desafío", "Classic": "Clásico", "Loading": "Cargando..."}}})",
         "no set SprEng_", "Clásico"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder root;
        fs::create_directories(root.Path() / "texts");
        if (c.content != nullptr) WriteBytes(root.Path() / "texts" / "menu_captions.json", c.content);
        LogCapture log;
        const auto sets = LoadMenuCaptions(Resources(root.Path()));
        EXPECT_TRUE(log.Contains(c.expectedLog));
        ASSERT_EQ(sets.size(), 10u);
        EXPECT_EQ(sets.at("SprTayBaNha_").Classic, c.spanishClassic);
        // Holds even though no case's content has a SprEng_ set, so the English titles cannot
        // depend on the file.
        EXPECT_EQ(sets.at("SprEng_").Challenge, "Challenge");
    }
}

}  // namespace
}  // namespace tess
