#pragma once

#include <string>
#include <string_view>

namespace tess {

// The addresses the game sends the player to outside itself, kept in one place so that the
// publisher changes them once: the store's app-details page (followed by the application
// identifier of the running app) and the privacy policy.
struct StoreLinks {
    static constexpr std::string_view kAppDetailsAddress = "https://play.google.com/store/apps/details?id=";
    // The publisher's policy page; example.com is reserved and stands in until it is published.
    static constexpr std::string_view kPrivacyPolicyAddress =
        "https://www.example.com/tessellia/privacy-policy";
};

// The store page of the app with this identifier. The identifier comes from the host, not
// from the game, so every character outside the URL-safe set is percent-encoded: whatever
// it holds, it stays the value of the "id" parameter and cannot add parameters or change
// the address.
std::string StorePageUrl(std::string_view applicationIdentifier);
std::string PrivacyPolicyUrl();

}  // namespace tess
