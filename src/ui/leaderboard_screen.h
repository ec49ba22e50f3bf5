#pragma once

#include <array>
#include <string>

#include "engine/component.h"

namespace tess {

class LocalGamesService;
class Node;
class SpriteRenderer;
class TextLabel;

// The desktop's leaderboard screen: what the local games service (LocalGamesService) keeps, drawn
// in the game's art over whatever scene asked for it. It opens when the service is asked to show
// its leaderboard (a leaderboard button, through the scene's GPG_LeaderboardManager) and shows
// the best score and the best scores in order with the day each was reached, and the highest
// level when one has been reported to the level board. It lives in the persistent scene and
// closes with its button, the shade around the card or the back key.
class LeaderboardScreen : public Component {
public:
    static constexpr size_t kRows = 7;

    LocalGamesService* games = nullptr;
    std::string scoreBoard;
    std::string levelBoard;

    // Set by the builder.
    Node* panel = nullptr;
    TextLabel* bestScore = nullptr;
    Node* levelGroup = nullptr;
    TextLabel* highestLevel = nullptr;
    Node* emptyNote = nullptr;
    struct Row {
        Node* node = nullptr;
        SpriteRenderer* plate = nullptr;
        SpriteRenderer* medal = nullptr;
        TextLabel* rank = nullptr;
        TextLabel* score = nullptr;
        TextLabel* date = nullptr;
    };
    std::array<Row, kRows> rows{};

    // Opens the screen when the service was asked to show it.
    void Update() override;

    void Open();
    void ButtonClose();
    bool IsOpen() const;
    // The platform's back action: closes the screen. True when it was open.
    bool HandleBack();
    // Fills the rows from the service.
    void Refresh();
};

// Builds the screen hidden under `parent` (a node of the persistent scene).
LeaderboardScreen& BuildLeaderboardScreen(Node& parent, LocalGamesService* games);

}  // namespace tess
