#pragma once

#include <string>

#include "engine/platform_services.h"

namespace tess {

// The browser as the game's host. Links open in a new tab, and only web addresses (http and
// https); anything else is refused with a log line, so a stored text can never run script. The
// clipboard is the browser's (a share puts the text there); a page cannot be quit, so Quit only
// notes the request. The language is the browser's first preferred one.
class WebPlatform : public PlatformServices {
public:
    static constexpr const char* kApplicationIdentifier = "com.tessellia.game";

    WebPlatform();

    void OpenUrl(const std::string& url) override;
    void SetClipboardText(const std::string& text) override;
    // The browser lets a page read the clipboard only with the player's leave, and only later:
    // this is the text the game itself last put there.
    std::string ClipboardText() const override { return clipboard_; }
    void Quit() override { quitRequested_ = true; }
    bool QuitRequested() const override { return quitRequested_; }
    std::string SystemLanguage() const override { return language_; }
    std::string ApplicationIdentifier() const override { return kApplicationIdentifier; }
    std::string PlatformKind() const override { return "WebGLPlayer"; }
    // A page cannot keep the screen awake without asking; the game's wish is only noted.
    void SetSleepTimeout(int seconds) override { sleepTimeout_ = seconds; }
    int SleepTimeout() const { return sleepTimeout_; }

private:
    std::string language_;
    std::string clipboard_;
    bool quitRequested_ = false;
    int sleepTimeout_ = 0;
};

}  // namespace tess
