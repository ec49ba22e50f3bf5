// Preferences kept as text in a store of named texts (the browser's local storage): the same text
// as the preferences file, and the same promises: the last complete save, or the last good one.
#include "platform/text_store_preferences.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/log.h"
#include "platform/preferences_file_format.h"

namespace tess {
namespace {

constexpr const char* kName = "tessellia.prefs";

// Local storage in a map: it can be made to refuse writes, as a full or disabled store does.
class MapStore : public TextStore {
public:
    std::optional<std::string> Read(const std::string& name) const override {
        const auto found = texts.find(name);
        if (found == texts.end()) return std::nullopt;
        return found->second;
    }
    bool Write(const std::string& name, const std::string& text, std::string& failure) override {
        if (full) {
            failure = "the store is full";
            return false;
        }
        texts[name] = text;
        return true;
    }
    void Remove(const std::string& name) override { texts.erase(name); }

    std::map<std::string, std::string> texts;
    bool full = false;
};

std::string Flipped(std::string text) {
    text[text.size() / 2] ^= 0x04;
    return text;
}

TEST(TextStorePreferencesTest, SavedValuesComeBackAsThePreferencesFileText) {
    MapStore store;
    {
        TextStorePreferences prefs(store, kName);
        prefs.SetString("dvzeqyl", "eyJNb2RlR2FtZSI6MX0=");
        prefs.SetInt("ratePopupActive", -3);
        ASSERT_TRUE(prefs.Save());
    }
    // The very text a preferences file would hold.
    EXPECT_EQ(store.texts.at(kName), WritePreferencesText({{"dvzeqyl", std::string("eyJNb2RlR2FtZSI6MX0=")},
                                                           {"ratePopupActive", -3}}));
    TextStorePreferences again(store, kName);
    EXPECT_EQ(again.GetString("dvzeqyl"), "eyJNb2RlR2FtZSI6MX0=");
    EXPECT_EQ(again.GetInt("ratePopupActive"), -3);
}

// A store holding two saves: "score" 1, then "score" 2 in place with the first as its backup.
MapStore TwoSaves() {
    MapStore store;
    TextStorePreferences prefs(store, kName);
    prefs.SetInt("score", 1);
    prefs.Save();
    prefs.SetInt("score", 2);
    prefs.Save();
    return store;
}

TEST(TextStorePreferencesTest, DamagedOrMissingTextFallsBackToTheLastGoodSave) {
    struct Case {
        const char* what;
        bool removeMain, damageMain, damageBackup;
        int score;
        bool keptAside;
        const char* logged;
    };
    const Case cases[] = {
        {"a flipped byte", false, true, false, 1, true, "restored from the previous good save"},
        {"the text gone", true, false, false, 1, false, "restored from the previous good save"},
        {"both damaged", false, true, true, 0, true, "Preferences start from defaults"},
    };
    for (const Case& c : cases) {
        MapStore store = TwoSaves();
        if (c.damageMain) store.texts[kName] = Flipped(store.texts[kName]);
        if (c.removeMain) store.texts.erase(kName);
        if (c.damageBackup) store.texts[std::string(kName) + ".bak"] = "{not json";
        const std::string damaged = store.texts.count(kName) != 0 ? store.texts[kName] : "";
        LogCapture log;
        TextStorePreferences prefs(store, kName);
        EXPECT_EQ(prefs.GetInt("score"), c.score) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        EXPECT_EQ(store.texts.count(prefs.AsideName()) != 0, c.keptAside) << c.what;
        if (c.keptAside) {
            EXPECT_EQ(store.texts[prefs.AsideName()], damaged) << c.what;
        }
    }
}

TEST(TextStorePreferencesTest, ARefusedSaveLeavesTheSaveBefore) {
    struct Case {
        const char* what;
        bool full;
        size_t valueBytes;
        const char* logged;
    };
    const Case cases[] = {
        {"the store is full", true, 10, "the store is full"},
        {"the text is past the cap", false, kMaxPreferencesFileBytes, "over the cap of 1048576"},
    };
    for (const Case& c : cases) {
        MapStore store = TwoSaves();
        const std::string before = store.texts[kName];
        TextStorePreferences prefs(store, kName);
        prefs.SetString("big", std::string(c.valueBytes, 'x'));
        store.full = c.full;
        LogCapture log;
        EXPECT_FALSE(prefs.Save()) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        EXPECT_EQ(store.texts[kName], before) << c.what;
        store.full = false;
        EXPECT_EQ(TextStorePreferences(store, kName).GetInt("score"), 2) << c.what;
    }
}

TEST(TextStorePreferencesTest, AnUnreadableTextThatCannotBeMovedAsideIsNeverOverwritten) {
    MapStore store = TwoSaves();
    const std::string damaged = Flipped(store.texts[kName]);
    store.texts[kName] = damaged;
    store.full = true;
    LogCapture log;
    TextStorePreferences prefs(store, kName);
    EXPECT_EQ(prefs.GetInt("score"), 1);
    EXPECT_TRUE(log.Contains("saving is refused until they can be"));
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(store.texts[kName], damaged);
    // Once the store has room the damaged text goes aside and the save goes through.
    store.full = false;
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(store.texts[prefs.AsideName()], damaged);
    EXPECT_EQ(TextStorePreferences(store, kName).GetInt("score"), 1);
}

}  // namespace
}  // namespace tess
