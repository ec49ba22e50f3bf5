// How the Challenge screens are laid out for the levels a player meets: the top bar's quest row
// with one to five quests, with and without a move limit, and the goal popup's entries. The
// levels are the test's own; what is measured is where the real scene draws its panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/display_object.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "support/challenge_fixture.h"
#include "tutorial/tip_stories.h"
#include "tutorial/tips_controller.h"
#include "ui/challenge_bar_builder.h"
#include "ui/goal_popup.h"
#include "ui/lose_popup_control.h"
#include "ui/menu_layout.h"
#include "ui/play_scene.h"
#include "ui/widgets.h"
#include "ui/win_popup_control.h"

namespace tess {
namespace {

using testing::ChallengeScene;
using testing::LevelOfRows;

// The world rectangle a sprite covers, from its node's place and scale.
struct Span {
    float left, right, bottom, top;
    bool Overlaps(const Span& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

Span SpanOf(const SpriteRenderer& sprite) {
    const Vec3 at = sprite.node().Position();
    const Vec3 scale = sprite.node().LossyScale();
    const float halfWidth = sprite.size.x * scale.x / 2, halfHeight = sprite.size.y * scale.y / 2;
    return {at.x - halfWidth, at.x + halfWidth, at.y - halfHeight, at.y + halfHeight};
}

// The slot sprites of the panels shown in a row (the popup around it may be hidden), left to
// right.
std::vector<Span> ShownSlots(const Node& row) {
    std::vector<Span> slots;
    for (const auto& panel : row.Children()) {
        if (!panel->ActiveSelf()) continue;
        const Node* slot = panel->Find("Slot");
        if (slot != nullptr) slots.push_back(SpanOf(*slot->GetComponent<SpriteRenderer>()));
    }
    std::sort(slots.begin(), slots.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
    return slots;
}

// Level fields asking for the first `quests` of a fixed list of quests.
std::string QuestFields(int quests) {
    const char* fields[] = {"\"CountQuestBlock\": 30", "\"CountQuestRocket\": 5", "\"CountQuestBrick\": 4",
                            "\"CountQuestIronBox\": 2", "\"CountQuestCakeCream\": 1"};
    std::string text;
    for (int k = 0; k < quests; ++k) text += std::string(k == 0 ? "" : ", ") + fields[k];
    return text;
}

TEST(ChallengeScreensLayoutTest, TheQuestRowIsCentredInItsRoomAndNeverOverlapsTheLevelOrTheCounters) {
    struct Case {
        int quests;
        bool moveLimit;
    };
    const Case cases[] = {{1, false}, {1, true}, {2, false}, {2, true},
                          {3, true},  {4, true}, {5, true},  {5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.quests) + (c.moveLimit ? " quests and a move limit" : " quests"));
        ChallengeScene game(
            {LevelOfRows({}, QuestFields(c.quests) + (c.moveLimit ? ", \"MaxMovePlay\": 20" : ""))});
        // Past the set-up and the moment the move counter comes on.
        game.Play(1, ChallengeScene::kSetUpSeconds + 2.5f);
        UITopControl& top = game.TopBar();
        const Node* row = top.ModeChallenger->Find("Quests");
        ASSERT_NE(row, nullptr);
        const std::vector<Span> slots = ShownSlots(*row);
        ASSERT_EQ(slots.size(), static_cast<size_t>(c.quests));

        const Vec3 barAt = top.ModeChallenger->Position();
        const float levelRight = top.TxtLevel->node().Position().x +
                                 EstimateTextWidth(top.TxtLevel->text, top.TxtLevel->height) / 2;
        EXPECT_LT(levelRight, slots.front().left) << "the level number runs into the first quest";
        for (size_t k = 1; k < slots.size(); ++k)
            EXPECT_LE(slots[k - 1].right, slots[k].left) << "quests " << k - 1 << " and " << k << " overlap";

        // The room ends at the move counter, or at the bar's end as far in as the pause button.
        float roomRight = barAt.x + kDesignHalfWidth;
        if (c.moveLimit) {
            ASSERT_TRUE(top.InfoMove->ActiveInHierarchy());
            const Span pill = SpanOf(*top.InfoMove->Find("Pill")->GetComponent<SpriteRenderer>());
            EXPECT_FALSE(slots.back().Overlaps(pill)) << "the last quest runs under the move counter";
            roomRight = pill.left;
        }
        EXPECT_LT(slots.back().right, roomRight);
        const float leftGap = slots.front().left - (barAt.x + kQuestRoomLeft);
        const float rightGap = roomRight - slots.back().right;
        // Centred: the gaps differ only by the margin the row keeps from its right end.
        EXPECT_NEAR(leftGap, rightGap, 0.5f) << "left gap " << leftGap << ", right gap " << rightGap;
        // The amounts keep the size a lone quest's has, and stay inside their slots, however
        // many quests there are; the icons of a crowded row still read on a phone.
        for (const auto& panel : row->Children()) {
            if (!panel->ActiveSelf()) continue;
            const Node& slot = *panel->Find("Slot");
            const float slotWidth = slot.GetComponent<SpriteRenderer>()->size.x * slot.LossyScale().x;
            for (const auto& part : panel->Children()) {
                const auto* count = part->GetComponent<TextLabel>();
                if (count == nullptr || part->name.rfind("TxtQuest", 0) != 0) continue;
                const float drawn = count->height * part->LossyScale().y;
                EXPECT_NEAR(drawn, 0.42f, 1e-3f) << part->name << " is drawn smaller than a lone quest's";
                EXPECT_LE(EstimateTextWidth(count->text, drawn), slotWidth) << part->name;
            }
        }
        const float slotWidth = slots.front().right - slots.front().left;
        if (c.quests <= 2) {
            EXPECT_FLOAT_EQ(slotWidth, 1.38f) << "few quests keep their full size";
        } else {
            EXPECT_GE(slotWidth, 0.6f * 1.38f) << "the quests are too small to read";
        }
    }
}

// The goals of the goal, win and lose popups: five goals stand in one row inside the card,
// clear of one another and of what the card shows under them.
TEST(ChallengeScreensLayoutTest, FiveGoalsStandInOneRowOnEachPopupCard) {
    for (int quests : {1, 4, 5}) {
        SCOPED_TRACE(std::to_string(quests) + " goals");
        ChallengeScene game({LevelOfRows({}, QuestFields(quests) + ", \"MaxMovePlay\": 20")});
        GameplayControl& controller = game.Play(1, 1.5f);  // the goal popup has popped in
        QuestCounts counts{};
        for (size_t k = 0; k < static_cast<size_t>(quests); ++k) counts[k] = 3;
        WinPopupControl* win = controller.PanelVictory->Find("WinPopup")->GetComponent<WinPopupControl>();
        LosePopupControl* lose = controller.LosePopup->GetComponent<LosePopupControl>();
        win->InitInfoGoal(counts);
        lose->InitInfoGoal(counts);
        struct Popup {
            const char* name;
            QuestGoalEntries& goals;
            const char* under;  // the node under the goals that they must keep clear of
        };
        GoalPopup* goal = controller.GoalAgain->GetComponent<GoalPopup>();
        const Popup popups[] = {{"goal", goal->goals, "Limits"},
                                {"win", win->goals, "bNext"},
                                {"lose", lose->goals, "bPlayClick"}};
        for (const Popup& popup : popups) {
            SCOPED_TRACE(popup.name);
            Node& row = *popup.goals.entries[0]->Parent();
            Node& card = *row.Parent();
            const std::vector<Span> slots = ShownSlots(row);
            ASSERT_EQ(slots.size(), static_cast<size_t>(quests));
            const Span panel = SpanOf(*card.Find("Panel")->GetComponent<SpriteRenderer>());
            EXPECT_GT(slots.front().left, panel.left);
            EXPECT_LT(slots.back().right, panel.right);
            for (size_t k = 0; k < slots.size(); ++k) {
                if (k > 0) {
                    EXPECT_LE(slots[k - 1].right, slots[k].left) << "goals " << k - 1 << " and " << k;
                }
                EXPECT_FLOAT_EQ(slots[k].top, slots.front().top) << "goal " << k << " left the row";
            }
            const Node* under = card.Find(popup.under);
            ASSERT_NE(under, nullptr);
            float underTop = under->Position().y;
            if (const auto* text = under->GetComponent<TextLabel>()) underTop += text->height / 2;
            if (const auto* face = under->GetComponent<SpriteRenderer>()) underTop = SpanOf(*face).top;
            EXPECT_GT(slots.front().bottom, underTop) << "the goals run into " << popup.under;
        }
    }
}

// Every popup of a Challenge game, shown on the smallest and the largest screen shapes the game
// lays out for: each button lies inside its card, clear of every other button, and the card
// inside the screen.
TEST(ChallengeScreensLayoutTest, EveryPopupCardHoldsItsButtonsApartAndFitsTheScreen) {
    struct Screen {
        int width, height;
    };
    for (const Screen size : {Screen{540, 960}, Screen{360, 640}, Screen{1080, 2400}, Screen{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        ChallengeScene game({LevelOfRows({}, QuestFields(5) + ", \"MaxMovePlay\": 20")});
        game.scene.app.engine().screen.Resize(size.width, size.height);
        GameplayControl& controller = game.Play(1, ChallengeScene::kSetUpSeconds + 2.5f);
        Engine& engine = game.scene.app.engine();
        const float halfWidth = VisibleHalfWidth(engine), halfHeight = VisibleHalfHeight(engine);
        const Span screen{-halfWidth, halfWidth, -halfHeight, halfHeight};
        Node* win = controller.PanelVictory->Find("WinPopup");
        const std::pair<const char*, Node*> popups[] = {
            {"pause", game.TopBar().PanelPause},
            {"quit", controller.PanelQuitLevelMap},
            {"rate", controller.RatePopup},
            {"booster offer", controller.PanelShowVideoAds},
            {"continue offer", controller.ShowVideoAdsContinueGame},
            {"win", controller.PanelVictory},
            {"updating", win->Find("PanelUpdating")},
            {"lose", controller.LosePopup},
        };
        for (const auto& [name, popup] : popups) {
            SCOPED_TRACE(name);
            ASSERT_NE(popup, nullptr);
            // The pause menu is on screen while the bar's pause flag is set.
            if (popup == game.TopBar().PanelPause) game.TopBar().IsPause = true;
            SetShown(popup, true);
            if (popup == win->Find("PanelUpdating")) SetShown(controller.PanelVictory, true);
            game.scene.app.Seconds(1.2f);  // past every pop-in
            Node* card = popup->Find("Card");
            if (card == nullptr && popup->Children().size() > 0)
                card = popup->Children().front()->Find("Card");
            if (card == nullptr && win != nullptr && popup == controller.PanelVictory)
                card = win->Find("Card");
            ASSERT_NE(card, nullptr);
            const Span panel = SpanOf(*card->Find("Panel")->GetComponent<SpriteRenderer>());
            EXPECT_GE(panel.left, screen.left);
            EXPECT_LE(panel.right, screen.right);
            EXPECT_GE(panel.bottom, screen.bottom);
            EXPECT_LE(panel.top, screen.top);
            std::vector<BoxCollider2D*> buttons;
            card->GetComponentsInChildren(buttons);
            EXPECT_FALSE(buttons.empty());
            for (size_t i = 0; i < buttons.size(); ++i) {
                const Rect a = buttons[i]->WorldRect();
                // A close button sits on the card's corner on purpose; it must still be on screen.
                const Span bounds = buttons[i]->node().name == "ButtonClose" ? screen : panel;
                EXPECT_TRUE(a.x >= bounds.left && a.x + a.width <= bounds.right && a.y >= bounds.bottom &&
                            a.y + a.height <= bounds.top)
                    << buttons[i]->node().name << " sticks out of its card";
                for (size_t j = i + 1; j < buttons.size(); ++j) {
                    const Rect b = buttons[j]->WorldRect();
                    const bool overlap = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                                         b.y < a.y + a.height;
                    EXPECT_FALSE(overlap) << buttons[i]->node().name << " and " << buttons[j]->node().name;
                }
            }
            SetShown(popup, false);
            game.TopBar().IsPause = false;
            if (popup == win->Find("PanelUpdating")) SetShown(controller.PanelVictory, false);
        }
    }
}

// A level's lesson runs before the level is set up: the bar already shows which level it is.
TEST(ChallengeScreensLayoutTest, TheBarShowsTheLevelNumberDuringTheLevelsLesson) {
    ChallengeScene game({MapInfor{}, MapInfor{}, testing::LevelFrom(R"({
      "board": [". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."],
      "CountQuestBlock": 40, "MaxMovePlay": 3,
      "LstTutorial": [{
        "board": [". . . . .", ". . . . .", ". . . . .", ". . . . .", "B . . . B"],
        "startBlock": [-1, 4, -1], "startBlockMovePos": 2, "endBlockMovePosX": 2, "andBlockMovePosY": 4
      }]
    })")});
    game.scene.record.IsShowTutorialClassic = false;
    GameplayControl& controller = game.Play(2, 1.0f);
    ASSERT_TRUE(controller.IsTutorialShowing());
    EXPECT_EQ(game.TopBar().TxtLevel->text, "2");
}

// A board of `width` x `height` empty cells with the level's `fields`.
MapInfor EmptyBoard(int width, int height, const std::string& fields) {
    std::string row;
    for (int x = 0; x < width; ++x) row += x == 0 ? "." : " .";
    std::string board;
    for (int y = 0; y < height; ++y) board += (y == 0 ? "\"" : ", \"") + row + "\"";
    return testing::LevelFrom("{\"board\": [" + board + "], " + fields + "}");
}

// The cats in bubbles beside the board stand one cell beyond its edge: the view widens for
// them at every window size, and only for them; the top bar keeps its size on screen.
TEST(ChallengeScreensLayoutTest, BubblesBesideTheBoardStayOnScreenAndOtherBoardsKeepTheirSize) {
    struct Case {
        int width, height;
        bool bubbles;
    };
    const Case boards[] = {{10, 10, true}, {9, 9, true}, {8, 10, true}, {10, 10, false}, {7, 7, false}};
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{540, 960}, {720, 1280}, {360, 640}, {1080, 2400}, {1536, 2048}};
    for (const Size size : sizes) {
        for (const Case& c : boards) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + ", " +
                         std::to_string(c.width) + " x " + std::to_string(c.height) +
                         (c.bubbles ? " with bubbles beside it" : ""));
            const std::string bubbles = c.bubbles ? R"("CountQuest": 3, "AutoSpawnBubble": true, )" : "";
            ChallengeScene game({EmptyBoard(c.width, c.height, bubbles + R"("CountQuestBlock": 20)")});
            Engine& engine = game.scene.app.engine();
            engine.screen.Resize(size.width, size.height);
            GameplayControl& controller = game.Play(1);
            const float halfWidth = VisibleHalfWidth(engine), halfHeight = VisibleHalfHeight(engine);
            const Span screen{-halfWidth, halfWidth, engine.camera.position.y - halfHeight,
                              engine.camera.position.y + halfHeight};
            const auto onScreen = [&screen](const Span& span) {
                return span.left >= screen.left && span.right <= screen.right &&
                       span.bottom >= screen.bottom && span.top <= screen.top;
            };

            ASSERT_EQ(controller._lstAutoBubble.size(), c.bubbles ? 6u : 0u);
            for (const Node* bubble : controller._lstAutoBubble)
                EXPECT_TRUE(onScreen(SpanOf(*bubble->GetComponent<SpriteRenderer>())))
                    << "a bubble at x " << bubble->Position().x << " is cut by the screen's edge at "
                    << halfWidth;
            for (const Grid* cell : controller.ListAllGrids) {
                const Vec3 at = cell->node().Position();
                EXPECT_TRUE(onScreen({at.x - 0.5f, at.x + 0.5f, at.y - 0.5f, at.y + 0.5f}))
                    << "cell " << cell->X << ", " << cell->Y;
            }
            const float shared = SharedOrthographicSize(engine.screen);
            if (!c.bubbles) {
                EXPECT_FLOAT_EQ(engine.camera.orthographicSize, shared) << "the board was shrunk";
            }
            // The top bar and the popups are drawn as large as on any other level, the bar as near
            // the top.
            const Node& bar = game.TopBar().node();
            EXPECT_NEAR(bar.LossyScale().x / engine.camera.orthographicSize, 1 / shared, 1e-5f);
            game.TopBar().IsPause = true;
            SetShown(game.TopBar().PanelPause, true);
            game.scene.app.Frames(1);
            for (const Node* popup :
                 {controller.PanelVictory, controller.LosePopup, game.TopBar().PanelPause})
                EXPECT_NEAR(popup->LossyScale().x / engine.camera.orthographicSize, 1 / shared, 1e-5f)
                    << popup->name;
            EXPECT_NEAR((screen.top - bar.Position().y) / bar.LossyScale().y,
                        kDesignHalfHeight - PlayLayout{}.topBarY, 1e-4f);
        }
    }
}

// A tip told by its picture alone ends its card under the picture, with no empty band kept for
// a sentence; a tip with a sentence keeps it on the card. "Tap to start" stands under the card.
TEST(ChallengeScreensLayoutTest, EachTipCardEndsUnderWhatItShows) {
    ChallengeScene game({LevelOfRows({}, QuestFields(1))});
    game.scene.record.Level = 1;
    game.scene.Start(0);
    Node* panel = game.Controller().PanelTips;
    ASSERT_TRUE(IsShown(panel));
    auto& tips = *panel->GetComponent<TipsController>();
    Node* card = panel->Find("Card");
    ASSERT_NE(card, nullptr);
    const Node* well = FindDescendant(*card, "Well");
    ASSERT_NE(well, nullptr);
    int withoutSentence = 0;
    for (const TipStory& story : TipStories()) {
        SCOPED_TRACE(TipStateName(story.number));
        tips.ClipTips = {TipStateName(story.number)};
        panel->SetActive(false);
        panel->SetActive(true);
        game.scene.app.Seconds(0.6f);  // past the card's pop-in
        const Span cardSpan = SpanOf(*card->Find("Panel")->GetComponent<SpriteRenderer>());
        const Span wellSpan = SpanOf(*well->GetComponent<SpriteRenderer>());
        const TextLabel& text = *tips.TextTips;
        EXPECT_GT(wellSpan.bottom - cardSpan.bottom, 0.2f) << "the picture runs to the card's edge";
        if (text.text.empty()) {
            ++withoutSentence;
            EXPECT_LT(wellSpan.bottom - cardSpan.bottom, 0.8f)
                << "an empty band under the picture: " << wellSpan.bottom << " over " << cardSpan.bottom;
        } else {
            const float lines =
                1.0f + static_cast<float>(std::count(text.text.begin(), text.text.end(), '\n'));
            const float textBottom = text.node().Position().y - lines * text.height / 2;
            EXPECT_GT(textBottom, cardSpan.bottom) << "the sentence runs off the card";
            EXPECT_LT(text.node().Position().y + lines * text.height / 2, wellSpan.bottom);
        }
        const TextLabel& tap = *panel->Find("TapToStart")->GetComponent<TextLabel>();
        EXPECT_LT(tap.node().Position().y + tap.height / 2, cardSpan.bottom);
    }
    EXPECT_GT(withoutSentence, 0);
}

}  // namespace
}  // namespace tess
