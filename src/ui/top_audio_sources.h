#pragma once

namespace tess {

class AudioSource;

// The two sound sources that the play scene's controls switch and stop. Effects go where
// PlaySound sends them: the app's sound manager when the app runs, else the play scene's own
// effects source (the scene on its own, in tests and tools). Music is the play scene's own
// music source, the one the controller restarts at each new game; the sound manager's music
// source stands in only when the scene has none. Either may be nullptr.
AudioSource* PlayEffectsSource();
AudioSource* PlayMusicSource();

// Stops whatever both sources are playing (the end of a game).
void StopPlaySources();

}  // namespace tess
