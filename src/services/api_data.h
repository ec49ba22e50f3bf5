#pragma once

#include <string>
#include <string_view>

namespace tess {

enum class BannerPosition { Top, Bottom };

// One platform's advertisement set-up: the ad network's ids of the app and of each ad unit,
// and which kinds of ad to load. The ids are the publisher's configuration; none is needed
// where no advertisement SDK is linked in, as on the desktop.
struct AdmobInfor {
    std::string AdmobAppId;
    std::string AdmobBannerId;
    std::string AdmobFullId;
    std::string AdmobVideoId;
    std::string AdmobOpenAppId;
    bool IsUseBanner = true;
    bool IsUseFull = true;
    bool IsUseVideo = true;
    bool IsUseOpenApp = true;
    BannerPosition bannerPosition = BannerPosition::Bottom;
};

struct AdsInfor {
    AdmobInfor Admob;
};

// The service front's configuration: a set per platform and one for test mode.
struct ApiData {
    bool IsModeTest = false;
    AdsInfor AndroidInfor;
    AdsInfor IosInfor;
    AdsInfor AdmobTestInfor;
};

// The configuration the app ships with. The desktop's house ads need no ids from a network, so
// its sets name the house units; the test set holds the ad network's public sample ids, which
// serve test ads only. A phone build puts the publisher's ids in the platform sets.
ApiData DefaultApiData();

// The set in force: the test set in test mode, else the iPhone set on an iPhone and the
// Android set everywhere else.
const AdmobInfor& ChooseAdmobInfor(const ApiData& data, std::string_view platformKind);

}  // namespace tess
