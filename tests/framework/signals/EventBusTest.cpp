/*
 * Checks the calling order, lifetime and error behaviour of an event bus by the traces its
 * handlers leave. Listeners append to one shared journal, so comparing journals compares orders of
 * calls. Short scripts are turned into On and Off calls, then a single Ping is dispatched and the
 * journal read back. The expected orders treat a channel as a row of slots: a removal frees a
 * slot, and a later subscription takes it instead of joining the end.
 */
#include "framework/signals/EventBus.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Wendle::Signals;

namespace {

struct Ping {
    int value = 0;
};
struct Pong {};
struct NeverSubscribed {};

// Shared by the tests here, so it must be emptied before a dispatch whose calls are compared.
// DispatchOnce does that; a direct Dispatch needs its own clear().
std::vector<std::string> journal;

struct Listener {
    std::string name;
    void Handle(const Ping&) { journal.push_back(name); }
    // The suffix tells the two handlers of one listener apart: A subscribed both ways gives "A"
    // and "A()".
    void Poke() { journal.push_back(name + "()"); }
};

// Listeners named by letter; a handler is made afresh from (listener, member function) for every operation, as a
// subscriber does when it unsubscribes later.
class Subscribers {
public:
    std::shared_ptr<Listener> Get(const std::string& name) {
        // The same name yields the same object each time, which is what lets a handler built for
        // Off match the one built for On. The map also keeps the listeners alive while the bus is
        // used.
        auto& listener = _listeners[name];
        if (!listener) listener = std::make_shared<Listener>(Listener{name});
        return listener;
    }
    // Runs a script such as "A B C -B D": a name subscribes, "-name" unsubscribes; "p:" names a parameterless
    // subscription of the listener's Poke.
    void Run(EventBus& bus, const std::string& script) {
        std::istringstream words(script);
        for (std::string word; words >> word;) {
            // The minus is stripped before the prefix is looked for, so "-p:A" becomes "p:A" and
            // then "A".
            const bool off = word[0] == '-';
            if (off) word.erase(0, 1);
            const bool parameterless = word.rfind("p:", 0) == 0;
            if (parameterless) word.erase(0, 2);
            const auto listener = Get(word);
            if (parameterless && off) bus.Off<Ping>(Handler<>(listener, &Listener::Poke));
            if (parameterless && !off) bus.On<Ping>(Handler<>(listener, &Listener::Poke));
            if (!parameterless && off) bus.Off<Ping>({listener, &Listener::Handle});
            if (!parameterless && !off) bus.On<Ping>({listener, &Listener::Handle});
        }
    }

private:
    std::map<std::string, std::shared_ptr<Listener>> _listeners;
};

std::vector<std::string> DispatchOnce(EventBus& bus) {
    journal.clear();
    bus.Dispatch(Ping{});
    return journal;
}

using Order = std::vector<std::string>;

} // namespace

TEST(EventBus, ReceiversRunInSlotOrder) {
    // In the last script D takes slot 1 when p:B leaves it, so the returning p:B finds no gap and
    // goes behind C.
    const std::vector<std::pair<std::string, Order>> cases = {
        {"A B C", {"A", "B", "C"}},
        {"A B C -B D", {"A", "D", "C"}},
        {"A B C -B -A E F", {"E", "F", "C"}},
        {"A B C -C -A -B X Y", {"X", "Y"}}, // an emptied channel starts again at slot 0
        {"A A", {"A"}},
        {"A A -A", {}},
        {"-A -p:A", {}},
        {"A p:A p:A", {"A", "A()"}}, // a parameterless subscription is a receiver of its own
        {"A p:B C -p:B p:B", {"A", "B()", "C"}},
        {"A p:B C -p:B D p:B", {"A", "D", "C", "B()"}},
    };
    for (const auto& [script, expected] : cases) {
        EventBus bus;
        Subscribers subscribers;
        subscribers.Run(bus, script);
        EXPECT_EQ(DispatchOnce(bus), expected) << script;
    }
}

TEST(EventBus, ChangesDuringADispatchShowFromTheNextOne) {
    EventBus bus;
    Subscribers subscribers;
    subscribers.Run(bus, "A B");
    bool changed = false;
    const Handler<Ping> changer([&](const Ping&) {
        // Only the first call edits the subscriptions; the second dispatch must find them as the
        // first left them.
        if (std::exchange(changed, true)) return;
        subscribers.Run(bus, "-B D");
    });
    bus.On<Ping>(changer); // slot 2, after B: B was removed meanwhile but still runs once
    // Frees slot 0 as a probe. If the copy of changer below counted as new, it would fill that
    // slot and A would land behind B.
    bus.Off<Ping>({subscribers.Get("A"), &Listener::Handle});
    bus.On<Ping>(changer); // a copy of a closure is the same receiver
    subscribers.Run(bus, "A");
    EXPECT_EQ(DispatchOnce(bus), (Order{"A", "B"}));
    EXPECT_EQ(DispatchOnce(bus), (Order{"A", "D"})) << "D took B's slot";
}

TEST(EventBus, HandlerExceptionEndsTheDispatchAndReachesTheEmitter) {
    EventBus bus;
    Subscribers subscribers;
    bool fail = true;
    subscribers.Run(bus, "A");
    bus.On<Ping>([&](const Ping&) {
        journal.push_back("thrower");
        if (fail) throw std::runtime_error("boom");
    });
    subscribers.Run(bus, "C");
    // The dispatch below bypasses DispatchOnce, so the journal is emptied by hand.
    journal.clear();
    EXPECT_THROW(bus.Dispatch(Ping{}), std::runtime_error);
    EXPECT_EQ(journal, (Order{"A", "thrower"}));
    fail = false;
    EXPECT_EQ(DispatchOnce(bus), (Order{"A", "thrower", "C"}));
}

TEST(EventBus, NestedDispatchRunsToItsEndAndEveryHandlerSeesTheSameValue) {
    EventBus bus;
    std::vector<int> seen;
    bus.On<Ping>([&](const Ping& ping) {
        seen.push_back(ping.value);
        // Pong is sent from inside the first Ping handler, so its -1 must come before the second
        // handler's 1.
        if (ping.value == 1) bus.Dispatch(Pong{});
    });
    bus.On<Pong>([&](const Pong&) { seen.push_back(-1); });
    bus.On<Ping>([&](const Ping& ping) { seen.push_back(ping.value); });
    bus.Dispatch(Ping{1});
    EXPECT_EQ(seen, (std::vector<int>{1, -1, 1}));
    // Neither call has a subscription to work on; both must pass quietly.
    bus.Dispatch(NeverSubscribed{});
    bus.Off<NeverSubscribed>([](const NeverSubscribed&) {});
}

TEST(EventBus, ReceiverThatWentAwayWithoutOffIsNeverCalledAndKeepsItsSlot) {
    EventBus bus;
    Subscribers subscribers;
    // Held here and not in Subscribers, whose map would keep the listener alive past the reset.
    auto gone = std::make_shared<Listener>(Listener{"gone"});
    subscribers.Run(bus, "A");
    bus.On<Ping>({gone, &Listener::Handle});
    bus.On<Ping>(Handler<>(gone, &Listener::Poke));
    subscribers.Run(bus, "C");
    gone.reset();
    // D arrives after the listener is gone. Had it taken one of the two dead slots, it would run
    // before C.
    subscribers.Run(bus, "D");
    EXPECT_EQ(DispatchOnce(bus), (Order{"A", "C", "D"}));
}
