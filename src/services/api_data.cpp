/*
 * Builds the built-in ad configuration and picks the set that applies to a platform.
 */
#include "services/api_data.h"

#include <string>
#include <utility>

namespace tess {

namespace {

// All five ids are plain strings, so a swapped pair still compiles; keep the order app, banner,
// full, video, open-app. The kinds in use and the banner position keep their defaults.
AdsInfor Units(std::string app, std::string banner, std::string full, std::string video,
               std::string openApp) {
    AdsInfor infor;
    infor.Admob.AdmobAppId = std::move(app);
    infor.Admob.AdmobBannerId = std::move(banner);
    infor.Admob.AdmobFullId = std::move(full);
    infor.Admob.AdmobVideoId = std::move(video);
    infor.Admob.AdmobOpenAppId = std::move(openApp);
    return infor;
}

}  // namespace

ApiData DefaultApiData() {
    ApiData data;
    data.AndroidInfor = Units("house-app", "house-banner", "house-full", "house-video", "house-open-app");
    data.IosInfor = data.AndroidInfor;
    data.AdmobTestInfor =
        Units("ca-app-pub-3940256099942544~3347511713", "ca-app-pub-3940256099942544/6300978111",
              "ca-app-pub-3940256099942544/1033173712", "ca-app-pub-3940256099942544/5224354917",
              "ca-app-pub-3940256099942544/9257395921");
    return data;
}

// Test mode wins over the platform. The result refers into `data`, which must outlive it.
const AdmobInfor& ChooseAdmobInfor(const ApiData& data, std::string_view platformKind) {
    if (data.IsModeTest) return data.AdmobTestInfor.Admob;
    if (platformKind == "IPhonePlayer") return data.IosInfor.Admob;
    return data.AndroidInfor.Admob;
}

}  // namespace tess
