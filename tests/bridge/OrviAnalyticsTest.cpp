/*
 * Checks that each OrviAnalytics member makes one call on the host's FirebaseWrapper class, with
 * the right method, signature and argument order. The members are run against a recording host,
 * whose list of calls is then compared with the expected values; a last test checks that repeated
 * screens are all passed on.
 */
#include "bridge/OrviAnalytics.h"

#include <gtest/gtest.h>

#include <functional>

#include "bridge/HostFixture.h"

namespace kaltest {

namespace {

class OrviAnalyticsTest : public HostFixture {};

TEST_F(OrviAnalyticsTest, EachMemberMakesItsCallWithArgumentsInOrder) {
    const std::string firebase = "com/orvikarya/library/FirebaseWrapper";
    struct Row {
        const char* what;
        std::function<void()> call;
        // The host's name, which can differ from the member's: logAction goes to logEvent, while
        // logEvent goes to logCustom.
        const char* method;
        const char* signature;
        // Arguments as the recording host renders them: the int 17 becomes "17", and a null screen
        // name arrives as an empty string.
        std::vector<std::string> args;
    } rows[] = {
        {"logScreen",
         [] { OrviAnalytics::logScreen("SceneRead02"); },
         "logScreen",
         "(Ljava/lang/String;)V",
         {"SceneRead02"}},
        {"logScreen null",
         [] { OrviAnalytics::logScreen(nullptr); },
         "logScreen",
         "(Ljava/lang/String;)V",
         {""}},
        {"logAction",
         [] { OrviAnalytics::logAction("tap", "kura"); },
         "logEvent",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         {"tap", "kura"}},
        {"logEvent",
         [] { OrviAnalytics::logEvent("selesai"); },
         "logCustom",
         "(Ljava/lang/String;)V",
         {"selesai"}},
        {"addEvent text",
         [] { OrviAnalytics::addEvent("level", "dua"); },
         "addToBundle",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         {"level", "dua"}},
        {"addEvent int",
         [] { OrviAnalytics::addEvent("score", 17); },
         "addToBundle",
         "(Ljava/lang/String;I)V",
         {"score", "17"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        host = eng::RecordingHost::install();
        // Just this name and signature exist on the host, so a call made with another would leave
        // nothing recorded and fail the size check.
        host->add(firebase, row.method, row.signature);
        row.call();
        const auto calls = host->calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].classPath, firebase);
        EXPECT_EQ(calls[0].args, row.args);
    }
}

TEST_F(OrviAnalyticsTest, ScreensAreLoggedEachTimeInOrder) {
    host->add("com/orvikarya/library/FirebaseWrapper", "logScreen", "(Ljava/lang/String;)V");
    // The first name returns at the end: a logger that skipped repeats would leave two entries.
    for (const char* name : {"SceneRead02", "SceneRead03", "SceneRead02"}) OrviAnalytics::logScreen(name);
    std::vector<std::string> names;
    for (const auto& c : host->calls()) names.push_back(c.args.at(0));
    EXPECT_EQ(names, (std::vector<std::string>{"SceneRead02", "SceneRead03", "SceneRead02"}));
}

}  // namespace
}  // namespace kaltest
