/*
 * Turns scenario text into a checked Scenario, or into one message saying what is wrong and where.
 * ParseScenario guards and parses the text, reads the set-up through ReadSetup and the readers for
 * services, board and tray, then hands each entry of "steps" to ReadStep. The readers share one
 * error string, which each JsonFields is built on, and return false at the first fault, so that
 * reading stops there. A reader may leave its output half filled when it fails; this does no harm
 * because the Scenario is moved into the result only after the last step has passed.
 */
#include "sim/scenario_parser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "engine/game_key.h"
#include "engine/json_guard.h"
#include "sim/json_fields.h"
#include "sim/picture_writer.h"

namespace tess::sim {
namespace {

using nlohmann::json;

// A mark in neither this list nor that of IsEmptyMark is refused by ReadMatrix, so a stray space
// or a letter O is an error instead of silently becoming an empty cell.
bool IsFilledMark(char c) {
    return c == '#' || c == 'X' || c == 'x' || c == '1';
}
bool IsEmptyMark(char c) {
    return c == '.' || c == '0' || c == '_';
}

// A matrix is five rows drawn top row first: "..#.." strings or arrays of five 0/1 integers.
bool ReadMatrix(const json& value, JsonFields& fields, PieceMatrix& matrix) {
    if (!value.is_array() || value.size() != kPieceSize) return fields.Fail("\"matrix\" must hold 5 rows");
    // j counts rows from the top and i columns from the left, and the matrix is addressed column
    // first: "..#.." as the first row sets matrix(2, 0) to 1 and the other four cells of row 0 to
    // 0.
    for (int j = 0; j < kPieceSize; ++j) {
        const json& row = value[static_cast<size_t>(j)];
        for (int i = 0; i < kPieceSize; ++i) {
            // The row's form is tested again for each cell, so strings and integer arrays may be
            // mixed within one matrix. The length of a string is in bytes, so a mark outside ASCII
            // fails either here or in the mark test.
            if (row.is_string() && row.get_ref<const std::string&>().size() == kPieceSize) {
                const char mark = row.get_ref<const std::string&>()[static_cast<size_t>(i)];
                if (!IsFilledMark(mark) && !IsEmptyMark(mark)) {
                    return fields.Fail("\"matrix\" row " + std::to_string(j) + ": use '#' and '.'");
                }
                matrix(i, j) = IsFilledMark(mark) ? 1 : 0;
            } else if (row.is_array() && row.size() == kPieceSize) {
                int cell = 0;
                if (!fields.IntValue(row[static_cast<size_t>(i)], "matrix row " + std::to_string(j), cell, 0,
                                     1)) {
                    return false;
                }
                matrix(i, j) = cell;
            } else {
                return fields.Fail("\"matrix\" row " + std::to_string(j) + " must be 5 marks or 5 integers");
            }
        }
    }
    return true;
}

// Appends one setting for each member of the object. It serves the set-up, the "set" step and the
// leaderboard store alike, so a change to the accepted types reaches all three. Fractions,
// booleans, nulls and nested values are refused, since a PreferenceSetting holds either a string
// or an int.
bool ReadPreferences(const json& value, JsonFields& fields, std::vector<PreferenceSetting>& out) {
    if (!value.is_object()) return fields.Fail("\"preferences\" must be an object of keys and values");
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it->is_string()) {
            out.push_back({it.key(), it->get<std::string>()});
        } else if (it->is_number_integer()) {
            // The full int range is allowed, but a larger whole number such as 3000000000 must be
            // refused here, as it would not fit the int that is stored.
            int number = 0;
            if (!fields.IntValue(*it, "preferences." + it.key(), number, std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max())) {
                return false;
            }
            out.push_back({it.key(), number});
        } else {
            return fields.Fail("preference \"" + it.key() + "\" must be a string or an integer");
        }
    }
    return true;
}

// The members a stored record may have; anything else in "saveRecord" is a typo.
bool IsRecordField(const std::string& name) {
    // The set is built once, on the first call. Matching is exact, including case: "Level" is
    // accepted and "level" is not. Only the names of the members are checked here, not their
    // values.
    static const std::set<std::string> names = {"ModeGame",
                                                "NumberModeOpen",
                                                "Level",
                                                "LevelMax",
                                                "isSoundOn",
                                                "IsShowTutorialClassic",
                                                "HighScore",
                                                "CurrentScore",
                                                "board",
                                                "boardColor",
                                                "startIds",
                                                "startBlockColor",
                                                "startBlockVisible",
                                                "CountOpenApp",
                                                "CountOpenModeClassic",
                                                "CountOpenModeChallenger",
                                                "IsFirstRotationBlock",
                                                "IndexCrossAds"};
    return names.count(name) != 0;
}

// ReadBoard calls this twice for a cell, once for "levels" and once for "countdowns"; both groups
// append to the same cell.values. An absent group arrives as a null pointer and is fine, because
// both are optional.
bool ReadCellValues(const json* group, const char* groupName, bool countdowns, JsonFields& fields,
                    CellSetup& cell) {
    if (group == nullptr) return true;
    if (!group->is_object()) return fields.Fail(std::string("\"") + groupName + "\" must be an object");
    for (auto it = group->begin(); it != group->end(); ++it) {
        const int index = CellValueIndex(it.key());
        // An entry of kCellValues with a text is a countdown, one without is a level. The index is
        // tested first so that the table is not read at a negative position. A known name in the
        // wrong group is refused just like an unknown one, since isCountdown then differs from
        // countdowns.
        const bool isCountdown = index >= 0 && kCellValues[index].text != nullptr;
        if (index < 0 || isCountdown != countdowns) {
            return fields.Fail(std::string("unknown ") + groupName + " field \"" + it.key() + "\"");
        }
        int number = 0;
        if (!fields.IntValue(*it, it.key(), number, -1, 1000)) return false;
        cell.values.emplace_back(index, number);
    }
    return true;
}

bool ReadBoard(const json& value, std::vector<CellSetup>& out, std::string& error) {
    // No JsonFields exists yet to put the place in front of the message, so the text is written
    // out whole; the comma expression stores it and yields false.
    if (!value.is_array()) return (error = "set-up: \"board\" must be a list of cells"), false;
    std::set<std::pair<int, int>> seen;
    for (size_t n = 0; n < value.size(); ++n) {
        // Entries are numbered from 1 in messages: value[0] is "board entry 1". The reader is made
        // before the object test so that this failure names its entry too.
        JsonFields fields(value[n], "board entry " + std::to_string(n + 1), error);
        if (!value[n].is_object()) return fields.Fail("must be an object");
        CellSetup cell;
        int color = 0;
        if (!fields.Pair("cell", cell.x, cell.y, kMaxCoordinate) ||
            !fields.Int("TypeId", cell.TypeId, 0, 49, true))
            return false;
        // cell.color is set only when the field is given, so a cell without a colour stays
        // distinct from one with colour 0.
        if (fields.Has("color")) {
            if (!fields.Int("color", color, 0, 6, true)) return false;
            cell.color = color;
        }
        if (!ReadCellValues(fields.Get("levels"), "levels", false, fields, cell) ||
            !ReadCellValues(fields.Get("countdowns"), "countdowns", true, fields, cell)) {
            return false;
        }
        fields.Allow("comment");
        if (!fields.Finish()) return false;
        // insert reports false in second when the pair is already in the set. A second entry for
        // [3, 4] therefore ends in "cell [3, 4] is listed twice", where otherwise two set-ups
        // would compete for one cell.
        if (!seen.insert({cell.x, cell.y}).second) {
            return fields.Fail("cell [" + std::to_string(cell.x) + ", " + std::to_string(cell.y) +
                               "] is listed twice");
        }
        out.push_back(std::move(cell));
    }
    return true;
}

// Reads the slots that are listed, in the file's order, without asking for all of 0 to 2. A slot
// may be listed once, and a shape number is checked for its range only, not against the catalogue.
bool ReadTray(const json& value, std::vector<TraySlotSetup>& out, std::string& error) {
    if (!value.is_array()) return (error = "set-up: \"tray\" must be a list of slots"), false;
    std::set<int> seen;
    for (size_t n = 0; n < value.size(); ++n) {
        JsonFields fields(value[n], "tray entry " + std::to_string(n + 1), error);
        if (!value[n].is_object()) return fields.Fail("must be an object");
        TraySlotSetup slot;
        // "shown" has to be read before the shape, because the last branch below depends on it. It
        // starts as true, so {"slot": 1} alone is refused, while {"slot": 1, "shown": false}
        // passes without any shape.
        if (!fields.Int("slot", slot.slot, 0, 2, true) || !fields.Bool("shown", slot.shown) ||
            !fields.Bool("clearBlock", slot.clearBlock)) {
            return false;
        }
        if (fields.Has("shape") && fields.Has("matrix"))
            return fields.Fail("give \"shape\" or \"matrix\", not both");
        if (fields.Has("shape")) {
            int shape = 0;
            if (!fields.Int("shape", shape, 0, 10000, true)) return false;
            slot.shapeId = shape;
        } else if (const json* matrix = fields.Get("matrix")) {
            PieceMatrix read;
            if (!ReadMatrix(*matrix, fields, read)) return false;
            // A matrix can be well formed and still hold nothing but empty marks; such a piece is
            // refused even for a hidden slot.
            if (CountFilledCells(read) == 0) return fields.Fail("\"matrix\" has no filled cell");
            slot.matrix = read;
        } else if (slot.shown) {
            return fields.Fail("a shown slot needs \"shape\" or \"matrix\"");
        }
        if (fields.Has("color")) {
            int color = 0;
            if (!fields.Int("color", color, 0, 6, true)) return false;
            slot.color = color;
        }
        fields.Allow("comment");
        if (!fields.Finish()) return false;
        if (!seen.insert(slot.slot).second)
            return fields.Fail("slot " + std::to_string(slot.slot) + " is listed twice");
        out.push_back(std::move(slot));
    }
    return true;
}

bool ReadSeconds(JsonFields& fields, double& out) {
    const json* seconds = fields.Get("seconds");
    if (seconds == nullptr) return fields.Missing("seconds");
    if (!seconds->is_number()) return fields.Fail("\"seconds\" must be a number");
    out = seconds->get<double>();
    // The finite test is needed besides the range: a NaN compares false both with <= 0 and with >
    // kMaxWaitSeconds, and would slip through those two alone.
    if (!std::isfinite(out) || out <= 0 || out > kMaxWaitSeconds) {
        return fields.Fail("\"seconds\" must lie in (0, 3600]");
    }
    return true;
}

// A pair of finite numbers [x, y] within -limit .. limit.
bool ReadPoint(const json& value, JsonFields& fields, const char* key, double limit, double& x, double& y) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return fields.Fail(std::string("\"") + key + "\" must be [x, y] numbers");
    x = value[0].get<double>();
    y = value[1].get<double>();
    // The limit itself is still allowed on both sides: with a limit of 1000, [1000, -1000] passes
    // and [1000.5, 0] does not. The cast to int only keeps decimals out of the message.
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > limit || std::abs(y) > limit)
        return fields.Fail(std::string("\"") + key + "\" must lie within " +
                           std::to_string(static_cast<int>(limit)));
    return true;
}

// Exactly one of "world", "screen", "cell" and "node" says where the finger goes.
bool ReadTarget(JsonFields& fields, bool required, std::optional<PointerTarget>& out) {
    static constexpr std::pair<const char*, PointerTarget::Kind> kinds[] = {
        {"world", PointerTarget::Kind::World},
        {"screen", PointerTarget::Kind::Screen},
        {"cell", PointerTarget::Kind::Cell},
        {"node", PointerTarget::Kind::Node}};
    int given = 0;
    // The loop goes on after a match because a second key has to be noticed: with both "world" and
    // "node" given, given reaches 2 and the step is refused instead of one of them winning by
    // table order.
    for (const auto& [key, kind] : kinds) {
        const json* value = fields.Get(key);
        if (value == nullptr) continue;
        if (++given > 1) return fields.Fail("give one of \"world\", \"screen\", \"cell\" and \"node\"");
        PointerTarget target;
        target.kind = kind;
        switch (kind) {
            case PointerTarget::Kind::World:
                if (!ReadPoint(*value, fields, key, kMaxWorldCoordinate, target.x, target.y)) return false;
                break;
            case PointerTarget::Kind::Screen:
                if (!ReadPoint(*value, fields, key, kMaxScreenCoordinate, target.x, target.y)) return false;
                break;
            case PointerTarget::Kind::Cell: {
                // Board cells are whole numbers, so they are read as ints first and then widened
                // into the doubles that all positional targets share.
                int x = 0;
                int y = 0;
                if (!fields.Pair(key, x, y, kMaxCoordinate)) return false;
                target.x = x;
                target.y = y;
                break;
            }
            case PointerTarget::Kind::Node:
                if (!fields.String(key, target.node, true)) return false;
                if (target.node.empty()) return fields.Fail("\"node\" is empty");
                break;
        }
        out = target;
    }
    if (given == 0 && required) return fields.Fail("say where: \"world\", \"screen\", \"cell\" or \"node\"");
    return true;
}

bool ReadFrame(JsonFields& fields, const char* key, long long& out) {
    const json* frame = fields.Get(key);
    if (frame == nullptr) return fields.Missing(key);
    // The type is tested before the number is fetched, since get throws on a string. A whole
    // number too large for long long turns negative in the conversion, 18446744073709551615
    // becoming -1, and so is caught by the test against 0.
    if (!frame->is_number_integer() || frame->get<long long>() < 0 ||
        frame->get<long long>() > kMaxInputFrame) {
        return fields.Fail(std::string("\"") + key + "\" must be a whole number from 0 to " +
                           std::to_string(kMaxInputFrame));
    }
    out = frame->get<long long>();
    return true;
}

// Leaves step.frame empty when the field is absent. That differs from frame 0, which is a valid
// recorded frame count, so the value goes through a local and is stored only once it has passed.
bool ReadOptionalFrame(JsonFields& fields, Step& step) {
    if (!fields.Has("frame")) return true;
    long long frame = 0;
    if (!ReadFrame(fields, "frame", frame)) return false;
    step.frame = frame;
    return true;
}

bool ReadSet(JsonFields& fields, Step& step) {
    if (fields.Has("score")) {
        int score = 0;
        if (!fields.Int("score", score, 0, 1'000'000'000, true)) return false;
        step.setScore = score;
    }
    if (fields.Has("level")) {
        int level = 0;
        if (!fields.Int("level", level, 1, 100000, true)) return false;
        step.setLevel = level;
    }
    if (const json* preferences = fields.Get("preferences")) {
        if (!ReadPreferences(*preferences, fields, step.setPreferences)) return false;
    }
    // A step that changes nothing is refused. This includes {"preferences": {}}, which reads
    // without fault but adds no setting.
    if (!step.setScore && !step.setLevel && step.setPreferences.empty())
        return fields.Fail("set \"score\", \"level\" or \"preferences\"");
    return true;
}

bool ReadStep(const json& value, int index, Step& step, std::string& error) {
    // The index, and further down the kind, must be in place before DescribeStep is called for the
    // JsonFields. Until the kind is known, messages can say only "step 3"; afterwards they say
    // "step 3 (drag)".
    step.index = index;
    const std::string where = "step " + std::to_string(index);
    if (!value.is_object()) return (error = where + ": must be an object"), false;
    auto kindMember = value.find("step");
    if (kindMember == value.end()) return (error = where + ": missing field \"step\""), false;
    if (!kindMember->is_string()) return (error = where + ": \"step\" must be a string"), false;
    const std::string& kind = kindMember->get_ref<const std::string&>();
    const std::optional<StepKind> found = StepKindFromName(kind);
    if (!found) {
        std::string names;
        // Lists the accepted names in table order, "drag, press, tap, ...", so a kind added to
        // kStepKinds appears in this message without a change here.
        for (const auto& [name, each] : kStepKinds) names += (names.empty() ? "" : ", ") + std::string(name);
        error = where + ": unknown step \"" + kind + "\" (" + names + ")";
        return false;
    }
    step.kind = *found;
    JsonFields fields(value, DescribeStep(step), error);
    // "step" was looked up directly in the JSON value, not through fields, so it must be allowed
    // by hand or Finish would count it as unknown.
    fields.Allow("step");
    fields.Allow("comment");
    // Each case asks only for the fields of its own kind, and Finish after the switch refuses the
    // rest, so "slot" in a "wait" step is an error. A new kind needs a case here as well as its
    // entry in kStepKinds.
    switch (step.kind) {
        case StepKind::Drag:
            if (!fields.Int("slot", step.slot, 0, 2, true) ||
                !fields.Pair("cell", step.cellX, step.cellY, kMaxCoordinate) ||
                !fields.Int("moveFrames", step.moveFrames, 1, kMaxMoveFrames, false)) {
                return false;
            }
            break;
        case StepKind::Press:
            if (!fields.String("operation", step.operation, true) ||
                !fields.String("node", step.node, false)) {
                return false;
            }
            if (step.operation.empty()) return fields.Fail("\"operation\" is empty");
            break;
        case StepKind::Wait:
            if (!ReadSeconds(fields, step.seconds)) return false;
            break;
        case StepKind::Frames:
            // "untilFrame" is a point on the engine's frame count and may be 0, while "count" is a
            // number of frames to run and starts at 1. One of them is required; giving both is
            // refused because they could disagree.
            if (fields.Has("untilFrame")) {
                if (fields.Has("count")) return fields.Fail("give \"count\" or \"untilFrame\", not both");
                long long until = 0;
                if (!ReadFrame(fields, "untilFrame", until)) return false;
                step.untilFrame = until;
            } else if (!fields.Int("count", step.frames, 1, kMaxFramesStep, true)) {
                return false;
            }
            if (const json* seconds = fields.Get("frameSeconds")) {
                // frameSeconds stays empty when not given, which keeps the usual frame length. The
                // type test comes first because get<double>() throws on a string.
                if (!seconds->is_number() || !std::isfinite(seconds->get<double>()) ||
                    seconds->get<double>() <= 0 || seconds->get<double>() > 1) {
                    return fields.Fail("\"frameSeconds\" must lie in (0, 1]");
                }
                step.frameSeconds = seconds->get<double>();
            }
            break;
        case StepKind::Snapshot:
            if (!fields.String("label", step.label, false)) return false;
            break;
        case StepKind::Picture:
            if (!fields.String("file", step.file, true)) return false;
            // A Failure that tests true holds the message, so this branch is the refusal. Checking
            // the name now reports a bad one before the scenario has run a single step.
            if (Failure bad = CheckPictureName(step.file)) return fields.Fail(*bad);
            break;
        case StepKind::Down:
            if (!ReadTarget(fields, true, step.target)) return false;
            break;
        case StepKind::Move:
            step.moveFrames = 1;  // a glide only when asked for
            if (!ReadTarget(fields, true, step.target) ||
                !fields.Int("moveFrames", step.moveFrames, 1, kMaxMoveFrames, false)) {
                return false;
            }
            break;
        case StepKind::Up:
            if (!ReadTarget(fields, false, step.target)) return false;
            break;
        case StepKind::Hold:
            if (!ReadTarget(fields, true, step.target) || !ReadSeconds(fields, step.seconds)) return false;
            break;
        case StepKind::Tap:
            if (!fields.String("node", step.node, true)) return false;
            if (step.node.empty()) return fields.Fail("\"node\" is empty");
            break;
        case StepKind::Set:
            if (!ReadSet(fields, step)) return false;
            break;
        case StepKind::Input: {
            // ReadOptionalFrame accepts a missing "frame", as key, pause and resume need, so an
            // input step has to insist on it first.
            if (!fields.Has("frame")) return fields.Missing("frame");
            if (!ReadOptionalFrame(fields, step) || !fields.Bool("held", step.held) ||
                !ReadTarget(fields, true, step.target)) {
                return false;
            }
            // The target may be dereferenced without a test, because ReadTarget was called with
            // required set and has succeeded. It accepts all four kinds of target, hence this
            // narrower check.
            if (step.target->kind != PointerTarget::Kind::Screen)
                return fields.Fail("an input is at a \"screen\" pixel");
            break;
        }
        case StepKind::Key:
            if (!fields.String("key", step.key, true) || !ReadOptionalFrame(fields, step)) return false;
            // The step keeps the key by name; the lookup here only proves that the name is known,
            // so a misspelt key fails at reading and not in mid-run.
            if (!GameKeyFromName(step.key)) return fields.Fail("unknown key \"" + step.key + "\"");
            break;
        case StepKind::Pause:
        case StepKind::Resume:
            if (!ReadOptionalFrame(fields, step)) return false;
            break;
    }
    return fields.Finish();
}

// "services": which outside services the run has, as a recording writes them down.
bool ReadServices(const json& value, std::string& error, ServiceSetup& services) {
    JsonFields fields(value, "set-up: \"services\"", error);
    if (!value.is_object()) return fields.Fail("must be an object");
    // Reads one on/off service. An absent key leaves chosen at kNoServiceName and so means off;
    // the service's own name means on, and any other text is refused instead of being taken as
    // off.
    const auto choice = [&fields](const char* key, const char* name, bool& on) {
        std::string chosen = kNoServiceName;
        if (!fields.String(key, chosen, false)) return false;
        if (chosen != name && chosen != kNoServiceName)
            return fields.Fail(std::string("\"") + key + "\" must be \"" + name + "\" or \"" +
                               kNoServiceName + "\"");
        on = chosen == name;
        return true;
    };
    if (!choice("ads", kHouseAdsName, services.houseAds) ||
        !choice("analytics", kEventLogName, services.analytics))
        return false;
    if (const json* store = fields.Get("leaderboard")) {
        if (!store->is_object())
            return fields.Fail("\"leaderboard\" must be an object of the store's keys and values");
        std::vector<PreferenceSetting> settings;
        if (!ReadPreferences(*store, fields, settings)) return false;
        // The store is created even when the object has no members, so an empty leaderboard
        // remains distinct from none at all.
        services.leaderboard.emplace();
        for (PreferenceSetting& setting : settings)
            (*services.leaderboard)[setting.key] = std::move(setting.value);
    }
    std::string date;
    if (!fields.String("date", date, false)) return false;
    if (!date.empty()) {
        // Without "date", services.date keeps its default. A text that ParseUtcText cannot read
        // stops the scenario.
        const auto parsed = ParseUtcText(date);
        if (!parsed) return fields.Fail("\"date\" must be a UTC time like \"2024-06-11T10:22:33Z\"");
        services.date = *parsed;
    }
    return fields.Finish();
}

// Reads the plain set-up fields. The services, board, tray and steps are taken from the same
// JsonFields by ParseScenario, which is why Finish is not called here: it would meet those fields
// before anyone had asked for them.
bool ReadSetup(JsonFields& fields, ScenarioSetup& setup) {
    const json* seed = fields.Get("seed");
    if (seed == nullptr) return fields.Missing("seed");
    // The parser holds whole numbers as signed or unsigned, and an unsigned one needs no test
    // against 0. Asking it for an int64 could turn a seed of 2^63 or more negative and refuse it
    // wrongly; this way seeds up to 2^64 - 1 pass.
    if (!seed->is_number_integer() || (!seed->is_number_unsigned() && seed->get<std::int64_t>() < 0)) {
        return fields.Fail("\"seed\" must be a whole number 0 or above");
    }
    setup.seed = seed->get<std::uint64_t>();

    std::string start = "play";
    if (!fields.String("start", start, false)) return false;
    if (start != "play" && start != "menu") return fields.Fail("\"start\" must be \"play\" or \"menu\"");
    setup.startAtMenu = start == "menu";
    // Pair is given only the upper limit, so the lower one is tested here. Without "size" the
    // defaults of 540 by 960 stay.
    if (fields.Has("size") && (!fields.Pair("size", setup.screenWidth, setup.screenHeight, kMaxScreenSide) ||
                               setup.screenWidth < kMinScreenSide || setup.screenHeight < kMinScreenSide)) {
        return fields.Fail("\"size\" must be [width, height], each " + std::to_string(kMinScreenSide) +
                           " to " + std::to_string(kMaxScreenSide));
    }

    std::string mode = "classic";
    // "mode" is required only when the run starts in the play scene, so "start" must be read
    // before it. A scenario that starts at the menu may leave it out and then carries Classic.
    if (!fields.String("mode", mode, !setup.startAtMenu)) return false;
    if (mode == "classic") {
        setup.mode = GameMode::Classic;
    } else if (mode == "challenge") {
        setup.mode = GameMode::Challenge;
    } else {
        return fields.Fail("\"mode\" must be \"classic\" or \"challenge\"");
    }
    if (!fields.Int("level", setup.level, 1, 100000, false)) return false;

    if (const json* preferences = fields.Get("preferences")) {
        if (!ReadPreferences(*preferences, fields, setup.preferences)) return false;
    }
    if (const json* record = fields.Get("saveRecord")) {
        if (!record->is_object()) return fields.Fail("\"saveRecord\" must be an object");
        for (auto it = record->begin(); it != record->end(); ++it) {
            if (!IsRecordField(it.key()))
                return fields.Fail("\"saveRecord\" has no field \"" + it.key() + "\"");
        }
        // Both forms would set the same record, so one would overwrite the other. The test looks
        // through setup.preferences, which must therefore be filled before this block.
        const bool storedToo = std::any_of(setup.preferences.begin(), setup.preferences.end(),
                                           [](const PreferenceSetting& p) { return p.key == "dvzeqyl"; });
        if (storedToo)
            return fields.Fail("give the save record either as \"saveRecord\" or as preference \"dvzeqyl\"");
        // The record is kept as compact JSON text made from the parsed object, so the file's own
        // spacing is not preserved.
        setup.saveRecordJson = record->dump();
    }
    return true;
}

}  // namespace

// Works in a fixed order: size, nesting, syntax, set-up, steps. The first two look at the raw
// text, so an oversized or deeply nested one never reaches the JSON parser.
ParsedScenario ParseScenario(std::string_view text) {
    ParsedScenario result;
    if (text.size() > kMaxScenarioBytes) {
        // The shift turns bytes into MiB: 4u << 20 is 4194304 bytes, and shifted back by 20 it
        // prints as 4.
        result.error = "scenario is larger than " + std::to_string(kMaxScenarioBytes >> 20) + " MiB";
        return result;
    }
    if (!JsonNestingWithin(text, kMaxScenarioNesting)) {
        result.error = "scenario nests deeper than " + std::to_string(kMaxScenarioNesting) + " levels";
        return result;
    }
    // With false as the third argument a syntax error gives a discarded value instead of an
    // exception. That value carries no position, so the text is passed to DescribeJsonSyntaxError
    // for the message.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        result.error = DescribeJsonSyntaxError(text);
        return result;
    }
    if (!root.is_object()) {
        result.error = "a scenario is a JSON object with \"seed\", \"mode\" and \"steps\"";
        return result;
    }

    Scenario scenario;
    // error is another name for result.error, so whatever a reader writes is already in the
    // result, and each early return hands it back with result.scenario still empty.
    std::string& error = result.error;
    JsonFields fields(root, "set-up", error);
    fields.Allow("description");
    if (!ReadSetup(fields, scenario.setup)) return result;
    if (const json* services = fields.Get("services")) {
        if (!ReadServices(*services, error, scenario.setup.services.emplace())) return result;
    }
    if (const json* board = fields.Get("board")) {
        // The list is created before it is read, so "board": [] gives a present but empty list,
        // while leaving the field out gives none. The tray below works the same way.
        scenario.setup.board.emplace();
        if (!ReadBoard(*board, *scenario.setup.board, error)) return result;
    }
    if (const json* tray = fields.Get("tray")) {
        scenario.setup.tray.emplace();
        if (!ReadTray(*tray, *scenario.setup.tray, error)) return result;
    }
    const json* steps = fields.Get("steps");
    if (steps == nullptr) {
        fields.Missing("steps");
        return result;
    }
    if (!steps->is_array()) {
        fields.Fail("\"steps\" must be a list");
        return result;
    }
    // This must follow the last lookup of a set-up field, "steps" included. Standing before the
    // loop, it reports a misspelt set-up field ahead of any fault in a step.
    if (!fields.Finish()) return result;
    for (size_t n = 0; n < steps->size(); ++n) {
        Step step;
        // Steps are numbered from 1. The cast to int cannot overflow, since a text of at most 4
        // MiB has room for far fewer entries than an int can count. An empty list is accepted and
        // gives a scenario with no steps.
        if (!ReadStep((*steps)[n], static_cast<int>(n) + 1, step, error)) return result;
        scenario.steps.push_back(std::move(step));
    }
    result.scenario = std::move(scenario);
    return result;
}

}  // namespace tess::sim
