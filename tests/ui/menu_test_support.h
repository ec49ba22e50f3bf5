#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/memory_preferences.h"
#include "engine/node.h"
#include "platform/headless.h"
#include "services/house_ads.h"
#include "services/local_games_service.h"
#include "services/service_host.h"
#include "support/scene_taps.h"
#include "support/service_fakes.h"
#include "ui/game_scenes.h"
#include "ui/widgets.h"

namespace tess {

// Preferences that keep the stored save record of every flush, to tell one save from two.
class SnapshotPreferences : public MemoryPreferences {
public:
    bool Save() override {
        flushedRecords.push_back(GetString("dvzeqyl"));
        return MemoryPreferences::Save();
    }
    std::vector<std::string> flushedRecords;
};

// The app as the front end starts it: every scene registered, then the menu loaded. Presses
// go to named nodes at their world positions, as a player's finger would.
class MenuFixture : public ::testing::Test {
public:
    // Long enough for the loading animation to hand over to the home panel.
    static constexpr float kLoadingSeconds = 2.1f;

    MenuFixture() { RegisterGameScenes(app.engine()); }

    void StartApp() { app.engine().LoadSceneNow("main_menu"); }
    void StartAppAtHome() {
        StartApp();
        app.Seconds(kLoadingSeconds);
    }

    Node* Named(const std::string& name) { return testing::FindNamed(app.engine(), name); }
    bool Shown(const std::string& name) { return testing::IsShownNamed(app.engine(), name); }
    void Tap(const std::string& name) { testing::TapNamed(app, name); }

    std::string ActiveSceneName() { return app.engine().ActiveScene().Name(); }

    // The app's outside services: recording analytics, and when a test asks for them a scripted
    // ad network or the house ads, and the local leaderboard. Chosen before StartApp.
    void UseServices(const ServiceHost& host) {
        services.reset();
        services.emplace(host);
    }
    void UseAllServices() { UseServices(ServiceHost{&ads, &analytics, &analytics, &games, nullptr}); }
    // The desktop's house ads instead of the scripted network.
    void UseHouseAds() { UseServices(ServiceHost{&houseAds, &analytics, &analytics, &games, nullptr}); }

    testing::RecordingAnalytics analytics;
    testing::ScriptedAdProvider ads;
    HouseAdProvider houseAds{GameServiceClock::Shared()};
    MemoryPreferences leaderboardStore;
    LocalGamesService games{leaderboardStore, GameServiceClock::Shared()};
    std::optional<ScopedServiceHost> services{std::in_place,
                                              ServiceHost{nullptr, &analytics, &analytics, nullptr, nullptr}};
    SnapshotPreferences prefs;
    HeadlessApp app{1, &prefs};
};

}  // namespace tess
