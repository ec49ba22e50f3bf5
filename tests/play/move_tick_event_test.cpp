// The move-tick event's list under change while it is raised: handlers that leave, join or
// remove others in the middle of a raise. The sanitizer pass catches a handler destroyed while
// it runs.
#include "play/move_tick_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tess {
namespace {

TEST(MoveTickEventTest, HandlerThatLeavesWhileRunningFinishesAndIsGone) {
    MoveTickEvent event;
    std::vector<std::string> ran;
    MoveTickEvent::Token self = 0;
    // Captures enough to live on the heap, so destroying it while it runs would be caught.
    auto big = std::make_shared<std::string>("self");
    self = event.Subscribe([&, big] {
        event.Unsubscribe(self);
        ran.push_back(*big);
    });
    event.Subscribe([&] { ran.push_back("other"); });
    event.Raise();
    EXPECT_EQ(ran, (std::vector<std::string>{"self", "other"}));
    EXPECT_EQ(event.Count(), 1u);
    event.Raise();
    EXPECT_EQ(ran, (std::vector<std::string>{"self", "other", "other"}));
}

TEST(MoveTickEventTest, HandlerAddedDuringARaiseWaitsForTheNext) {
    MoveTickEvent event;
    int added = 0;
    bool subscribed = false;
    event.Subscribe([&] {
        if (subscribed) return;
        subscribed = true;
        // Several, so that the list would have to grow while it is walked.
        for (int k = 0; k < 16; ++k) event.Subscribe([&] { ++added; });
    });
    event.Raise();
    EXPECT_EQ(added, 0);
    EXPECT_EQ(event.Count(), 17u);
    event.Raise();
    EXPECT_EQ(added, 16);
}

TEST(MoveTickEventTest, HandlerRemovedByAnEarlierOneDoesNotRun) {
    MoveTickEvent event;
    std::vector<int> ran;
    MoveTickEvent::Token later = 0;
    MoveTickEvent::Token joined = 0;
    event.Subscribe(
        [&] {
            ran.push_back(0);
            event.Unsubscribe(later);
            event.Unsubscribe(joined);  // added during this raise: never runs
            joined = event.Subscribe([&] { ran.push_back(9); });
            event.Unsubscribe(joined);
        },
        [] { return 0; });
    later = event.Subscribe([&] { ran.push_back(1); }, [] { return 1; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(ran, (std::vector<int>{0, 0}));
    EXPECT_EQ(event.Count(), 1u);
}

// A cell's handler says whether it would act now (it holds the item). A raise in which none
// would is over without reading a place; once one would, every handler is called in board order
// and checks for itself, so one that an earlier handler armed in the same raise still acts.
TEST(MoveTickEventTest, HandlersThatWouldNotActAreSkippedOnlyWhenNoneWould) {
    MoveTickEvent event;
    std::vector<int> acted;
    int placesRead = 0;
    bool armed[3] = {false, false, false};
    for (int i = 0; i < 3; ++i) {
        event.Subscribe(
            [&, i] {
                if (!armed[i]) return;
                acted.push_back(i);
                if (i == 0) armed[2] = true;  // acting arms the cell two places on
            },
            [&, i] {
                ++placesRead;
                return i;
            },
            [&, i] { return armed[i]; });
    }
    event.Raise();
    EXPECT_TRUE(acted.empty());
    EXPECT_EQ(placesRead, 0);
    armed[0] = true;
    event.Raise();
    EXPECT_EQ(acted, (std::vector<int>{0, 2}));
    EXPECT_EQ(placesRead, 3);
}

}  // namespace
}  // namespace tess
