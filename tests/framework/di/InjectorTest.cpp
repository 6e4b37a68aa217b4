/*
 * Exercises the injector on small types that list their needs in a static Injections method. Add
 * and Map register a type; Get answers only from registrations, while Resolve also makes an object
 * of an unregistered type. InjectIn fills the declared members of an existing object in the order
 * of their declaration, and Clear empties them. Failures are compared by their full message, so
 * the names of the types and members here are part of what is expected.
 */
#include "framework/di/Injector.h"
#include "framework/di/Members.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Wendle::DI;

namespace InjectorTest {

struct Bus {};
struct Clock {};

// The default origin marks an object the injector made itself; ready-made ones are given another
// text.
struct Thing {
    std::string origin = "singleton";
};

struct Counted {
    static inline int constructed = 0;
    Counted() { ++constructed; }
};

// Required and optional fields and a property, to see what InjectIn and Clear do with each.
struct Needy {
    std::shared_ptr<Bus> _bus;
    std::shared_ptr<Clock> _clock;
    std::shared_ptr<Thing> _extra;
    std::shared_ptr<Counted> _counted;
    int setterCalls = 0;
    // Counts calls, so a test can tell a property that was set again from one set once or never
    // touched.
    void SetCounted(std::shared_ptr<Counted> counted) {
        ++setterCalls;
        _counted = std::move(counted);
    }
    // The order counts: _bus comes before _clock, so a missing Clock leaves _bus set and the
    // optional members after it untouched.
    static void Injections(Members<Needy>& m) {
        m.Field("_bus", &Needy::_bus);
        m.Field("_clock", &Needy::_clock);
        m.Field("_extra", &Needy::_extra, Inject{.isOptional = true});
        m.Property("Counted", &Needy::SetCounted, Inject{.isOptional = true});
    }
};

// The pair need each other as members, which can be filled after both objects exist. The forward
// declaration is enough for a shared pointer field.
struct SingletonA;
struct SingletonB {
    std::shared_ptr<SingletonA> _a;
    static void Injections(Members<SingletonB>& m) { m.Field("_a", &SingletonB::_a); }
};
struct SingletonA {
    std::shared_ptr<SingletonB> _b;
    static void Injections(Members<SingletonA>& m) { m.Field("_b", &SingletonA::_b); }
};

// Here each needs the other as a constructor argument, so neither can be made first and the
// injector has to report a cycle.
struct BuiltB;
struct BuiltA {
    explicit BuiltA(std::shared_ptr<BuiltB>) {}
    static void Injections(Members<BuiltA>& m) { m.PublicConstructor<BuiltB>({"b"}); }
};
struct BuiltB {
    explicit BuiltB(std::shared_ptr<BuiltA>) {}
    static void Injections(Members<BuiltB>& m) { m.PublicConstructor<BuiltA>({"a"}); }
};

// Constructor choice: marked first, else the only public one, else default construction.
struct Built {
    std::string how = "default";
    std::shared_ptr<Bus> bus;
    std::shared_ptr<Clock> clock;
    Built() = default;
    explicit Built(std::shared_ptr<Bus> b) : how("bus"), bus(std::move(b)) {}
    Built(std::shared_ptr<Bus> b, std::shared_ptr<Clock> c)
        : how("bus+clock"), bus(std::move(b)), clock(std::move(c)) {}
};
struct OnlyOne : Built {
    using Built::Built;
    static void Injections(Members<OnlyOne>& m) { m.PublicConstructor<Bus, Clock>({"bus", "clock"}); }
};
struct SeveralUnmarked : Built {
    using Built::Built;
    // With two unmarked constructors there is no single choice, so the implicit default
    // constructor, which the using line does not suppress, is used.
    static void Injections(Members<SeveralUnmarked>& m) {
        m.PublicConstructor<Bus>({"bus"});
        m.PublicConstructor<Bus, Clock>({"bus", "clock"});
    }
};
struct MarkedAmongSeveral : Built {
    using Built::Built;
    static void Injections(Members<MarkedAmongSeveral>& m) {
        m.PublicConstructor<Bus>({"bus"});
        // Constructor marks this one as the choice over the public one. Its optional clock is
        // passed as null when no Clock is registered.
        m.Constructor<Bus, Clock>({"bus", Parameter("clock", Presence::Optional)});
    }
};
struct MissingParameter : Built {
    using Built::Built;
    static void Injections(Members<MissingParameter>& m) { m.Constructor<Bus, Clock>({"bus", "clock"}); }
};

// Outer and Inner take no arguments, so their constructors reach the injector through this
// pointer. It must be set before either is resolved.
Injector* current = nullptr;
struct Inner;
struct Outer {
    Outer() { current->Resolve<Inner>(); }
};
// Each constructor resolves the other, so without the injector's own check the recursion would
// never end.
struct Inner {
    Inner() { current->Resolve<Outer>(); }
};

// Declarations through a base: the derived class's own members first, then its base's.
struct Base {
    // Makes the type polymorphic, so the run-time type can be found from a pointer to the base.
    virtual ~Base() = default;
    std::shared_ptr<Bus> _baseBus;
    static void Injections(Members<Base>& m) { m.Field("_baseBus", &Base::_baseBus); }
};
struct Derived : Base {
    std::shared_ptr<Clock> _clock;
    static void Injections(Members<Derived, Base>& m) { m.Field("_clock", &Derived::_clock); }
};
// Declares nothing itself and inherits Derived's Injections, yet errors name it as Grandchild.
struct Grandchild : Derived {};

} // namespace InjectorTest

using namespace InjectorTest;

TEST(Injector, FirstRegistrationOfATypeWinsWhateverTheKinds) {
    const std::vector<std::pair<std::string, std::function<void(Injector&)>>> kinds = {
        {"instance", [](Injector& i) { i.Add<Thing>(std::make_shared<Thing>(Thing{"instance"})); }},
        {"singleton", [](Injector& i) { i.Add<Thing>(); }},
        {"delegate",
         [](Injector& i) {
             // Made once, outside the delegate, so each call returns the same object; the
             // comparison of Get with Resolve below needs that.
             auto thing = std::make_shared<Thing>(Thing{"delegate"});
             i.Map<Thing>([thing](const Object&) { return Object(thing); });
         }},
    };
    // Runs all nine ordered pairs, among them each kind registered twice.
    for (const auto& [firstName, first] : kinds)
        for (const auto& [secondName, second] : kinds) {
            Injector injector;
            first(injector);
            second(injector);
            // The origin texts equal the kind names, so the origin tells which registration
            // answered.
            EXPECT_EQ(injector.Get<Thing>()->origin, firstName) << firstName << " then " << secondName;
            EXPECT_EQ(injector.Get<Thing>(), injector.Resolve<Thing>()) << firstName << " then " << secondName;
        }
}

TEST(Injector, GetNeverCreatesWhileResolveMakesAFreshInjectedObjectEachTime) {
    Injector injector;
    injector.Add<Bus>();
    injector.Add<Clock>();
    EXPECT_EQ(injector.Get<Needy>(), nullptr);
    const auto first = injector.Resolve<Needy>();
    const auto second = injector.Resolve<Needy>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // The resolved objects are new, but what is put into them comes from the registered
    // singletons.
    EXPECT_EQ(first->_bus, injector.Get<Bus>());
    EXPECT_EQ(first->_clock, injector.Get<Clock>());
    EXPECT_EQ(injector.Get<Needy>(), nullptr) << "resolving registers nothing";
}

TEST(Injector, SingletonIsCreatedOnFirstRequestOnly) {
    Injector injector;
    Counted::constructed = 0;
    injector.Add<Counted>();
    EXPECT_EQ(Counted::constructed, 0);
    const auto first = injector.Get<Counted>();
    EXPECT_EQ(Counted::constructed, 1);
    EXPECT_EQ(injector.Resolve<Counted>(), first);
    EXPECT_EQ(injector.Get<Counted>(), first);
    EXPECT_EQ(Counted::constructed, 1);
}

TEST(Injector, ReadyMadeObjectIsInjectedOnItsFirstRequestExactlyOnce) {
    Injector injector;
    injector.Add<Bus>();
    injector.Add<Clock>();
    // Needed for the count below: without a registered Counted the optional property would be
    // skipped and its setter never called.
    injector.Add<Counted>();
    const auto needy = std::make_shared<Needy>();
    injector.Add(needy);
    EXPECT_EQ(needy->_bus, nullptr);
    EXPECT_EQ(injector.Get<Needy>(), needy);
    EXPECT_EQ(needy->_bus, injector.Get<Bus>());
    // This Get and the Resolve after it would raise the setter count to 2 or 3 if they injected
    // again.
    injector.Get<Needy>();
    injector.Resolve<Needy>();
    EXPECT_EQ(needy->setterCalls, 1);
}

TEST(Injector, MemberCyclesResolveForSingletonsAndForReadyMadeObjects) {
    {
        Injector injector;
        injector.Add<SingletonA>();
        injector.Add<SingletonB>();
        // While SingletonA gets its members, SingletonB asks for it again. The injector has to
        // hand out the object already made, though not yet filled, or the chain would not end.
        const auto a = injector.Get<SingletonA>();
        ASSERT_NE(a->_b, nullptr);
        EXPECT_EQ(a->_b, injector.Get<SingletonB>());
        EXPECT_EQ(a->_b->_a, a);
        injector.Clear(Object(a)); // the pair owns each other; let the test end without a leak
    }
    {
        Injector injector;
        const auto a = std::make_shared<SingletonA>();
        const auto b = std::make_shared<SingletonB>();
        injector.Add(a);
        injector.Add(b);
        EXPECT_EQ(injector.Get<SingletonA>(), a);
        EXPECT_EQ(a->_b, b);
        EXPECT_EQ(b->_a, a);
        // Emptying one side is enough to break the ownership cycle.
        injector.Clear(Object(a));
    }
}

TEST(Injector, CyclesThroughConstructorsOrResolveFailWithThePath) {
    Injector injector;
    injector.Add<BuiltA>();
    injector.Add<BuiltB>();
    try {
        injector.Get<BuiltA>();
        FAIL() << "expected a failure";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Circular dependency detected in Singleton<BuiltA> constructor.");
    }

    current = &injector;
    for (int attempt = 0; attempt < 2; ++attempt) { // the stack is unwound after a failure
        try {
            injector.Resolve<Outer>();
            FAIL() << "expected a failure";
        } catch (const std::logic_error& error) {
            // An entry left over from the first attempt would change the path in the second.
            EXPECT_STREQ(error.what(),
                         "Circular dependency detected: InjectorTest::Outer -> InjectorTest::Inner -> Outer");
        }
    }
    current = nullptr;
}

TEST(Injector, MissingRequiredMemberStopsInjectionWithItsName) {
    Injector injector;
    injector.Add<Bus>();
    const auto needy = std::make_shared<Needy>();
    const auto extra = std::make_shared<Thing>();
    needy->_extra = extra;
    try {
        injector.InjectIn(Object(needy));
        FAIL() << "expected a failure";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), ">> \t_clock = [missing required reference](Clock) in Needy")
            << "even though Clock could be resolved";
    }
    EXPECT_EQ(needy->_bus, injector.Get<Bus>()) << "members before the failing one stay set";
    EXPECT_EQ(needy->_extra, extra);

    injector.Add<Clock>();
    // The second pass runs to the end, because both required types are now registered.
    injector.InjectIn(Object(needy));
    EXPECT_EQ(needy->_extra, extra) << "an optional member without registration is left as it was";
    EXPECT_EQ(needy->setterCalls, 0);
}

TEST(Injector, ValueOfAnotherTypeIsRefusedByFieldsAndProperties) {
    struct Case {
        std::string member;
        std::function<void(Injector&)> mapWrongValue;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"field", [](Injector& i) { i.Map<Clock>([](const Object&) { return Object(std::make_shared<Bus>()); }); },
         "Cannot inject value of type Bus into field _clock of type Clock"},
        {"property",
         [](Injector& i) { i.Map<Counted>([](const Object&) { return Object(std::make_shared<Thing>()); }); },
         "Cannot inject value of type Thing into property Counted of type Counted"},
    };
    for (const auto& testCase : cases) {
        Injector injector;
        injector.Add<Bus>();
        // Must come before Add<Clock>. In the field case this mapping wins and the later Clock is
        // ignored; in the property case that Clock fills _clock, so injection gets as far as
        // Counted.
        testCase.mapWrongValue(injector);
        injector.Add<Clock>();
        try {
            injector.Resolve<Needy>();
            FAIL() << testCase.member;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), testCase.message);
        }
    }
}

TEST(Injector, ClearEmptiesEveryDeclaredMemberAndKeepsTheRegistration) {
    Injector injector;
    injector.Add<Bus>();
    injector.Add<Clock>();
    injector.Add<Thing>();
    injector.Add<Counted>();
    const auto needy = std::make_shared<Needy>();
    injector.Add(needy);
    // Ready-made objects are filled on their first request, so without this the members would be
    // null already and Clear would prove nothing.
    injector.Get<Needy>();
    ASSERT_NE(needy->_extra, nullptr);
    injector.Clear(Object(needy));
    EXPECT_EQ(needy->_bus, nullptr);
    EXPECT_EQ(needy->_clock, nullptr);
    EXPECT_EQ(needy->_extra, nullptr);
    EXPECT_EQ(needy->_counted, nullptr);
    EXPECT_EQ(injector.Get<Needy>(), needy);
}

TEST(Injector, CreationPicksTheConstructorByItsMarks) {
    Injector injector;
    // Clock stays unregistered until near the end, since the optional and the missing parameter
    // both need it absent.
    injector.Add<Bus>();
    EXPECT_EQ(injector.Resolve<Built>()->how, "default") << "nothing declared";
    EXPECT_EQ(injector.Resolve<SeveralUnmarked>()->how, "default") << "several public, none marked";
    const auto marked = injector.Resolve<MarkedAmongSeveral>();
    EXPECT_EQ(marked->how, "bus+clock") << "the marked one";
    EXPECT_EQ(marked->bus, injector.Get<Bus>());
    EXPECT_EQ(marked->clock, nullptr) << "an optional parameter may stay empty";
    try {
        injector.Resolve<MissingParameter>();
        FAIL() << "expected a failure";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Could not resolve parameter 'clock' (Clock) for constructor of MissingParameter");
    }
    injector.Add<Clock>();
    const auto only = injector.Resolve<OnlyOne>();
    EXPECT_EQ(only->how, "bus+clock") << "the only public one";
    EXPECT_EQ(only->clock, injector.Get<Clock>());
}

TEST(Injector, ObjectReachedThroughItsBaseIsInjectedByItsRunTimeType) {
    Injector injector;
    injector.Add<Bus>();
    injector.Add<Clock>();
    // Only the base's static type is in sight here; the derived classes are found from the objects.
    for (const std::shared_ptr<Base>& object :
         {std::shared_ptr<Base>(std::make_shared<Derived>()), std::shared_ptr<Base>(std::make_shared<Grandchild>())}) {
        injector.InjectIn(Object(object));
        EXPECT_EQ(object->_baseBus, injector.Get<Bus>());
        // The cast is valid for both objects, since Grandchild is a Derived too.
        EXPECT_EQ(static_cast<Derived&>(*object)._clock, injector.Get<Clock>());
    }

    Injector empty;
    try {
        // Both _clock and _baseBus are missing here, so the one named in the error shows which is
        // handled first.
        empty.InjectIn(Object(std::shared_ptr<Base>(std::make_shared<Grandchild>())));
        FAIL() << "expected a failure";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), ">> \t_clock = [missing required reference](Clock) in Grandchild")
            << "own members come before the base's";
    }
}
