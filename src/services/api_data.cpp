#include "services/api_data.h"

namespace tess {

const AdmobInfor& ChooseAdmobInfor(const ApiData& data, std::string_view platformKind) {
    if (data.IsModeTest) return data.AdmobTestInfor.Admob;
    if (platformKind == "IPhonePlayer") return data.IosInfor.Admob;
    return data.AndroidInfor.Admob;
}

}  // namespace tess
