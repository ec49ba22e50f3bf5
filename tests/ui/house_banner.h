#pragma once

#include <optional>

#include "services/house_ads.h"
#include "services/service_host.h"

namespace tess::testing {

// The desktop's house ads installed for the test's scope, or no services at all: a layout test
// checks each screen with and without the banner taking its room at the bottom.
struct HouseBannerOrNone {
    explicit HouseBannerOrNone(bool banner) {
        if (banner) host.emplace(ServiceHost{&houseAds, nullptr, nullptr, nullptr, nullptr});
    }
    HouseAdProvider houseAds{GameServiceClock::Shared()};
    std::optional<ScopedServiceHost> host;
};

}  // namespace tess::testing
