/*
 * Checks the bridge through which the engine looks up and calls static host methods by class, name
 * and signature, and the text conversion between UTF-8 and UTF-16. The fixture puts a recording
 * host into the shared HostRuntime and catches log lines, so a test can compare calls, messages
 * and open references. A lookup fills a HostMethodInfo with environment, class reference and
 * method; the caller makes its call and then gives back the class reference and the strings. The
 * last test swaps in the desktop host to check which methods that one offers.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostBridge.h"
#include "engine/host/HostRuntime.h"
#include "engine/host/RecordingHost.h"
#include "engine/host/TextCodec.h"

namespace kaltest {

namespace {

using eng::HostBridge;
using eng::HostMethodInfo;
using eng::HostRuntime;

// The host and the log sink belong to the whole process, so each test sets both up and TearDown
// puts them back for the tests that follow.
class HostRuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = eng::RecordingHost::install();
        previous =
            eng::Log::setSink([this](eng::LogPriority p, const std::string&, const std::string& message) {
                // Guards the list in case a message is logged from another thread. A priority
                // other than Error is marked "I ".
                std::lock_guard<std::mutex> lock(mutex);
                lines.push_back((p == eng::LogPriority::Error ? "E " : "I ") + message);
            });
    }
    void TearDown() override {
        // The sink installed in SetUp holds this and must not outlive the fixture.
        eng::Log::setSink(previous);
        HostRuntime::getInstance().useDesktopHost();
    }
    // Returns a copy made under the lock, so the caller can compare it without holding the mutex.
    std::vector<std::string> logged() {
        std::lock_guard<std::mutex> lock(mutex);
        return lines;
    }
    // Looks the triple up and hands back the info; releases what it took.
    bool lookup(const char* cls, const char* name, const char* sig) {
        HostMethodInfo info;
        // Nothing is released on this path, so a failed lookup has to give back by itself what it
        // took; the next test checks that with localRefCount().
        if (!HostBridge::getStaticMethodInfo(info, cls, name, sig)) return false;
        info.env->deleteLocalRef(info.classRef);
        return true;
    }

    std::shared_ptr<eng::RecordingHost> host;
    eng::Log::Sink previous;
    std::mutex mutex;
    std::vector<std::string> lines;
};

// Class, name and signature must match to the letter: dots are not turned into slashes and blanks
// are not trimmed. A class that exists but lacks the method gives a different message from a
// missing class.
TEST_F(HostRuntimeTest, FailedLookupLogsItsReasonAndLeavesNothingPending) {
    host->addClass("a/B");
    host->add("a/C", "m", "()V");
    struct Row {
        const char* what;
        bool withHost;
        const char* cls;
        const char* name;
        const char* sig;
        const char* reason;
    } rows[] = {
        {"no host at all", false, "a/C", "m", "()V", "E No host environment on this thread"},
        {"class missing", true, "a/Missing", "m", "()V", "E Host class not found: a/Missing"},
        {"class without methods", true, "a/B", "m", "()V", "E Host static method not found: m ()V"},
        {"other signature", true, "a/C", "m", "(Z)V", "E Host static method not found: m (Z)V"},
        {"dots for slashes", true, "a.C", "m", "()V", "E Host class not found: a.C"},
        {"trailing blank", true, "a/C", "m", "()V ", "E Host static method not found: m ()V "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        lines.clear();
        if (!row.withHost) HostRuntime::getInstance().setHost(nullptr);
        EXPECT_FALSE(lookup(row.cls, row.name, row.sig));
        // Comparing the whole list also proves that a failure logs one line and no more.
        EXPECT_EQ(logged(), std::vector<std::string>{row.reason});
        // The first row took the host away. It has to be back before currentEnv() is asked, or
        // there would be no environment to check for a pending exception and leftover references.
        HostRuntime::getInstance().setHost(host->registry());
        eng::HostEnv* env = HostRuntime::getInstance().currentEnv();
        ASSERT_NE(env, nullptr);
        EXPECT_FALSE(env->exceptionCheck());
        EXPECT_EQ(env->localRefCount(), 0u);
    }
    // Looking a method up must not call it.
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(HostRuntimeTest, OverloadsAreReachedBySignature) {
    host->add("a/C", "put", "(I)V");
    host->add("a/C", "put", "(Ljava/lang/String;)V");
    for (const char* sig : {"(I)V", "(Ljava/lang/String;)V"}) {
        HostMethodInfo info;
        ASSERT_TRUE(HostBridge::getStaticMethodInfo(info, "a/C", "put", sig));
        EXPECT_EQ(info.methodId->signature, sig);
        // Both overloads get the same int, even the one that takes a string: the test is only
        // about which signature the call is recorded under.
        info.env->callStaticVoidMethod(info.classRef, info.methodId, {std::int32_t{7}});
        info.env->deleteLocalRef(info.classRef);
    }
    EXPECT_EQ(host->callNames(), (std::vector<std::string>{"put (I)V", "put (Ljava/lang/String;)V"}));
}

TEST_F(HostRuntimeTest, MethodAddedAfterAFailedLookupIsFound) {
    // The same triple is asked for before and after it is added, so a lookup that remembered its
    // failure would break the second check.
    EXPECT_FALSE(lookup("a/C", "late", "()Z"));
    host->add("a/C", "late", "()Z", eng::RecordingHost::returnsBoolean(1));
    EXPECT_TRUE(lookup("a/C", "late", "()Z"));
}

TEST_F(HostRuntimeTest, StringsOfACallAreReleasedAndEachThreadHasItsOwnEnvironment) {
    host->add("a/C", "m", "()V");
    HostMethodInfo info;
    ASSERT_TRUE(HostBridge::getStaticMethodInfo(info, "a/C", "m", "()V"));
    HostBridge::newString(info, "one");
    HostBridge::newString(info, nullptr);
    // The class reference and two strings make 3; a null text gets a reference too.
    // releaseLocals() covers only the strings, so the class reference is deleted separately to
    // reach 0.
    EXPECT_EQ(info.env->localRefCount(), 3u);
    HostBridge::releaseLocals(info);
    info.env->deleteLocalRef(info.classRef);
    EXPECT_TRUE(info.locals.empty());
    EXPECT_EQ(info.env->localRefCount(), 0u);

    eng::HostEnv* mine = HostRuntime::getInstance().currentEnv();
    eng::HostEnv* theirs = nullptr;
    // join() makes sure theirs is written before it is read. Only the two addresses are compared,
    // as the other thread has ended by then.
    std::thread([&] { theirs = HostRuntime::getInstance().currentEnv(); }).join();
    EXPECT_NE(mine, theirs);
}

TEST(TextCodecTest, Utf8CrossesToUtf16AndBack) {
    struct Row {
        const char* what;
        std::string utf8;
        std::u16string utf16;
    } rows[] = {
        {"empty", "", u""},
        {"ascii", "SceneRead02", u"SceneRead02"},
        {"two-byte letters", "Kalimérta Ñ", u"Kalimérta Ñ"},
        {"three-byte", "\xE2\x82\xAC", u"\u20AC"},
        {"outside the basic plane", "\xF0\x9F\x8C\x8A", u"\U0001F30A"},
    };
    // Each row is checked in both directions. The last one needs two UTF-16 units: U+1F30A becomes
    // D83C DF0A.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(eng::TextCodec::utf8ToUtf16(row.utf8), row.utf16);
        EXPECT_EQ(eng::TextCodec::utf16ToUtf8(row.utf16), row.utf8);
    }
}

TEST(TextCodecTest, MalformedUtf8IsRefused) {
    // In order: a lone continuation byte, a cut-off sequence, two overlong forms, an encoded
    // surrogate, a value above U+10FFFF, a byte that UTF-8 never uses, a wrong second byte and a
    // cut-off four-byte sequence.
    for (const char* bad : {"\x80", "ab\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                            "\xFF", "\xC3(", "\xF0\x9F\x8C"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(bad)));
        EXPECT_EQ(eng::TextCodec::utf8ToUtf16(bad), std::nullopt);
    }
    // The other direction does not refuse: an unpaired surrogate becomes the replacement character
    // U+FFFD, and the text around it is kept.
    EXPECT_EQ(eng::TextCodec::utf16ToUtf8(u"a\xD800"), "a\xEF\xBF\xBD");
}

TEST_F(HostRuntimeTest, DesktopHostAnswersOnlyWhatTheAppUsesWhileRunning) {
    // Replaces the recording host from SetUp, so the lookups below are answered by the desktop
    // host alone.
    HostRuntime::getInstance().setHost(eng::DesktopHost::create());
    const char* lib = "com/orvikarya/library/";
    const std::string fenwa = "com/orvikarya/wrapper/FenwaWrapper";
    struct Row {
        std::string cls;
        const char* name;
        const char* sig;
        bool offered;
    } rows[] = {
        {std::string(lib) + "FirebaseWrapper", "logScreen", "(Ljava/lang/String;)V", true},
        {std::string(lib) + "AdMobBannerWrapper", "showBanner", "()V", true},
        {std::string(lib) + "AdMobBannerWrapper", "hideBanner", "()V", true},
        {std::string(lib) + "AdMobInterstitialAdsWrapper", "isInterstitialReady", "()Z", true},
        {std::string(lib) + "AdMobInterstitialAdsWrapper", "showInterstitialAds", "(Z)V", true},
        {std::string(lib) + "KidozInterstitialAdsWrapper", "showInterstitialAds", "(Z)V", true},
        {std::string(lib) + "ChartboostWrapper", "showCrossInterstitial", "()V", true},
        {fenwa, "showRate", "()V", true},
        {fenwa, "showMore", "()V", true},
        {fenwa, "showMail", "()V", true},
        {std::string(lib) + "AdMobInterstitialAdsWrapper", "showInterstitialAds", "()V", false},
        {std::string(lib) + "FirebaseWrapper", "logCustom", "(Ljava/lang/String;)V", false},
        {fenwa, "getUUID", "()Ljava/lang/String;", false},
        {fenwa, "getSoundDuration", "(Ljava/lang/String;)F", false},
        {"com/orvikarya/library/FenwaWrapper", "shareText", "(Ljava/lang/String;)V", false},
    };
    // The rows not offered include a known method with another signature and a known class name
    // under another package, so a match on part of the triple is not enough.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cls + " " + row.name + row.sig);
        EXPECT_EQ(lookup(row.cls.c_str(), row.name, row.sig), row.offered);
    }

    HostMethodInfo info;
    ASSERT_TRUE(HostBridge::getStaticMethodInfo(info, "com/orvikarya/library/AdMobInterstitialAdsWrapper",
                                                "isInterstitialReady", "()Z"));
    // The desktop host has no interstitial to show, so it answers 0.
    EXPECT_EQ(info.env->callStaticBooleanMethod(info.classRef, info.methodId, {}), 0);
    info.env->deleteLocalRef(info.classRef);

    // The refused rows above have logged their errors; without clearing, the exact comparison at
    // the end would fail.
    lines.clear();
    ASSERT_TRUE(HostBridge::getStaticMethodInfo(info, "com/orvikarya/library/FirebaseWrapper", "logScreen",
                                                "(Ljava/lang/String;)V"));
    const eng::HostRef name = HostBridge::newString(info, "SceneMenu");
    // The string must stay alive until the call has returned, so releaseLocals() comes after it.
    info.env->callStaticVoidMethod(info.classRef, info.methodId, {name});
    info.env->deleteLocalRef(info.classRef);
    HostBridge::releaseLocals(info);
    EXPECT_EQ(logged(), std::vector<std::string>{"I screen: SceneMenu"});
}

}  // namespace
}  // namespace kaltest
