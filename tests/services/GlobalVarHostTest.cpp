/*
 * Checks how GlobalVar talks to the platform: calls to the host's Java methods, the settings
 * store, the address opener, and the shutdown of sound and engine. A recording host takes the
 * place of the real one, and a test first registers the methods that the host is to have, then
 * calls the shortcut and reads back class path, signature and arguments. A method that was not
 * registered leaves no record and gives an empty answer. Host, opener, sound player and director
 * are shared by the whole process, so whatever a test installs has to be taken out again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/host/HostRuntime.h"
#include "engine/host/RecordingHost.h"
#include "engine/system/RecordingSoundPlayer.h"
#include "engine/system/RecordingUrlOpener.h"
#include "engine/system/SettingsStore.h"
#include "services/GlobalVar.h"
#include "services/OrviAudio.h"
#include "tests/services/ServicesStore.h"

namespace kaltest {

namespace {

const std::string kFenwa = "com/orvikarya/wrapper/FenwaWrapper";
// Same class name in another package. One of the sharing calls uses this path, so the two must not
// be merged.
const std::string kLibFenwa = "com/orvikarya/library/FenwaWrapper";
// The JNI descriptor of a Java string, from which the signatures below are put together.
const std::string kText = "Ljava/lang/String;";

class GlobalVarHostTest : public kaltest::ServicesStore {
protected:
    void SetUp() override {
        ServicesStore::SetUp();
        // Installed after the base has set up. The recorder starts without methods, so each test
        // adds those it needs.
        host = eng::RecordingHost::install();
    }
    void TearDown() override {
        // The runtime outlives the test, so the desktop host is put back before the base clears
        // its own state.
        eng::HostRuntime::getInstance().useDesktopHost();
        ServicesStore::TearDown();
    }
    std::shared_ptr<eng::RecordingHost> host;
};

// Each pass-through shortcut reaches its own host method with its arguments
// in order and hands the answer back unchanged.
TEST_F(GlobalVarHostTest, ShortcutsPassThroughToTheirHostMethods) {
    const struct {
        const char* method;
        std::string signature;
        std::vector<std::string> args;
        // Every call is wrapped to return text, so that results of type void, bool, int and string
        // can share one table. A true becomes 1 through to_string, and the wrappers of void calls
        // return an empty text.
        std::function<std::string()> call;
        std::string result;
    } rows[] = {
        {"showMail",
         "()V",
         {},
         [] {
             GlobalVar::jniShowMail();
             return "";
         },
         ""},
        {"showRate",
         "()V",
         {},
         [] {
             GlobalVar::jniShowRate();
             return "";
         },
         ""},
        {"showMore",
         "()V",
         {},
         [] {
             GlobalVar::jniShowMore();
             return "";
         },
         ""},
        {"isTablet", "()Z", {}, [] { return std::to_string(GlobalVar::jniIsTablet()); }, "1"},
        {"openOtherApp",
         "(" + kText + ")V",
         {"com.lain"},
         [] {
             GlobalVar::jniOpenOtherApps("com.lain");
             return "";
         },
         ""},
        {"showToast",
         "(" + kText + "I)V",
         {"Halo", "1"},
         [] {
             GlobalVar::jniDisplayToast("Halo", 1);
             return "";
         },
         ""},
        {"showLoadingDialog",
         "(" + kText + kText + ")V",
         {"Judul", "Tunggu"},
         [] {
             GlobalVar::jniShowLoadingDialog("Judul", "Tunggu");
             return "";
         },
         ""},
        {"hideLoadingDialog",
         "()V",
         {},
         [] {
             GlobalVar::jniHideLoadingDialog();
             return "";
         },
         ""},
        {"getDeviceCapabilityCode",
         "()I",
         {},
         [] { return std::to_string(GlobalVar::jniGetDeviceCapabilityCode()); },
         "2"},
        {"hasInternetAccess", "()Z", {}, [] { return std::to_string(GlobalVar::jniHasInternet()); }, "1"},
        {"getUUID", "()" + kText, {}, [] { return GlobalVar::jniGetUUID(); }, "uuid-1"},
        {"getCountry", "()" + kText, {}, [] { return GlobalVar::jniGetCountry(); }, "ID"},
        {"getStringFromURL",
         "(" + kText + ")" + kText,
         {"http://contoh.id"},
         [] { return GlobalVar::jniGetStringFromURL("http://contoh.id"); },
         "isi"},
        {"getPackageName", "()" + kText, {}, [] { return GlobalVar::jniGetPackageName(); }, "com.cerita"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.method);
        // A new recorder for each row holds just that row's method. The call count then starts at
        // zero, and a shortcut that reached for another method would leave no record.
        host = eng::RecordingHost::install();
        const char kind = row.signature.back();
        // The answer is chosen by return type: true for Z, 2 for I, the row's own text for a
        // string, and an empty body for void.
        const eng::HostMethodBody answer = kind == 'Z'   ? eng::RecordingHost::returnsBoolean(1)
                                           : kind == 'I' ? eng::RecordingHost::returnsInt(2)
                                           : kind == ';' ? eng::RecordingHost::returnsText(row.result)
                                                         : eng::HostMethodBody{};
        host->add(kFenwa, row.method, row.signature, answer);
        EXPECT_EQ(row.call(), row.result);
        const auto calls = host->calls();
        ASSERT_EQ(calls.size(), 1u);
        // Arguments are recorded as text, so the toast's number 1 is compared as a string.
        EXPECT_EQ(calls[0].args, row.args);
    }
}

TEST_F(GlobalVarHostTest, ScreenshotNameIsAppendedToTheWritableDirectory) {
    host->add(kFenwa, "copyFileToSD", "(" + kText + kText + ")V");
    GlobalVar::jniCopyScreenshot("shot.png");
    const auto calls = host->calls();
    ASSERT_EQ(calls.size(), 1u);
    // Two arguments are passed, first the full path in the writable directory and then the bare
    // name.
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{(root / "rw" / "shot.png").string(), "shot.png"}));
}

TEST_F(GlobalVarHostTest, ScreenshotNamesLeavingTheDirectoryAreRefused) {
    host->add(kFenwa, "copyFileToSD", "(" + kText + kText + ")V");
    // Covers a step up, a subdirectory with either kind of slash, the parent directory itself and
    // an absolute path. Only a plain file name may be joined to the writable directory.
    for (const char* name : {"../shot.png", "a/b.png", "a\\b.png", "..", "/etc/passwd"}) {
        SCOPED_TRACE(name);
        // Emptied for each name, so that the check below demands one log line per refusal and not
        // merely five in total.
        logs.clear();
        GlobalVar::jniCopyScreenshot(name);
        EXPECT_EQ(logs.size(), 1u);
    }
    // Checked once after the loop, and covers all the names: none of them reached the host.
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(GlobalVarHostTest, SharingUsesTwoClassPaths) {
    // The same method is registered under both class paths. The method name alone can't tell the
    // calls apart, so classPath is compared too.
    host->add(kLibFenwa, "shareText", "(" + kText + ")V");
    host->add(kFenwa, "shareText", "(" + kText + ")V");
    host->add(kFenwa, "getPackageName", "()" + kText, eng::RecordingHost::returnsText("com.contoh.cerita"));
    GlobalVar::jniShareUrl("lihat ini");
    GlobalVar::jniShareApp();
    const auto calls = host->calls();
    // Sharing an address makes one call. Sharing the app makes two, since it asks for the package
    // name first; that is calls[1], and the text itself is calls[2].
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].classPath, kLibFenwa);
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"lihat ini"});
    EXPECT_EQ(calls[2].classPath, kFenwa);
    EXPECT_EQ(calls[2].args,
              std::vector<std::string>{std::string(GlobalVar::kStoreDetailsPrefix) + "com.contoh.cerita"});
}

TEST_F(GlobalVarHostTest, ShareAppWithoutPackageNameSharesThePrefix) {
    // The package name method is deliberately not registered. Its answer is then empty, and the
    // shared text is the store prefix with nothing after it.
    host->add(kFenwa, "shareText", "(" + kText + ")V");
    GlobalVar::jniShareApp();
    const auto calls = host->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, std::vector<std::string>{GlobalVar::kStoreDetailsPrefix});
}

TEST_F(GlobalVarHostTest, AnswersPassThroughAndNameAsksNothing) {
    host->add(kFenwa, "getVersionSDK", "()I", eng::RecordingHost::returnsInt(33));
    EXPECT_EQ(GlobalVar::jniGetSDKVersionInt(), 33);
    EXPECT_EQ(GlobalVar::jniGetAndroidSDKVersion(), 33);
    // Both version getters use the same host method, and each asks again, so no answer is
    // remembered between them.
    EXPECT_EQ(host->callNames(), (std::vector<std::string>{"getVersionSDK ()I", "getVersionSDK ()I"}));
    host->clearCalls();
    EXPECT_EQ(GlobalVar::jniGetName(), "");
    EXPECT_EQ(GlobalVar::jniGetUUID(), "");  // missing method: the empty text
    EXPECT_NE(GlobalVar::jniGetVersion(), "");
    // The name and the version are answered without the host, and the missing method leaves no
    // trace, so the record stays empty.
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(GlobalVarHostTest, LanguageIsThePlainUserLangEntry) {
    EXPECT_EQ(GlobalVar::getLanguage(), 0);
    eng::SettingsStore::getInstance().setInt("USER_LANG", 1);
    EXPECT_EQ(GlobalVar::getLanguage(), 1);
    // Reading the language also refreshes the static copy, which had not been touched when the
    // store was written directly.
    EXPECT_EQ(GlobalVar::language, 1);
    GlobalVar::setLanguage(0);
    // Opens the store again to show that the setter saved the value and did not just keep it in
    // memory.
    reopenStore();
    // The default of 9 tells a stored 0 from a missing entry.
    EXPECT_EQ(eng::SettingsStore::getInstance().getInt("USER_LANG", 9), 0);
    // Changing the static copy has no effect on the getter, which goes back to the store. The
    // setter is the way to change the language.
    GlobalVar::language = 1;
    EXPECT_EQ(GlobalVar::getLanguage(), 0);
}

TEST_F(GlobalVarHostTest, OnlyWebAddressesReachTheOpener) {
    auto& opener = eng::RecordingUrlOpener::install();
    GlobalVar::jniShowFB();
    GlobalVar::jniShowInstagram();
    GlobalVar::jniShowTwitter();
    GlobalVar::jniShowGooglePlus();
    GlobalVar::jniShowUrl("http://contoh.id/cerita?a=1&b=2");
    // Other schemes, a leading dash that could be read as an option, a line break inside an
    // otherwise good address, an empty text and a null pointer all have to be turned away.
    const char* const refused[] = {"file:///etc/passwd",
                                   "-h http://contoh.id",
                                   "javascript:alert(1)",
                                   "http://contoh.id/\nrm -rf",
                                   "mailto:a@contoh.id",
                                   "",
                                   nullptr};
    for (const char* address : refused) GlobalVar::jniShowUrl(address);
    std::vector<std::string> opened;
    for (const auto& o : opener.opened()) opened.push_back(o.url);
    // The complete list is compared in order, so a refused address that got through would show up
    // as an extra entry. The query part of the accepted address must arrive unchanged.
    EXPECT_EQ(opened, (std::vector<std::string>{GlobalVar::kFacebookUrl, GlobalVar::kInstagramUrl,
                                                GlobalVar::kTwitterUrl, GlobalVar::kGooglePlusUrl,
                                                "http://contoh.id/cerita?a=1&b=2"}));
    // The opener is global, so the recorder is taken out before other tests run.
    eng::UrlOpener::install(nullptr);
}

TEST_F(GlobalVarHostTest, ExitShutsTheSoundDownAndEndsTheEngine) {
    // The director is a singleton. Starting from a reset one makes sure that the ending state seen
    // below comes from the exit call.
    eng::Director::getInstance().reset();
    auto& sound = eng::RecordingSoundPlayer::install();
    // Music has to be playing first, or its silence after the exit would show nothing.
    sound.playBackgroundMusic("sfx/theme.ogg", true);
    GlobalVar::jniExitApp();
    EXPECT_EQ(sound.callsNamed("end").size(), 1u);
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
    EXPECT_TRUE(eng::Director::getInstance().isEnding());
    // What the rest of the ending frame plays stays silent.
    EXPECT_EQ(OrviAudio::playEffect("sfx/touch", 1.0f, false, true), -1);
    EXPECT_EQ(sound.callsNamed("playEffect").size(), 1u);
    OrviAudio::playBackgroundMusic("sfx/theme", true);
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
    EXPECT_TRUE(host->calls().empty());
    eng::SoundPlayer::install(nullptr);
    // Clears the ending state, which would otherwise carry over into the next test that uses the
    // director.
    eng::Director::getInstance().reset();
}

}  // namespace
}  // namespace kaltest
