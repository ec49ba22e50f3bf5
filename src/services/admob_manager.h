#pragma once

#include <functional>

#include "engine/component.h"
#include "services/api_data.h"

namespace tess {

// The advertisement manager, in the form for builds with no advertisement SDK (the desktop
// and the tests): it owns the ad state the game reads, but no ad is ever loaded, so every
// show runs its callback at once and the game's flow never waits for an ad. A port with an
// SDK fills in the loads and shows behind the same operations.
//
// `IsOpenApp` is the one piece of state the rest of the game writes: set before the game
// sends the player out (share, store page, web page) so that coming back does not greet
// them with an app-open ad. It is cleared by the next return to the foreground, and with
// the owning API, so that each run of the app (and each test) starts clean.
class AdmobManager : public Component {
public:
    static inline bool IsOpenApp = false;

    // Stores the configuration. With no SDK nothing is requested; a log line says so.
    void Init(const AdmobInfor& infor);
    const AdmobInfor& Infor() const { return _infor; }

    void ShowBanner() {}
    void HideBanner() {}
    bool HasBanner() const { return false; }
    // Height of the banner in screen pixels; 0 while there is no banner.
    float BannerHeight() const { return 0; }

    // Runs `closedCallback` (which may be empty) exactly once: after the ad closes, or at
    // once when no interstitial is loaded, as here.
    void ShowFull(std::function<void()> closedCallback);
    // Runs `rewardedCallback` once: after an opened ad closes, or at once when none is loaded.
    void ShowVideo(std::function<void()> rewardedCallback);
    bool IsAdAvailable() const { return false; }
    void ShowAdIfAvailable() {}
    // The app came to (or left) the foreground. A return that the game itself caused shows
    // nothing and uses up the flag; any other return may show an app-open ad.
    void OnAppStateChanged(bool foreground);

private:
    AdmobInfor _infor;
};

}  // namespace tess
