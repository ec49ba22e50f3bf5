#pragma once

#include <string>

namespace tess {

// The host around the game: outside links, clipboard, quitting and facts about the device.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string ClipboardText() const = 0;
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    // Language name in English ("English", "Vietnamese", ...), as the loading panel expects.
    virtual std::string SystemLanguage() const = 0;
    virtual std::string ApplicationIdentifier() const = 0;
    // "Desktop", "Android" or "IPhonePlayer".
    virtual std::string PlatformKind() const = 0;
    // Keeps the screen awake while the game plays (-1: never sleep).
    virtual void SetSleepTimeout(int seconds) = 0;
};

}  // namespace tess
