/*
 * Routes each one-shot sound to the first available output and drops it silently when there is
 * none.
 */
#include "play/play_sound.h"

#include <utility>

#include "engine/audio_source.h"
#include "play/gameplay_control.h"
#include "ui/audio_manager.h"

namespace tess {
namespace {

// One player per thread, so installing it on one thread does not affect sounds played from
// another.
SoundPlayer& InstalledPlayer() {
    static thread_local SoundPlayer player;
    return player;
}

}  // namespace

// Passing an empty function removes the player and restores the normal route.
void SetSoundPlayer(SoundPlayer player) {
    InstalledPlayer() = std::move(player);
}

void PlaySound(const std::string& clip, float volume) {
    if (const auto& player = InstalledPlayer()) {
        player(clip, volume);
        return;
    }
    if (AudioManager::instance != nullptr) {
        AudioManager::instance->PlaySound(clip, volume);
        return;
    }
    GameplayControl* controller = GameplayControl::instance;
    if (controller != nullptr && controller->soundSource != nullptr)
        controller->soundSource->PlayOneShot(clip, volume);
}

}  // namespace tess
