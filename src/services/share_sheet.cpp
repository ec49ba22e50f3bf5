/*
 * Builds a share button's message and puts it on the clipboard. ShareGame sets the ads manager's
 * flag, looks up the screen's wording, adds the store page of the running app and hands the result
 * to ShareThroughClipboard, which returns the copied text.
 */
#include "services/share_sheet.h"

#include <array>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform_services.h"
#include "services/admob_manager.h"
#include "services/store_links.h"

namespace tess {

namespace {

struct ShareWording {
    ShareFrom from;
    const char* text;
    const char* title;
};

// The Classic game-over shares under a text and a title of its own, unlike the other screens.
constexpr std::array<ShareWording, 4> kWordings = {{
    {ShareFrom::Home, "Play now!", "Tessellia Challenge"},
    {ShareFrom::Win, "Play now!", "Tessellia Challenge"},
    {ShareFrom::ChallengeLose, "Play now", "Tessellia Challenge"},
    {ShareFrom::ClassicGameOver, "Tessellia", "Gridora"},
}};

}  // namespace

ShareMessage ShareMessageFor(ShareFrom from, const std::string& applicationIdentifier) {
    for (const ShareWording& wording : kWordings) {
        if (wording.from == from) return {wording.text, StorePageUrl(applicationIdentifier), wording.title};
    }
    // A value without a row in kWordings still gets the store address, only with no text or title.
    return {"", StorePageUrl(applicationIdentifier), ""};
}

ShareMessage HomeShareMessage(const std::string& applicationIdentifier) {
    return ShareMessageFor(ShareFrom::Home, applicationIdentifier);
}

std::string ShareThroughClipboard(PlatformServices& platform, const ShareMessage& message) {
    // For Home this is "Play now!", a space and the store address; the title goes into the log
    // line alone.
    const std::string copied = message.text + " " + message.url;
    platform.SetClipboardText(copied);
    LogLine("Share: \"" + message.title + "\" copied to the clipboard");
    return copied;
}

std::string ShareGame(ShareFrom from) {
    // Set before the share itself, so the flag is already up when the message is copied.
    AdmobManager::IsOpenApp = true;
    PlatformServices& platform = Engine::Get().Platform();
    return ShareThroughClipboard(platform, ShareMessageFor(from, platform.ApplicationIdentifier()));
}

}  // namespace tess
