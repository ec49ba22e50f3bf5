#pragma once

#include <string>

namespace tess {

class PlatformServices;

// What a share button offers: the message, the address it points to and the sheet's title.
struct ShareMessage {
    std::string text;
    std::string url;
    std::string title;
};

// The home panel's message: the store page of the running app.
ShareMessage HomeShareMessage(const std::string& applicationIdentifier);

// A phone opens its share sheet here. The desktop has none, so the text and the address are
// put on the clipboard, ready to paste into any chat, and the caller tells the player so.
// Returns what was copied.
std::string ShareThroughClipboard(PlatformServices& platform, const ShareMessage& message);

}  // namespace tess
