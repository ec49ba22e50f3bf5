#pragma once

#include "cells/cell_effect.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "pieces/block_color.h"
#include "play/quest_kinds.h"

namespace tess {

class Node;
class SkeletonAnimation;

// How a member of the quest-flight family flies: whether it pops (grows to 1.3 times its size
// before it leaves) and whether the pop makes the "UiStar" sound.
struct QuestFlightStyle {
    bool pop = true;
    bool popSound = true;
};

// A destroyed obstacle on its way to its quest icon in the top bar. Started from the pool by the
// cell that broke the obstacle, it counts the obstacle for its quest the moment it starts (so a
// level can be won while the last flight is still in the air), then pops, flies to the icon with
// a pull-back ease, makes the icon react, refreshes the top bar and returns itself to the pool.
//
// Guarantees: every start restores the scale the object was made with and kills its leftover
// tweens, so a pooled flight that ended enlarged starts like a new one; a flight whose icon is
// missing still counts and still returns to the pool.
class QuestFlight : public CellEffect {
public:
    QuestFlight(QuestKind quest, QuestFlightStyle style) : quest_(quest), style_(style) {}

    // Seconds of the flight to the icon, and of the shrink back during it.
    float Speed = 0.7f;
    // The local scale the object was made with.
    Vec3 _scale{1, 1, 1};

    void Awake() override;
    void StartFromCell(const Start& start) override;

    // Counts the obstacle (the quest counter + 1 and the win test), then flies to the icon.
    void Init();
    // The tips' flight: no counting and nothing on arrival, to the dog quest's icon.
    void InitTutorial();

    QuestKind Kind() const { return quest_; }

protected:
    // The flight time: `Speed`, or a member's own field.
    virtual float FlightSeconds() const { return Speed; }
    // Restores the scale and kills the tweens that a previous use left running.
    void Restore();
    // Pops (when the style says so), flies to `target` and, for a counted flight, arrives.
    Routine Fly(Node* target, bool counted);

private:
    QuestKind quest_;
    QuestFlightStyle style_;
    RoutineHandle flight_;
};

// The bubble creature's flight carries the creature of the cell it left: one of three cats.
class FxBubble : public QuestFlight {
public:
    FxBubble() : QuestFlight(QuestKind::Dog, {}) {}
    // The animated creature the flight shows (scene).
    SkeletonAnimation* creature = nullptr;

    void StartFromCell(const Start& start) override { Init(start.skinDog); }
    // Takes the creature of `skinDog` (0, 1 or 2), counts it for the dog quest and flies.
    void Init(int skinDog);
    void InitTutorial(int skinDog);

private:
    void TakeSkin(int skinDog);
};

// The iron box and the chain are started with the broken block's colour, which they do not use.
class FxIronBox : public QuestFlight {
public:
    FxIronBox() : QuestFlight(QuestKind::IronBox, {.pop = false, .popSound = false}) {}
    void Init(BlockColor color);
};

class FxChainIron : public QuestFlight {
public:
    FxChainIron() : QuestFlight(QuestKind::ChainIron, {.pop = false, .popSound = false}) {}
    void Init(BlockColor color);
};

// The brick's flight takes its time from `Speed2`.
class FxBrick : public QuestFlight {
public:
    FxBrick() : QuestFlight(QuestKind::Brick, {.pop = true, .popSound = false}) {}
    float Speed2 = 0.7f;

protected:
    float FlightSeconds() const override { return Speed2; }
};

// The big bubble's flight, with its tips variant under the name the tips call.
class FxBubbleBig : public QuestFlight {
public:
    FxBubbleBig() : QuestFlight(QuestKind::BubbleBig, {}) {}
    void InitTips() { InitTutorial(); }
};

}  // namespace tess
