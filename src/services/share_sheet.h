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

// The screens with a share button. Each has its own text and title (ShareMessageFor).
enum class ShareFrom { Home, Win, ChallengeLose, ClassicGameOver };

// The message of a share button: the screen's text and title and the store page of the app
// with this identifier.
ShareMessage ShareMessageFor(ShareFrom from, const std::string& applicationIdentifier);
// The home panel's message.
ShareMessage HomeShareMessage(const std::string& applicationIdentifier);

// A phone opens its share sheet here. The desktop has none, so the text and the address are
// put on the clipboard, ready to paste into any chat, and the caller tells the player so.
// Returns what was copied.
std::string ShareThroughClipboard(PlatformServices& platform, const ShareMessage& message);

// What every share button does after its click sound: tells the ads manager that the player is
// leaving on purpose (no app-open ad when they come back) and shares the screen's message.
// Returns what was copied.
std::string ShareGame(ShareFrom from);

}  // namespace tess
