#pragma once

#include "effects/quest_flight.h"

namespace tess {

// The ghost, in its two flights: the hop of a moving ghost to a neighbouring cell (the ghost
// becomes that cell's item when it lands, and may complete a line there), and the quest flight
// of a broken ghost to its icon.
class FxGhost : public QuestFlight {
public:
    FxGhost() : QuestFlight(QuestKind::Gosh, {.pop = true, .popSound = false}) {}
    // Seconds of the hop (`Speed`) and of the quest flight (`Speed2`).
    float Speed2 = 0.7f;

    using QuestFlight::Init;
    // Hops into cell [x, y]; a cell off the board only ends the hop.
    void Init(int x, int y);

protected:
    float FlightSeconds() const override { return Speed2; }

private:
    Routine Hop(int x, int y);
    RoutineHandle hop_;
};

}  // namespace tess
