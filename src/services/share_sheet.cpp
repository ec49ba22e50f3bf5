#include "services/share_sheet.h"

#include "engine/log.h"
#include "engine/platform_services.h"
#include "services/store_links.h"

namespace tess {

ShareMessage HomeShareMessage(const std::string& applicationIdentifier) {
    return {"Play now!", StorePageUrl(applicationIdentifier), "Tessellia Challenge"};
}

std::string ShareThroughClipboard(PlatformServices& platform, const ShareMessage& message) {
    const std::string copied = message.text + " " + message.url;
    platform.SetClipboardText(copied);
    LogLine("Share: \"" + message.title + "\" copied to the clipboard");
    return copied;
}

}  // namespace tess
