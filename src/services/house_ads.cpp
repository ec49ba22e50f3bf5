/*
 * Runs the life of ads that the game draws itself: an ad object is created, loaded and shown,
 * while the provider tracks the one card and the one banner on screen. Callers own the ad objects,
 * which point back to the provider, so each side guards against the other going first: ads check
 * the provider's token, and a dying ad has itself forgotten. Ad handlers are queued rather than
 * called, so nothing reaches them until Update runs.
 */
#include "services/house_ads.h"

#include <algorithm>

#include "engine/engine.h"

namespace tess {

class HouseAdProvider::Ad : public AdObject {
public:
    Ad(HouseAdProvider& provider, Card card, AdHandlers handlers,
       BannerPosition position = BannerPosition::Bottom)
        : card(card),
          handlers(std::move(handlers)),
          position(position),
          provider_(&provider),
          providerAlive_(provider.alive_) {}
    ~Ad() override {
        if (!providerAlive_.expired()) provider_->Forget(this);
    }

    void Load() override {
        if (providerAlive_.expired()) return;
        // The ad is ready at once, but its handler waits for Update, so the caller can finish
        // storing the ad before hearing of it.
        loaded = true;
        provider_->Post(*this, handlers.loaded);
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        if (!providerAlive_.expired()) provider_->Show(*this);
    }
    // Only a banner can be hidden; a full-screen card leaves through CloseCard or when its ad is
    // destroyed.
    void Hide() override {
        if (card == Card::None) shown = false;
    }
    float HeightPixels() const override {
        return card == Card::None && !providerAlive_.expired() ? provider_->BannerHeightPixels() : 0.0f;
    }
    float WidthPixels() const override {
        const Engine* engine = Engine::TryGet();
        return card == Card::None && engine != nullptr ? static_cast<float>(engine->screen.width) : 0.0f;
    }

    // Card::None for the banner.
    const Card card;
    const AdHandlers handlers;
    const BannerPosition position;
    bool loaded = false;
    bool shown = false;
    const std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);

private:
    HouseAdProvider* provider_;
    std::weak_ptr<bool> providerAlive_;
};

HouseAdProvider::HouseAdProvider(const ServiceClock& clock) : clock_(clock) {}

HouseAdProvider::~HouseAdProvider() {
    alive_.reset();
}

void HouseAdProvider::Initialize(std::function<void()> done) {
    // Nothing to start: the banner then exists before the first screen lays itself out.
    if (done) done();
}

// A 720x1280 screen has a width of 720 and a scale of 2, so the banner is 100 pixels tall. A
// 1920x1080 window counts as min(1920, 607.5) wide, which gives 1.6875.
float HouseAdProvider::DeviceScale() const {
    const Engine* engine = Engine::TryGet();
    if (engine == nullptr) return 1.0f;
    // The width of a portrait screen: a landscape window counts by its height, as a phone turned
    // on its side keeps its density.
    const float width = std::min(static_cast<float>(engine->screen.width),
                                 static_cast<float>(engine->screen.height) * 9.0f / 16.0f);
    // The floor of one pixel keeps the scale above zero when the window has no size.
    return std::max(width, 1.0f) / kPointsAcross;
}

std::unique_ptr<AdObject> HouseAdProvider::CreateBanner(const BannerRequest& request, AdHandlers handlers) {
    return std::make_unique<Ad>(*this, Card::None, std::move(handlers), request.position);
}

std::unique_ptr<AdObject> HouseAdProvider::CreateInterstitial(const std::string&, AdHandlers handlers) {
    return std::make_unique<Ad>(*this, Card::Interstitial, std::move(handlers));
}

std::unique_ptr<AdObject> HouseAdProvider::CreateRewarded(const std::string&, AdHandlers handlers) {
    return std::make_unique<Ad>(*this, Card::Rewarded, std::move(handlers));
}

std::unique_ptr<AdObject> HouseAdProvider::CreateAppOpen(const std::string&, AdHandlers handlers) {
    return std::make_unique<Ad>(*this, Card::AppOpen, std::move(handlers));
}

void HouseAdProvider::Update() {
    events_.Deliver();
}

void HouseAdProvider::Post(const Ad& ad, const std::function<void()>& handler) {
    // Calling an empty std::function throws, so a handler the caller left out queues nothing.
    if (handler) events_.Post(ad.alive, handler);
}

void HouseAdProvider::PostMessage(const Ad& ad, const std::function<void(const std::string&)>& handler,
                                  const std::string& message) {
    // The lambda keeps its own copies, since the message passed in may be a temporary that is gone
    // by the next Update.
    if (handler) events_.Post(ad.alive, [handler, message] { handler(message); });
}

void HouseAdProvider::Show(Ad& ad) {
    if (ad.card == Card::None) {
        ad.shown = true;
        // The latest banner shown takes the place of an earlier one. Hide clears only `shown`, so
        // BannerPlace still answers for a hidden banner.
        banner_ = &ad;
        return;
    }
    // Tested before the load state and without changing it, so an ad refused here stays loaded and
    // can be shown later.
    if (card_ != nullptr) {
        PostMessage(ad, ad.handlers.failedToShow, "another ad is on screen");
        return;
    }
    if (!ad.loaded) {
        PostMessage(ad, ad.handlers.failedToShow, "the ad is not loaded");
        return;
    }
    // A full-screen ad shows once; the next show needs a new load.
    ad.loaded = false;
    card_ = &ad;
    cardSince_ = clock_.MonotonicSeconds();
    ++cardsShown_;
    Post(ad, ad.handlers.opening);
    Post(ad, ad.handlers.impression);
}

void HouseAdProvider::CloseCard() {
    if (card_ == nullptr || !CanClose()) return;
    Ad& closed = *card_;
    // Cleared before the closed handler can run, so that handler can show another ad without this
    // one being in the way.
    card_ = nullptr;
    Post(closed, closed.handlers.closed);
}

// Called from an ad's destructor so that card_ and banner_ never dangle. A card destroyed while on
// screen disappears without a closed event.
void HouseAdProvider::Forget(const Ad* ad) {
    if (card_ == ad) card_ = nullptr;
    if (banner_ == ad) banner_ = nullptr;
}

HouseAdProvider::Card HouseAdProvider::Showing() const {
    return card_ != nullptr ? card_->card : Card::None;
}

double HouseAdProvider::SecondsOnScreen() const {
    return card_ != nullptr ? std::max(0.0, clock_.MonotonicSeconds() - cardSince_) : 0.0;
}

// An interstitial shown at second 10 refuses to close at 12.5 and allows it from 13 on; the other
// two cards can be left at once.
bool HouseAdProvider::CanClose() const {
    switch (Showing()) {
        case Card::Interstitial:
            return SecondsOnScreen() >= kInterstitialCloseSeconds;
        case Card::Rewarded:
        case Card::AppOpen:
            return true;
        case Card::None:
            return false;
    }
    return false;
}

// After 1.5 seconds on screen 3.5 are left; the count stops at 0 and the card stays until it is
// closed.
double HouseAdProvider::RewardSecondsLeft() const {
    return Showing() == Card::Rewarded ? std::max(0.0, kRewardedSeconds - SecondsOnScreen()) : 0.0;
}

bool HouseAdProvider::IsBannerShown() const {
    return banner_ != nullptr && banner_->shown;
}

BannerPosition HouseAdProvider::BannerPlace() const {
    return banner_ != nullptr ? banner_->position : BannerPosition::Bottom;
}

float HouseAdProvider::BannerHeightPixels() const {
    return kBannerPoints * DeviceScale();
}

}  // namespace tess
