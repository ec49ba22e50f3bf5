#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform_services.h"
#include "engine/preferences.h"

namespace tess {

// The desktop host: links open in the system browser, the clipboard is SDL's, quitting ends
// the frame loop, and the system language comes from the user's preferred locales. Only web
// addresses (http and https) are ever handed to the system; anything else is refused with a
// log line, so a stored or downloaded text can never make the game open a file or run a
// program.
class SdlPlatform : public PlatformServices {
public:
    static constexpr const char* kApplicationIdentifier = "com.tessellia.game";

    void OpenUrl(const std::string& url) override;
    void SetClipboardText(const std::string& text) override;
    std::string ClipboardText() const override;
    void Quit() override { quitRequested_ = true; }
    bool QuitRequested() const override { return quitRequested_; }
    std::string SystemLanguage() const override;
    std::string ApplicationIdentifier() const override { return kApplicationIdentifier; }
    std::string PlatformKind() const override { return "Desktop"; }
    // Any negative timeout keeps the screen awake; zero or more gives the system's own.
    void SetSleepTimeout(int seconds) override;

    int SleepTimeout() const { return sleepTimeout_; }

private:
    bool quitRequested_ = false;
    int sleepTimeout_ = 0;
};

// SDL's per-user folder for the player's data ("~/.local/share/Tessellia/Tessellia/" on Linux),
// or nothing (with a log line) when the system gives none.
std::optional<std::string> PlayerDataFolder();

// The player's stored preferences: a file in the player's data folder, or memory only (with a
// log line) when that folder cannot be had.
std::unique_ptr<Preferences> OpenPlayerPreferences();

}  // namespace tess
