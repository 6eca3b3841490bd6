/*
 * Pins each host wrapper function to the exact class path, method name, signature and arguments it
 * sends across the bridge. One table holds a row per wrapper, and two tests walk it: the first
 * with a host that offers just the row's method, the second with a host that offers none.
 * answerFor picks the host's reply from the signature and expectedResult gives the text the row's
 * call must then return, so the two have to agree. The last tests cover a signature that differs
 * only in its arguments, and null strings from the host.
 */
#include "bridge/HostWrappers.h"

#include <gtest/gtest.h>

#include <functional>

#include "bridge/HostFixture.h"

namespace kaltest {

namespace {

using eng::RecordingHost;

class HostWrappersTest : public HostFixture {};

// Ends in a slash because the rows append a class name to it; the constants below are complete
// class paths.
const std::string kLib = "com/orvikarya/library/";
const std::string kFenwa = "com/orvikarya/wrapper/FenwaWrapper";
const std::string kGames = "com/orvikarya/wrapper/FenwaPlayGames";
const std::string kActivity = "com/orvikarya/kolvitambra/StoryActivity";
const std::string kOther = "com/tevrinco/pavokeltab/MainActivity";
// The JNI type descriptor of a Java string. The semicolon belongs to it, and answerFor and
// expectedResult rely on that to recognise a text result.
constexpr const char* S = "Ljava/lang/String;";

// One wrapper and the single host call it must produce. The function name serves only as the trace
// label, while class path, method and signature together form the lookup key.
struct Row {
    const char* function;
    std::string classPath;
    const char* method;
    std::string signature;
    // Arguments in call order, written as text the way the recording host stores them: 120 becomes
    // "120" and true becomes "true". A null pointer is expected as an empty string, so
    // isAppInstalled(nullptr) has one empty entry and not an empty list.
    std::vector<std::string> args;
    // Calls the wrapper and writes its result as text ("" for none).
    std::function<std::string()> call;
};

// Spells booleans the same way as expectedResult, since the two texts are compared directly.
std::string yes(bool b) { return b ? "true" : "false"; }

// The host answers: booleans 1, ints 42, floats 1.5, texts "Bañyu".
std::vector<Row> rows() {
    // A std::string is needed here because "(" + S would add two pointers and not compile. With t,
    // "(" + t + "I)V" becomes (Ljava/lang/String;I)V.
    const std::string t = S;
    return {
        {"showBanner",
         kLib + "VmaxBannerWrapperNoAPI",
         "showBanner",
         "()V",
         {},
         [] {
             showBanner();
             return "";
         }},
        {"hideBanner",
         kLib + "VmaxBannerWrapperNoAPI",
         "hideBanner",
         "()V",
         {},
         [] {
             hideBanner();
             return "";
         }},
        {"changeBannerToTop",
         kLib + "VmaxBannerWrapperNoAPI",
         "changeBannerToTop",
         "()V",
         {},
         [] {
             changeBannerToTop();
             return "";
         }},
        {"changeBannerToBottom",
         kLib + "VmaxBannerWrapperNoAPI",
         "changeBannerToBottom",
         "()V",
         {},
         [] {
             changeBannerToBottom();
             return "";
         }},
        {"showInterstitial",
         kLib + "ChartboostWrapper",
         "showCrossInterstitial",
         "()V",
         {},
         [] {
             // This wrapper and showCrossPromotion reach the same host method,
             // showCrossInterstitial, so the recorded call cannot tell them apart.
             showInterstitial();
             return "";
         }},
        {"showCrossPromotion",
         kLib + "ChartboostWrapper",
         "showCrossInterstitial",
         "()V",
         {},
         [] {
             showCrossPromotion();
             return "";
         }},
        {"showInterstitialID",
         kLib + "ChartboostWrapper",
         "showInterstitialID",
         "()V",
         {},
         [] {
             // Takes no argument: the variant is chosen by the method name, here and in
             // showInterstitialEN.
             showInterstitialID();
             return "";
         }},
        {"showInterstitialEN",
         kLib + "ChartboostWrapper",
         "showInterstitialEN",
         "()V",
         {},
         [] {
             showInterstitialEN();
             return "";
         }},
        {"isInterstitialVideoAvailable",
         kLib + "VmaxInterstitialVideoWrapper",
         "isInterstitialVideoAvailable",
         "()Z",
         {},
         [] { return yes(isInterstitialVideoAvailable()); }},
        {"isRewardVideoAvailable",
         kLib + "AdMobRewardedVideoWrapper",
         "isRewardedVideoLoaded",
         "()Z",
         {},
         [] { return yes(isRewardVideoAvailable()); }},
        {"showRewardVideo",
         kLib + "AdMobRewardedVideoWrapper",
         "showRewardedVideo",
         "()V",
         {},
         [] {
             showRewardVideo();
             return "";
         }},
        {"showCloseAds",
         kLib + "VmaxInterstitialWrapper",
         "showInterstitial",
         "()V",
         {},
         [] {
             showCloseAds();
             return "";
         }},
        {"showCloseAdsMust",
         kLib + "VmaxInterstitialWrapper",
         "showInterstitialMust",
         "()V",
         {},
         [] {
             // Differs from showCloseAds in the method name only; class and signature are the
             // same.
             showCloseAdsMust();
             return "";
         }},
        {"isTriggeredAdsReady",
         kLib + "AdMobTriggeredAdsWrapper",
         "isTriggeredAdsReady",
         "()Z",
         {},
         [] { return yes(isTriggeredAdsReady()); }},
        {"showBannerAdmob",
         kLib + "AdMobBannerWrapper",
         "showBanner",
         "()V",
         {},
         [] {
             // The host method is called showBanner, as in the first row, so the class path alone
             // separates the two banners.
             showBannerAdmob();
             return "";
         }},
        {"hideBannerAdmob",
         kLib + "AdMobBannerWrapper",
         "hideBanner",
         "()V",
         {},
         [] {
             hideBannerAdmob();
             return "";
         }},
        {"logScreen",
         kLib + "FirebaseWrapper",
         "logScreen",
         "(" + t + ")V",
         {"SceneMenu"},
         [] {
             logScreen("SceneMenu");
             return "";
         }},
        {"logEvent",
         kLib + "FirebaseWrapper",
         "logScreen",
         "(" + t + ")V",
         {"tap"},
         [] {
             // Despite its name this reaches the host's logScreen with one text. The host's
             // logEvent takes two texts and is reached through logAction.
             logEvent("tap");
             return "";
         }},
        {"logAction",
         kLib + "FirebaseWrapper",
         "logEvent",
         "(" + t + t + ")V",
         {"first", "second"},
         [] {
             // The two texts differ, so swapped arguments would fail the comparison. The rows
             // below with two texts follow the same rule.
             logAction("first", "second");
             return "";
         }},
        {"logScreenGA",
         kLib + "AnalyticsWrapper",
         "logScreen",
         "(" + t + ")V",
         {"SceneMore"},
         [] {
             // Same method name and signature as logScreen; only the class, AnalyticsWrapper in
             // place of FirebaseWrapper, shows where the call went.
             logScreenGA("SceneMore");
             return "";
         }},
        {"logEventGA",
         kLib + "AnalyticsWrapper",
         "logEvent",
         "(" + t + t + ")V",
         {"a", "b"},
         [] {
             logEventGA("a", "b");
             return "";
         }},
        {"isBannerLoaded", kFenwa, "hasInternetAccess", "()Z", {}, [] { return yes(isBannerLoaded()); }},
        {"getUUID", kFenwa, "getUUID", "()" + t, {}, [] { return getUUID(); }},
        {"getCountry", kFenwa, "getCountry", "()" + t, {}, [] { return getCountry(); }},
        {"isInternetAvailable",
         kFenwa,
         "hasInternetAccess",
         "()Z",
         {},
         [] { return yes(isInternetAvailable()); }},
        {"displayToast",
         kFenwa,
         "showToast",
         "(" + t + "I)V",
         {"Halo", "1"},
         [] {
             // Text first, then the number: the signature is (Ljava/lang/String;I)V and the
             // recorded arguments are "Halo" and "1".
             displayToast("Halo", 1);
             return "";
         }},
        {"showMore",
         kFenwa,
         "showMore",
         "()V",
         {},
         [] {
             showMore();
             return "";
         }},
        {"showMail",
         kFenwa,
         "showMail",
         "()V",
         {},
         [] {
             showMail();
             return "";
         }},
        {"isAppInstalled",
         kFenwa,
         "isAppInstalled",
         "(" + t + ")Z",
         {""},
         [] { return yes(isAppInstalled(nullptr)); }},
        {"openOtherApps",
         kFenwa,
         "openOtherApp",
         "(" + t + ")V",
         {"com.other"},
         [] {
             // The host method is openOtherApp, without the final s. Lookup goes by the exact
             // name, so the two spellings must not be evened out on one side alone.
             openOtherApps("com.other");
             return "";
         }},
        {"getStringFromURL",
         kFenwa,
         "getStringFromURL",
         "(" + t + ")" + t,
         {"http://x"},
         [] { return getStringFromURL("http://x"); }},
        {"getPackageName", kFenwa, "getPackageName", "()" + t, {}, [] { return getPackageName(); }},
        {"loginFB",
         kLib + "FacebookWrapper",
         "login",
         "()V",
         {},
         [] {
             loginFB();
             return "";
         }},
        {"showLoadingDialog",
         kFenwa,
         "showLoadingDialog",
         "(" + t + t + ")V",
         {"Judul", "Tunggu"},
         [] {
             showLoadingDialog("Judul", "Tunggu");
             return "";
         }},
        {"hideLoadingDialog",
         kFenwa,
         "hideLoadingDialog",
         "()V",
         {},
         [] {
             hideLoadingDialog();
             return "";
         }},
        {"isTablet", kFenwa, "isTablet", "()Z", {}, [] { return yes(isTablet()); }},
        {"getVersionSDK", kFenwa, "getVersionSDK", "()I", {}, [] { return std::to_string(getVersionSDK()); }},
        {"getAvailableMemory",
         kFenwa,
         "getAvailableMemory",
         "()F",
         {},
         [] { return std::to_string(getAvailableMemory()); }},
        {"getDeviceCapabilityCode",
         kFenwa,
         "getDeviceCapabilityCode",
         "()I",
         {},
         [] { return std::to_string(getDeviceCapabilityCode()); }},
        {"clearAllNotification",
         kActivity,
         "clearAllNotification",
         "()V",
         {},
         [] {
             clearAllNotification();
             return "";
         }},
        {"updateNotification",
         kActivity,
         "updateNotification",
         "(I" + t + t + ")V",
         {"3", "T", "M"},
         [] {
             // Here the number comes first, giving (ILjava/lang/String;Ljava/lang/String;)V, the
             // reverse of displayToast. Title and message are distinct letters so that their order
             // is checked too.
             updateNotification(3, "T", "M");
             return "";
         }},
        {"showDialogUpdate",
         kFenwa,
         "showDialogUpdate",
         "(Z)V",
         {"true"},
         [] {
             // True is passed because false is also what a boolean would be by default.
             showDialogUpdate(true);
             return "";
         }},
        {"copyScreenshot",
         kFenwa,
         "copyFileToSD",
         "(" + t + t + ")V",
         {"/w/shot.png", "shot.png"},
         [] {
             // The host method has a more general name, copyFileToSD. The full path goes first and
             // the bare file name second.
             copyScreenshot("/w/shot.png", "shot.png");
             return "";
         }},
        {"exitApp",
         kFenwa,
         "exit",
         "()V",
         {},
         [] {
             // Against the recording host this is a call like the others, so the table goes on
             // with the rows after it.
             exitApp();
             return "";
         }},
        {"isGPGSignedIn", kGames, "getSignedInGPGS", "()Z", {}, [] { return yes(isGPGSignedIn()); }},
        {"GPGOpenLeaderboard",
         kGames,
         "getLeaderboardGPGS",
         "()V",
         {},
         [] {
             // The host method begins with get but returns nothing: the signature ends in V, so no
             // result is expected.
             GPGOpenLeaderboard();
             return "";
         }},
        {"GPGSubmitScore",
         kGames,
         "submitScoreGPGS",
         "(I" + t + ")V",
         {"120", "board"},
         [] {
             // Score before board name, while GPGGetScore takes the board name alone and returns
             // the number as its result.
             GPGSubmitScore(120, "board");
             return "";
         }},
        {"GPGGetPlayerName", kGames, "getPlayerNameGPGS", "()" + t, {}, [] { return GPGGetPlayerName(); }},
        {"GPGIsScoreLoaded",
         kGames,
         "isScoreLoaded",
         "(" + t + ")Z",
         {"board"},
         [] { return yes(GPGIsScoreLoaded("board")); }},
        {"GPGGetScore",
         kGames,
         "getScore",
         "(" + t + ")I",
         {"board"},
         [] { return std::to_string(GPGGetScore("board")); }},
        {"showInterstitialVideo",
         kLib + "VmaxInterstitialVideoWrapper",
         "showInterstitialVideo",
         "()V",
         {},
         [] {
             showInterstitialVideo();
             return "";
         }},
        {"showTriggeredAds",
         kLib + "AdMobTriggeredAdsWrapper",
         "showTriggeredAds",
         "()V",
         {},
         [] {
             showTriggeredAds();
             return "";
         }},
        {"showInterstitialAdmob",
         kLib + "AdMobInterstitialAdsWrapper",
         "showInterstitialAds",
         "()V",
         {},
         [] {
             // The host method takes no argument. A separate test below checks that a host
             // offering it only with a boolean does not answer this call.
             showInterstitialAdmob();
             return "";
         }},
        {"showRate",
         kFenwa,
         "showRate",
         "()V",
         {},
         [] {
             showRate();
             return "";
         }},
        {"shareFB",
         kOther,
         "share",
         "()V",
         {},
         [] {
             // The one row that uses kOther, a class path outside the com/orvikarya packages.
             shareFB();
             return "";
         }},
    };
}

// Chooses the reply from the result type, so a row needs no reply of its own. The signature must
// not be empty, because back() is called on it.
eng::HostMethodBody answerFor(const std::string& signature) {
    // The last character gives the result type: ()Z yields Z, and (Ljava/lang/String;)V yields V
    // although it has a text argument. Only a text result leaves a semicolon at the end, which is
    // mapped to T.
    const char result = signature.back() == ';' ? 'T' : signature.back();
    switch (result) {
        case 'Z': return RecordingHost::returnsBoolean(1);
        case 'I': return RecordingHost::returnsInt(42);
        case 'F': return RecordingHost::returnsFloat(1.5f);
        case 'T': return RecordingHost::returnsText("Bañyu");
        // A void method gets an empty body. It is still registered, and the call to it is still
        // recorded.
        default: return {};
    }
}

// Mirrors answerFor: with served true it gives the same replies as text, otherwise the default of
// each type. A changed reply there needs the same change here. Void gives "" either way, so for
// those rows the recorded call or the log carries the proof.
std::string expectedResult(const std::string& signature, bool served) {
    const char result = signature.back() == ';' ? 'T' : signature.back();
    switch (result) {
        case 'Z': return served ? "true" : "false";
        case 'I': return served ? "42" : "0";
        // Both sides go through std::to_string, so 1.5 reads "1.500000". The value is exact in
        // binary, which makes the float from the wrapper and the double here print alike.
        case 'F': return std::to_string(served ? 1.5 : 0.0);
        case 'T': return served ? "Bañyu" : "";
        default: return "";
    }
}

TEST_F(HostWrappersTest, EachWrapperMakesItsOneHostCall) {
    const auto table = rows();
    // Guards against a row lost by accident; adding or removing a wrapper means changing this
    // number as well.
    ASSERT_EQ(table.size(), 55u);
    for (const Row& row : table) {
        SCOPED_TRACE(row.function);
        // A new host per row keeps the call list down to this row. It also drops the methods of
        // earlier rows, so a wrapper that calls the wrong one finds nothing to answer it.
        host = RecordingHost::install();
        host->add(row.classPath, row.method, row.signature, answerFor(row.signature));
        EXPECT_EQ(row.call(), expectedResult(row.signature, true));
        const auto calls = host->calls();
        // Must stop the test on failure, since the lines below index the first call.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].classPath, row.classPath);
        EXPECT_EQ(calls[0].name, row.method);
        EXPECT_EQ(calls[0].signature, row.signature);
        EXPECT_EQ(calls[0].args, row.args);
    }
    // Checked once after the whole table, so a reference leaked by any row would show here.
    EXPECT_EQ(liveRefs(), 0u);
}

// The host from SetUp has no methods, so each lookup fails. The wrapper must still return
// normally, with false, 0, 0.000000 or empty text according to its signature.
TEST_F(HostWrappersTest, EachWrapperFallsBackWhenTheHostLacksTheMethod) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.function);
        // Without this the two lines of the previous row would still be there and the size check
        // would fail from the second row on.
        clearLog();
        EXPECT_EQ(row.call(), expectedResult(row.signature, false));
        const auto lines = logged();
        // The first line gives the reason for the failed lookup and is only counted; the second
        // carries class, method and signature, and is compared in full.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], "E Failed to find static java method. Class name: " + row.classPath +
                                ", method name: " + row.method + ", signature: " + row.signature + " ");
    }
}

TEST_F(HostWrappersTest, AdMobInterstitialWrapperIsNotServedByTheBoolForm) {
    // Registers the right class and name with (Z)V, while the wrapper asks for ()V. The whole
    // signature takes part in the lookup, so there must be no call at all, only the failure line.
    host->add(kLib + "AdMobInterstitialAdsWrapper", "showInterstitialAds", "(Z)V");
    showInterstitialAdmob();
    EXPECT_TRUE(host->calls().empty());
    EXPECT_EQ(logged().back(),
              "E Failed to find static java method. Class name: com/orvikarya/library/"
              "AdMobInterstitialAdsWrapper, method name: showInterstitialAds, signature: ()V ");
}

TEST_F(HostWrappersTest, TextResultsAreEmptyForANullHostString) {
    // These three share a class and a signature without arguments; the other two text wrappers are
    // added separately because their argument list or class differs.
    for (const char* method : {"getUUID", "getCountry", "getPackageName"}) {
        host->add(kFenwa, method, "()Ljava/lang/String;", RecordingHost::returnsText(std::nullopt));
    }
    host->add(kFenwa, "getStringFromURL", "(Ljava/lang/String;)Ljava/lang/String;",
              RecordingHost::returnsText(std::nullopt));
    host->add(kGames, "getPlayerNameGPGS", "()Ljava/lang/String;", RecordingHost::returnsText(std::nullopt));
    EXPECT_EQ(getUUID(), "");
    EXPECT_EQ(getCountry(), "");
    EXPECT_EQ(getPackageName(), "");
    EXPECT_EQ(getStringFromURL("u"), "");
    EXPECT_EQ(GPGGetPlayerName(), "");
    // A failed lookup would give empty text too. Five recorded calls prove that the empty results
    // came from the null strings and not from methods that were not found.
    EXPECT_EQ(host->calls().size(), 5u);
}

}  // namespace
}  // namespace kaltest
