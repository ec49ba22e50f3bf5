/*
 * Holds the catalogue of things a level can be built from, as one constant table that is handed
 * out whole or searched by name. A row is pure data: member pointers into Tile and MapInfor tell
 * DraftLevel which layer to write, which quest counter to raise and which switches to set, so many
 * new kinds need only a row. Rows are filled by position, which is why some spell out nullptr and
 * false just to reach a later field. Both functions give out the table's own rows, not copies, and
 * those rows live unchanged for the whole program.
 */
#include "levelgen/level_kinds.h"

#include <array>

namespace tess::levelgen {
namespace {

using M = MapInfor;
using P = Placement;

// One row per kind a plan may name. Items laid on the board are collected to their count;
// kinds that keep appearing get a quest target of their own (`spawnedTarget`, for a normal
// level; the drafting scales it by the band). Kinds without a quest are obstacles: the draft
// gives such a level a block quest.
const std::array kKinds = {
    // The obstacles of the first sixty levels.
    LevelKind{"ice", "ice", P::Layer, 0, 1, &Tile::LevelIceNormal, &M::CountQuestIce},
    LevelKind{"ice2", "thick ice", P::Layer, 0, 2, &Tile::LevelIceNormal, &M::CountQuestIce},
    LevelKind{"iron", "iron boxes", P::OnBlock, 10, 1, nullptr, &M::CountQuestIronBox},
    LevelKind{"iron2", "strong iron boxes", P::OnBlock, 10, 2, nullptr, &M::CountQuestIronBox},
    LevelKind{"cat", "cats in bubbles", P::OnBlock, 2, 1, nullptr, &M::CountQuest},
    LevelKind{"cat2", "cats in double bubbles", P::OnBlock, 7, 1, nullptr, &M::CountQuest},
    LevelKind{"cathouse", "a cat house", P::OnBlock, 9, 1, nullptr, &M::CountQuest, nullptr, nullptr,
              FillSide::Any, false, false, false, 4},
    LevelKind{"cake", "a cake", P::Cake, 3, 1, nullptr, &M::CountQuestCakeCream},
    LevelKind{"bigbubble", "big bubbles", P::Layer, 0, 1, &Tile::LevelBubbleBig, &M::CountQuestBubbleBig},
    LevelKind{"surprise", "surprise boxes", P::OnBlock, 8},
    LevelKind{"cotton", "cotton boxes", P::OnBlock, 14},
    LevelKind{"brick", "bricks", P::OnBlock, 20, 1, nullptr, &M::CountQuestBrick},
    LevelKind{"brick2", "double bricks", P::OnBlock, 24, 1, nullptr, &M::CountQuestBrick},
    LevelKind{"kiln", "a brick kiln", P::OnBlock, 21, 1, nullptr, &M::CountQuestBrick, nullptr, nullptr,
              FillSide::Any, false, false, false, 4},
    LevelKind{"redbox", "colour boxes", P::OnBlock, 29, 1, nullptr, &M::CountQuestBoxRed},
    // Bombs and rockets, and what only their blasts collect.
    LevelKind{"bomb", "cross bombs", P::OnBlock, 15, 1, nullptr, &M::CountQuestBoomSp1, nullptr, nullptr,
              FillSide::Any, false, false, true},
    LevelKind{"squarebomb", "square bombs", P::OnBlock, 17, 1, nullptr, &M::CountQuestBoomSp2, nullptr,
              nullptr, FillSide::Any, false, false, true},
    LevelKind{"autobomb", "cross bombs that grow back", P::OnBlock, 16, 1, nullptr, &M::CountQuestBoomSp1,
              nullptr, nullptr, FillSide::Any, false, false, true},
    LevelKind{"autosquarebomb", "square bombs that grow back", P::OnBlock, 18, 1, nullptr,
              &M::CountQuestBoomSp2, nullptr, nullptr, FillSide::Any, false, false, true},
    LevelKind{"rocket", "rockets", P::OnBlock, 19, 1, nullptr, &M::CountQuestRocket, nullptr, nullptr,
              FillSide::Any, false, false, true},
    LevelKind{"threerocket", "three-way rockets", P::OnBlock, 12, 1, nullptr, &M::CountQuestRocket, nullptr,
              nullptr, FillSide::Any, false, false, true},
    LevelKind{"chain", "chains", P::Layer, 0, 1, &Tile::LevelChainIron, &M::CountQuestChainIron, nullptr,
              nullptr, FillSide::Any, false, true},
    LevelKind{"watermelon", "falling watermelons", P::Switch, 22, 1, nullptr, &M::CountQuestWaterMelon,
              &M::AutoSpawnWaterMelon, nullptr, FillSide::Bottom, true, false, false, 4},
    LevelKind{"balloon", "rising balloons", P::Switch, 28, 1, nullptr, &M::CountQuestBalloon,
              &M::AutoSpawnBalloon, nullptr, FillSide::Top, true, false, false, 4},
    LevelKind{"spawnbomb", "cross bombs that keep appearing", P::Switch, 15, 1, nullptr,
              &M::CountQuestBoomSp1, &M::AutoSpawnBoomSp1, nullptr, FillSide::Any, false, false, true, 4},
    LevelKind{"spawnsquarebomb", "square bombs that keep appearing", P::Switch, 17, 1, nullptr,
              &M::CountQuestBoomSp2, &M::AutoSpawnBoomSp2, nullptr, FillSide::Any, false, false, true, 4},
    LevelKind{"spawnrocket", "rockets that keep appearing", P::Switch, 19, 1, nullptr, &M::CountQuestRocket,
              &M::AutoSpawnRocket, nullptr, FillSide::Any, false, false, true, 4},
    LevelKind{"spawnthreerocket", "three-way rockets that keep appearing", P::Switch, 12, 1, nullptr,
              &M::CountQuestRocket, &M::AutoSpawnThreeRocket, nullptr, FillSide::Any, false, false, true, 6},
    LevelKind{"spawnchain", "chains that keep appearing", P::Switch, 0, 1, nullptr, &M::CountQuestChainIron,
              &M::AutoSpawnChainIron, nullptr, FillSide::Any, false, true, false, 3},
    // What keeps appearing, spreads, walks or counts down.
    LevelKind{"ghost", "ghosts", P::OnBlock, 4, 1, nullptr, &M::CountQuestGosh},
    LevelKind{"spawnghost", "ghosts that keep coming", P::Switch, 4, 1, nullptr, &M::CountQuestGosh,
              &M::AutoSpawnGosh, nullptr, FillSide::Any, false, false, false, 3},
    LevelKind{"spawncat", "cats that keep appearing", P::Switch, 2, 1, nullptr, &M::CountQuest,
              &M::AutoSpawnBubbleInBlockLv1, nullptr, FillSide::Any, false, false, false, 4},
    LevelKind{"spawncat2", "cats in double bubbles that keep appearing", P::Switch, 7, 1, nullptr,
              &M::CountQuest, &M::AutoSpawnBubbleInBlockLv2, nullptr, FillSide::Any, false, false, false, 3},
    LevelKind{"outsidebubbles", "cats floating beside the board", P::Switch, 0, 1, nullptr, &M::CountQuest,
              &M::AutoSpawnBubble, &M::AutoSpawnPositionBubble, FillSide::Any, false, false, false, 6},
    LevelKind{"spawniron", "iron boxes that keep appearing", P::Switch, 10, 1, nullptr, &M::CountQuestIronBox,
              &M::AutoSpawnBoxIron1, nullptr, FillSide::Any, false, false, false, 4},
    LevelKind{"spawniron2", "strong iron boxes that keep appearing", P::Switch, 10, 2, nullptr,
              &M::CountQuestIronBox, &M::AutoSpawnBoxIron2, nullptr, FillSide::Any, false, false, false, 3},
    LevelKind{"spawniron3", "iron boxes of strength 3 that keep appearing", P::Switch, 10, 3, nullptr,
              &M::CountQuestIronBox, &M::AutoSpawnBoxIron3, nullptr, FillSide::Any, false, false, false, 2},
    LevelKind{"spawniron4", "iron boxes of strength 4 that keep appearing", P::Switch, 10, 4, nullptr,
              &M::CountQuestIronBox, &M::AutoSpawnBoxIron4, nullptr, FillSide::Any, false, false, false, 2},
    LevelKind{"spawniron5", "iron boxes of strength 5 that keep appearing", P::Switch, 10, 5, nullptr,
              &M::CountQuestIronBox, &M::AutoSpawnBoxIron5, nullptr, FillSide::Any, false, false, false, 2},
    LevelKind{"ironspawner", "an iron-box spawner", P::OnBlock, 13, 1, nullptr, &M::CountQuestIronBox,
              nullptr, nullptr, FillSide::Any, false, false, false, 4},
    LevelKind{"spawnsurprise", "surprise boxes that keep appearing", P::Switch, 8, 1, nullptr, nullptr,
              &M::AutoSpawnBoxRandom},
    LevelKind{"spawncotton", "cotton boxes that keep appearing", P::Switch, 14, 1, nullptr, nullptr,
              &M::AutoSpawnBoxCotton},
    LevelKind{"spawnice", "ice that keeps forming", P::Switch, 0, 1, nullptr, &M::CountQuestIce,
              &M::AutoSpawnIceNormalLv1, nullptr, FillSide::Any, false, false, false, 5},
    LevelKind{"spawnice2", "thick ice that keeps forming", P::Switch, 0, 2, nullptr, &M::CountQuestIce,
              &M::AutoSpawnIceNormalLv2, nullptr, FillSide::Any, false, false, false, 4},
    LevelKind{"spawnbigbubble", "big bubbles that keep appearing", P::Switch, 0, 1, nullptr,
              &M::CountQuestBubbleBig, &M::AutoSpawnBubbleBig, nullptr, FillSide::Any, false, false, false,
              5},
    LevelKind{"spawnbigbubble2", "double big bubbles that keep appearing", P::Switch, 0, 2, nullptr,
              &M::CountQuestBubbleBig, &M::AutoSpawnBubbleBigLevel2, nullptr, FillSide::Any, false, false,
              false, 4},
    LevelKind{"spawnbrick", "bricks that keep appearing", P::Switch, 20, 1, nullptr, &M::CountQuestBrick,
              &M::AutoSpawnBrickLv1, nullptr, FillSide::Any, false, false, false, 4},
    LevelKind{"spawnbrick2", "double bricks that keep appearing", P::Switch, 24, 1, nullptr,
              &M::CountQuestBrick, &M::AutoSpawnBrickLv2, nullptr, FillSide::Any, false, false, false, 3},
    LevelKind{"spawncolourbox", "colour boxes that keep appearing", P::Switch, 31, 1, nullptr,
              &M::CountQuestBoxBlue, &M::AutoSpawnBoxColor, nullptr, FillSide::Any, false, false, false, 4},
    LevelKind{"icebomb", "an ice bomb", P::OnBlock, 11},
    LevelKind{"spawnicebomb", "ice bombs counting from 10", P::Switch, 11, 1, nullptr, nullptr,
              &M::AutoSpawnBoomIce},
    LevelKind{"spawnicebomb15", "ice bombs counting from 15", P::Switch, 11, 1, nullptr, nullptr,
              &M::AutoSpawnBoomIce15},
    LevelKind{"spawnicebomb20", "ice bombs counting from 20", P::Switch, 11, 1, nullptr, nullptr,
              &M::AutoSpawnBoomIce20},
    LevelKind{"icespread", "spreading ice", P::Switch, 0, 1, nullptr, nullptr, &M::IsIceSpread},
    LevelKind{"chocolate", "spreading chocolate", P::Switch, 0, 2, nullptr, nullptr, &M::IsSpawnChocolate},
    LevelKind{"chocolate1", "thin spreading chocolate", P::Switch, 0, 1, nullptr, nullptr,
              &M::IsSpawnChocolate, &M::IsSpawnChocolateLevel1},
    LevelKind{"timed", "a timed block", P::OnBlock, 6},
    LevelKind{"timed10", "timed blocks counting from 10", P::Switch, 6, 1, nullptr, nullptr,
              &M::IsHaveBlockTime},
    LevelKind{"timed15", "timed blocks counting from 15", P::Switch, 6, 1, nullptr, nullptr,
              &M::IsHaveBlockTime15},
    LevelKind{"timed20", "timed blocks counting from 20", P::Switch, 6, 1, nullptr, nullptr,
              &M::IsHaveBlockTime20},
    LevelKind{"emptyball", "empty balls", P::OnBlock, 23},
    LevelKind{"spawnemptyball", "empty balls that keep appearing", P::Switch, 23, 1, nullptr, nullptr,
              &M::AutoSpawnEmptyBall},
    LevelKind{"toxicbomb", "a toxic bomb", P::OnBlock, 25},
    LevelKind{"spawntoxicbomb", "toxic bombs counting from 10", P::Switch, 25, 1, nullptr, nullptr,
              &M::AutoSpawnBombToxic10},
    LevelKind{"spawntoxicbomb15", "toxic bombs counting from 15", P::Switch, 25, 1, nullptr, nullptr,
              &M::AutoSpawnBombToxic15},
    LevelKind{"toxicrocket", "a toxic rocket", P::OnBlock, 26},
    LevelKind{"spawntoxicrocket", "toxic rockets counting from 5", P::Switch, 26, 1, nullptr, nullptr,
              &M::AutoSpawnRocketToxic5},
    LevelKind{"spawntoxicrocket7", "toxic rockets counting from 7", P::Switch, 26, 1, nullptr, nullptr,
              &M::AutoSpawnRocketToxic7},
    // The boards that shift after lines.
    LevelKind{"falling", "a board that falls after lines", P::Switch, 0, 1, nullptr, nullptr, &M::IsBlockDown,
              nullptr, FillSide::Bottom},
    LevelKind{"rising", "a board that rises after lines", P::Switch, 0, 1, nullptr, nullptr, &M::IsBlockUp,
              nullptr, FillSide::Top},
};

}  // namespace

// DraftLevel walks this table after laying the kinds, to see whether some row's quest counter in
// the map is above zero. It tests counts, not the plan's kinds, so a kind that found no free block
// and left its counter at 0 gives no quest. Rows may share a counter, and their amounts add up: on
// a Normal board, ice laid on four blocks plus spawnice with its target of 5 makes CountQuestIce
// 9. A kind with a new counter joins the test just by having a row here.
std::span<const LevelKind> LevelKinds() {
    // The span is a view of kKinds that takes its length from the array, so an added row reaches
    // callers with no count to update. The targets in the rows are unscaled: DraftLevel multiplies
    // them by the band's factor and rounds, never below 1. A spawnedTarget of 3 becomes 2 on Easy
    // (2.25), stays 3 on Normal, and becomes 4 on Hard (3.75) and 5 on VeryHard (4.5). Changing a
    // target here therefore moves all four bands at once.
    return kKinds;
}

// Names are keys that code relies on, so renaming a row can break a lookup. DraftLevel asks for
// "autobomb" when a plan has a kind marked nearBlast but none marked blasts, and uses the result
// directly, so that row must stay under that name. For example, a Normal plan with only "chain"
// becomes autobomb, then chain: four bombs laid at two quest units each put 8 in
// CountQuestBoomSp1, and four chains laid put 4 in CountQuestChainIron.
const LevelKind* LevelKindNamed(std::string_view name) {
    // The loop variable must stay a reference: its address is returned, and the address of a
    // by-value copy would dangle once the loop body ended. The pointer is thus the row in the
    // table itself, and a list of kinds can hold it without owning or freeing it. Names are
    // compared in table order and the first match wins, so a second row under a name already used,
    // say another "ice", would still show up in LevelKinds but could not be found here.
    for (const LevelKind& kind : kKinds)
        if (kind.name == name) return &kind;
    // A name that matches no row gives null, and so does an empty one, since every row has a name.
    // The match is on the whole name and on case: "spawn" and "Ice" find nothing, though
    // "spawnice" and "ice" are rows. Digits in a name are not parsed as a strength either: "iron2"
    // is a row of its own, whose value 2 LayItems writes to LevelBoxIron, while "iron3" gives
    // null. A caller that cannot be sure of the name has to test the result before reading a
    // field.
    return nullptr;
}

}  // namespace tess::levelgen
