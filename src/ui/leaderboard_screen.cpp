/*
 * Shows the local games service's stored scores in a popup that is built once and refilled each
 * time it opens. Update polls the service for a request and calls Open, which has Refresh copy the
 * scores into a fixed set of rows before the panel appears. The rows are reused, so Refresh sets
 * both the filled and the waiting look in full. The OK button, the shade and the back key all end
 * in ButtonClose. Only the panel is hidden, while the root stays active to hear the next request.
 */
#include "ui/leaderboard_screen.h"

#include <string>

#include "engine/collider.h"
#include "engine/display_object.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "services/gpg_leaderboard_manager.h"
#include "services/local_games_service.h"
#include "ui/popup_card.h"
#include "ui/widgets.h"

namespace tess {

namespace {

constexpr PopupDepth kDepth{UiLayer::ServiceScreen, UiPick::ServiceScreen};
constexpr Vec2 kCardSize{9.0f, 14.2f};
constexpr float kCardY = 0.2f;
constexpr Vec2 kRowSize{7.9f, 7.9f * 130.0f / 860.0f};
// The rows are placed for kRows = 7: the last is centred at 2.1 - 6 * 1.12 = -4.62, just above the
// OK button at -6.0. An eighth at -5.74 would run into the button.
constexpr float kFirstRowY = 2.1f;
constexpr float kRowStep = 1.12f;
constexpr Vec2 kHalfButton{3.3f, 3.3f * 150.0f / 420.0f};
constexpr Color kGoldTint{1.0f, 0.93f, 0.7f, 1};
constexpr Color kWaitingTint{1, 1, 1, 0.45f};
constexpr float kSummaryX = 2.0f;
constexpr Color kGrey{0.45f, 0.42f, 0.58f, 1};
// The length of this list decides how many top rows carry a medal.
constexpr const char* kMedals[] = {"medal_gold", "medal_silver", "medal_bronze"};

// "12 Jun 2024": the day a score was reached, in the player's time.
std::string DayText(ServiceClock::Date date) {
    // The fields are cut out by position, so the text must keep this layout: characters 0 to 3 are
    // the year, 5 and 6 the month, 8 and 9 the day. std::stoi throws where it finds no digits.
    const std::string text = LocalDateTimeText(date);  // "2024-06-12 10:22:33"
    if (text.size() < 10) return text;
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int month = std::stoi(text.substr(5, 2));
    // Going through a number drops the leading zero, so "05" becomes "5".
    const int day = std::stoi(text.substr(8, 2));
    // A month outside 1 to 12 would index past kMonths; the plain date, such as "2024-13-12", is
    // returned instead.
    if (month < 1 || month > 12) return text.substr(0, 10);
    return std::to_string(day) + " " + kMonths[month - 1] + " " + text.substr(0, 4);
}

// Text straight on the light card is dark and has no outline. The summary values sit on a dark
// pill and use CreateLabel directly.
TextLabel& CardLabel(Node& parent, const std::string& name, const std::string& text, float height, Vec3 at,
                     int order, TextAlign align = TextAlign::Center) {
    TextLabel& label = CreateLabel(parent, name, text, height, at, order);
    label.color = kPopupDarkText;
    label.outline = false;
    label.align = align;
    return label;
}

// A summary of the card's top: a caption over a dark pill with a number and an icon.
TextLabel& Summary(Node& card, const std::string& name, const std::string& caption, const std::string& icon,
                   float x, Node** group) {
    // The returned label must stay a direct child of this node: Refresh reaches the group through
    // the label's parent to move it sideways.
    Node& summary = card.CreateChild(name);
    summary.localPosition = {x, 4.6f, 0};
    // Handed out only to a caller that wants to show and hide the whole summary; the best score's
    // caller passes null.
    if (group != nullptr) *group = &summary;
    CardLabel(summary, "Caption", caption, 0.42f, {0, 0.85f, 0}, kDepth.Caption());
    CreateSprite(summary, "Pill", "counter_pill", {3.6f, 3.6f * 110.0f / 280.0f}, {}, kDepth.Button());
    CreateSprite(summary, "Icon", icon, {0.9f, 0.9f * 110.0f / 140.0f}, {-1.15f, 0.04f, 0}, kDepth.Icon());
    TextLabel& value = CreateLabel(summary, "Value", "0", 0.66f, {0.35f, 0.02f, 0}, kDepth.Caption());
    value.node().AddComponent<FittedText>(0.66f, 2.1f);
    return value;
}

}  // namespace

void LeaderboardScreen::Update() {
    if (games != nullptr && games->TakeScreenRequest()) Open();
}

void LeaderboardScreen::Open() {
    // The rows are filled before the panel is shown, so old scores never appear. A request while
    // the screen is already open refreshes it without a second sound.
    Refresh();
    if (!IsOpen()) PlayUiSound(&AudioManager::AC_Popup_Open_Close);
    SetShown(panel, true);
}

void LeaderboardScreen::ButtonClose() {
    PlayUiSound(&AudioManager::Tap_back);
    SetShown(panel, false);
}

bool LeaderboardScreen::IsOpen() const {
    // Asks the node itself, so there is no separate flag to keep in step with the panel.
    return panel != nullptr && panel->ActiveInHierarchy();
}

bool LeaderboardScreen::HandleBack() {
    if (!IsOpen()) return false;
    ButtonClose();
    return true;
}

// Takes the lists as sorted best first: the front entry is used as the best score and the entry at
// k fills row k. Without a service the labels keep what they had.
void LeaderboardScreen::Refresh() {
    if (games == nullptr) return;
    const auto& scores = games->Scores(scoreBoard);
    if (bestScore != nullptr) bestScore->text = scores.empty() ? "0" : std::to_string(scores.front().score);
    const auto& levels = games->Scores(levelBoard);
    SetShown(levelGroup, !levels.empty());
    if (highestLevel != nullptr && !levels.empty()) highestLevel->text = std::to_string(levels.front().score);
    // The best score stands alone in the middle while the level board is empty.
    if (bestScore != nullptr && bestScore->node().Parent() != nullptr) {
        Node& best = *bestScore->node().Parent();
        // Moves the whole group, caption and pill included: x is 0 when it stands alone and -2
        // when the level summary is at +2.
        best.localPosition.x = levels.empty() ? 0.0f : -kSummaryX;
    }
    SetShown(emptyNote, scores.empty());
    for (size_t k = 0; k < rows.size(); ++k) {
        Row& row = rows[k];
        // Once there is a score the ranks below it wait, faded, for the next ones.
        SetShown(row.node, !scores.empty());
        if (scores.empty()) continue;
        // With 3 scores, rows 0 to 2 are filled and rows 3 to 6 wait with the ranks 4 to 7 and a
        // dash.
        const bool used = k < scores.size();
        if (row.plate != nullptr)
            row.plate->color = k == 0 ? kGoldTint : used ? Color::White() : kWaitingTint;
        // A waiting row undoes everything a filled one sets, since the same row may have held a
        // score at an earlier refresh.
        if (!used) {
            SetShown(row.medal != nullptr ? &row.medal->node() : nullptr, false);
            if (row.rank != nullptr) {
                row.rank->text = std::to_string(k + 1);
                row.rank->color = kGrey;
                row.rank->outline = false;
            }
            if (row.score != nullptr) {
                row.score->text = "-";
                row.score->color = kGrey;
            }
            if (row.date != nullptr) row.date->text = "";
            continue;
        }
        const ScoreEntry& entry = scores[k];
        // Turns the ink back from the grey of a waiting row.
        if (row.score != nullptr) row.score->color = kPopupDarkText;
        // The medal goes by the row's place, while the number written on it is the entry's own
        // rank.
        const bool medal = k < std::size(kMedals);
        SetShown(row.medal != nullptr ? &row.medal->node() : nullptr, medal);
        if (row.medal != nullptr && medal) row.medal->sprite = kMedals[k];
        if (row.rank != nullptr) {
            row.rank->text = std::to_string(entry.rank);
            // On a medal the rank is white; on the plate it is the card's ink.
            row.rank->color = medal ? Color::White() : kPopupDarkText;
            // The outline goes with the white text on a medal; dark text on the plate has none.
            row.rank->outline = medal;
        }
        if (row.score != nullptr) row.score->text = std::to_string(entry.score);
        if (row.date != nullptr) row.date->text = DayText(entry.date);
    }
}

LeaderboardScreen& BuildLeaderboardScreen(Node& parent, LocalGamesService* games) {
    Node& root = parent.CreateChild("Leaderboard");
    auto& screen = root.AddComponent<LeaderboardScreen>();
    screen.games = games;
    screen.scoreBoard = GPG_LeaderboardManager::kScoreBoard;
    screen.levelBoard = GPG_LeaderboardManager::kLevelBoard;

    Node& panel = root.CreateChild("LeaderboardPanel");
    screen.panel = &panel;
    SpriteRenderer& shade = BuildPopupShade(panel, kDepth, 0.7f);
    // A tap beside the card closes the screen, as the back key does.
    shade.node().AddComponent<Button>([&screen] { screen.ButtonClose(); });
    Node& card = BuildPopupCard(panel, kDepth, kCardSize, {0, kCardY, 0}, "Leaderboard");
    // The card itself takes the presses that fall on it, so they do not close the screen.
    card.AddComponent<BoxCollider2D>(kCardSize, kDepth.pick + 1);

    screen.bestScore = &Summary(card, "Best", "BEST SCORE", "crown", -kSummaryX, nullptr);
    // The level summary passes levelGroup because Refresh hides it while the level board is empty.
    screen.highestLevel = &Summary(card, "Level", "HIGHEST LEVEL", "star", kSummaryX, &screen.levelGroup);

    CardLabel(card, "TopScores", "TOP SCORES", 0.46f, {0, 3.0f, 0}, kDepth.Caption());
    for (size_t k = 0; k < screen.rows.size(); ++k) {
        LeaderboardScreen::Row& row = screen.rows[k];
        Node& node = card.CreateChild("Row" + std::to_string(k + 1));
        // Row 0 is at y = 2.1 and each next one is 1.12 lower; the plates are about 1.19 high, so
        // their edges overlap slightly.
        node.localPosition = {0, kFirstRowY - kRowStep * static_cast<float>(k), 0};
        row.node = &node;
        row.plate = &CreateSprite(node, "Plate", "leaderboard_row", kRowSize, {}, kDepth.Button());
        row.medal =
            &CreateSprite(node, "Medal", "medal_gold", {0.98f, 0.98f}, {-3.25f, 0.02f, 0}, kDepth.Icon());
        row.rank = &CardLabel(node, "Rank", "1", 0.44f, {-3.25f, -0.04f, 0}, kDepth.Caption());
        row.score = &CardLabel(node, "Score", "0", 0.56f, {-2.35f, 0, 0}, kDepth.Caption(), TextAlign::Left);
        row.date = &CardLabel(node, "Date", "", 0.36f, {3.4f, 0, 0}, kDepth.Caption(), TextAlign::Right);
        row.date->color = kGrey;
        // Rows start hidden and come up together in Refresh once there is a score; until then the
        // note below takes their place.
        node.SetActive(false);
    }
    Node& empty = card.CreateChild("EmptyNote");
    empty.localPosition = {0, 0.2f, 0};
    screen.emptyNote = &empty;
    CreateCardText(empty, "Line1", "No scores yet", 0.62f, 7.0f, {0, 0.4f, 0}, kDepth.Caption());
    CreateCardText(empty, "Line2", "Finish a Classic game to set one!", 0.46f, 7.0f, {0, -0.4f, 0},
                   kDepth.Caption());

    Button& close = CreateButton(
        card, "ButtonClose", "button_green", kHalfButton, {0, -6.0f, 0}, kDepth.Button(),
        [&screen] { screen.ButtonClose(); }, kDepth.ButtonPick());
    AddCaption(close.node(), "OK", 0.8f, kHalfButton.x * 0.72f, kDepth.Caption(), {0, 0.08f, 0});
    // Hides the panel and not the root, because Update on the root must go on polling for
    // requests.
    panel.SetActive(false);
    return screen;
}

}  // namespace tess
