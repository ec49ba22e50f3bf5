// The order in which a frame starts and updates components, when components are enabled,
// disabled, shown, hidden, destroyed and added by other components in the middle of a frame.
// The engine keeps its list of components to walk up to date as these changes happen; these
// cases pin what a frame then calls, so that keeping the list can never change it.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/node.h"
#include "platform/headless.h"

namespace tess {
namespace {

enum class Hook { Start, Update };
enum class Verb { Enable, Disable, Show, Hide, Destroy, Add };

// One change a component makes to another while the frame runs.
struct Action {
    uint64_t frame;
    std::string actor;  // who acts
    Hook hook;          // in which of its hooks
    Verb verb;
    std::string target;  // the component acted on (for Add: the label of the new one)
};

struct OrderCase {
    const char* name;
    std::vector<std::string> disabled;  // components disabled before the first frame
    std::vector<std::string> hidden;    // nodes hidden before the first frame
    std::vector<Action> actions;
    const char* journal;  // "frame:label.Hook" for every Start and Update, in call order
};

class FrameOrderTest : public ::testing::TestWithParam<OrderCase> {};

// Writes its Start and Update calls into the journal and carries out the actions it is given.
class Actor : public Component {
public:
    explicit Actor(std::string label) : label_(std::move(label)) {}
    void Start() override { Act(Hook::Start, "Start"); }
    void Update() override { Act(Hook::Update, "Update"); }

private:
    void Act(Hook hook, const char* name);
    std::string label_;
};

// The stage of one case: the engine, the actors by label, the actions and the journal.
struct Stage {
    HeadlessApp app;
    Node* root = nullptr;
    std::map<std::string, Actor*> actors;
    std::vector<Action> actions;
    std::ostringstream journal;

    Actor& Create(const std::string& label) {
        Node& node = root->CreateChild(label);
        Actor& actor = node.AddComponent<Actor>(label);
        actors[label] = &actor;
        return actor;
    }
};

// The case being run; the actors reach their stage through it.
Stage* stage = nullptr;

void Actor::Act(Hook hook, const char* name) {
    const uint64_t frame = stage->app.engine().time.frameCount;
    stage->journal << (stage->journal.tellp() > 0 ? " " : "") << frame << ':' << label_ << '.' << name;
    for (const Action& action : stage->actions) {
        if (action.frame != frame || action.actor != label_ || action.hook != hook) continue;
        if (action.verb == Verb::Add) {
            stage->Create(action.target);
            continue;
        }
        Actor& target = *stage->actors.at(action.target);
        switch (action.verb) {
            case Verb::Enable:
                target.SetEnabled(true);
                break;
            case Verb::Disable:
                target.SetEnabled(false);
                break;
            case Verb::Show:
                target.node().SetActive(true);
                break;
            case Verb::Hide:
                target.node().SetActive(false);
                break;
            case Verb::Destroy:
                target.node().Destroy();
                break;
            case Verb::Add:
                break;
        }
    }
}

TEST_P(FrameOrderTest, StartAndUpdateRunInCreationOrderOverWhatWasLiveWhenThePassBegan) {
    const OrderCase& order = GetParam();
    Stage fresh;
    stage = &fresh;
    fresh.root = &fresh.app.engine().ActiveScene().CreateRoot("root");
    fresh.actions = order.actions;
    for (const char* label : {"A", "B", "C", "D"}) fresh.Create(label);
    for (const std::string& label : order.disabled) fresh.actors.at(label)->SetEnabled(false);
    for (const std::string& label : order.hidden) fresh.actors.at(label)->node().SetActive(false);
    fresh.app.Frames(3);
    EXPECT_EQ(fresh.journal.str(), order.journal);
    stage = nullptr;
}

constexpr Hook S = Hook::Start;
constexpr Hook U = Hook::Update;

// Frame 1 starts A to D and updates them; the actions change frame 2, frame 3 shows the result.
const OrderCase kCases[] = {
    {"Undisturbed",
     {},
     {},
     {},
     "1:A.Start 1:B.Start 1:C.Start 1:D.Start 1:A.Update 1:B.Update 1:C.Update 1:D.Update "
     "2:A.Update 2:B.Update 2:C.Update 2:D.Update 3:A.Update 3:B.Update 3:C.Update 3:D.Update"},
    {"ALaterComponentDisabledIsSkippedAtOnce",
     {},
     {},
     {{2, "A", U, Verb::Disable, "C"}},
     "1:A.Start 1:B.Start 1:C.Start 1:D.Start 1:A.Update 1:B.Update 1:C.Update 1:D.Update "
     "2:A.Update 2:B.Update 2:D.Update 3:A.Update 3:B.Update 3:D.Update"},
    {"AnEarlierComponentDisabledHasAlreadyRun",
     {},
     {},
     {{2, "C", U, Verb::Disable, "A"}},
     "1:A.Start 1:B.Start 1:C.Start 1:D.Start 1:A.Update 1:B.Update 1:C.Update 1:D.Update "
     "2:A.Update 2:B.Update 2:C.Update 2:D.Update 3:B.Update 3:C.Update 3:D.Update"},
    {"ALaterNodeHiddenIsSkippedAtOnce",
     {},
     {},
     {{2, "B", U, Verb::Hide, "D"}},
     "1:A.Start 1:B.Start 1:C.Start 1:D.Start 1:A.Update 1:B.Update 1:C.Update 1:D.Update "
     "2:A.Update 2:B.Update 2:C.Update 3:A.Update 3:B.Update 3:C.Update"},
    {"ALaterNodeDestroyedIsSkippedAtOnce",
     {},
     {},
     {{2, "A", U, Verb::Destroy, "B"}},
     "1:A.Start 1:B.Start 1:C.Start 1:D.Start 1:A.Update 1:B.Update 1:C.Update 1:D.Update "
     "2:A.Update 2:C.Update 2:D.Update 3:A.Update 3:C.Update 3:D.Update"},
    {"AComponentDestroyingItsOwnNodeFinishesItsUpdate",
     {},
     {},
     {{2, "B", U, Verb::Destroy, "B"}},
     "1:A.Start 1:B.Start 1:C.Start 1:D.Start 1:A.Update 1:B.Update 1:C.Update 1:D.Update "
     "2:A.Update 2:B.Update 2:C.Update 2:D.Update 3:A.Update 3:C.Update 3:D.Update"},
    {"AStartedComponentEnabledAgainInTheUpdatePassWaitsAFrame",
     {},
     {},
     {{1, "A", U, Verb::Disable, "B"}, {2, "C", U, Verb::Enable, "B"}},
     "1:A.Start 1:B.Start 1:C.Start 1:D.Start 1:A.Update 1:C.Update 1:D.Update "
     "2:A.Update 2:C.Update 2:D.Update 3:A.Update 3:B.Update 3:C.Update 3:D.Update"},
    {"ALaterStartedComponentEnabledInTheUpdatePassAlsoWaitsAFrame",
     {},
     {},
     {{1, "A", U, Verb::Disable, "C"}, {2, "B", U, Verb::Enable, "C"}},
     "1:A.Start 1:B.Start 1:C.Start 1:D.Start 1:A.Update 1:B.Update 1:D.Update "
     "2:A.Update 2:B.Update 2:D.Update 3:A.Update 3:B.Update 3:C.Update 3:D.Update"},
    {"AHiddenNodeShownInTheUpdatePassStartsNextFrame",
     {},
     {"C"},
     {{2, "D", U, Verb::Show, "C"}},
     "1:A.Start 1:B.Start 1:D.Start 1:A.Update 1:B.Update 1:D.Update "
     "2:A.Update 2:B.Update 2:D.Update 3:C.Start 3:A.Update 3:B.Update 3:C.Update 3:D.Update"},
    {"DisabledAndEnabledAgainBeforeItsTurnStillRuns",
     {},
     {},
     {{2, "A", U, Verb::Disable, "C"}, {2, "B", U, Verb::Enable, "C"}},
     "1:A.Start 1:B.Start 1:C.Start 1:D.Start 1:A.Update 1:B.Update 1:C.Update 1:D.Update "
     "2:A.Update 2:B.Update 2:C.Update 2:D.Update 3:A.Update 3:B.Update 3:C.Update 3:D.Update"},
    {"HiddenAndShownAgainBeforeItsTurnStillRuns",
     {},
     {},
     {{2, "A", U, Verb::Hide, "D"}, {2, "B", U, Verb::Show, "D"}},
     "1:A.Start 1:B.Start 1:C.Start 1:D.Start 1:A.Update 1:B.Update 1:C.Update 1:D.Update "
     "2:A.Update 2:B.Update 2:C.Update 2:D.Update 3:A.Update 3:B.Update 3:C.Update 3:D.Update"},
    {"ComponentsThatBecomeLiveInAnotherOrderStartInCreationOrder",
     {"B", "D"},
     {},
     {{1, "C", U, Verb::Enable, "D"}, {1, "C", U, Verb::Enable, "B"}},
     "1:A.Start 1:C.Start 1:A.Update 1:C.Update "
     "2:B.Start 2:D.Start 2:A.Update 2:B.Update 2:C.Update 2:D.Update "
     "3:A.Update 3:B.Update 3:C.Update 3:D.Update"},
    {"AComponentAddedInTheUpdatePassStartsNextFrameAfterTheOthers",
     {},
     {},
     {{1, "B", U, Verb::Add, "N"}},
     "1:A.Start 1:B.Start 1:C.Start 1:D.Start 1:A.Update 1:B.Update 1:C.Update 1:D.Update "
     "2:N.Start 2:A.Update 2:B.Update 2:C.Update 2:D.Update 2:N.Update "
     "3:A.Update 3:B.Update 3:C.Update 3:D.Update 3:N.Update"},
    {"AComponentAddedInTheStartPassStartsNextFrame",
     {},
     {},
     {{1, "A", S, Verb::Add, "N"}},
     "1:A.Start 1:B.Start 1:C.Start 1:D.Start 1:A.Update 1:B.Update 1:C.Update 1:D.Update "
     "2:N.Start 2:A.Update 2:B.Update 2:C.Update 2:D.Update 2:N.Update "
     "3:A.Update 3:B.Update 3:C.Update 3:D.Update 3:N.Update"},
    {"AComponentDisabledBeforeItsStartStartsWhenEnabled",
     {},
     {},
     {{1, "A", S, Verb::Disable, "C"}, {2, "D", U, Verb::Enable, "C"}},
     "1:A.Start 1:B.Start 1:D.Start 1:A.Update 1:B.Update 1:D.Update "
     "2:A.Update 2:B.Update 2:D.Update 3:C.Start 3:A.Update 3:B.Update 3:C.Update 3:D.Update"},
    {"AStartedComponentEnabledInTheStartPassUpdatesThatFrame",
     {},
     {},
     {{1, "A", U, Verb::Disable, "B"}, {1, "A", U, Verb::Add, "N"}, {2, "N", S, Verb::Enable, "B"}},
     "1:A.Start 1:B.Start 1:C.Start 1:D.Start 1:A.Update 1:C.Update 1:D.Update "
     "2:N.Start 2:A.Update 2:B.Update 2:C.Update 2:D.Update 2:N.Update "
     "3:A.Update 3:B.Update 3:C.Update 3:D.Update 3:N.Update"},
    {"ANewComponentEnabledInTheStartPassStartsNextFrame",
     {"B"},
     {},
     {{1, "A", U, Verb::Add, "N"}, {2, "N", S, Verb::Enable, "B"}},
     "1:A.Start 1:C.Start 1:D.Start 1:A.Update 1:C.Update 1:D.Update "
     "2:N.Start 2:A.Update 2:C.Update 2:D.Update 2:N.Update "
     "3:B.Start 3:A.Update 3:B.Update 3:C.Update 3:D.Update 3:N.Update"},
    {"ALaterComponentHiddenInTheStartPassIsNotStarted",
     {},
     {},
     {{1, "A", U, Verb::Add, "N"},
      {1, "A", U, Verb::Add, "M"},
      {2, "N", S, Verb::Hide, "M"},
      {2, "B", U, Verb::Show, "M"}},
     "1:A.Start 1:B.Start 1:C.Start 1:D.Start 1:A.Update 1:B.Update 1:C.Update 1:D.Update "
     "2:N.Start 2:A.Update 2:B.Update 2:C.Update 2:D.Update 2:N.Update "
     "3:M.Start 3:A.Update 3:B.Update 3:C.Update 3:D.Update 3:N.Update 3:M.Update"},
    {"ADestroyedComponentIsReplacedByANewOneAtTheEnd",
     {},
     {},
     {{2, "B", U, Verb::Destroy, "A"}, {2, "B", U, Verb::Add, "N"}},
     "1:A.Start 1:B.Start 1:C.Start 1:D.Start 1:A.Update 1:B.Update 1:C.Update 1:D.Update "
     "2:A.Update 2:B.Update 2:C.Update 2:D.Update 3:N.Start 3:B.Update 3:C.Update 3:D.Update 3:N.Update"},
};

INSTANTIATE_TEST_SUITE_P(MidFrameChanges, FrameOrderTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

// A component that rests until a node is shown, counting its updates.
class Sleeper : public Component {
public:
    Node* wakeOn = nullptr;
    int updates = 0;
    void Update() override {
        ++updates;
        SleepUntilShown({wakeOn});
    }
};

// Shows a node from its Update, in the frame it is told to.
class Shower : public Component {
public:
    Node* target = nullptr;
    uint64_t showAt = 0;
    void Update() override {
        if (Engine::Get().time.frameCount == showAt) target->SetActive(true);
    }
};

TEST(SleepTest, ARestingComponentIsWokenByTheNodeItWaitsForWithoutLosingAFrame) {
    for (const bool showerFirst : {true, false}) {
        HeadlessApp app;
        Node& root = app.engine().ActiveScene().CreateRoot("root");
        Node& flag = root.CreateChild("flag");
        flag.SetActive(false);
        Node& holder = root.CreateChild("holder");
        // Update runs in creation order.
        Shower* shower = showerFirst ? &holder.AddComponent<Shower>() : nullptr;
        auto& sleeper = holder.AddComponent<Sleeper>();
        if (!showerFirst) shower = &holder.AddComponent<Shower>();
        sleeper.wakeOn = &flag;
        shower->target = &flag;
        shower->showAt = 5;
        app.Frames(4);
        EXPECT_EQ(sleeper.updates, 1) << "asleep after its first frame";
        EXPECT_TRUE(sleeper.IsSleeping());
        app.Frames(1);
        // Shown before its turn in frame 5 it runs in frame 5; shown after its turn, in frame 6.
        EXPECT_EQ(sleeper.updates, showerFirst ? 2 : 1) << showerFirst;
        app.Frames(1);
        EXPECT_EQ(sleeper.updates, showerFirst ? 3 : 2) << "awake while the node stays shown";
        flag.SetActive(false);
        app.Frames(3);
        EXPECT_EQ(sleeper.updates, showerFirst ? 4 : 3) << "asleep again once it is hidden";
        sleeper.WakeUp();
        app.Frames(1);
        EXPECT_EQ(sleeper.updates, showerFirst ? 5 : 4);
    }
}

TEST(SleepTest, TheNodeOrTheSleeperMayGoFirst) {
    HeadlessApp app;
    Node& root = app.engine().ActiveScene().CreateRoot("root");
    Node& flag = root.CreateChild("flag");
    flag.SetActive(false);
    Node& holder = root.CreateChild("holder");
    auto& sleeper = holder.AddComponent<Sleeper>();
    sleeper.wakeOn = &flag;
    app.Frames(2);
    flag.Destroy();
    app.Frames(2);
    EXPECT_EQ(sleeper.updates, 1) << "nothing wakes it now";
    sleeper.wakeOn = nullptr;
    sleeper.WakeUp();
    app.Frames(1);
    EXPECT_EQ(sleeper.updates, 2);

    Node& other = root.CreateChild("other");
    other.SetActive(false);
    sleeper.wakeOn = &other;
    app.Frames(1);
    holder.Destroy();
    app.Frames(1);
    other.SetActive(true);  // its sleeper is gone
    app.Frames(1);
}

// Counts its BeforeDraw calls; asks for one in every Update, as an effect that moves does.
class DrawnLate : public Component {
public:
    int draws = 0;
    bool askAgainWhileDrawn = false;
    void Update() override { RequestBeforeDraw(); }
    void BeforeDraw() override {
        ++draws;
        if (askAgainWhileDrawn) RequestBeforeDraw();
    }
};

// Work put off until the scene is drawn runs once per draw, however many frames asked for it,
// and never for a component that is hidden or gone by then; a run that never draws never runs it.
TEST(BeforeDrawTest, RunsOncePerDrawForWhatIsStillLive) {
    HeadlessApp app;
    Engine& engine = app.engine();
    Node& root = engine.ActiveScene().CreateRoot("root");
    auto& shown = root.CreateChild("shown").AddComponent<DrawnLate>();
    Node& hiddenNode = root.CreateChild("hidden");
    auto& hidden = hiddenNode.AddComponent<DrawnLate>();
    Node& goneNode = root.CreateChild("gone");
    goneNode.AddComponent<DrawnLate>();
    app.Frames(5);
    EXPECT_EQ(shown.draws, 0) << "nothing drawn yet";
    hiddenNode.SetActive(false);
    goneNode.Destroy();
    app.Frames(1);
    engine.PrepareDraw();
    EXPECT_EQ(shown.draws, 1) << "five frames asked, one draw runs it once";
    EXPECT_EQ(hidden.draws, 0);
    engine.PrepareDraw();
    EXPECT_EQ(shown.draws, 1) << "nothing asked since the last draw";

    shown.askAgainWhileDrawn = true;
    app.Frames(1);
    engine.PrepareDraw();
    EXPECT_EQ(shown.draws, 2);
    engine.PrepareDraw();
    EXPECT_EQ(shown.draws, 3) << "asked again while drawn: runs at the next draw, not in a loop";
}

}  // namespace
}  // namespace tess
