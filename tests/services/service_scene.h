#pragma once

#include <gtest/gtest.h>

#include "engine/memory_preferences.h"
#include "engine/node.h"
#include "platform/headless.h"
#include "services/admob_manager.h"
#include "services/api.h"
#include "services/service_clock.h"
#include "services/service_host.h"
#include "support/service_fakes.h"

namespace tess::testing {

// The service front on its own, as the menu creates it, with a scripted ad network, recording
// analytics and a clock the test moves. Start() builds it; a test may script the fakes and set
// preferences first. Restart() ends the app and starts it again on the same preferences, as a
// player quitting and coming back.
class ServiceScene : public ::testing::Test {
protected:
    void Start() {
        app.emplace(1, &prefs);
        app->engine().RegisterScene("services", [](Scene& scene) {
            Node& node = scene.CreateRoot("API");
            node.AddComponent<API>();
            node.AddComponent<AdmobManager>();
        });
        app->engine().LoadSceneNow("services");
        Frames(1);
    }
    void Restart() {
        app.reset();
        ads.ResetCounts();
        Start();
    }
    void Frames(int count) { app->Frames(count); }
    // Moves the clock on and runs one frame.
    void Wait(double seconds) {
        clock.Advance(seconds);
        Frames(1);
    }

    API& Api() { return *API::Instance; }
    AdmobManager& Ads() { return *API::Instance->Admob; }

    ManualServiceClock clock;
    ScriptedAdProvider ads;
    RecordingAnalytics analytics;
    ScopedServiceHost host{ServiceHost{&ads, &analytics, &analytics, nullptr, &clock}};
    MemoryPreferences prefs;
    std::optional<HeadlessApp> app;
};

}  // namespace tess::testing
