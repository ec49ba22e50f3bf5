#pragma once

#include <functional>
#include <string>

namespace tess {

// Plays the clip of a sound role ("PutBlock", "StartGame", ...) as a one-shot: through an
// installed player (tests), else the app's AudioManager, else the play scene's own effect source
// when the scene runs without the menu scene's singletons.
using SoundPlayer = std::function<void(const std::string& clip, float volume)>;
void SetSoundPlayer(SoundPlayer player);
void PlaySound(const std::string& clip, float volume = 1.0f);

}  // namespace tess
