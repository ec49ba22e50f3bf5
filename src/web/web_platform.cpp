/*
 * Passes the engine's language, link and clipboard requests on to the page. The language is read
 * once, on construction.
 */
#include "web/web_platform.h"

#include <cstdlib>

#include "engine/log.h"
#include "platform/system_language.h"
#include "platform/web_address.h"
#include "web/web_bridge.h"

namespace tess {

WebPlatform::WebPlatform() {
    char* tag = tw_page_language();
    language_ = LanguageNameOfTag(tag != nullptr ? tag : "");
    // The tag is no longer needed once the name is derived; free accepts null.
    std::free(tag);
}

void WebPlatform::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        LogLine("Refused to open a link that is not a web address: " + PrintableAddress(url));
        return;
    }
    tw_page_open_url(url.c_str());
}

void WebPlatform::SetClipboardText(const std::string& text) {
    clipboard_ = text;
    tw_page_share(text.c_str());
}

}  // namespace tess
