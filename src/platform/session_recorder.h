#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/app_lifecycle.h"
#include "engine/engine.h"

namespace tess {

class Preferences;

// Every stored preference of a store that can list them (the player's file, a store in memory),
// or nothing for one that cannot.
std::optional<std::map<std::string, std::variant<std::string, int>>> ListPreferences(
    const Preferences& store);

// Writes a player's session down as a scenario for tessellia-sim: the seed, the screen's size,
// every stored preference at the start (the save record among them), and from then on every
// pointer report, key and pause with the frame it came before, and the frames' time steps when
// they are not the usual 1/120 s. Played again by the runner from the menu on, the same seed
// and the same reports give the same game. Attach it to the engine before the first scene loads.
//
// Pointer positions are written as pixels of the screen at the start (top-left origin, y down),
// scaled if the window changed size since, so the replay finds the same world points.
class SessionRecorder : public InputObserver {
public:
    using Values = std::map<std::string, std::variant<std::string, int>>;

    SessionRecorder(Engine& engine, uint64_t seed, Values preferencesAtStart);
    ~SessionRecorder() override;
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // The outside services the session runs with, written into the scenario as its "services"
    // (the services' own description), so that a replay sets them up the same way.
    void SetServices(nlohmann::ordered_json services) { services_ = std::move(services); }

    void OnPointer(uint64_t frame, bool held, Vec2 screenPixel) override;
    void OnKey(uint64_t frame, GameKey key) override;
    void OnStep(uint64_t frame, float realSeconds) override;

    // The session so far as a scenario, ending with the frame reached and a snapshot.
    nlohmann::ordered_json Scenario() const;
    // Writes Scenario() to `path` (through a temporary file, so a failed write leaves what was
    // there); false with `error` when it cannot.
    bool Write(const std::string& path, std::string* error = nullptr) const;

private:
    void Add(nlohmann::ordered_json step);
    // Writes the frames stepped since the last step as a step of their own up to `frame`:
    // always when the time step changes, else only when theirs is not the usual one (a report's
    // own frame number then covers them).
    void CloseFrames(uint64_t frame, bool always);

    Engine& engine_;
    uint64_t seed_;
    Values preferences_;
    nlohmann::ordered_json services_;
    int width_;
    int height_;
    std::vector<nlohmann::ordered_json> steps_;
    float runSeconds_;       // the time step of the frames since the last closed run
    uint64_t lastFrame_;     // the frame count reached by the last step seen
    uint64_t writtenFrame_;  // the frame count the written steps reach
    AppLifecycle::Subscription lifecycle_;
};

}  // namespace tess
