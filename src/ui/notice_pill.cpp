/*
 * Shows one short text at a time in a pill that is resized to fit it. Show sets the text and
 * starts a routine that pops the pill in, waits and hides it; Hide cuts that short.
 */
#include "ui/notice_pill.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "ui/widgets.h"

namespace tess {

namespace {
constexpr float kTextHeight = 0.6f;
constexpr float kMaxTextWidth = 7.4f;
constexpr float kPadding = 1.0f;
constexpr float kMinWidth = 3.6f;
// The pill keeps its drawn proportions, so its round ends stay round.
constexpr float kPillAspect = 280.0f / 110.0f;
constexpr float kTextLift = 0.04f;
}  // namespace

void NoticePill::Show(const std::string& text) {
    if (pill == nullptr || label == nullptr) return;
    label->text = text;
    label->height = FitTextHeight(text, kTextHeight, kMaxTextWidth);
    if (background != nullptr) {
        // The pill grows with the text; the estimate errs wide, which reads as padding.
        const float width =
            std::max(kMinWidth, std::min(kMaxTextWidth, EstimateTextWidth(text, label->height)) + kPadding);
        background->size = {width, width / kPillAspect};
    }
    // Left running, the earlier routine would hide the new notice when its own wait ended.
    if (routine_) StopRoutine(routine_);
    routine_ = StartRoutine(ShowRoutine());
}

bool NoticePill::IsShowing() const {
    return pill != nullptr && pill->ActiveSelf();
}

std::string NoticePill::Text() const {
    return label != nullptr ? label->text : std::string();
}

void NoticePill::Hide() {
    if (routine_) StopRoutine(routine_);
    routine_ = {};
    if (pill == nullptr) return;
    Engine::Get().tweens.KillTweensOf(*pill);
    pill->SetActive(false);
}

void NoticePill::OnDisable() {
    // The pill has its own active flag, so without this a notice could reappear when the holder is
    // enabled again.
    if (pill != nullptr) pill->SetActive(false);
}

Routine NoticePill::ShowRoutine() {
    Engine& engine = Engine::Get();
    pill->SetActive(true);
    pill->localScale = {0.85f, 0.85f, 1};
    // Unscaled like the wait below, so a stopped game clock cannot hold the notice.
    engine.tweens.Scale(*pill, {1, 1, 1}, 0.16f).SetEase(Ease::OutBack).SetUnscaled();
    co_await WaitRealSeconds(kShowSeconds);
    engine.tweens.KillTweensOf(*pill);
    pill->SetActive(false);
}

NoticePill& BuildNoticePill(Node& holder, int order) {
    auto& notice = holder.AddComponent<NoticePill>();
    Node& pill = holder.CreateChild(holder.name + "Pill");
    notice.pill = &pill;
    notice.background =
        &CreateSprite(pill, "Background", "counter_pill", {kMinWidth, kMinWidth / kPillAspect}, {}, order);
    notice.label = &CreateLabel(pill, "Text", "", kTextHeight, {0, kTextLift, 0}, order + 1);
    pill.SetActive(false);
    return notice;
}

}  // namespace tess
