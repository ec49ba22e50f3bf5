/*
 * Connects the desktop service screens to the app: it builds them for the matching providers,
 * feeds the leaderboard manager from the save record and routes the back action.
 * BuildServiceScreens and HandleServiceBackAction share no pointers; the back action finds the
 * screens again by node name, so those names must match the built nodes.
 */
#include "ui/service_screens.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "save/game_manager.h"
#include "services/gpg_leaderboard_manager.h"
#include "services/house_ads.h"
#include "services/local_games_service.h"
#include "services/service_host.h"
#include "ui/house_ad_cards.h"
#include "ui/leaderboard_screen.h"
#include "ui/widgets.h"

namespace tess {

namespace {

constexpr const char* kRootName = "ServiceScreens";

// Looks in the persistent scene first, then in the active one. A node that is missing, inactive or
// without the component does not end the search.
template <class Screen>
Screen* FindScreen(Engine& engine, const char* name) {
    for (Scene* scene : {&engine.PersistentScene(), &engine.ActiveScene()}) {
        Node* node = FindInScene(*scene, name);
        if (node == nullptr || !node->ActiveInHierarchy()) continue;
        if (auto* screen = node->GetComponent<Screen>()) return screen;
    }
    return nullptr;
}

}  // namespace

void BuildServiceScreens(Node& parent) {
    const ServiceHost& host = Services();
    // The cast yields null for a missing provider as well as for one of another type, so both
    // cases build nothing.
    auto* ads = dynamic_cast<HouseAdProvider*>(host.ads);
    auto* games = dynamic_cast<LocalGamesService*>(host.games);
    if (ads == nullptr && games == nullptr) return;
    Node& root = parent.CreateChild(kRootName);
    if (games != nullptr) BuildLeaderboardScreen(root, games);
    if (ads != nullptr) BuildHouseAdCards(root, ads);
}

GPG_LeaderboardManager& AddLeaderboardManager(Scene& scene) {
    auto& manager = scene.CreateRoot("GPG_LeaderboardManager").AddComponent<GPG_LeaderboardManager>();
    // Evaluated at each call, so it reports the save as it stands then, and an empty record while
    // no save is loaded.
    manager.record = [] {
        if (!GameManager::dataSave) return LeaderboardRecord{};
        return LeaderboardRecord{GameManager::dataSave->HighScore, GameManager::dataSave->LevelMax};
    };
    return manager;
}

bool HandleServiceBackAction(Engine& engine) {
    // When the cards do not take the action, it passes on to the leaderboard.
    if (auto* cards = FindScreen<HouseAdCards>(engine, "HouseAds"); cards != nullptr && cards->HandleBack())
        return true;
    if (auto* board = FindScreen<LeaderboardScreen>(engine, "Leaderboard"); board != nullptr)
        return board->HandleBack();
    return false;
}

}  // namespace tess
