/*
 * Runs the engine without a window or sound device. The app object owns recording services and
 * hands the engine pointers to them; tests set the pointer, step frames and then read what was
 * recorded. Pointer calls only change input state, so a frame has to be stepped before the game
 * can react to them.
 */
#include "platform/headless.h"

#include <cmath>

#include "engine/app_lifecycle.h"

namespace tess {

// The id is the index into the list; sources are never removed, so ids stay valid.
int RecordingAudio::CreateSource() {
    sources_.emplace_back();
    return static_cast<int>(sources_.size()) - 1;
}

namespace {
// Gives 0 when no engine exists, so sounds can be recorded outside an engine's life.
uint64_t CurrentFrame() {
    auto* engine = Engine::TryGet();
    return engine != nullptr ? engine->time.frameCount : 0;
}
}  // namespace

// Leaves the source's own state alone: a one-shot never makes it count as playing.
void RecordingAudio::PlayOneShot(int source, const std::string& clip, float volume) {
    history_.push_back({CurrentFrame(), source, clip, volume, true});
}

void RecordingAudio::Play(int source, const std::string& clip, float volume, bool loop) {
    if (source < 0 || source >= static_cast<int>(sources_.size())) return;
    // Nothing ends a clip here, looped or not, so the source counts as playing until it is
    // stopped.
    sources_[source] = {clip, volume, true};
    (void)loop;
    history_.push_back({CurrentFrame(), source, clip, volume, false});
}

void RecordingAudio::Stop(int source) {
    if (source >= 0 && source < static_cast<int>(sources_.size())) sources_[source].playing = false;
}

void RecordingAudio::SetVolume(int source, float volume) {
    if (source >= 0 && source < static_cast<int>(sources_.size())) sources_[source].volume = volume;
}

bool RecordingAudio::IsPlaying(int source) const {
    return source >= 0 && source < static_cast<int>(sources_.size()) && sources_[source].playing;
}

std::vector<std::string> RecordingAudio::Clips() const {
    std::vector<std::string> clips;
    for (const auto& played : history_) clips.push_back(played.clip);
    return clips;
}

bool RecordingAudio::HasPlayed(const std::string& clip) const {
    for (const auto& played : history_) {
        if (played.clip == clip) return true;
    }
    return false;
}

HeadlessApp::HeadlessApp(uint64_t seed, Preferences* preferences)
    : preferences_(preferences != nullptr ? preferences : &ownPreferences_) {
    // Lifecycle state lives outside this object, so it is cleared before the engine is built and
    // again after it is gone; otherwise one app's pause could reach the next.
    AppLifecycle::ForgetState();
    engine_ = std::make_unique<Engine>(EngineServices{preferences_, &audio_, &platform_}, seed);
}

HeadlessApp::~HeadlessApp() {
    engine_.reset();
    AppLifecycle::ForgetState();
}

void HeadlessApp::Pause() {
    AppLifecycle::ReportPaused(true);
}

void HeadlessApp::Resume() {
    AppLifecycle::ReportPaused(false);
}

void HeadlessApp::Frames(int count) {
    for (int i = 0; i < count; ++i) engine_->Step(step);
}

void HeadlessApp::Seconds(float seconds) {
    // The small allowance absorbs float error, so 0.1 s at 1/120 gives 12 frames and not 13.
    const int frames = static_cast<int>(std::ceil(seconds / step - 1e-4));
    Frames(frames);
}

void HeadlessApp::PressAt(Vec3 world) {
    engine_->SetPointer(true, engine_->camera.WorldToScreen(world, engine_->screen));
}

void HeadlessApp::MoveTo(Vec3 world) {
    engine_->SetPointer(engine_->pointer.held, engine_->camera.WorldToScreen(world, engine_->screen));
}

void HeadlessApp::Release() {
    engine_->SetPointer(false, engine_->pointer.position);
}

void HeadlessApp::Drag(Vec3 from, Vec3 to, int frames) {
    PressAt(from);
    Frames(1);
    // Starts at 1 because the press already had its frame at the start point, and the last move
    // lands on the end point. With 12 frames the whole drag steps 14.
    for (int i = 1; i <= frames; ++i) {
        MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Frames(1);
    }
    Release();
    Frames(1);
}

}  // namespace tess
