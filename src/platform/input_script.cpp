/*
 * Turns a JSON input script into an ordered list of pointer events, and maps their design
 * positions onto a real picture. Parsing is all or nothing: the first broken event ends it with an
 * error, and no partial list is returned. Events are checked one by one against the frame of the
 * event before, so the result is sorted by frame without a sorting step.
 */
#include "platform/input_script.h"

#include <cmath>

#include "engine/json_guard.h"

namespace tess {

namespace {

// Positions may lie off the picture (a press let go outside it), but not absurdly far.
constexpr float kMaxOffPicture = 4 * kDesignCanvasHeight;

struct Verb {
    const char* name;
    InputEvent::Kind kind;
};
// One row per accepted verb; the parser walks this table, so a new verb needs a row here and its
// name in the error text below.
constexpr Verb kVerbs[] = {
    {"down", InputEvent::Kind::Down},
    {"move", InputEvent::Kind::Move},
    {"up", InputEvent::Kind::Up},
};

bool IsPosition(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 2) return false;
    for (const auto& coordinate : value) {
        if (!coordinate.is_number()) return false;
        const double number = coordinate.get<double>();
        // The limit is 4 * 1920 = 7680 design pixels either way on both axes, so negative
        // positions are accepted too.
        if (!std::isfinite(number) || std::abs(number) > kMaxOffPicture) return false;
    }
    return true;
}

}  // namespace

LoadResult<std::vector<InputEvent>> ParseInputScript(std::string_view text, const std::string& fileName) {
    const auto broken = [&](const std::string& reason) { return ContentError{fileName, 0, reason}; };
    const auto parsed = ParseUntrustedJson(text);
    if (!parsed || !parsed->is_object() || !parsed->contains("events") || !(*parsed)["events"].is_array())
        return broken("it is not a JSON object with a list of \"events\"");
    const nlohmann::json& list = (*parsed)["events"];
    if (list.size() > kMaxInputEvents)
        return broken("it has " + std::to_string(list.size()) + " events; the cap is " +
                      std::to_string(kMaxInputEvents));
    std::vector<InputEvent> events;
    events.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& item = list[i];
        const std::string where = "event " + std::to_string(i + 1);
        if (!item.is_object() || !item.contains("frame") || !item["frame"].is_number_integer())
            return broken(where + " needs a whole \"frame\"");
        const auto frame = item["frame"].get<long long>();
        // The first event is compared with 1, which refuses frame 0 and below. Equal frames pass,
        // so a down and an up may share a frame and keep their order in the file.
        const int previous = events.empty() ? 1 : events.back().frame;
        if (frame < previous || frame > kMaxInputFrame)
            return broken(where + ": frame " + std::to_string(frame) + " is out of order or past " +
                          std::to_string(kMaxInputFrame));
        InputEvent event;
        // Safe to narrow only after the range check above.
        event.frame = static_cast<int>(frame);
        int verbs = 0;
        // Goes through all verbs instead of stopping at the first match, so an event naming two is
        // counted and refused below, as is one naming none.
        for (const Verb& verb : kVerbs) {
            if (!item.contains(verb.name)) continue;
            ++verbs;
            if (!IsPosition(item[verb.name]))
                return broken(where + ": \"" + verb.name + "\" needs two numbers within the picture's reach");
            event.kind = verb.kind;
            event.design = {item[verb.name][0].get<float>(), item[verb.name][1].get<float>()};
        }
        if (verbs != 1) return broken(where + " needs exactly one of \"down\", \"move\" or \"up\"");
        events.push_back(event);
    }
    return events;
}

Vec2 DesignToDrawable(Vec2 design, const Letterbox& picture) {
    // Floor of the value plus a half sends halves upward for negatives too: -2.5 becomes -2, where
    // std::round would give -3. With a picture 540 wide at x = 100, design x 541 maps to 370.5 and
    // so to 371.
    const auto whole = [](float pixel) { return std::floor(pixel + 0.5f); };
    return {whole(static_cast<float>(picture.x) +
                  design.x * static_cast<float>(picture.width) / static_cast<float>(kDesignCanvasWidth)),
            whole(static_cast<float>(picture.y) +
                  design.y * static_cast<float>(picture.height) / static_cast<float>(kDesignCanvasHeight))};
}

}  // namespace tess
