/*
 * Runs a scene frame by frame on a clock the test moves by hand, and compares what the scene does
 * with exact expected sequences. Components write their hook names to one shared journal, so the
 * order across objects can be checked as well as the calls themselves. Tests build objects, load
 * the scene and step it, clearing the journal between phases so that a comparison covers only what
 * came after. Routines are coroutines started on a component; they report through references to
 * the test's locals and are checked the same way, by counting frames.
 */
#include "platform/scene/Scene.h"
#include "platform/base/Log.h"
#include "platform/scene/Wait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform;

namespace {

std::vector<std::string> journal;

class Recorder : public Component {
public:
    explicit Recorder(std::string name) : _name(std::move(name)) {}

    // Runs inside Update, after the journal entry is written, so an Update that throws or destroys
    // objects is still recorded. An empty function is skipped, as calling one would throw
    // std::bad_function_call.
    std::function<void()> onUpdate;

protected:
    void Awake() override { journal.push_back(_name + ".Awake"); }
    void OnEnable() override { journal.push_back(_name + ".OnEnable"); }
    void Start() override { journal.push_back(_name + ".Start"); }
    void Update() override {
        journal.push_back(_name + ".Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { journal.push_back(_name + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(_name + ".OnDestroy"); }

private:
    std::string _name;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    // The clock moves before the tick, so the frame already sees the new time: after n steps, n/60
    // of a second have passed.
    void Step() {
        clock.Advance(1.0 / 60);
        scene.Tick();
    }
    // Must stay declared above the scene, which is constructed from it: members are built in the
    // order of their declaration.
    ManualClock clock;
    Scene scene{clock};
};

TEST_F(SceneTest, InitialObjectsAllWakeBeforeAnyStartsAndStartBeforeTheFirstFrame) {
    scene.CreateObject("a")->AddComponent<Recorder>("a");
    auto inactive = scene.CreateObject("b");
    inactive->AddComponent<Recorder>("b");
    inactive->SetActive(false);
    scene.CreateObject("c")->AddComponent<Recorder>("c");
    EXPECT_TRUE(journal.empty()) << "no hook runs before the scene loads";

    scene.Load();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable", "a.Start", "c.Start",
                                                 "a.Update", "c.Update"}));

    journal.clear();
    inactive->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Awake", "b.OnEnable"})) << "activation wakes at once";
    journal.clear();
    Step();
    // b woke last but updates between a and c: updates follow the order of creation, not of
    // waking. Its Start still comes ahead of every Update in the frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Start", "a.Update", "b.Update", "c.Update"}));
}

TEST_F(SceneTest, DestroyingSelfOrSiblingDuringAHookTakesEffectAtTheEndOfTheFrame) {
    auto a = scene.CreateObject("a");
    auto recorderA = a->AddComponent<Recorder>("a");
    auto b = scene.CreateObject("b");
    b->AddComponent<Recorder>("b");
    Ref<GameObject> refB = b;
    // Both objects are destroyed from a's Update, before b has had its turn. b.Update is still
    // expected, and the closing hooks then run object by object, OnDisable before OnDestroy.
    recorderA->onUpdate = [&] {
        a->Destroy();
        b->Destroy();
    };
    scene.Load();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                                                 "a.Update", "b.Update", "a.OnDisable", "a.OnDestroy", "b.OnDisable",
                                                 "b.OnDestroy"}));
    // The test's own handles would keep the objects alive, so they are let go before the weak one
    // is read.
    b.reset();
    a.reset();
    EXPECT_FALSE(refB) << "a weak handle reads empty once its object is destroyed";
    EXPECT_TRUE(scene.Roots().empty());
    journal.clear();
    Step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(SceneTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    auto thrower = scene.CreateObject("t")->AddComponent<Recorder>("t");
    thrower->onUpdate = [] { throw std::runtime_error("boom"); };
    // Created after the thrower, so its Update comes later in the same frame and would be lost if
    // the exception ended the frame. Two steps give two errors and two n.Update entries, so the
    // thrower is also called again in the second frame.
    scene.CreateObject("n")->AddComponent<Recorder>("n");
    std::vector<std::string> errors;
    Log::ListenerScope capture([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    scene.Load();
    Step();
    Step();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("[Recorder] Update"), std::string::npos);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "n.Update"), 2);
}

// The loop has no exit of its own: it ends only because the routine is not resumed after Stop.
// Both references must outlive the routine, as they are used again on each resumption.
Task<> CountFrames(int& frames, Routine& self, int stopAt) {
    for (;;) {
        co_await NextFrame();
        if (++frames == stopAt) self.Stop();
    }
}

TEST_F(SceneTest, ARoutineThatStopsItselfIsNeverResumedAgain) {
    auto component = scene.CreateObject("r")->AddComponent<Recorder>("r");
    scene.Load();
    int frames = 0;
    Routine routine;
    // The body runs up to its first wait inside StartRoutine, before the returned handle is
    // assigned. That is harmless here because CountFrames touches the handle only after a wait,
    // when the assignment is done.
    routine = component->StartRoutine(CountFrames(frames, routine, 3));
    for (int i = 0; i < 6; ++i) Step();
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(routine.Running());
    EXPECT_EQ(scene.Scheduler().RoutineCount(), 0u);
    EXPECT_EQ(scene.Scheduler().WaiterCount(), 0u);
}

// Leaves a mark on each side of its waits, so the log shows how far it got, and ends by throwing
// to show where a routine's exception goes.
Task<> WaitSeconds(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await Seconds(0.1);
    log.push_back("scaled");
    co_await EndOfFrame();
    log.push_back("end of frame");
    throw std::runtime_error("routine failed");
}

TEST_F(SceneTest, RoutinesWaitForTimeAndStopWithTheirObject) {
    auto object = scene.CreateObject("r");
    auto component = object->AddComponent<Recorder>("r");
    scene.Load();
    std::vector<std::string> log;
    component->StartRoutine(WaitSeconds(log));
    EXPECT_EQ(log, std::vector<std::string>{"begin"}) << "a routine runs at once up to its first wait";
    // Five steps make 5/60 = 0.083 seconds, still short of the 0.1 awaited.
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(log.size(), 1u);
    std::vector<std::string> errors;
    Log::ListenerScope capture([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    // Eight steps in all make 8/60 = 0.133 seconds, past the wait, with room for rounding in the
    // summed time. The listener is in place by now to catch the error the routine ends with.
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "scaled", "end of frame"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("routine failed"), std::string::npos);

    int frames = 0;
    Routine self;
    // A stop count of 1000 is far out of reach, so only the deactivation can end this routine. It
    // is resumed once, in the step before that.
    self = component->StartRoutine(CountFrames(frames, self, 1000));
    Step();
    object->SetActive(false);
    Step();
    Step();
    EXPECT_EQ(frames, 1) << "deactivation stops the routine";
    EXPECT_FALSE(self.Running());
}

TEST_F(SceneTest, ComponentsAddedAfterLoadWakeAtOnceAndStartBeforeTheirFirstFrame) {
    scene.Load();
    auto component = scene.CreateObject("late")->AddComponent<Recorder>("late");
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), component.get());
}

TEST_F(SceneTest, InstantiatedTemplatesWakeOnceWhole) {
    scene.Load();
    struct Peer : Component {
        bool sawSibling = false;
        // Peer is added before Recorder. Were it woken as soon as it was added, as happens to
        // components added singly after load, it would find no sibling; it sees one only if waking
        // waits until the setup function has returned.
        void Awake() override { sawSibling = Object().GetComponent<Recorder>() != nullptr; }
    };
    auto root = scene.Instantiate(
        [](GameObject& object) {
            object.AddComponent<Peer>();
            object.AddComponent<Recorder>("copy");
        },
        "copy");
    EXPECT_TRUE(root->GetComponent<Peer>()->sawSibling);
}

// Lookups are answered from lists kept per object and type; each must follow the components that come and go,
// and give an interface at its own address (a second base lies elsewhere in the object).
TEST_F(SceneTest, ComponentLookupsFollowComponentsThatComeAndGo) {
    struct Tagged {
        virtual ~Tagged() = default;
        int tag = 7;
    };
    struct Plain : Component {};
    // Tagged is the second base, so a Tagged pointer differs from the component's own address and
    // has to be adjusted. Reading 7 through it shows that it points at the right part.
    struct Marked : Component, Tagged {};
    scene.Load();
    auto object = scene.CreateObject("object");
    // Asking first makes sure that an empty answer is not kept once a Marked is added.
    EXPECT_EQ(object->GetComponent<Marked>(), nullptr) << "asked before any exists";
    object->AddComponent<Plain>();
    auto first = object->AddComponent<Marked>();
    ASSERT_NE(object->GetComponent<Tagged>(), nullptr);
    EXPECT_EQ(object->GetComponent<Tagged>(), static_cast<Tagged*>(first.get()));
    EXPECT_EQ(object->GetComponent<Tagged>()->tag, 7);

    // A visit sees the components there when it began, even when it adds one meanwhile.
    int visited = 0;
    // Each visit adds another Tagged, so a loop over the live list would go on without end. One
    // visit and two components afterwards show that the newcomer was stored but not visited.
    object->ForEachComponent<Tagged>([&](Tagged&) {
        ++visited;
        object->AddComponent<Marked>();
    });
    EXPECT_EQ(visited, 1);
    EXPECT_EQ(object->GetComponents<Tagged>().size(), 2u);
    EXPECT_EQ(object->GetComponentShared<Marked>(), first);

    first->Destroy();
    EXPECT_EQ(object->GetComponents<Marked>().size(), 2u) << "destruction waits for the end of the frame";
    Step();
    EXPECT_EQ(object->GetComponents<Marked>().size(), 1u);
    // The survivor is the component added during the visit, so the lookup has let go of the
    // destroyed one.
    EXPECT_NE(object->GetComponent<Marked>(), first.get());

    object->GetComponent<Marked>()->SetEnabled(false);
    int enabled = 0;
    object->ForEachEnabledComponent<Tagged>([&](Tagged&) { ++enabled; });
    EXPECT_EQ(enabled, 0);
    EXPECT_NE(object->GetComponent<Marked>(), nullptr) << "a disabled component is still found";
}

// The scene runs each per-frame hook only for the components that override it; which ones do must not change
// what runs, or in what order, as components come and go.
TEST_F(SceneTest, PerFrameHooksRunForTheComponentsThatHaveThemInCreationOrder) {
    struct Still : Component {
        int starts = 0;
        void Start() override { ++starts; }
    };
    struct Late : Component {
        void LateUpdate() override { journal.push_back("late.LateUpdate"); }
    };
    auto a = scene.CreateObject("a");
    auto& still = *a->AddComponent<Still>();
    a->AddComponent<Recorder>("a");
    scene.CreateObject("b")->AddComponent<Late>();
    scene.Load();
    Step();
    Step();
    EXPECT_EQ(still.starts, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "late.LateUpdate",
                                                 "a.Update", "late.LateUpdate"}));

    // One added during a hook, and one that destroys itself, while a component without hooks comes and goes.
    journal.clear();
    auto& first = *a->GetComponent<Recorder>();
    bool added = false;
    first.onUpdate = [&] {
        // std::exchange returns the old value: false in the first frame, so the body goes on, and
        // true from then on. Without this a new object would be added in every frame.
        if (std::exchange(added, true)) return;
        a->AddComponent<Still>()->Destroy();
        scene.CreateObject("c")->AddComponent<Recorder>("c");
    };
    Step();
    Step();
    // c wakes inside a's Update but gets no Update in that frame. In the next one it starts before
    // any Update runs, then updates after a. The short-lived Still leaves no trace.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "c.Awake", "c.OnEnable", "late.LateUpdate", "c.Start",
                                                 "a.Update", "c.Update", "late.LateUpdate"}));
    journal.clear();
    a->SetActive(false);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "c.Update", "late.LateUpdate"}));
}

} // namespace
