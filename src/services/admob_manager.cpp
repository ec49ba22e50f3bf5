#include "services/admob_manager.h"

#include "engine/log.h"

namespace tess {

void AdmobManager::Init(const AdmobInfor& infor) {
    _infor = infor;
    LogLine("Ads: no advertisement service in this build; shows run their callbacks at once");
}

void AdmobManager::ShowFull(std::function<void()> closedCallback) {
    if (closedCallback) closedCallback();
}

void AdmobManager::ShowVideo(std::function<void()> rewardedCallback) {
    if (rewardedCallback) rewardedCallback();
}

void AdmobManager::OnAppStateChanged(bool foreground) {
    LogLine(std::string("App State is ") + (foreground ? "Foreground" : "Background"));
    if (!foreground) return;
    if (IsOpenApp) {
        IsOpenApp = false;
        return;
    }
    ShowAdIfAvailable();
}

}  // namespace tess
