#include "ui/tips_panel_builder.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "tutorial/tip_picture.h"
#include "tutorial/tips_controller.h"
#include "ui/draw_order.h"
#include "ui/popup_card.h"
#include "ui/widgets.h"

namespace tess {
namespace {

constexpr Color kGold{1.0f, 0.78f, 0.2f, 1};
constexpr Vec2 kCardSize{9.0f, 10.4f};
constexpr Vec3 kCardAt{0, 0.75f, 0};
constexpr Vec3 kPictureAt{0, 0.55f, 0};
// Two lines of the tip's text under the picture.
constexpr Vec3 kTextAt{0, -3.85f, 0};
constexpr int kTextLineCharacters = 30;
// How much of the card's bottom a tip with no sentence leaves off, and where the call to tap
// stands under the card.
constexpr float kTextBand = 1.3f;
constexpr Vec3 kTapAt{0, -4.95f, 0};

// Breaks `text` into two lines of about the same length, at the blank nearest its middle, when
// it is longer than `width` characters.
std::string Wrap(const std::string& text, size_t width) {
    if (text.size() <= width) return text;
    size_t best = std::string::npos;
    for (size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
        const auto distance = [&](size_t blank) {
            return blank > text.size() / 2 ? blank - text.size() / 2 : text.size() / 2 - blank;
        };
        if (best == std::string::npos || distance(at) < distance(best)) best = at;
    }
    if (best == std::string::npos) return text;
    return text.substr(0, best) + "\n" + text.substr(best + 1);
}

// Keeps the tips text wrapped to the card, whatever line the controller chose.
class WrappedText : public Component {
public:
    explicit WrappedText(size_t width) : width_(width) {}
    void Update() override {
        auto* label = node().GetComponent<TextLabel>();
        if (label == nullptr || label->text == last_) return;
        label->text = Wrap(label->text, width_);
        last_ = label->text;
    }

private:
    size_t width_;
    std::string last_;
};

// Many tips are told by their picture alone: their card ends under the picture instead of
// keeping an empty band for a sentence, and the call to tap follows the card's edge.
class CardFitsTipText : public Component {
public:
    TextLabel* text = nullptr;
    SpriteRenderer* panel = nullptr;
    Node* tap = nullptr;
    void Update() override {
        if (text == nullptr || panel == nullptr) return;
        const bool empty = text->text.empty();
        if (empty == wasEmpty_) return;
        wasEmpty_ = empty;
        const float cut = empty ? kTextBand : 0.0f;
        panel->size.y = kCardSize.y - cut;
        panel->node().localPosition.y = cut / 2;
        if (tap != nullptr) tap->localPosition.y = kTapAt.y + cut;
    }

private:
    bool wasEmpty_ = false;
};

// "Tap to start" breathes under the card.
void Pulse(TextLabel& label) {
    auto& pulse = label.node().AddComponent<Animator>();
    AnimatorState state;
    state.name = "Pulse";
    state.length = 1.1f;
    state.loop = true;
    state.apply = [&label](Node&, float t) { label.color.a = 0.55f + 0.45f * std::cos(t * 6.2832f); };
    pulse.AddState(std::move(state));
    pulse.Play("Pulse");
}

}  // namespace

Node& BuildPanelTips(Node& parent) {
    const PopupDepth depth = ChallengePopupDepth::Tips;
    Node& panel = parent.CreateChild("PanelTips");
    auto& tips = panel.AddComponent<TipsController>();
    SpriteRenderer& shade = BuildPopupShade(panel, depth, 0.82f);
    // A tap anywhere starts the level at once.
    shade.node().AddComponent<Button>([&tips] { tips.ButtonSkip(); });
    Node& card = BuildPopupCard(panel, depth, kCardSize, kCardAt, "Tip");
    Node& picture = card.CreateChild("Picture");
    picture.localPosition = kPictureAt;
    BuildTipPicture(picture, tips, depth.Card() + 2);
    TextLabel& line =
        CreateCardText(card, "TextTips", "", 0.5f, kCardSize.x - 0.8f, kTextAt, depth.Caption());
    // Two short lines rather than one shrunk to fit.
    line.node().GetComponent<FittedText>()->SetEnabled(false);
    line.node().AddComponent<WrappedText>(kTextLineCharacters);
    tips.TextTips = &line;
    TextLabel& tap = CreateLabel(panel, "TapToStart", "Tap to start", 0.5f, kTapAt, depth.Caption());
    tap.color = kGold;
    Pulse(tap);
    auto& fit = card.AddComponent<CardFitsTipText>();
    fit.text = &line;
    fit.panel = card.Find("Panel")->GetComponent<SpriteRenderer>();
    fit.tap = &tap.node();
    panel.SetActive(false);
    return panel;
}

}  // namespace tess
