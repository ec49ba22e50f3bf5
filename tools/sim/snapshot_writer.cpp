/*
 * Builds the JSON form of a simulator snapshot and turns it into one line of text. MakeSnapshot
 * writes the clock and scene first, merges in the members from PlayStateJson while a game is
 * playing, then adds clips, log lines, preferences and the decoded save record. Taking clips and
 * log lines advances the session's reporting marks, so a second snapshot taken straight after the
 * first has neither. The other builders only read their arguments and can be called on their own.
 */
#include "sim/snapshot_writer.h"

#include <cmath>

#include "save/base64.h"
#include "save/record_json.h"
#include "save/save_storage.h"

namespace tess::sim {
namespace {

using Json = nlohmann::ordered_json;

// Clock values to the microsecond: enough to tell frames apart, and stable across runs.
double Rounded(double seconds) {
    // Scales, rounds to a whole number and scales back: 1.23456789 becomes 1234567.89, then
    // 1234568, then 1.234568.
    return std::round(seconds * 1e6) / 1e6;
}

Json CellJson(const CellState& cell) {
    Json out;
    out["x"] = cell.x;
    out["y"] = cell.y;
    out["TypeId"] = cell.TypeId;
    out["haveBlockCell"] = cell.haveBlockCell;
    out["gridCol"] = cell.gridCol;
    // Only what differs from an empty cell, so that a board of 100 cells stays readable.
    Json values = Json::object();
    for (int i = 0; i < kCellValueCount; ++i) {
        // The index i ties together the cell's value, its default and its name, so all three must
        // keep the same order. A name missing from the output means the default, which need not be
        // zero.
        if (cell.values[static_cast<size_t>(i)] != CellValueDefault(i)) {
            values[kCellValues[i].name] = cell.values[static_cast<size_t>(i)];
        }
    }
    if (!values.empty()) out["values"] = std::move(values);
    if (cell.IsRegrowing) out["IsRegrowing"] = true;
    if (!cell.lists.empty()) out["lists"] = cell.lists;
    return out;
}

Json TrayJson(const TraySlotState& slot, size_t index) {
    Json out;
    out["slot"] = index;
    out["matrix"] = MatrixRows(slot.matrix);
    out["color"] = slot.color;
    out["shown"] = slot.shown;
    out["haveMatchPos"] = slot.haveMatchPos;
    out["clearBlock"] = slot.clearBlock;
    return out;
}

}  // namespace

Json PlayStateJson(const PlayState& state) {
    Json out;
    // Any mode number other than Challenge is written as "classic".
    out["mode"] = state.modeGame == static_cast<int>(GameMode::Challenge) ? "challenge" : "classic";
    out["level"] = state.level;
    out["score"] = state.score;
    out["bestScore"] = state.bestScore;
    out["IsFailed"] = state.IsFailed;
    out["_isWin"] = state._isWin;
    out["_isShowWin"] = state._isShowWin;
    out["IsBoosterRotation"] = state.IsBoosterRotation;
    out["canMoveBlock"] = state.canMoveBlock;
    out["ComboMatchCount"] = state.ComboMatchCount;
    Json board;
    board["width"] = state.width;
    board["height"] = state.height;
    Json cells = Json::array();
    for (const auto& cell : state.cells) cells.push_back(CellJson(cell));
    board["cells"] = std::move(cells);
    out["board"] = std::move(board);
    Json tray = Json::array();
    for (size_t i = 0; i < state.tray.size(); ++i) tray.push_back(TrayJson(state.tray[i], i));
    out["tray"] = std::move(tray);
    Json quests = Json::object();
    // Quests are keyed by name, so of two with the same name only the last one's numbers remain.
    for (const auto& quest : state.quests)
        quests[quest.name] = {{"counter", quest.counter}, {"target", quest.target}};
    out["quests"] = std::move(quests);
    out["TimePlay"] = state.TimePlay;
    out["MovePlay"] = state.MovePlay;
    Json counters = Json::object();
    for (const auto& counter : state.itemCounters) counters[counter.name] = counter.value;
    out["itemCounters"] = std::move(counters);
    out["CountBubbleOutBoder"] = state.CountBubbleOutBoder;
    out["popups"] = state.popupsShown;
    // Extra members go in last, at the top level. A key already written above keeps its place but
    // takes the extra value.
    for (auto it = state.extra.begin(); it != state.extra.end(); ++it) out[it.key()] = it.value();
    return out;
}

Json PreferencesJson(const MemoryPreferences& preferences) {
    Json out = Json::object();
    for (const auto& [key, value] : preferences.Values()) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            out[key] = *text;
        } else {
            // Anything that is not a string must be an int here; std::get throws on another
            // alternative.
            out[key] = std::get<int>(value);
        }
    }
    return out;
}

Json StoredRecordJson(const MemoryPreferences& preferences) {
    const std::string stored = preferences.GetString(SaveRecordKey);
    if (stored.empty()) return nullptr;
    // Both forms the game accepts: Base64 of the JSON text, and plain JSON of older versions.
    std::optional<DataSaveModule> read = ReadRecordJson(stored);
    if (!read) {
        // Base64 is tried only after the stored text fails to read as plain JSON.
        if (auto bytes = Base64Decode(stored)) read = ReadRecordJson(*bytes);
    }
    if (!read) return nullptr;
    // Writing the record out again shows what the reader took from it, not the raw stored text.
    // Parsing with exceptions off gives a discarded value on failure, which the next line turns
    // into null.
    Json parsed = Json::parse(WriteRecordJson(*read), nullptr, false);
    return parsed.is_discarded() ? Json(nullptr) : parsed;
}

Json MakeSnapshot(SimSession& session, const PlayState& state, const SnapshotPlace& place) {
    Engine& engine = session.engine();
    Json out;
    out["snapshot"] = place.label;
    out["step"] = place.step;
    out["frame"] = engine.time.frameCount;
    out["time"] = Rounded(engine.time.time);
    out["realTime"] = Rounded(engine.time.realTime);
    out["scene"] = state.scene;
    out["playing"] = state.playing;
    if (state.playing) {
        Json play = PlayStateJson(state);
        // Play members sit beside "scene" and "playing", not in an object of their own, and are
        // absent when no game is playing. Names assigned further down, such as "clips", would
        // replace a play member of the same name.
        for (auto it = play.begin(); it != play.end(); ++it) out[it.key()] = std::move(it.value());
    }
    Json clips = Json::array();
    for (const auto& played : session.TakeClips()) {
        clips.push_back({{"frame", played.frame}, {"clip", played.clip}, {"volume", Rounded(played.volume)}});
    }
    out["clips"] = std::move(clips);
    out["log"] = session.TakeLogLines();
    out["preferences"] = PreferencesJson(session.preferences());
    out["saveRecord"] = StoredRecordJson(session.preferences());
    return out;
}

std::string JsonLine(const Json& value) {
    // Indent -1 puts everything on one line, and line breaks inside strings are escaped, so a
    // snapshot never spans two. The default error handler would throw on invalid UTF-8. No newline
    // is added at the end.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tess::sim
