/*
 * Checks the layer that turns a class path, a method name and C++ arguments into a static host
 * call. The tests follow a call along its path: building the signature, looking the method up,
 * converting the result, passing arguments and handling an exception raised by the host. A test
 * adds a method with its signature to the recording host, then compares the result, the recorded
 * calls and the log. Several tests end by checking that no local reference is left behind.
 */
#include "bridge/HostStaticCall.h"

#include <gtest/gtest.h>

#include "bridge/HostFixture.h"

namespace kaltest {

namespace {

using eng::RecordingHost;
using Result = HostStaticCall::Result;

class HostStaticCallTest : public HostFixture {};

// Calls by result kind and writes the result as text, so one table covers all kinds.
std::string callAs(Result kind, const char* cls, const char* method,
                   std::initializer_list<HostStaticCall::Arg> args) {
    switch (kind) {
        case Result::Void: HostStaticCall::callVoid(cls, method, args); return "void";
        case Result::Bool: return HostStaticCall::callBool(cls, method, args) ? "true" : "false";
        case Result::Int: return std::to_string(HostStaticCall::callInt(cls, method, args));
        case Result::Float: return std::to_string(HostStaticCall::callFloat(cls, method, args));
        case Result::Text: return "[" + HostStaticCall::callText(cls, method, args) + "]";
    }
    // Reached only for a kind that has no case above.
    return "";
}

TEST_F(HostStaticCallTest, SignatureIsBuiltFromArgumentsInOrderAndTheResult) {
    // The letters come from the C++ type of each argument, with the result after the bracket:
    // {"a", 3} with Void gives (Ljava/lang/String;I)V. Literals, std::string and nullptr all count
    // as text, so a null argument keeps its place in the signature.
    struct Row {
        std::string expected;
        std::string built;
    } rows[] = {
        {"()V", HostStaticCall::signature({}, Result::Void)},
        {"()Z", HostStaticCall::signature({}, Result::Bool)},
        {"()I", HostStaticCall::signature({}, Result::Int)},
        {"()F", HostStaticCall::signature({}, Result::Float)},
        {"()Ljava/lang/String;", HostStaticCall::signature({}, Result::Text)},
        {"(Z)V", HostStaticCall::signature({true}, Result::Void)},
        {"(Ljava/lang/String;I)V", HostStaticCall::signature({"a", 3}, Result::Void)},
        {"(ILjava/lang/String;Ljava/lang/String;)V",
         HostStaticCall::signature({1, nullptr, std::string("b")}, Result::Void)},
        {"(Ljava/lang/String;)F", HostStaticCall::signature({"x"}, Result::Float)},
    };
    for (const Row& row : rows) EXPECT_EQ(row.built, row.expected);
}

TEST_F(HostStaticCallTest, FailedLookupGivesTheDefaultAndTwoLinesWithoutCalling) {
    // The class offers the method only with another argument list.
    host->add("p/Host", "ask", "(Z)V");
    // Each kind is asked for on a class that has the method in another form and on a class the
    // host does not know. Both give the default of that kind and differ only in the first log
    // line; the second names class, method and signature, and ends in a space.
    struct Row {
        Result kind;
        const char* signature;
        std::string fallback;
    } rows[] = {
        {Result::Void, "()V", "void"},
        {Result::Bool, "()Z", "false"},
        {Result::Int, "()I", "0"},
        {Result::Float, "()F", std::to_string(0.0f)},
        {Result::Text, "()Ljava/lang/String;", "[]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.signature);
        for (const char* cls : {"p/Host", "p/Absent"}) {
            clearLog();
            EXPECT_EQ(callAs(row.kind, cls, "ask", {}), row.fallback);
            const std::string reason =
                std::string(cls) == "p/Host"
                    ? std::string("E Host static method not found: ask ") + row.signature
                    : std::string("E Host class not found: p/Absent");
            EXPECT_EQ(logged(),
                      (std::vector<std::string>{
                          reason, std::string("E Failed to find static java method. Class name: ") + cls +
                                      ", method name: ask, signature: " + row.signature + " "}));
        }
    }
    EXPECT_TRUE(host->calls().empty());
    EXPECT_EQ(liveRefs(), 0u);
}

TEST_F(HostStaticCallTest, ResultsComeBackByKind) {
    host->add("p/H", "b1", "()Z", RecordingHost::returnsBoolean(1));
    // Plain C++ conversion would read 2 as true, so this body tells a comparison with 1 from a
    // test for nonzero.
    host->add("p/H", "b2", "()Z", RecordingHost::returnsBoolean(2));
    host->add("p/H", "i", "()I", RecordingHost::returnsInt(-7));
    host->add("p/H", "f", "()F", RecordingHost::returnsFloat(1.5f));
    // The wave sign needs a surrogate pair in UTF-16 and four bytes in UTF-8, so an exact match
    // covers more than the accented letter does.
    host->add("p/H", "t", "()Ljava/lang/String;", RecordingHost::returnsText("Surati é 🌊"));
    // A null host string arrives as an empty std::string, which a caller cannot tell from a failed
    // lookup by the result alone.
    host->add("p/H", "n", "()Ljava/lang/String;", RecordingHost::returnsText(std::nullopt));
    EXPECT_TRUE(HostStaticCall::callBool("p/H", "b1"));
    EXPECT_FALSE(HostStaticCall::callBool("p/H", "b2")) << "only 1 is true";
    EXPECT_EQ(HostStaticCall::callInt("p/H", "i"), -7);
    EXPECT_EQ(HostStaticCall::callFloat("p/H", "f"), 1.5f);
    EXPECT_EQ(HostStaticCall::callText("p/H", "t"), "Surati é 🌊");
    EXPECT_EQ(HostStaticCall::callText("p/H", "n"), "");
    EXPECT_EQ(liveRefs(), 0u);
}

TEST_F(HostStaticCallTest, ArgumentsCrossInOrderAndBadTextArrivesEmpty) {
    host->add("p/H", "m", "(Ljava/lang/String;IZLjava/lang/String;)V");
    const std::string owned = "Kalimérta";
    HostStaticCall::callVoid("p/H", "m", {owned, 42, false, "ok"});
    // The last text ends in 0xC3, the first byte of a two-byte UTF-8 sequence with nothing after
    // it. The whole string becomes empty, not just the bad tail, and the call still goes through
    // with all four arguments.
    HostStaticCall::callVoid("p/H", "m", {nullptr, -1, true, "broken \xC3"});
    const auto calls = host->calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"Kalimérta", "42", "false", "ok"}));
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{"", "-1", "true", ""}));
    EXPECT_EQ(liveRefs(), 0u);
}

TEST_F(HostStaticCallTest, PendingExceptionIsLoggedClearedAndGivesTheDefault) {
    host->add("p/H", "boom", "()Ljava/lang/String;",
              [](eng::HostEnv& env, const std::vector<eng::HostValue>&) {
                  // The body raises and still returns a string. The caller must get the default
                  // instead of that string, and the reference behind it must be released as well.
                  env.throwNew("IllegalStateException");
                  return eng::HostValue{env.newString(u"ignored")};
              });
    host->add("p/H", "ok", "()I", RecordingHost::returnsInt(5));
    EXPECT_EQ(HostStaticCall::callText("p/H", "boom"), "");
    EXPECT_EQ(logged(), std::vector<std::string>{
                            "E Host method p/H boom()Ljava/lang/String; raised: IllegalStateException"});
    // A later call on the same thread succeeds, which shows that the exception did not stay
    // pending.
    EXPECT_EQ(HostStaticCall::callInt("p/H", "ok"), 5);
    EXPECT_EQ(liveRefs(), 0u);
}

TEST_F(HostStaticCallTest, EveryCallLooksUpAgain) {
    // The first lookup fails and the next one, after the method is added, succeeds, so a miss is
    // not remembered. Swapping in an empty registry makes it fail again, so a hit is not
    // remembered either.
    EXPECT_EQ(HostStaticCall::callInt("p/H", "later"), 0);
    host->add("p/H", "later", "()I", RecordingHost::returnsInt(9));
    EXPECT_EQ(HostStaticCall::callInt("p/H", "later"), 9);
    eng::HostRuntime::getInstance().setHost(std::make_shared<eng::HostMethodRegistry>());
    EXPECT_EQ(HostStaticCall::callInt("p/H", "later"), 0);
}

}  // namespace
}  // namespace kaltest
