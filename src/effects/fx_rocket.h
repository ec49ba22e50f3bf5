#pragma once

#include "cells/cell_effect.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "engine/scene.h"

namespace tess {

class Grid;
class Node;

// A rocket launched by a destroyed rocket item: it turns towards a target cell, flies there
// growing, and hits it. Targets come one at a time out of the controller's shared list of cells
// rockets may aim at (`LstGridTarget`), so rockets in the air together never share a target;
// with none left the rocket only returns to the pool.
class FxRocket : public CellEffect {
public:
    // Seconds of the flight to the target.
    float Speed = 0.55f;
    Vec3 _scale{1, 1, 1};
    // The puff it leaves behind in flight, one every kTrailEvery seconds; none when empty.
    NodeTemplate Trail;
    static constexpr float kTrailEvery = 0.025f;
    // How far the flight bows out to the side, as a share of its length.
    static constexpr float kCurveBow = 0.28f;

    void Awake() override;
    void StartFromCell(const Start&) override { Init(); }

    // Picks a target from LstGridTarget and flies to it; the hit is the cell's RocketRemoveGrid.
    void Init();
    // The tips' rocket: flies to `bubbleBig` and bursts it, and a bubble flies off in its place.
    void InitTipLoading(Node& bubbleBig);

    // The heading, in degrees, of a rocket at `t` drawn pointing up that points at `target`.
    static float GetAngle(Vec3 t, Vec3 target);

protected:
    // Scale, rotation and tweens back to those of a new rocket.
    void Restore();
    // Turns to `target`, then grows and flies to it on a curve that bows out to one side,
    // heading along it and leaving a trail; the caller hits on arrival.
    Routine FlyTo(Vec3 target);
    // Picks the target, flies and hits it, then returns the rocket to the pool.
    virtual Routine Launch();

private:
    Routine TipLoading(Node* bubbleBig);
    RoutineHandle flight_;
};

// The toxic rocket of a timed toxic rocket that went off: it aims at a plain placed block (no
// ice, spreading ice, chocolate or chain) chosen at random and turns it grey.
class FxRocketToxic : public FxRocket {
protected:
    Routine Launch() override;
};

}  // namespace tess
