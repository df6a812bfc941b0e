/*
 * Tests the route stack and the controller registry together by running short text scripts against
 * them. Each step goes through run(), which calls the shared stack or looks a controller up and
 * turns the outcome into text to compare. The controllers are probes that write their birth and
 * death to one shared log, so a script can check when an object was built and released as well as
 * which one was found. Stack, log and counters are shared by the tests, so init() and cleanup()
 * reset them.
 */
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/flush.h"
#include "support/core/test_registry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTest>
#include <optional>

namespace {

// A function-local static, built on first use; reading the log in a script also empties it, so
// each reading shows what happened since the one before.
QStringList& lifeLog() {
    static QStringList log;
    return log;
}

// A controller that logs its birth ("+A1", "+P1=5" with the argument it got) and its death.
template <char Tag> class Probe : public QObject {
public:
    // The counter rises before it is read, so the first probe with tag A is A1. The value is
    // written to the log but stays out of the label, so a lookup yields "P1" where the log has
    // "+P1=1".
    explicit Probe(std::optional<int> value = std::nullopt)
        : label_(QStringLiteral("%1%2").arg(Tag).arg(++count())) {
        lifeLog() << QLatin1Char('+') + label_ +
                         (value ? QStringLiteral("=%1").arg(*value) : QString());
    }
    ~Probe() override { lifeLog() << QLatin1Char('-') + label_; }
    const QString& label() const { return label_; }
    // Each tag is a class of its own and so has its own counter; it is returned by reference so
    // that init() can set it back to zero.
    static int& count() {
        static int n = 0;
        return n;
    }

private:
    QString label_;
};

using A = Probe<'A'>;
using B = Probe<'B'>;
using C = Probe<'C'>;
using P = Probe<'P'>;
using O = Probe<'O'>;

// Registers three types at once, to show that a lookup builds the one asked for and leaves the
// others alone.
class AbcBinding : public pos::Binding {
public:
    void dependencies(pos::Registrar& r) override {
        r.lazyPut<A>();
        r.lazyPut<B>();
        r.lazyPut<C>();
    }
};

class ABinding : public pos::Binding {
public:
    void dependencies(pos::Registrar& r) override { r.lazyPut<A>(); }
};

// The rule and the registration name the same type: the rule lets the stack refuse a push up
// front, and the registration hands the value to the probe.
class RequiredIntBinding : public pos::Binding {
public:
    void dependencies(pos::Registrar& r) override { r.lazyPutFromArgument<P, int>(); }
    pos::ArgumentRule argumentRule() const override { return pos::ArgumentRule::required<int>(); }
};

// The argument may be left out, but one of another type is still refused.
class OptionalIntBinding : public pos::Binding {
public:
    void dependencies(pos::Registrar& r) override { r.lazyPutFromOptionalArgument<O, int>(); }
    pos::ArgumentRule argumentRule() const override { return pos::ArgumentRule::optional<int>(); }
};

// "int:3" gives the number 3 and "text:7" the string "7", which is how a script offers an argument
// of the wrong type. Other text, the empty string included, gives no argument.
pos::RouteArgument parseArgument(const QString& text) {
    if (text.startsWith(QLatin1String("int:")))
        return text.mid(4).toInt();
    if (text.startsWith(QLatin1String("text:")))
        return text.mid(5);
    return {};
}

// Turns the two typed failures into words a script can expect; another exception would pass
// through and fail the test. A successful lookup may build the controller, so "find" steps change
// the log.
template <typename T> QString lookup() {
    try {
        return pos::Registry::find<T>()->label();
    } catch (const pos::NotRegistered&) {
        return QStringLiteral("none");
    } catch (const pos::BadRouteArgument&) {
        return QStringLiteral("bad");
    }
}

QString find(const QString& type) {
    if (type == QLatin1String("A"))
        return lookup<A>();
    if (type == QLatin1String("B"))
        return lookup<B>();
    if (type == QLatin1String("C"))
        return lookup<C>();
    if (type == QLatin1String("P"))
        return lookup<P>();
    // Names other than A, B, C and P end up here, so a mistyped one would look up O.
    return lookup<O>();
}

QString ok(bool done) {
    return done ? QStringLiteral("ok") : QStringLiteral("refused");
}

// Runs one step of a script ("push /a int:3") and returns what it yields.
QString run(const QString& step) {
    auto& stack = pos::RouteStack::instance();
    const QStringList words = step.split(QLatin1Char(' '));
    const QString op = words.value(0);
    const QString route = words.value(1);
    // words.value() gives an empty string past the end, so "push /a" goes without an argument.
    const pos::RouteArgument argument = parseArgument(words.value(2));
    if (op == QLatin1String("push"))
        return ok(stack.push(route, argument));
    if (op == QLatin1String("replace"))
        return ok(stack.replace(route, argument));
    if (op == QLatin1String("clear+push"))
        return ok(stack.clearAndPush(route, argument));
    if (op == QLatin1String("page")) {
        // An unnamed page with its own registrations and no binding; it appears in "stack" as an
        // empty name.
        stack.pushPage({}, [](pos::Registrar& r) { r.lazyPut<B>(); });
        return ok(true);
    }
    if (op == QLatin1String("back"))
        return ok(stack.back());
    if (op == QLatin1String("find"))
        return find(route);
    if (op == QLatin1String("stack"))
        return stack.names().join(QLatin1Char(','));
    if (op == QLatin1String("log")) {
        // Released controllers die when control returns to the event loop.
        pos::test::flushDeletes();
        const QString log = lifeLog().join(QLatin1Char(','));
        lifeLog().clear();
        return log;
    }
    return QStringLiteral("unknown step ") + op;
}

} // namespace

// Qt Test calls init() and cleanup() around each row of rules() as well, so every script starts
// from an empty log and numbering from 1.
class RouteStackTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        pos::RouteStack::instance().setPages({
            {QStringLiteral("/a"), std::make_shared<ABinding>(), {}},
            {QStringLiteral("/abc"), std::make_shared<AbcBinding>(), {}},
            {QStringLiteral("/abc2"), std::make_shared<AbcBinding>(), {}},
            {QStringLiteral("/p"), std::make_shared<RequiredIntBinding>(), {}},
            {QStringLiteral("/o"), std::make_shared<OptionalIntBinding>(), {}},
        });
        A::count() = B::count() = C::count() = P::count() = O::count() = 0;
        lifeLog().clear();
    }

    void cleanup() {
        // Probes released here write to the log once more as they die; init() empties it before
        // the next script.
        pos::RouteStack::instance().clear();
        pos::test::flushDeletes();
    }

    // Each step is "operation -> what it yields".
    void rules_data() {
        QTest::addColumn<QStringList>("script");
        QTest::newRow("lazy build, once") << QStringList{"push /a -> ok", "log -> ", "find A -> A1",
                                                         "find A -> A1", "log -> +A1"};
        // The released probe dies when the log is read, so its "-P1" comes last; A1 belongs to the
        // route below and is found again.
        QTest::newRow("released on pop")
            << QStringList{"push /a -> ok",  "push /p int:1 -> ok", "find A -> A1",
                           "find P -> P1",   "back -> ok",          "log -> +A1,+P1=1,-P1",
                           "find P -> none", "find A -> A1",        "stack -> /a"};
        // "-P1" follows "+P2=2" because deletion waits for the flush in the "log" step, while P2
        // is built at once by its lookup.
        QTest::newRow("entering again builds afresh") << QStringList{
            "push /a -> ok",       "push /p int:1 -> ok", "find P -> P1",          "back -> ok",
            "push /p int:2 -> ok", "find P -> P2",        "log -> +P1=1,+P2=2,-P1"};
        // Births follow the order of the lookups, not of the registrations. The second /a is left
        // without a lookup, so it has nothing to log.
        QTest::newRow("one binding, several controllers")
            << QStringList{"push /abc -> ok",    "find C -> C1",  "find A -> A1", "find B -> B1",
                           "log -> +C1,+A1,+B1", "push /a -> ok", "back -> ok",   "log -> "};
        // B is not registered by /a, so its lookup falls through to /abc beneath, while A comes
        // from the upper route until that is popped.
        QTest::newRow("topmost wins")
            << QStringList{"push /abc -> ok", "find A -> A1", "find B -> B1",
                           "push /a -> ok",   "find A -> A2", "find B -> B1",
                           "back -> ok",      "find A -> A1", "log -> +A1,+B1,+A2,-A2"};
        // Each entry on the stack has controllers of its own, even under the same name: popping
        // the second one releases A2 and uncovers A1.
        QTest::newRow("same route twice") << QStringList{
            "push /abc -> ok",    "find A -> A1", "push /abc -> ok",    "find A -> A2",
            "stack -> /abc,/abc", "back -> ok",   "log -> +A1,+A2,-A2", "find A -> A1",
            "find B -> B1",       "log -> +B1"};
        QTest::newRow("one binding on two routes")
            << QStringList{"push /abc -> ok", "find A -> A1", "push /abc2 -> ok",  "find A -> A2",
                           "back -> ok",      "find A -> A1", "log -> +A1,+A2,-A2"};
        // The name list "/a," ends with the empty name of the page. Two steps back remove /p and
        // then the page; P was not looked up, so only B1 dies.
        QTest::newRow("unnamed page stacks and releases")
            << QStringList{"push /a -> ok",  "page -> ok",          "find B -> B1", "find A -> A1",
                           "stack -> /a,",   "push /p int:4 -> ok", "back -> ok",   "back -> ok",
                           "find B -> none", "log -> +B1,+A1,-B1"};
        // A refused push leaves the stack as it was and builds nothing, which is why the accepted
        // one yields P1.
        QTest::newRow("wrong or missing argument refused")
            << QStringList{"push /a -> ok", "push /p -> refused", "push /p text:7 -> refused",
                           "stack -> /a",   "find P -> none",     "push /p int:7 -> ok",
                           "find P -> P1",  "log -> +P1=7"};
        QTest::newRow("optional argument") << QStringList{"push /o -> ok",
                                                          "find O -> O1",
                                                          "push /o int:3 -> ok",
                                                          "find O -> O2",
                                                          "push /o text:x -> refused",
                                                          "log -> +O1,+O2=3"};
        QTest::newRow("unknown route refused") << QStringList{
            "push /a -> ok", "push /nowhere -> refused", "replace /nowhere -> refused",
            "clear+push /nowhere -> refused", "stack -> /a"};
        // After the replacement A2 is built before A1 is deleted, as the deletion waits for the
        // log step. Clearing releases from the top down: P1, then A2.
        QTest::newRow("replace and clear-and-push release what they remove") << QStringList{
            "push /a -> ok",       "find A -> A1",       "replace /abc -> ok",   "stack -> /abc",
            "find A -> A2",        "log -> +A1,+A2,-A1", "push /p int:1 -> ok",  "find P -> P1",
            "clear+push /a -> ok", "stack -> /a",        "log -> +P1=1,-P1,-A2", "find A -> A3"};
        QTest::newRow("the last screen stays")
            << QStringList{"push /a -> ok", "back -> refused", "stack -> /a"};
    }

    void rules() {
        QFETCH(QStringList, script);
        for (const QString& line : script) {
            // Splits at the first separator; "log -> " therefore expects an empty string.
            const QString step = line.section(QStringLiteral(" -> "), 0, 0);
            const QString expected = line.section(QStringLiteral(" -> "), 1);
            // The step is added to both sides so that a failed comparison names the step it came
            // from.
            QCOMPARE(run(step) + QStringLiteral(" <- ") + step,
                     expected + QStringLiteral(" <- ") + step);
        }
    }

    // A controller lookup before its route argument is readable fails as a typed error, never
    // a crash; tryFind answers nullptr.
    void argumentCheckedAtFirstLookup() {
        auto& stack = pos::RouteStack::instance();
        // This page is pushed with no argument and no rule to refuse it, so the error can surface
        // only at the lookup.
        stack.pushPage({}, [](pos::Registrar& r) { r.lazyPutFromArgument<P, int>(); });
        QVERIFY_THROWS_EXCEPTION(pos::BadRouteArgument, pos::Registry::find<P>());
        QCOMPARE(pos::Registry::tryFind<P>(), nullptr);
        // A is registered nowhere on the stack, which gives the other error type from find() but
        // the same null from tryFind().
        QCOMPARE(pos::Registry::tryFind<A>(), nullptr);
        QVERIFY_THROWS_EXCEPTION(pos::NotRegistered, pos::Registry::find<A>());
    }
};

POS_TEST(RouteStackTest)
#include "route_stack_test.moc"
