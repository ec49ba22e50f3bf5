#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/game_key.h"
#include "engine/math.h"
#include "engine/object_pool.h"
#include "engine/platform_services.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/tween.h"

namespace tess {

class BoxCollider2D;

// The game clock (scaled, pauses with timeScale 0) and the real clock (never pauses).
struct Time {
    double time = 0;
    double realTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    uint64_t frameCount = 0;
};

// The device screen in pixels; the safe area excludes notches, origin at the bottom left.
struct Screen {
    int width = 1080;
    int height = 1920;
    Rect safeArea{0, 0, 1080, 1920};
    void Resize(int w, int h) {
        width = w;
        height = h;
        safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    }
};

// An orthographic camera looking down -z; orthographicSize is half the visible height.
struct Camera {
    Vec3 position{0, 0, -10};
    float orthographicSize = 5;
    Vec3 ScreenToWorld(Vec2 pixel, const Screen& screen) const;
    Vec2 WorldToScreen(Vec3 world, const Screen& screen) const;
    float VisibleWidth(const Screen& screen) const;
};

// The primary pointer (mouse button 0 or the first touch) as the front end reports it.
struct Pointer {
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    Vec2 position{};  // screen pixels, origin at the bottom left
};

// Hears what the front end reports and every frame the engine runs, so that a session can be
// written down and played again exactly (platform/session_recorder.h). `frame` is the frame
// count at the time: a report before Step is seen by frame `frame + 1`.
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void OnPointer(uint64_t frame, bool held, Vec2 screenPixel) = 0;
    virtual void OnKey(uint64_t frame, GameKey key) = 0;
    virtual void OnStep(uint64_t frame, float realSeconds) = 0;
};

struct EngineServices {
    Preferences* preferences = nullptr;
    AudioBackend* audio = nullptr;
    PlatformServices* platform = nullptr;
};

// The engine: clocks, frame loop, scenes, routines, tweens, pool, input and the services of
// the host. One engine exists at a time on a thread and is reachable through Engine::Get(), as
// the game's singletons expect; tests make one per case and drop it afterwards. The engine and
// every singleton and static of the game are per thread (thread_local), so that each thread can
// run an app of its own: the simulator plays games side by side that way.
//
// One frame, in order: clocks advance; pointer edges and collider presses are delivered;
// Start of components that have not started; Update of every live component in creation
// order; routines whose waits are over; delayed calls that are due; tweens; delayed
// despawns; destroyed nodes are swept; a requested scene load is applied.
//
// Drawing is not part of a frame: a front end that draws calls PrepareDraw first, which runs the
// BeforeDraw of the components that asked for it since the last draw. Work that only shapes the
// picture (where the chips of a burst are, which turned drawing each shows) is done there, so a
// headless run that never draws never pays for it, and a drawn frame shows exactly what it would
// have shown had the work been done in Update.
class Engine {
public:
    Engine(EngineServices services, uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* TryGet() { return current_; }

    // Advances one frame of `realSeconds`.
    void Step(float realSeconds);
    // The front end's report of the primary pointer, before Step.
    void SetPointer(bool held, Vec2 screenPixel);
    Vec3 PointerWorld() const { return camera.ScreenToWorld(pointer.position, screen); }
    // The pointer moved by the game itself (keyboard play drags a piece as a finger would). It is
    // not the front end's report, so a recording does not write it down: the keys that caused
    // it replay it.
    void SetPointerFromGame(bool held, Vec2 screenPixel);
    // The front end's report of a key of the keyboard play, before Step; the keys reported
    // before a frame are the frame's KeysThisFrame, in order.
    void ReportKey(GameKey key);
    const std::vector<GameKey>& KeysThisFrame() const { return keysThisFrame_; }
    // Set by a front end that records the session; null otherwise.
    InputObserver* inputObserver = nullptr;

    // Scenes.
    void RegisterScene(const std::string& name, std::function<void(Scene&)> build);
    // Replaces the active scene at the end of the current frame.
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);
    // Replaces the active scene now; for the first scene and for tests.
    void LoadSceneNow(const std::string& name);
    Scene& ActiveScene() { return *activeScene_; }
    Scene& PersistentScene() { return *persistentScene_; }
    // Keeps a root node alive across scene loads.
    void DontDestroyOnLoad(Node& root);
    // Searches the active scene, then the persistent one.
    Node* FindNode(const std::string& name) const;

    // Colliders crossed by the segment from a to b, nearest first.
    std::vector<BoxCollider2D*> LinecastAll(Vec2 a, Vec2 b) const;
    // The topmost live collider under a world point.
    BoxCollider2D* ColliderAt(Vec2 world) const;

    Preferences& Prefs() { return *services_.preferences; }
    AudioBackend& Audio() { return *services_.audio; }
    PlatformServices& Platform() { return *services_.platform; }

    Time time;
    Screen screen;
    Camera camera;
    Pointer pointer;
    Random random;
    Resources resources;
    RoutineScheduler routines;
    TweenManager tweens{random};
    ObjectPool pool{*this};
    int targetFrameRate = 60;

    // Internal hooks of nodes and components.
    void RegisterComponent(Component& component);
    void UnregisterComponent(Component& component);
    // A component became live or stopped being live (its live flag is already set).
    void LiveChanged(Component& component);
    // Resting components (Component::SleepUntilShown) and the nodes that wake them.
    void Sleep(Component& component, std::initializer_list<Node*> wakers);
    void Wake(Component& component);
    void WakeSleepersOf(const Node& node);
    void ForgetSleepersOf(const Node& node);
    void MarkDestroyed(Node& node);
    void ScheduleCall(Component& owner, const std::string& name, float delay, float repeat);
    void CancelCalls(const Component* owner, const std::string* name);
    bool HasCall(const Component* owner, std::string_view name) const;
    // Components whose BeforeDraw waits for the next PrepareDraw.
    void RequestBeforeDraw(Component& component);
    // Runs the waiting BeforeDraw of every component still live, in the order they asked; called
    // by whatever reads the scene as drawn (the draw list of the front ends, picture tests).
    void PrepareDraw();
    // Components registered with the engine, live or not.
    size_t LiveComponentCount() const { return registeredCount_; }
    // Components the Update pass visits: live ones with per-frame work (as of the last pass).
    size_t UpdatingComponentCount() const;

private:
    struct DelayedCall {
        Component* owner;
        std::string name;
        double at;
        float repeat;
        bool cancelled;
    };

    void DeliverPointer();
    void StartAndUpdate();
    void RunDelayedCalls();
    void Sweep();
    void TearDown(Node& node);
    void ApplySceneLoad();
    void ReplaceScene(const std::string& name);

    static inline thread_local Engine* current_ = nullptr;
    EngineServices services_;
    std::map<std::string, std::function<void(Scene&)>> sceneBuilders_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::string pendingScene_;
    std::shared_ptr<AsyncSceneLoad> pendingAsync_;
    // The components a frame walks, kept up to date as they go live and stop being live, so a
    // frame never scans the thousands of components that pooled and hidden nodes hold.
    // `updating_` holds the live components with per-frame work in creation order (a slot is
    // null once its component is gone); `joining_` and `toStart_` collect the components that
    // went live since the last pass, for the update list and for Start. Each pass first settles
    // them, so it walks exactly what was live when it began.
    std::vector<Component*> updating_;
    // One bit per slot of updating_, set while its component is awake: the pass visits set bits
    // only, so the hundred resting cells of a board cost it nothing.
    std::vector<uint64_t> awake_;
    std::vector<std::pair<const Node*, Component*>> wakers_;
    std::vector<Component*> joining_;
    std::vector<Component*> toStart_;
    std::vector<Component*> joiners_;  // SettleUpdateList's room for the joiners and the merge
    std::vector<Component*> merged_;
    std::vector<Component*> startBatch_;  // the Start pass under way
    std::vector<Component*> beforeDraw_;  // waiting for PrepareDraw; a slot is null once gone
    std::vector<Component*> drawBatch_;   // the PrepareDraw under way
    bool updatingHasLeavers_ = false;     // some listed component stopped being live or updating
    size_t firstLeaver_ = SIZE_MAX;       // and the lowest slot of those (the list before it stays)
    bool startPassRunning_ = false;
    uint64_t nextSequence_ = 0;
    size_t registeredCount_ = 0;
    // Every registered collider, so that pointer picks and segment queries skip the rest.
    std::vector<BoxCollider2D*> colliders_;
    void SettleUpdateList();
    void NoteLeaver(size_t slot);
    void SetAsleep(Component& component, bool asleep);
    void MarkAwake(size_t slot, bool awake);
    void RunStartPass();
    void RunUpdatePass();
    static bool RunsThisFrame(const Component& component);
    std::vector<Node*> destroyed_;
    std::vector<DelayedCall> calls_;
    bool pendingPress_ = false;
    std::vector<GameKey> pendingKeys_;
    std::vector<GameKey> keysThisFrame_;
    bool pendingRelease_ = false;
    Node* pressedNode_ = nullptr;
};

}  // namespace tess
