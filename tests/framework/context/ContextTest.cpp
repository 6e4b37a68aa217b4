/*
 * Checks how a Context carries a signal from Emit to the commands mapped to it and what their
 * failures leave behind. A configuring function maps signal types to command types in the hub;
 * Emit then dispatches over the bus, and commands and subscribers write into the shared journal.
 * An exception from a synchronous command leaves through Emit, while one from an asynchronous
 * command becomes an error line in the log. Emit needs the bus to have been set up first.
 */
#include "framework/context/Context.h"
#include "framework/context/CommandHub.h"
#include "framework/context/ICommand.h"
#include "framework/context/IContextConfig.h"
#include "framework/context/MissingArgumentError.h"
#include "framework/context/RootContext.h"
#include "platform/base/Future.h"
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Wendle;
using Signals::EventBus;

namespace {

std::vector<std::string> journal;

struct Counted {};
struct Outer {};
struct Inner {};
struct Broken {};
struct Waiting {
    std::string label;
};
struct Unregistered {};

// Numbers the objects and the calls on each: two signals give 1:1 and 2:1, where a reused object
// would give 1:1 and 1:2.
struct CountingCmd : ICommand<Counted> {
    static inline int instances = 0;
    int id = ++instances;
    int calls = 0;
    void Execute(const Counted&) override { journal.push_back(std::to_string(id) + ":" + std::to_string(++calls)); }
};

struct OuterCmd : ICommand<Outer> {
    std::shared_ptr<EventBus> _bus;
    static void Injections(DI::Members<OuterCmd>& m) { m.Field("_bus", &OuterCmd::_bus); }
    void Execute(const Outer&) override {
        journal.push_back("outer begins");
        _bus->Dispatch(Inner{});
        journal.push_back("outer ends");
    }
};
struct InnerCmd : ICommand<Inner> {
    void Execute(const Inner&) override { journal.push_back("inner"); }
};
struct BrokenCmd : ICommand<Broken> {
    void Execute(const Broken&) override { throw std::runtime_error("broken"); }
};

struct ThrowsAtOnce : IAsyncCommand<Counted> {
    // The unreachable co_return makes this a coroutine, so the exception goes to the task's
    // promise and does not leave the call itself.
    Platform::Task<> Execute(Counted) override {
        journal.push_back("throws at once");
        throw std::runtime_error("early");
        co_return;
    }
};
struct ReturnsNoTask : IAsyncCommand<Counted> {
    // Not a coroutine: it hands back an empty task, which has to be reported as a failure.
    Platform::Task<> Execute(Counted) override { return {}; }
};
struct NeedsUnregistered : IAsyncCommand<Counted> {
    std::shared_ptr<Unregistered> _missing;
    static void Injections(DI::Members<NeedsUnregistered>& m) { m.Field("_missing", &NeedsUnregistered::_missing); }
    Platform::Task<> Execute(Counted) override { co_return; }
};

// Must point at a live promise before a Waiting signal is emitted, because the command uses it
// unchecked.
Platform::Promise<void>* gate = nullptr;
struct WaitingCmd : IAsyncCommand<Waiting> {
    // Taken by value, so the coroutine frame holds its own request: the label is read again after
    // the wait, when the emitted object is gone.
    Platform::Task<> Execute(Waiting request) override {
        journal.push_back("before " + request.label);
        co_await gate->GetFuture();
        journal.push_back("after " + request.label);
        throw std::runtime_error("late " + request.label);
    }
};

struct Config : IContextConfig {
    void Configure(Context& context) override {
        context.ConfigureCommands([](CommandHub& hub) { hub.Map<Outer, OuterCmd>().Map<Inner, InnerCmd>(); });
    }
};

class Errors {
public:
    Errors()
        : _scope([this](Platform::LogLevel level, std::string_view message) {
              if (level == Platform::LogLevel::Error) lines.emplace_back(message);
          }) {}
    std::vector<std::string> lines;

private:
    // Declared after lines, so the listener starts when the vector exists and ends before it is
    // destroyed.
    Platform::Log::ListenerScope _scope;
};

class ContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        context.WithEventBus().WithCommandHub();
    }
    Context context;
};

} // namespace

TEST(RootContext, IsOneContextThatAnswersForItselfAndItsInjector) {
    Context& root = GetRootContext();
    EXPECT_EQ(&GetRootContext(), &root);
    EXPECT_EQ(root.GetInjector()->Get<Context>().get(), &root);
    EXPECT_EQ(root.GetInjector()->Get<DI::Injector>(), root.GetInjector());
}

TEST_F(ContextTest, EachSignalRunsAFreshCommand) {
    context.ConfigureCommands([](CommandHub& hub) { hub.Map<Counted, CountingCmd>(); });
    // The counter is static and keeps its value between runs.
    CountingCmd::instances = 0;
    context.Emit(Counted{}).Emit(Counted{});
    EXPECT_EQ(journal, (std::vector<std::string>{"1:1", "2:1"}));
}

TEST_F(ContextTest, CommandThatEmitsRunsTheInnerCommandToItsEndFirst) {
    context.Configure<Config>();
    context.GetInjector()->Get<EventBus>()->On<Outer>([](const Outer&) { journal.push_back("subscriber"); });
    context.Emit(Outer{});
    // The command was mapped before the subscriber was added, so it comes first, and its nested
    // dispatch returns only when the inner command is done.
    EXPECT_EQ(journal, (std::vector<std::string>{"outer begins", "inner", "outer ends", "subscriber"}));
}

TEST_F(ContextTest, SynchronousFailureReachesTheEmitterAndEndsTheDispatch) {
    context.ConfigureCommands([](CommandHub& hub) { hub.Map<Broken, BrokenCmd>(); });
    context.GetInjector()->Get<EventBus>()->On<Broken>([](const Broken&) { journal.push_back("later"); });
    EXPECT_THROW(context.Emit(Broken{}), std::runtime_error);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ContextTest, AsynchronousFailureBeforeItsFirstWaitIsLoggedAndLaterReceiversRun) {
    const std::vector<std::pair<std::function<void(CommandHub&)>, std::string>> cases = {
        {[](CommandHub& hub) { hub.MapAsync<Counted, ThrowsAtOnce>(); }, "std::runtime_error: early"},
        {[](CommandHub& hub) { hub.MapAsync<Counted, ReturnsNoTask>(); },
         "std::logic_error: ReturnsNoTask::Execute returned no task"},
        {[](CommandHub& hub) { hub.MapAsync<Counted, NeedsUnregistered>(); },
         "std::runtime_error: >> \t_missing = [missing required reference](Unregistered) in NeedsUnregistered"},
    };
    for (const auto& [map, logged] : cases) {
        // All three commands answer the same signal, so each case needs a context of its own.
        Context fresh;
        fresh.WithEventBus().ConfigureCommands(map);
        fresh.GetInjector()->Get<EventBus>()->On<Counted>([](const Counted&) { journal.push_back("later"); });
        journal.clear();
        Errors errors;
        EXPECT_NO_THROW(fresh.Emit(Counted{}));
        // Only the last entry is compared, since ThrowsAtOnce also writes one before it fails.
        EXPECT_EQ(journal.back(), "later") << logged;
        EXPECT_EQ(errors.lines, std::vector<std::string>{logged});
    }
}

TEST_F(ContextTest, AsynchronousCommandStartsInTheDispatchAndOwnsItsRequestUntilItEnds) {
    Platform::Promise<void> promise;
    gate = &promise;
    context.ConfigureCommands([](CommandHub& hub) { hub.MapAsync<Waiting, WaitingCmd>(); });
    Errors errors;
    // The temporary dies with this statement, before the command resumes. Its text is long enough
    // to need heap storage, so a command that kept only a reference would read freed memory.
    context.Emit(Waiting{std::string("a request too long for a short string")});
    EXPECT_EQ(journal, (std::vector<std::string>{"before a request too long for a short string"}));
    // Completing resumes the command inside this call, so the results can be checked straight
    // after.
    promise.Complete();
    EXPECT_EQ(journal.back(), "after a request too long for a short string");
    EXPECT_EQ(errors.lines, std::vector<std::string>{"std::runtime_error: late a request too long for a short string"});
    gate = nullptr;
}

TEST_F(ContextTest, MisuseFailsAtOnce) {
    try {
        context.ConfigureCommands(nullptr);
        FAIL() << "expected a failure";
    } catch (const MissingArgumentError& error) {
        EXPECT_EQ(error.ParameterName(), "configure");
    }
    Context withoutBus;
    EXPECT_THROW(withoutBus.Emit(Counted{}), std::logic_error);
}
