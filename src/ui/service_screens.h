#pragma once

namespace tess {

class Engine;
class GPG_LeaderboardManager;
class Node;
class Scene;

// The screens of the desktop's outside services, built under `parent` (the service front's node,
// which outlives every scene): the house-ad cards when the host's advertisement network is the
// house one, and the leaderboard screen when its games service is the local one. Other hosts
// bring their own screens, and nothing is built for them.
void BuildServiceScreens(Node& parent);

// The scene's leaderboard manager, reading the best score and the level reached from the app's
// save record.
GPG_LeaderboardManager& AddLeaderboardManager(Scene& scene);

// The platform's back action for those screens: a full-screen ad takes it (and closes when it
// may), then the leaderboard screen closes. False when neither is on screen.
bool HandleServiceBackAction(Engine& engine);

}  // namespace tess
