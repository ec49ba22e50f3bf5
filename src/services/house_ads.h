#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/ad_provider.h"
#include "services/service_clock.h"

namespace tess {

// The desktop's advertisement network: house ads for the game itself, which the game draws
// (HouseAdCards, in the persistent scene). They always fill, and at once:
// - banner: a strip kBannerPoints tall across the bottom of the screen;
// - interstitial: a full-screen card whose close button comes after kInterstitialCloseSeconds;
// - rewarded: a card counting down kRewardedSeconds, with a close button from the start (closing
//   early is the player's choice; the game grants its reward after any close);
// - app-open: a welcome-back card that can be left at once.
// One full-screen card is on screen at a time; an ad shown meanwhile fails to show. The provider
// holds what is on screen and since when; the cards only draw that and press close. Events reach
// their handlers at the next Update, as a network's would. House ads earn nothing, so there is
// no paid event.
class HouseAdProvider : public AdProvider {
public:
    // A portrait screen counts as a phone of this many points across.
    static constexpr float kPointsAcross = 360;
    static constexpr float kBannerPoints = 50;
    static constexpr double kInterstitialCloseSeconds = 3;
    static constexpr double kRewardedSeconds = 5;

    enum class Card { None, Interstitial, Rewarded, AppOpen };

    explicit HouseAdProvider(const ServiceClock& clock);
    ~HouseAdProvider() override;
    HouseAdProvider(const HouseAdProvider&) = delete;
    HouseAdProvider& operator=(const HouseAdProvider&) = delete;

    void Initialize(std::function<void()> done) override;
    // Pixels per point: a portrait screen is kPointsAcross points wide.
    float DeviceScale() const override;
    std::unique_ptr<AdObject> CreateBanner(const BannerRequest& request, AdHandlers handlers) override;
    std::unique_ptr<AdObject> CreateInterstitial(const std::string& unitId, AdHandlers handlers) override;
    std::unique_ptr<AdObject> CreateRewarded(const std::string& unitId, AdHandlers handlers) override;
    std::unique_ptr<AdObject> CreateAppOpen(const std::string& unitId, AdHandlers handlers) override;
    void Update() override;

    // What the cards draw.
    Card Showing() const;
    double SecondsOnScreen() const;
    bool CanClose() const;
    double RewardSecondsLeft() const;
    // How many full-screen cards have been shown, so that the cards can vary their message.
    int CardsShown() const { return cardsShown_; }
    // The player's close button (or the back key); nothing while the card cannot be closed yet.
    void CloseCard();

    bool IsBannerShown() const;
    BannerPosition BannerPlace() const;
    float BannerHeightPixels() const;

private:
    class Ad;
    friend class Ad;

    void Forget(const Ad* ad);
    void Post(const Ad& ad, const std::function<void()>& handler);
    void PostMessage(const Ad& ad, const std::function<void(const std::string&)>& handler,
                     const std::string& message);
    void Show(Ad& ad);

    const ServiceClock& clock_;
    AdEventQueue events_;
    Ad* card_ = nullptr;
    double cardSince_ = 0;
    int cardsShown_ = 0;
    Ad* banner_ = nullptr;
    // Tells ad objects that outlive the provider not to call it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tess
