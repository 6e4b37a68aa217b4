/*
 * Runs components in a scene against the process-wide root context and checks when they are
 * injected, called and let go. A test creates objects and adds components, calls scene.Load() to
 * have them injected, then emits signals through the root context. Handlers write into the shared
 * journal, whose order shows the order of the calls. EndFrame makes a requested destruction take
 * effect. Registrations on the root context outlast a test, so a test cannot count on finding it
 * empty.
 */
#include "framework/context/ComponentConfigurator.h"
#include "framework/context/ControlBehaviour.h"
#include "framework/context/ModelBase.h"
#include "framework/context/ModelConfigurator.h"
#include "framework/context/RootContext.h"
#include "framework/context/ScriptableModel.h"
#include "framework/context/ServiceBehaviour.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Wendle;
using Integration::ControlBehaviour;
using Integration::ServiceBehaviour;
using Signals::EventBus;

// The scene bases use the one root context, shared by every test here, so each test uses types of its own.
namespace SceneBases {

std::vector<std::string> journal;

struct Tick {};
struct Changed {};

// Never calls Off, so the tests can see what happens to a subscription whose owner is destroyed.
// Poked takes no argument and adds "()" to the name, which tells the two handler forms apart in
// the journal.
class Listener : public ControlBehaviour {
public:
    explicit Listener(std::string name) : _name(std::move(name)) {}
    const std::shared_ptr<EventBus>& Bus() const { return _bus; }

protected:
    void OnCreated() override {
        ControlBehaviour::OnCreated();
        On<Tick>(&Listener::Heard);
        On<Changed>(&Listener::Poked);
    }
    void Heard(const Tick&) { journal.push_back(_name); }
    void Poked() { journal.push_back(_name + "()"); }

private:
    std::string _name;
};

// Subscribes when enabled and unsubscribes when disabled.
class Toggler : public ControlBehaviour {
protected:
    void OnEnable() override { On<Tick>(&Toggler::Heard); }
    void OnDisable() override { Off<Tick>(&Toggler::Heard); }
    void Heard(const Tick&) { journal.push_back("toggler"); }
};

struct Ring {};

// On each Ring it destroys its own object and, when told to, a sibling's, then keeps ticking frames.
class Destroyer : public ControlBehaviour {
public:
    explicit Destroyer(std::string name) : _name(std::move(name)) {}
    // Not owned. It is valid only while the sibling exists, so the test sets it back to null
    // before dropping its own pointers.
    Platform::GameObject* sibling = nullptr;

protected:
    void OnCreated() override {
        ControlBehaviour::OnCreated();
        On<Ring>(&Destroyer::Rang);
    }
    // Destroy takes effect only at the end of the frame, so sibling can still be read after the
    // own object was told to go. An object may be told twice: first destroys third, and third then
    // destroys itself.
    void Rang() {
        journal.push_back(_name);
        Object().Destroy();
        if (sibling) sibling->Destroy();
    }

private:
    std::string _name;
};

class Volume : public Platform::Component {};
class VolumeMediator : public ControlBehaviour {
public:
    std::shared_ptr<Volume> _volume;
    // The string is the name that error messages print. Naming ControlBehaviour as the base brings
    // in the members it declares too.
    static void Injections(DI::Members<VolumeMediator, ControlBehaviour>& m) {
        m.Field("_volume", &VolumeMediator::_volume);
    }
};

class MediaService : public ServiceBehaviour {
public:
    const std::shared_ptr<EventBus>& Bus() const { return _bus; }
};

class PlayerModel : public Model::ModelBase {
public:
    int position = 0;
    // The position is stored before the signal goes out, so a handler that reads the model sees
    // the new value.
    void Seek(int to) {
        position = to;
        Emit<Changed>();
    }
};

class ThemesModel : public Integration::ScriptableModel {
public:
    explicit ThemesModel(std::string name) : name(std::move(name)) {}
    std::string name;
};

class BehaviourTest : public ::testing::Test {
protected:
    // Runs once before the suite's first test, so the bus is there before any scene injects its
    // components.
    static void SetUpTestSuite() { GetRootContext().WithEventBus(); }
    void SetUp() override { journal.clear(); }
    static std::shared_ptr<EventBus> RootBus() { return GetRootContext().GetInjector()->Get<EventBus>(); }
    void EndFrame() {
        clock.Advance(1.0 / 60);
        scene.Tick();
    }

    // Declared before the scene, which is built with it and is destroyed first.
    Platform::ManualClock clock;
    Platform::Scene scene{clock};
};

} // namespace SceneBases

using namespace SceneBases;

TEST_F(BehaviourTest, ControlBehaviourIsInjectedWhenCreatedAndNeverCalledOnceDestroyed) {
    const auto first = scene.CreateObject("first")->AddComponent<Listener>("first");
    const auto second = scene.CreateObject("second")->AddComponent<Listener>("second");
    const auto third = scene.CreateObject("third")->AddComponent<Listener>("third");
    scene.Load();
    EXPECT_EQ(first->Bus(), RootBus());

    second->Object().Destroy();
    EndFrame();
    // The local pointer still keeps the component itself alive, so its emptied bus can be read.
    EXPECT_EQ(second->Bus(), nullptr) << "released";
    journal.clear();
    GetRootContext().Emit(Tick{}).Emit(Changed{});
    // The first Emit finishes its dispatch before the second starts, so both Tick entries come
    // before the Changed ones.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "third", "first()", "third()"}))
        << "a receiver destroyed without Off is skipped, and the others keep their places";
}

TEST_F(BehaviourTest, ObjectsDestroyedDuringADispatchFinishItAndAreNeverCalledAgain) {
    auto first = scene.CreateObject("first")->AddComponent<Destroyer>("first");
    auto second = scene.CreateObject("second")->AddComponent<Destroyer>("second");
    auto third = scene.CreateObject("third")->AddComponent<Destroyer>("third");
    first->sibling = &third->Object();
    const std::weak_ptr<Destroyer> gone = third;
    scene.Load();

    GetRootContext().Emit(Ring{});
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "third"}))
        << "destruction waits for the end of the frame, so the dispatch reaches everyone";
    EndFrame();
    EXPECT_TRUE(scene.Roots().empty());
    first->sibling = nullptr;
    // With the test's own pointers gone, the weak pointer expires only if neither the scene nor
    // the bus holds the object.
    for (auto* held : {&first, &second, &third}) held->reset();
    EXPECT_TRUE(gone.expired()) << "nothing keeps a destroyed receiver alive";
    journal.clear();
    GetRootContext().Emit(Ring{});
    EndFrame();
    EXPECT_TRUE(journal.empty()) << "destroyed receivers are skipped, not called on freed objects";
}

TEST_F(BehaviourTest, EnableAndDisableMoveASubscriberByTheVacatedSlot) {
    const auto early = scene.CreateObject("early")->AddComponent<Listener>("early");
    const auto toggler = scene.CreateObject("toggler")->AddComponent<Toggler>();
    scene.Load();
    toggler->SetEnabled(false);
    // Subscribes while the toggler is off, so the toggler's new subscription lands behind it: the
    // order goes from early, toggler to early, late, toggler.
    const auto late = scene.CreateObject("late")->AddComponent<Listener>("late");
    toggler->SetEnabled(true);
    journal.clear();
    GetRootContext().Emit(Tick{});
    EXPECT_EQ(journal, (std::vector<std::string>{"early", "late", "toggler"}));
}

TEST_F(BehaviourTest, ViewLookupFindsTheComponentOnTheSameObjectOnly) {
    GetRootContext().ConfigureView([](Integration::ComponentConfigurator& views) { views.AddView<Volume>(); });
    EXPECT_EQ(GetRootContext().GetInjector()->Get<Volume>(), nullptr);

    const auto withVolume = scene.CreateObject("with volume");
    const auto volume = withVolume->AddComponent<Volume>();
    const auto mediator = withVolume->AddComponent<VolumeMediator>();
    const auto alone = scene.CreateObject("alone")->AddComponent<VolumeMediator>();
    std::vector<std::string> errors;
    // Loading reports the missing view as an error in the log and does not throw, so the listener
    // must be in place before Load.
    Platform::Log::ListenerScope listener([&](Platform::LogLevel level, std::string_view message) {
        if (level == Platform::LogLevel::Error) errors.emplace_back(message);
    });
    scene.Load();
    EXPECT_EQ(mediator->_volume, volume);
    EXPECT_EQ(alone->_volume, nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(">> \t_volume = [missing required reference](Volume) in VolumeMediator"),
              std::string::npos)
        << errors[0];
}

TEST_F(BehaviourTest, FirstServiceOfATypeStaysRegistered) {
    // The root context lasts for the process: when this test runs again there, the earliest service still wins.
    const auto earlier = GetRootContext().GetInjector()->Get<MediaService>();
    const auto first = scene.CreateObject("first")->AddComponent<MediaService>();
    const auto second = scene.CreateObject("second")->AddComponent<MediaService>();
    scene.Load();
    const auto injector = GetRootContext().GetInjector();
    // On a first run earlier is null and first wins; on a repeat in the same process the object of
    // the earlier run does.
    const auto expected = earlier ? earlier : first;
    EXPECT_EQ(injector->Get<MediaService>(), expected);
    EXPECT_EQ(second->Bus(), RootBus()) << "the second is injected all the same";
    first->Object().Destroy();
    EndFrame();
    EXPECT_EQ(injector->Get<MediaService>(), expected);
    EXPECT_EQ(first->Bus(), nullptr);
}

TEST_F(BehaviourTest, ModelsAreRegisteredByTheConfiguratorAndAnnounceChanges) {
    const std::vector<std::shared_ptr<Integration::ScriptableModel>> assets = {
        std::make_shared<ThemesModel>("from assets"), std::make_shared<ThemesModel>("second asset")};
    GetRootContext().ConfigureModel([&](Model::ModelConfigurator& models) {
        // Three registrations of ThemesModel compete and the first one counts, so the assets have
        // to be added before the plain Add.
        models.AddScriptableModels(assets).Add<ThemesModel>().Add<PlayerModel>();
    });
    const auto injector = GetRootContext().GetInjector();
    EXPECT_EQ(injector->Get<ThemesModel>()->name, "from assets");

    const auto player = injector->Get<PlayerModel>();
    int seen = -1;
    const Signals::Handler<> record([&] { seen = player->position; }); // kept, so that Off names the same receiver
    RootBus()->On<Changed>(record);
    player->Seek(42);
    EXPECT_EQ(seen, 42);
    // The handler refers to locals of this test while the root bus lives on, so it must be taken
    // off before they go.
    RootBus()->Off<Changed>(record);
}
