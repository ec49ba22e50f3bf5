#pragma once

namespace tess {

// The platform's back action (Escape on the desktop, the back key on a phone) in the play
// scene. It answers the popup on top the way its closing button would: the quit question says
// "No", the rate popup closes, the game-over, win and lose popups and the tips panel ask whether
// to leave (the win popup's "Updating..." notice closes first), the pause menu continues; during
// play it asks whether to leave for the menu. While a lost game greys out or a
// tutorial runs it does nothing, as the top bar's home button. Returns false when no play scene
// is running, so the caller can decide what else to do.
bool HandlePlayBackAction();

}  // namespace tess
