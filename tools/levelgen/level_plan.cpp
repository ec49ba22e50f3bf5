#include "levelgen/level_plan.h"

#include <array>
#include <cctype>
#include <iterator>
#include <utility>

#include "levelgen/seeded_random.h"

namespace tess::levelgen {
namespace {

using B = LevelBand;
using L = LimitKind;
using F = FillStyle;

// One hand-written row of the plan: the kinds by their names (level_kinds.cpp), the shape by
// its name (board_shapes.cpp; empty: drawn by the seed).
struct PlanRow {
    int level;
    std::string_view kinds;
    std::string_view theme;
    B band;
    L limit = L::Moves;
    std::string_view shape = "";
    F fill = F::Scattered;
};

// Levels 64 to 160, and the few mixed levels after them that are planned by hand. Bombs and
// rockets first (61 to 63 brought the cross bomb, the square bomb and the chain), then what keeps
// appearing, spreads, walks or counts down, then the boards that shift. Levels 66, 71 and 97 play with their
// own piece tables (corners, small pieces, awkward pieces: content/pieces/weights.md), so their boards leave
// room for exactly those.
constexpr std::array kTable = {
    PlanRow{64, "autobomb", "Cross bombs that grow back: set one off and it returns a few moves later.",
            B::Easy, L::None, "square9"},
    PlanRow{65, "autosquarebomb", "Square bombs that grow back, for a second and a third blast.", B::Easy,
            L::None, "square9"},
    PlanRow{66, "bomb ice", "Corner pieces come often here: fill the L-shaped gaps to fire the bombs.",
            B::Normal, L::Moves, "square10", F::Corners},
    PlanRow{67, "squarebomb iron", "Square bombs crack the iron boxes around them.", B::Normal},
    PlanRow{68, "rocket", "Rockets: a line through a rocket sends it flying at a goal.", B::Easy, L::None,
            "square9"},
    PlanRow{69, "rocket cat", "Two stones hold their columns fast; rockets fly over them to the cats.",
            B::Normal, L::Moves, "stones"},
    PlanRow{70, "bomb squarebomb rocket", "Every blast at once.", B::Hard},
    PlanRow{71, "rocket cat", "A crowded board and small pieces to fill its single gaps.", B::Normal,
            L::Moves, "square10", F::Crowded},
    PlanRow{72, "threerocket", "A three-way rocket fires three rockets at once.", B::Easy, L::None,
            "square9"},
    PlanRow{73, "threerocket iron", "Three-way rockets against iron boxes.", B::Normal},
    PlanRow{74, "chain bomb", "Chains again, a cross bomb on every chained row.", B::Easy, L::None,
            "square9"},
    PlanRow{75, "chain squarebomb", "Square bombs break the chains beside them.", B::Normal},
    PlanRow{76, "spawnbomb", "Cross bombs keep appearing on the blocks: set off four.", B::Easy, L::None,
            "square9"},
    PlanRow{77, "spawnsquarebomb", "Square bombs keep appearing on the blocks.", B::Easy, L::None, "square8"},
    PlanRow{78, "spawnrocket", "Rockets keep appearing on the blocks.", B::Easy, L::None, "square10"},
    PlanRow{79, "spawnthreerocket", "A three-way rocket comes back each time one has flown.", B::Easy,
            L::None, "square9"},
    PlanRow{80, "rocket chain autobomb ice", "Rockets, chains and bombs under the ice.", B::Hard},
    PlanRow{81, "watermelon",
            "Watermelons fall down the columns: clear the blocks under them to bring them down.", B::Easy,
            L::None, "square9"},
    PlanRow{82, "watermelon ice", "Watermelons over iced blocks.", B::Easy, L::None, "square10"},
    PlanRow{83, "watermelon rocket", "Rockets clear the way for the watermelons.", B::Normal},
    PlanRow{84, "balloon", "Balloons rise up the columns: clear the blocks over them to let them go.",
            B::Easy, L::None, "square9"},
    PlanRow{85, "balloon iron", "Balloons under iron boxes.", B::Normal},
    PlanRow{86, "balloon bomb", "Cross bombs open the way for the balloons.", B::Normal},
    PlanRow{87, "spawnchain autobomb", "Chains keep appearing; a bomb that grows back breaks them.", B::Easy,
            L::None, "square9"},
    PlanRow{88, "watermelon balloon", "Watermelons fall and balloons rise through the same blocks.", B::Hard},
    PlanRow{89, "squarebomb cake", "A square bomb beside the cake.", B::Normal},
    PlanRow{90, "threerocket chain cat", "Three-way rockets, chains and cats.", B::Hard},
    PlanRow{91, "rocket brick", "Rockets and bricks.", B::Easy, L::None},
    PlanRow{92, "bomb bigbubble", "Cross bombs among big bubbles.", B::Easy, L::None},
    PlanRow{93, "watermelon squarebomb", "Square bombs clear the way for the watermelons.", B::Normal},
    PlanRow{94, "balloon rocket", "Rockets clear the way for the balloons.", B::Normal},
    PlanRow{95, "spawnrocket iron2", "Rockets keep appearing to crack the strong iron boxes.", B::Normal},
    PlanRow{96, "autosquarebomb chain redbox", "Colour boxes and chains beside a bomb that grows back.",
            B::Normal},
    PlanRow{97, "bomb rocket", "Awkward pieces come often here: a wide open board makes room for them.",
            B::Normal, L::Moves, "square10", F::Open},
    PlanRow{98, "watermelon chain autobomb", "Watermelons, chains and a bomb that grows back.", B::Normal},
    PlanRow{99, "balloon threerocket cat", "Balloons, three-way rockets and cats.", B::Normal},
    PlanRow{100, "rocket squarebomb chain cake", "The bombs' grand finale.", B::VeryHard},
    PlanRow{101, "spawncotton", "Cotton boxes keep appearing on the blocks.", B::Easy, L::None, "square9"},
    PlanRow{102, "spawncat", "Cats in bubbles keep appearing on the blocks.", B::Easy, L::None, "square9"},
    PlanRow{103, "spawncat2", "Cats in double bubbles keep appearing: each takes two lines.", B::Easy,
            L::None, "square10"},
    PlanRow{104, "spawnicebomb20",
            "An ice bomb counts down from 20 moves without lines, then freezes its neighbours.", B::Easy,
            L::None, "square9"},
    PlanRow{105, "spawnicebomb15 ice", "Ice bombs that count from 15, over the ice.", B::Normal},
    PlanRow{106, "ghost", "Ghosts wander the board; two stones hold their columns fast.", B::Easy, L::None,
            "stones"},
    PlanRow{107, "spawnghost", "A new ghost comes each time the last one is caught.", B::Easy, L::None,
            "square9"},
    PlanRow{108, "spawniron", "Iron boxes keep appearing on the blocks.", B::Easy, L::None, "square9"},
    PlanRow{109, "spawniron2 spawncat", "Strong iron boxes and cats keep appearing.", B::Normal},
    PlanRow{110, "spawnicebomb ghost", "Ice bombs counting from 10 among the ghosts.", B::Hard},
    PlanRow{111, "spawnsurprise", "Surprise boxes keep appearing on the blocks.", B::Easy, L::None,
            "square9"},
    PlanRow{112, "spawnice", "Ice keeps forming over the blocks.", B::Easy, L::None, "square9"},
    PlanRow{113, "spawnice2", "Thick ice keeps forming over the blocks.", B::Normal},
    PlanRow{114, "spawnbigbubble", "Big bubbles keep appearing over anything.", B::Easy, L::None, "square10"},
    PlanRow{115, "spawnbigbubble2", "Double big bubbles keep appearing.", B::Normal},
    PlanRow{116, "cake spawnice", "A cake while ice keeps forming.", B::Normal, L::Moves, "square9"},
    PlanRow{117, "spawnbrick", "Bricks keep appearing in the gaps.", B::Easy, L::None, "square9"},
    PlanRow{118, "spawnbrick2", "Double bricks keep appearing in the gaps.", B::Normal},
    PlanRow{119, "kiln", "A brick kiln grows bricks into the blocks beside it.", B::Easy, L::None, "square9"},
    PlanRow{120, "spawniron3 spawnghost", "Iron boxes of strength 3 and ghosts keep coming.", B::Hard},
    PlanRow{121, "icespread", "Ice spreads a cell after every move without lines.", B::Easy, L::None,
            "square9"},
    PlanRow{122, "icespread ice", "Spreading ice over the ice.", B::Normal},
    PlanRow{123, "chocolate1", "Chocolate spreads every second move without lines.", B::Easy, L::None,
            "square9"},
    PlanRow{124, "chocolate", "Thick chocolate spreads.", B::Normal},
    PlanRow{125, "timed20",
            "A timed block counts down from 20 moves without lines: clear it before it runs out.", B::Easy,
            L::None, "square9"},
    PlanRow{126, "timed15", "Timed blocks from 15.", B::Normal},
    PlanRow{127, "timed10", "Timed blocks from 10.", B::Normal},
    PlanRow{128, "timed iron", "A timed block among the iron boxes.", B::Normal},
    PlanRow{129, "spawnemptyball", "Empty balls fill a cell for three moves without lines.", B::Easy, L::None,
            "square9"},
    PlanRow{130, "icespread chocolate timed15", "Ice and chocolate spread while the clock runs.",
            B::VeryHard},
    PlanRow{131, "emptyball cat", "Empty balls beside the cats.", B::Easy, L::None},
    PlanRow{132, "spawntoxicbomb15", "A toxic bomb turns its neighbours grey when it runs out.", B::Easy,
            L::None, "square9"},
    PlanRow{133, "spawntoxicbomb", "Toxic bombs from 10.", B::Normal},
    PlanRow{134, "spawntoxicrocket7", "A toxic rocket flies off to turn a block grey.", B::Easy, L::None,
            "square9"},
    PlanRow{135, "spawntoxicrocket", "Toxic rockets from 5.", B::Normal},
    PlanRow{136, "toxicbomb ice", "A toxic bomb over the ice.", B::Normal},
    PlanRow{137, "spawncolourbox", "Colour boxes keep appearing and change colour: catch the blue ones.",
            B::Easy, L::None, "square9"},
    PlanRow{138, "spawncolourbox redbox", "Red and blue colour boxes.", B::Normal},
    PlanRow{139, "outsidebubbles", "Cats float beside the board: a line through their row frees them.",
            B::Easy, L::None, "square10"},
    PlanRow{140, "outsidebubbles spawnghost chocolate1", "Floating cats, ghosts and chocolate.", B::Hard},
    PlanRow{141, "falling", "The board falls: after a line, the blocks above it drop.", B::Easy, L::None,
            "square9"},
    PlanRow{142, "falling iron", "Iron boxes on a falling board.", B::Easy, L::None},
    PlanRow{143, "falling rocket", "Rockets on a falling board.", B::Normal},
    PlanRow{144, "rising", "The board rises: after a line, the blocks below it move up.", B::Easy, L::None,
            "square9"},
    PlanRow{145, "rising cat", "Cats on a rising board.", B::Normal},
    PlanRow{146, "falling spawnbrick", "Bricks keep appearing on a falling board.", B::Normal},
    PlanRow{147, "rising ice", "Ice on a rising board.", B::Normal},
    PlanRow{148, "falling bigbubble", "Big bubbles on a falling board.", B::Normal},
    PlanRow{149, "ironspawner", "An iron-box spawner puts out boxes beside it.", B::Easy, L::None, "square9"},
    PlanRow{150, "threerocket spawnghost icebomb", "Three-way rockets against ghosts and an ice bomb.",
            B::Hard},
    PlanRow{151, "spawniron4", "Iron boxes of strength 4 keep appearing.", B::Easy, L::None, "square10"},
    PlanRow{152, "spawniron5", "Iron boxes of strength 5 keep appearing.", B::Normal},
    PlanRow{153, "icebomb cat", "An ice bomb among the cats.", B::Easy, L::None},
    PlanRow{154, "toxicrocket bomb", "A toxic rocket beside the bombs.", B::Normal},
    PlanRow{155, "spawnemptyball icespread", "Empty balls and spreading ice.", B::Normal},
    PlanRow{156, "spawntoxicbomb15 spawncolourbox", "Toxic bombs among the colour boxes.", B::Normal},
    PlanRow{157, "falling spawnghost", "Ghosts on a falling board.", B::Normal},
    PlanRow{158, "rising spawnice", "Ice keeps forming on a rising board.", B::Normal},
    PlanRow{159, "outsidebubbles timed20", "Floating cats and a timed block.", B::Normal},
    PlanRow{160, "spawnicebomb15 spawntoxicrocket7 rocket chain autobomb",
            "Everything that counts down, and chains.", B::VeryHard},
    // Mixed levels whose drawn kinds missed their band by far, even with their quests cut: colour
    // boxes (which change colour under the bot), watermelons, balloons and cakes are collected by
    // luck as much as by play, so these levels hold gentler kinds. The description is composed.
    PlanRow{161, "cake iron", "", B::Easy, L::None},
    PlanRow{172, "chocolate1 cat", "", B::Easy},
    PlanRow{232, "watermelon ice", "", B::Easy},
    PlanRow{252, "spawnicebomb20 timed15 iron", "", B::Easy},
    PlanRow{261, "bomb spawnchain ice", "", B::Easy},
    PlanRow{263, "cake spawnghost", "", B::Normal},
    PlanRow{278, "timed20 ice rocket", "", B::Normal},
    PlanRow{282, "cathouse ice", "", B::Easy},
    PlanRow{301, "spawncat cat2", "", B::Easy},
    PlanRow{312, "spawnbrick cat", "", B::Easy},
    PlanRow{322, "spawnicebomb15 spawnghost", "", B::Easy},
    PlanRow{357, "spawnbrick iron2", "", B::Normal},
    PlanRow{381, "spawnicebomb20 spawnchain", "", B::Easy, L::None},
    PlanRow{391, "outsidebubbles ice2", "", B::Easy},
    PlanRow{392, "watermelon", "", B::Easy, L::Moves, "square10"},
    PlanRow{393, "cathouse kiln", "", B::Normal},
};

// Kinds the mixed levels draw from, and the kinds that certain levels must hold because their
// tip shows them.
constexpr std::string_view kMixPool[] = {
    "ice",
    "ice2",
    "iron",
    "iron2",
    "cat",
    "cat2",
    "cathouse",
    "cake",
    "bigbubble",
    "brick",
    "brick2",
    "kiln",
    "redbox",
    "bomb",
    "squarebomb",
    "autobomb",
    "autosquarebomb",
    "rocket",
    "threerocket",
    "chain",
    "watermelon",
    "balloon",
    "spawnbomb",
    "spawnrocket",
    "spawnchain",
    "ghost",
    "spawnghost",
    "spawncat",
    "spawncat2",
    "outsidebubbles",
    "spawniron",
    "spawniron2",
    "ironspawner",
    "spawnice",
    "spawnbigbubble",
    "spawnbrick",
    "spawncolourbox",
    "spawnicebomb15",
    "spawnicebomb20",
    "icespread",
    "chocolate1",
    "chocolate",
    "timed20",
    "timed15",
    "spawnemptyball",
    "spawntoxicbomb15",
    "spawntoxicrocket7",
    "falling",
    "rising",
    "surprise",
    "spawncotton",
};
struct TipKind {
    int level;
    std::string_view kind;
};
constexpr std::array<TipKind, 7> kTipKinds = {{
    {171, "cat"},
    {174, "bigbubble"},
    {234, "rocket"},
    {316, "rocket"},
    {317, "chain"},
    {386, "watermelon"},
    {392, "watermelon"},
}};

// A kind's family: its name without a trailing strength or timer ("spawniron3" -> "spawniron",
// "timed10" -> "timed"), so that a level holds one of each.
std::string_view Family(std::string_view name) {
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
    return name;
}

bool Shifts(const LevelKind& kind) {
    return kind.flag == &MapInfor::IsBlockDown || kind.flag == &MapInfor::IsBlockUp;
}
// Bombs and rockets, and what brings a bomb with it (chains).
bool Blasts(const LevelKind& kind) {
    return kind.blasts || kind.nearBlast;
}
bool IsToxicBomb(const LevelKind& kind) {
    return kind.TypeId == 25;
}
bool IsChocolate(const LevelKind& kind) {
    return kind.flag == &MapInfor::IsSpawnChocolate;
}
bool Spreads(const LevelKind& kind) {
    return kind.flag == &MapInfor::IsIceSpread || kind.flag == &MapInfor::IsSpawnChocolate;
}

bool Resolve(std::string_view names, std::vector<const LevelKind*>& kinds, std::string* error) {
    while (!names.empty()) {
        const size_t space = names.find(' ');
        const std::string_view name = names.substr(0, space);
        names = space == std::string_view::npos ? std::string_view{} : names.substr(space + 1);
        if (name.empty()) continue;
        const LevelKind* kind = LevelKindNamed(name);
        if (kind == nullptr) {
            if (error != nullptr) *error = "unknown kind \"" + std::string(name) + "\"";
            return false;
        }
        kinds.push_back(kind);
    }
    return true;
}

// A mixed level: two kinds early in the run, three later, one more on a hard level.
LevelPlan MixPlan(int level, std::uint64_t seed) {
    LevelPlan plan;
    plan.level = level;
    plan.band = WaveBand(level);
    SeededRandom random(LevelSeed(seed, level, 1000));
    int count = level <= 250 ? 2 : (level <= 330 ? 2 + random.Below(2) : 3);
    if (plan.band == LevelBand::Hard || plan.band == LevelBand::VeryHard) ++count;
    for (const TipKind& tip : kTipKinds)
        if (tip.level == level) plan.kinds.push_back(LevelKindNamed(tip.kind));
    for (int tries = 0; static_cast<int>(plan.kinds.size()) < count && tries < 200; ++tries) {
        const LevelKind* pick = LevelKindNamed(kMixPool[random.Below(static_cast<int>(std::size(kMixPool)))]);
        // The mixed levels keep to fixed boards: a falling or rising board is taught by its own
        // levels (141 to 148, 157, 158) and the mixes were measured without one.
        bool fits = !Shifts(*pick);
        for (const LevelKind* kind : plan.kinds) fits = fits && !KindsClash(*kind, *pick);
        if (fits) plan.kinds.push_back(pick);
    }
    // The limit: easy levels of the waves now and then have none, the others count moves. None
    // plays against the clock: the bot that tunes a limit drags a piece in a tenth of a second,
    // so a time limit tuned to its pace would leave a person a second or two a move.
    plan.limit = plan.band == LevelBand::Easy && random.Percent(40) ? LimitKind::None : LimitKind::Moves;
    return plan;
}

}  // namespace

LevelBand WaveBand(int level) {
    if (level == kLastPlannedLevel || level % 30 == 0) return LevelBand::VeryHard;
    if (level % 10 == 0) return LevelBand::Hard;
    if (level % 10 == 1 || level % 10 == 2) return LevelBand::Easy;
    return LevelBand::Normal;
}

bool KindsClash(const LevelKind& a, const LevelKind& b) {
    if (Family(a.name) == Family(b.name)) return true;
    if (Shifts(a) && Shifts(b)) return true;
    // The controller's lists of spreading layers do not follow a shifting board's cells.
    // Watermelons and balloons go with either board: they wait for the slide and keep their
    // counts.
    for (const auto& [shift, other] : {std::pair{&a, &b}, std::pair{&b, &a}})
        if (Shifts(*shift) && Spreads(*other)) return true;
    // A blast that takes a toxic bomb leaves the bomb counted after it is gone, and one that
    // takes chocolate leaves the cell in the list of chocolate cells.
    for (const auto& [blast, other] : {std::pair{&a, &b}, std::pair{&b, &a}})
        if (Blasts(*blast) && (IsToxicBomb(*other) || IsChocolate(*other))) return true;
    return false;
}

std::optional<LevelPlan> PlanOf(int level, std::uint64_t seed, std::string* error) {
    if (level < kFirstPlannedLevel || level > kLastPlannedLevel) return std::nullopt;
    for (const PlanRow& row : kTable) {
        if (row.level != level) continue;
        LevelPlan plan;
        plan.level = level;
        plan.theme = row.theme;
        plan.band = row.band;
        plan.limit = row.limit;
        plan.fill = row.fill;
        if (!Resolve(row.kinds, plan.kinds, error)) return std::nullopt;
        if (!row.shape.empty()) {
            plan.shape = BoardShapeNamed(row.shape);
            if (plan.shape == nullptr) {
                if (error != nullptr) *error = "unknown shape \"" + std::string(row.shape) + "\"";
                return std::nullopt;
            }
        }
        return plan;
    }
    return MixPlan(level, seed);
}

}  // namespace tess::levelgen
