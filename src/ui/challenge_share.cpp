#include "ui/challenge_share.h"

#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "services/admob_manager.h"
#include "services/share_sheet.h"
#include "services/store_links.h"

namespace tess {
namespace {

constexpr const char* kShareTitle = "Tessellia Challenge";
constexpr const char* kShareNotice = "Link copied!";

}  // namespace

void ShareChallenge(const std::string& text, TextLabel* notice) {
    AdmobManager::IsOpenApp = true;
    PlaySound("Tap");
    PlatformServices& platform = Engine::Get().Platform();
    ShareThroughClipboard(platform, {text, StorePageUrl(platform.ApplicationIdentifier()), kShareTitle});
    if (notice != nullptr) {
        notice->text = kShareNotice;
        notice->node().SetActive(true);
    }
}

void ShowChallengeLeaderboard() {
    AdmobManager::IsOpenApp = true;
    PlaySound("Tap");
    LogLine("Leaderboard: no games service in this build");
}

void AskQuitToMenu() {
    PlaySound("Tap");
    if (GameplayControl* controller = GameplayControl::instance)
        SetShown(controller->PanelQuitLevelMap, true);
}

}  // namespace tess
