/*
 * Builds one small board with the cells, pieces and objects of the tip stories, then poses it for
 * any moment of a story. BuildTipPicture runs PictureBuilder, which turns the code letters of a
 * story's board into nodes, puts them in a StoryParts and hands some of them to the
 * TipsController. It then gives the controller's Animator a state per story, whose apply calls
 * Pose and whose events name the controller's operations. Pose works out the layout from the story
 * number and the elapsed seconds, without stepping from the previous frame. Line blocks are shared
 * between stories, so Pose settles their visibility for the whole picture at once.
 */
#include "tutorial/tip_picture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/animator.h"
#include "engine/display_object.h"
#include "engine/ease.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "tutorial/tip_effects.h"
#include "tutorial/tips_controller.h"

namespace tess {
namespace {

// The blocks of a line about to break are all yellow, the colour of the tips' block break.
constexpr const char* kLineBlock = "block_yellow";
// Yellow is left out on purpose, so blocks that only fill the board stand apart from the piece and
// its line.
constexpr std::array<const char*, 6> kOtherBlocks = {"block_red",    "block_blue", "block_green",
                                                     "block_purple", "block_sky",  "block_orange"};

// The piece rests a little above the fingertip, so that the hand does not hide it.
constexpr float kFingerBelowPiece = 0.38f;
// The board sits above the picture's centre, the waiting piece below it.
constexpr float kBoardLift = 0.55f;
// Measured from the bottom edge of the lowest row to the centre of the waiting piece.
constexpr float kTrayGap = 1.0f;
constexpr float kTrayScale = 0.6f;
constexpr float kHandSize = 1.45f;

// Drawing orders as offsets from the base order. With base 100 the cells draw at 100 and 101,
// blocks at 103, objects at 104, the cross at 108, the piece at 109 and the hand at 112. The gap
// after object leaves room for the spawned effects, which BuildTipPicture lifts to base + 5.
struct Orders {
    int cellBack, cellFace, pad, block, object, cross, piece, hand;
    explicit Orders(int base)
        : cellBack(base),
          cellFace(base + 1),
          pad(base + 2),
          block(base + 3),
          object(base + 4),
          cross(base + 8),
          piece(base + 9),
          hand(base + 12) {}
};

// These codes do two jobs: their cells make up the moving piece, and BuildCell marks their actors
// fromDrop. Keep both places in step, or a cell is missing from the piece or shows before the
// piece lands.
bool IsPieceCode(char code) {
    return code == 'l' || code == 't' || code == 'y' || code == 'p';
}

// Creates a child node with a square sprite. Callers that need another shape overwrite size on the
// returned renderer, and those that need the node call node() on it.
SpriteRenderer& Sprite(Node& parent, const std::string& name, const std::string& sprite, float size, Vec3 at,
                       int order) {
    Node& node = parent.CreateChild(name);
    node.localPosition = at;
    return node.AddComponent<SpriteRenderer>(sprite, order, Vec2{size, size});
}

// Pose feeds its time ramps through this, so a movement holds its start value before its interval
// and its end value after it.
float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Builds every story's cells and objects, and the line nodes the stories share.
class PictureBuilder {
public:
    // Keeps references to the picture, the controller and the root, so all three must outlive the
    // builder.
    PictureBuilder(TipPicture& picture, TipsController& tips, Node& root, int order)
        : picture_(picture), tips_(tips), root_(root), orders_(order) {}

    // Meant to run once per controller, because the lists of `tips` are appended to and not
    // cleared first. The shared row has to exist before BuildStory, since codes such as 'L' take
    // their node from shared_.
    void Build() {
        BuildBackground();
        // LstTransBlock: the whole shared row, whichever cells a story fills.
        Node& line = root_.CreateChild("LstTransBlock");
        for (int x = 0; x < kTipColumns; ++x) {
            Node& block = LineBlock(line, "Block" + std::to_string(x), x, kSharedLineRow);
            shared_[x] = &block;
            tips_.LstTransBlock.push_back(&block);
        }
        // The slots are sized before the stories are read because they are filled by index, in
        // board order: story 11 meets 'G' (slot 1) in its top row before 'R' (slot 0).
        tips_.ObjectTips11.assign(2, nullptr);
        tips_.ObjectTips15.assign(1, nullptr);
        for (const TipStory& story : TipStories()) BuildStory(story);
        BuildHand();
    }

private:
    void BuildBackground() {
        Node& board = root_.CreateChild("Board");
        const float cell = TipPicture::kCell;
        // The panel is centred on the middle of the board and measures 6.6 by 5.6 cells, which
        // leaves a border of 0.3 cell around the 6 by 5 cells. It draws one order below the cell
        // backs, so the picture starts at base - 1.
        Sprite(board, "Panel", "tip_board", cell,
               TipPicture::CellSpot((kTipColumns - 1) / 2.0f, (kTipRows - 1) / 2.0f), orders_.cellBack - 1)
            .size = {cell * 6.6f, cell * 5.6f};
        Sprite(board, "Well", "tip_well", cell, TipPicture::TraySpot(), orders_.cellBack - 1).size = {
            cell * 3.0f, cell * 1.5f};
        // Columns outside, rows inside: this gives background the same X-major index as
        // StoryParts::holes, x * kTipRows + y. Cell [2, 1] is entry 11 in both. Swapping the loops
        // would open holes in the wrong places.
        for (int x = 0; x < kTipColumns; ++x) {
            for (int y = 0; y < kTipRows; ++y) {
                Node& cell = board.CreateChild("Cell" + std::to_string(x) + std::to_string(y));
                cell.localPosition = TipPicture::CellSpot(static_cast<float>(x), static_cast<float>(y));
                cell.AddComponent<SpriteRenderer>("colorBg", orders_.cellBack,
                                                  Vec2{TipPicture::kCell, TipPicture::kCell});
                // The grid is a child of the cell, so hiding the cell for a hole takes both
                // sprites away.
                Sprite(cell, "Grid", "sprGrid", TipPicture::kCell * 0.96f, {}, orders_.cellFace);
                picture_.background.push_back(&cell);
            }
        }
    }

    // Makes a yellow block that starts hidden and registers it in lineNodes. That registration
    // lets Pose hide the block again when a story that doesn't use it is shown.
    Node& LineBlock(Node& parent, const std::string& name, int x, int y) {
        Node& block =
            Sprite(parent, name, kLineBlock, TipPicture::kCell * 0.94f, CellAt(x, y), orders_.block).node();
        block.SetActive(false);
        picture_.lineNodes.push_back(&block);
        return block;
    }

    // None shares the Tip17 list. ListGroup makes the same choice by name, so a new list value
    // needs a case in both.
    std::vector<Node*>& ListOf(TipLineList list) {
        switch (list) {
            case TipLineList::Tip7:
                return tips_.LstTransBlockTip7;
            case TipLineList::Tip8:
                return tips_.LstTransBlockTip8;
            case TipLineList::Tip11:
                return tips_.LstTransBlockTip11;
            case TipLineList::Tip17:
            case TipLineList::None:
                break;
        }
        return tips_.LstTransBlockTip17;
    }

    // The node of cell [x, y] of a tip's own line list, shared by every story that names it.
    Node& Listed(TipLineList list, int x, int y) {
        // The key includes the list, so the same cell in two lists gets two nodes. Stories 11 and
        // 13 both name list Tip11 and use cells 0, 1, 3, 4 and 5 of row 3; story 13 finds the five
        // nodes story 11 made, and the controller's list doesn't grow a second time.
        const auto key = std::make_tuple(static_cast<int>(list), x, y);
        if (auto found = listed_.find(key); found != listed_.end()) return *found->second;
        Node& group = ListGroup(list);
        Node& block = LineBlock(group, "Block" + std::to_string(x) + std::to_string(y), x, y);
        ListOf(list).push_back(&block);
        listed_[key] = &block;
        return block;
    }

    Node& ListGroup(TipLineList list) {
        const std::string name = "LstTransBlockTip" + std::to_string(list == TipLineList::Tip7    ? 7
                                                                     : list == TipLineList::Tip8  ? 8
                                                                     : list == TipLineList::Tip11 ? 11
                                                                                                  : 17);
        if (Node* found = root_.Find(name)) return *found;
        return root_.CreateChild(name);
    }

    static Vec3 CellAt(int x, int y) {
        return TipPicture::CellSpot(static_cast<float>(x), static_cast<float>(y));
    }

    // An object of a tip, such as a bubble or a brick. It starts hidden and isn't added to the
    // actors, which leaves its visibility to the controller's operations.
    Node& Object(Node& set, const std::string& name, const std::string& sprite, float cells, Vec3 at) {
        Node& object = Sprite(set, name, sprite, TipPicture::kCell * cells, at, orders_.object).node();
        object.SetActive(false);
        return object;
    }

    // Takes the node's present position as its rest position, so the node must already be in
    // place. inLine starts false; MarkFullLine sets it later for "nope" stories.
    void AddActor(TipPicture::StoryParts& parts, Node& node, bool fromDrop, bool breaks) {
        parts.actors.push_back({&node, node.localPosition, fromDrop, breaks, false});
    }

    // Reads the board row by row, then builds what depends on the whole scan. The cross is placed
    // at parts.focus, so the focus must be set before it, and MarkFullLine needs the finished
    // actors and piece cells.
    void BuildStory(const TipStory& story) {
        TipPicture::StoryParts& parts = picture_.stories[static_cast<size_t>(story.number - 1)];
        Node& set = root_.CreateChild(TipStateName(story.number));
        set.SetActive(false);
        parts.set = &set;
        parts.holes.assign(kTipColumns * kTipRows, false);
        std::vector<std::pair<int, int>> pieceCells;
        int cats = 0;
        for (int y = 0; y < kTipRows; ++y) {
            for (int x = 0; x < kTipColumns; ++x) {
                // Rows come first in the board strings, unlike the X-major holes and background.
                const char code = story.board[static_cast<size_t>(y)][x];
                if (IsPieceCode(code)) pieceCells.emplace_back(x, y);
                BuildCell(story, parts, set, code, x, y, cats);
            }
        }
        BuildPiece(story, parts, set, pieceCells);
        if (story.focusX >= 0) {
            parts.focus = CellAt(story.focusX, story.focusY);
            parts.hasFocus = true;
        }
        if (story.nope || parts.stone != nullptr) {
            parts.cross =
                &Sprite(set, "Cross", "icon_close", TipPicture::kCell * 0.8f, parts.focus, orders_.cross)
                     .node();
            parts.cross->GetComponent<SpriteRenderer>()->color = {0.92f, 0.2f, 0.22f, 1};
        }
        if (story.nope) MarkFullLine(parts, pieceCells, story.focusX, story.focusY);
    }

    void BuildCell(const TipStory& story, TipPicture::StoryParts& parts, Node& set, char code, int x, int y,
                   int& cats) {
        // Turns one code into nodes. Codes without a case draw nothing, such as '.' for an empty
        // cell and 'k' for the cells covered by the cake of 'K'.
        const Vec3 at = CellAt(x, y);
        const std::string name = std::string(1, code) + std::to_string(x) + std::to_string(y);
        // Spreads the colours by position, so a cell looks the same on each build: [1, 4] gives (1
        // + 8) % 6 = 3, block_purple.
        const std::string other = kOtherBlocks[static_cast<size_t>(x + 2 * y) % kOtherBlocks.size()];
        const float block = 0.94f;
        switch (code) {
            case '_':
                parts.holes[static_cast<size_t>(x * kTipRows + y)] = true;
                break;
            case 'B':
            case 'G':
                AddActor(parts, Sprite(set, name, other, TipPicture::kCell * block, at, orders_.block).node(),
                         false, false);
                if (code == 'G')
                    tips_.ObjectTips11[1] = &Object(set, "BubbleTarget", "bubble_big_1", 1.05f, at);
                break;
            case 'X': {
                Node& stone =
                    Sprite(set, name, "tile_x", TipPicture::kCell * block, at, orders_.block).node();
                AddActor(parts, stone, false, false);
                // Only a stone in focus in a story that isn't "nope" is kept here; it gets the
                // pulse in Pose. The stone of a "nope" story shakes with its line instead.
                if (x == story.focusX && y == story.focusY && !story.nope) parts.stone = &stone;
                break;
            }
            case 'L':
            case 'l':
            case 'g':
            case 'n':
            case 'V':
                // The shared block stands on kSharedLineRow whatever y the code was read at, so
                // these codes belong on that row of the board. 'g', 'n' and 'V' add an object over
                // the block.
                parts.actors.push_back({shared_[x], shared_[x]->localPosition, code == 'l', true, false});
                if (code == 'g')
                    tips_.BubbleBigTips9.push_back(&Object(set, name, "bubble_big_1", 1.05f, at));
                if (code == 'n') tips_.ChainIronTips14 = &Object(set, name, "chain", 1.0f, at);
                if (code == 'V')
                    tips_.BubbleBigLv2Tips18 =
                        Object(set, name, "bubble_big_2", 1.05f, at).GetComponent<SpriteRenderer>();
                break;
            case 'T':
            case 't': {
                Node& listed = Listed(story.list, x, y);
                parts.actors.push_back({&listed, listed.localPosition, code == 't', true, false});
                break;
            }
            case 'x':
            case 'y':
                AddActor(parts,
                         Sprite(set, name, code == 'y' ? kLineBlock : other, TipPicture::kCell * block, at,
                                orders_.block)
                             .node(),
                         code == 'y', true);
                break;
            case 'p':
                AddActor(parts,
                         Sprite(set, name, kLineBlock, TipPicture::kCell * block, at, orders_.block).node(),
                         true, false);
                break;
            case 'S':
            case 'P':
            case '3': {
                const char* item = code == 'S'   ? "boom_sport_2"
                                   : code == 'P' ? "boom_sport_1"
                                                 : "three_rocket";
                AddActor(parts, Sprite(set, name, item, TipPicture::kCell, at, orders_.block).node(), false,
                         true);
                break;
            }
            case 'c':
                // `cats` counts through the whole story, so the three cats of story 6 get pictures
                // 0, 1 and 2; a fourth would start again at 0.
                tips_.DogTips6.push_back(
                    &Object(set, name, "bubble_cat_" + std::to_string(cats++ % 3) + "_level_1", 1.0f, at));
                break;
            case 'K':
                // The cake is two cells wide and high and its code marks the top left one, so its
                // centre lies half a cell right and down: from [1, 1] to (1.5, 1.5).
                tips_.CakeCreamTips10 =
                    Object(set, name, "cake_4", 2.0f,
                           TipPicture::CellSpot(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f))
                        .GetComponent<SpriteRenderer>();
                break;
            case 'R':
                tips_.ObjectTips11[0] = &Object(set, name, "rocket", 1.0f, at);
                break;
            case 'r':
                tips_.BrickTips12 = &Object(set, name, "brick_2", 1.0f, at);
                break;
            case 'h':
                tips_.Chocolate1Tips13 = &Object(set, name, "chocolate_2", 1.0f, at);
                break;
            case 'W':
                // The melon needs an 'm' in the same story: without one melonTo stays at the
                // picture's origin and the melon would fall there.
                parts.melon = tips_.ObjectTips15[0] = &Object(set, name, "fruit_water_melon", 0.95f, at);
                parts.melonFrom = at;
                break;
            case 'm':
                Sprite(set, name, "marker_collect_fall", TipPicture::kCell * 0.9f, at, orders_.pad);
                parts.melonTo = at;
                break;
            default:
                break;
        }
    }

    // The piece's node stands at the mean of its cells, with the cells placed around it, so it
    // scales about its middle and its cells meet the board exactly when the node reaches
    // pieceTarget. For cells [2, 3] and [3, 3] the target is (0, -0.5) and the cells sit 0.525 to
    // each side.
    void BuildPiece(const TipStory& story, TipPicture::StoryParts& parts, Node& set,
                    const std::vector<std::pair<int, int>>& cells) {
        Node& piece = set.CreateChild("BlockMove" + std::to_string(story.number));
        piece.SetActive(false);
        Vec3 centre{};
        for (const auto& [x, y] : cells) centre = centre + CellAt(x, y);
        if (!cells.empty()) centre = centre * (1.0f / static_cast<float>(cells.size()));
        for (const auto& [x, y] : cells) {
            Sprite(piece, "Cell" + std::to_string(x) + std::to_string(y), kLineBlock,
                   TipPicture::kCell * 0.94f, CellAt(x, y) - centre, orders_.piece);
        }
        parts.piece = &piece;
        parts.pieceTarget = centre;
        // Appended in the order of TipStories, so the piece of tip n is entry n - 1.
        tips_.BlockMove.push_back(&piece);
    }

    // The row (or column) that the piece fills through the stone of a story where nothing breaks.
    static void MarkFullLine(TipPicture::StoryParts& parts, const std::vector<std::pair<int, int>>& cells,
                             int x, int y) {
        // A piece whose cells share one row marks that row, otherwise the focus column is marked.
        // Story 1 has its piece at [4, 3] and [5, 3], so row 3 shakes; story 16 has [3, 0] and [3,
        // 1], so column 3 does. A single-cell piece would count as a row.
        const bool row =
            std::all_of(cells.begin(), cells.end(), [y](const auto& cell) { return cell.second == y; });
        const Vec3 focus = CellAt(x, y);
        for (TipPicture::Actor& actor : parts.actors) {
            actor.inLine =
                row ? std::abs(actor.rest.y - focus.y) < 1e-3f : std::abs(actor.rest.x - focus.x) < 1e-3f;
        }
    }

    void BuildHand() {
        Node& hand = root_.CreateChild("TransHand");
        // The art's fingertip lies at (75, 30) of its 160 x 160: the node stands at the fingertip.
        const Vec3 art{kHandSize * 5.0f / 160.0f, -kHandSize * 50.0f / 160.0f, 0};
        // Both hand sprites use the same offset, so changing from one to the other leaves the node
        // at the fingertip.
        picture_.handPress = &Sprite(hand, "Press", "hand_press", kHandSize, art, orders_.hand);
        picture_.handOpen = &Sprite(hand, "Open", "hand_open", kHandSize, art, orders_.hand);
        picture_.hand = &hand;
        tips_.TransHand = &hand;
    }

    TipPicture& picture_;
    TipsController& tips_;
    Node& root_;
    Orders orders_;
    std::array<Node*, kTipColumns> shared_{};
    // Blocks of the tips' own lists, by list, x and y.
    std::map<std::tuple<int, int, int>, Node*> listed_;
};

}  // namespace

// Cell y counts downwards while the picture's y grows upwards, hence top - y. Cell [0, 0] lies at
// (-2.625, 2.65) and [0, 4] at (-2.625, -1.55). Fractions are allowed and give spots between
// cells.
Vec3 TipPicture::CellSpot(float x, float y) {
    const float left = -static_cast<float>(kTipColumns - 1) / 2.0f;
    const float top = static_cast<float>(kTipRows - 1) / 2.0f;
    return {(left + x) * kCell, (top - y) * kCell + kBoardLift, 0};
}

Vec3 TipPicture::TraySpot() {
    // From the lowest row at -1.55, half a cell (0.525) and the gap of 1 lead to y = -3.075.
    return {0, CellSpot(0, static_cast<float>(kTipRows - 1)).y - kCell / 2 - kTrayGap, 0};
}

void TipPicture::Pose(int number, float seconds) {
    // A number out of range leaves the picture as it stands.
    if (number < 1 || number > kTipCount) return;
    const TipStory& story = TipStories()[static_cast<size_t>(number - 1)];
    const StoryParts& parts = stories[static_cast<size_t>(number - 1)];
    for (size_t k = 0; k < stories.size(); ++k)
        SetShown(stories[k].set, k == static_cast<size_t>(number - 1));
    for (size_t k = 0; k < background.size() && k < parts.holes.size(); ++k)
        SetShown(background[k], !parts.holes[k]);

    const float s = seconds;
    const bool nopeShaking = story.nope && s > TipTime::Drop + 0.1f && s < TipTime::Drop + 0.7f;
    // The shake runs from 0.1 to 0.7 seconds after the drop and fades evenly from 0.07 to nothing;
    // 0.4 seconds after the drop it is down to 0.035. It moves sideways for a full column too.
    const float shake =
        nopeShaking ? 0.07f * std::sin((s - TipTime::Drop) * 48.0f) * (1 - (s - TipTime::Drop - 0.1f) / 0.6f)
                    : 0;
    // Line blocks outlive a change of story, so all of them count as hidden until an actor of this
    // story claims one. Collecting the answers first gives each node a single final call, instead
    // of switching a visible block off and on again every frame.
    std::vector<std::pair<Node*, bool>> lineShown;
    for (Node* node : lineNodes) lineShown.emplace_back(node, false);
    for (const Actor& actor : parts.actors) {
        const bool landed = !actor.fromDrop || s >= TipTime::Drop;
        const bool gone = actor.breaks && s >= story.action + TipTime::Shrink;
        const bool shown = landed && !gone;
        float scale = 1;
        if (actor.breaks && s >= story.action) {
            // A little pop, then gone.
            const float t = Clamp01((s - story.action) / TipTime::Shrink);
            // Grows to about 1.12 in the first 35 percent of the shrink time, then falls to 0 with
            // increasing speed. The 1.12 matches the end of the growth (1 + 0.35 * 0.35), so the
            // two halves join without a visible jump.
            scale = t < 0.35f ? 1 + 0.35f * t : 1.12f * (1 - Evaluate(Ease::InQuad, (t - 0.35f) / 0.65f));
        }
        // Scale and position are written on each pose, even at rest, because a shared block may
        // still carry the shrunken scale another story left on it.
        actor.node->localScale = {scale, scale, 1};
        actor.node->localPosition = actor.rest + Vec3{actor.inLine ? shake : 0, 0, 0};
        auto line = std::find_if(lineShown.begin(), lineShown.end(),
                                 [&](const auto& entry) { return entry.first == actor.node; });
        if (line != lineShown.end()) {
            line->second = shown;
        } else {
            SetShown(actor.node, shown);
        }
    }
    for (const auto& [node, shown] : lineShown) SetShown(node, shown);

    // The piece waits small below the board, grows when the hand takes it and glides to its place.
    SetShown(parts.piece, s < TipTime::Drop);
    // Two ramps in turn: from Press to Lift the piece grows from 0.6 to full size in the tray,
    // from Lift to Drop it travels. The divisions need Press < Lift < Drop. At Drop it hides just
    // as the fromDrop actors appear on the same cells.
    if (parts.piece != nullptr) {
        const float carry =
            Evaluate(Ease::InOutQuad, Clamp01((s - TipTime::Lift) / (TipTime::Drop - TipTime::Lift)));
        parts.piece->localPosition = Lerp(TraySpot(), parts.pieceTarget, carry);
        const float grow = Clamp01((s - TipTime::Press) / (TipTime::Lift - TipTime::Press));
        const float scale = kTrayScale + (1 - kTrayScale) * grow;
        parts.piece->localScale = {scale, scale, 1};
    }
    // Must follow the placing of the piece, because the hand reads the piece's position of this
    // same moment.
    PoseHand(story, parts, s);

    if (parts.cross != nullptr) {
        // In a "nope" story the cross answers the drop itself; otherwise it waits for the action,
        // when the line has begun to break. OutBack lets it overshoot its full size briefly before
        // settling.
        const float at = story.nope ? TipTime::Drop + 0.25f : story.action + 0.3f;
        SetShown(parts.cross, s >= at);
        const float pop = Evaluate(Ease::OutBack, Clamp01((s - at) / 0.25f));
        parts.cross->localScale = {pop, pop, 1};
    }
    if (parts.stone != nullptr) {
        // Half a sine wave over 0.5 seconds: the stone swells to 1.14 at action + 0.5 and is back
        // at 1 by action + 0.75.
        const float pulse = Clamp01((s - story.action - 0.25f) / 0.5f);
        const float scale = 1 + 0.14f * std::sin(pulse * 3.14159f);
        parts.stone->localScale = {scale, scale, 1};
    }
    if (parts.melon != nullptr) {
        // The fall begins 0.12 seconds after the action and ends at action + 0.5, gaining speed on
        // the way. Before and after, the clamp holds the melon at its start or on its pad.
        const float fall = Evaluate(Ease::InQuad, Clamp01((s - story.action - 0.12f) / 0.38f));
        parts.melon->localPosition = Lerp(parts.melonFrom, parts.melonTo, fall);
    }
}

// The hand comes in from the lower right, carries the piece, then glides to the focus or stays at
// the drop spot. The stages meet without a jump: at Press the piece is still in the tray, and at
// Drop it is at pieceTarget, which makes `dropped` the same point.
void TipPicture::PoseHand(const TipStory& story, const StoryParts& parts, float s) {
    if (hand == nullptr) return;
    const Vec3 below{0, -kFingerBelowPiece, 0};
    const Vec3 tray = TraySpot() + below;
    const Vec3 dropped = parts.pieceTarget + below;
    Vec3 at;
    if (s < TipTime::Press) {
        at = Lerp(tray + Vec3{1.1f, -1.0f, 0}, tray, Evaluate(Ease::OutQuad, Clamp01(s / TipTime::Press)));
    } else if (s < TipTime::Drop) {
        at = parts.piece != nullptr ? parts.piece->localPosition + below : tray;
    } else if (parts.hasFocus && !story.nope) {
        // The fingertip ends on the focus itself, without the offset that keeps it below the
        // piece.
        at = Lerp(dropped, parts.focus,
                  Evaluate(Ease::InOutQuad, Clamp01((s - TipTime::Drop) / (TipTime::Point - TipTime::Drop))));
    } else {
        at = dropped;
    }
    // Once its part is played the hand slips away.
    const float leaveAt = story.nope ? TipTime::Drop + 0.15f : story.action + 0.45f;
    // One ramp drives both the slide to the lower right and the fade, so the hand is fully
    // transparent when the slide ends. It stays 0 until leaveAt.
    const float leave = Clamp01((s - leaveAt) / 0.35f);
    at = at + Vec3{0.5f, -0.5f, 0} * leave;
    hand->localPosition = at;
    const float alpha = Clamp01(s / 0.2f) * (1 - leave);
    const bool pressing = s >= TipTime::Press && s < TipTime::Drop;
    if (handPress != nullptr) {
        handPress->SetEnabled(pressing);
        handPress->color.a = alpha;
    }
    if (handOpen != nullptr) {
        handOpen->SetEnabled(!pressing);
        handOpen->color.a = alpha;
    }
}

// Call it once per controller: each call creates another TipPicture under the parent and appends
// to the controller's lists.
TipPicture& BuildTipPicture(Node& parent, TipsController& tips, int order) {
    Node& root = parent.CreateChild("TipPicture");
    auto& picture = root.AddComponent<TipPicture>();
    PictureBuilder(picture, tips, root, order).Build();
    // The spawned effects draw over the board of the picture and under the piece and the hand.
    tips.effectLift = order + 5 - kTipEffectOrder;
    // The index into this list isn't the tip number: entry 0 names Tip16.
    tips.ClipTips = ShippedClipTips();

    // An Animator already on the node is kept and given the extra states.
    auto* animator = tips.node().GetComponent<Animator>();
    if (animator == nullptr) animator = &tips.node().AddComponent<Animator>();
    tips.AnimatorTip = animator;
    for (const TipStory& story : TipStories()) {
        AnimatorState state;
        state.name = TipStateName(story.number);
        state.length = story.end;
        const int number = story.number;
        const float length = story.end;
        // The animator passes t as a fraction of the state, so it is multiplied by the length to
        // get seconds. The picture is captured by reference and must live as long as the state can
        // play; number and length are copied.
        state.apply = [&picture, number, length](Node&, float t) { picture.Pose(number, t * length); };
        const std::string n = std::to_string(number);
        state.events.push_back({0, "SetInfoTips" + n});
        // Tips 1 and 16 are the stories where the line stays, so they have no action event.
        if (number != 1 && number != 16) state.events.push_back({story.action, "Tip" + n + "Action"});
        // A negative action2 means the story has no second action. Story 15 sets 2.55, which lies
        // before its end at 3.9.
        if (story.action2 >= 0) state.events.push_back({story.action2, "Tip" + n + "Action2"});
        state.events.push_back({story.end, "TipsOnComplete"});
        animator->AddState(std::move(state));
    }
    return picture;
}

}  // namespace tess
