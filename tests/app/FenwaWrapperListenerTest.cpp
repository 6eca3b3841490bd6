/*
 * Sends pause, resume and screenshot notices the way the host does, through the exported
 * functions, and checks what they do to the animation loop, the audio and the message box. Those
 * notices take effect on the engine's thread, so a test sends them, calls frame() and only then
 * reads the result. The fixture installs a recording sound player and message box, whose call
 * lists show what reached them and in what order. The listener's own method, called directly,
 * shows its message without waiting for a frame.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/FenwaWrapperListener.h"
#include "engine/host/HostRuntime.h"
#include "engine/host/RecordingHost.h"
#include "engine/system/FileUtils.h"
#include "engine/system/RecordingMessageBox.h"
#include "engine/system/RecordingSoundPlayer.h"
#include "engine/system/SettingsStore.h"
#include "services/OrviAudio.h"
#include "services/OrviRes.h"
#include "services/OrviUserData.h"
#include "support/EngineTest.h"
#include "support/FreshGlobals.h"

namespace kaltest {

namespace {

class LifecycleTest : public kaltest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The switches live in the settings: a file of the test's own.
        dir = std::filesystem::temp_directory_path() / ("kal-lifecycle-" + std::to_string(::getpid()));
        // Process ids come round again, so a folder left by a run that died could otherwise hand
        // its settings to this one.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        eng::FileUtils::getInstance().setWritablePath(dir.string());
        eng::SettingsStore::getInstance().open((dir / "settings.json").string());
        // Sound paths take the resources path, which lives in the encoded store.
        kaltest::resetGlobals();
        OrviUserData::init();
        sound = &eng::RecordingSoundPlayer::install();
        box = &eng::RecordingMessageBox::install();
    }
    // The folder goes only after the globals and the file paths have let go of it, and the base
    // fixture closes last.
    void TearDown() override {
        kaltest::resetGlobals();
        eng::FileUtils::getInstance().reset();
        std::filesystem::remove_all(dir);
        EngineTest::TearDown();
    }
    // Checks the title of each box on the way, so a test that compares the texts covers the titles
    // too.
    std::vector<std::string> shownMessages() const {
        std::vector<std::string> out;
        for (const auto& s : box->shown()) {
            EXPECT_EQ(s.title, "Screenshot Captured");
            out.push_back(s.message);
        }
        return out;
    }
    // Both questions are needed: an effect that is active but paused must not count as playing.
    bool effectPlaying(int id) const {
        const auto e = static_cast<eng::SoundPlayer::EffectId>(id);
        return sound->isEffectActive(e) && !sound->isEffectPaused(e);
    }
    // Counts calls that reached the player instead of asking for its state, so a needless second
    // pause would show up.
    int musicPauses() const { return static_cast<int>(sound->callsNamed("pauseBackgroundMusic").size()); }
    int musicResumes() const { return static_cast<int>(sound->callsNamed("resumeBackgroundMusic").size()); }
    // Effect pauses and resumes as the player saw them: 'p' and 'r'.
    std::string effectNotices() const {
        // The order of the calls is kept: pause, resume, pause reads "prp".
        std::string out;
        for (const auto& c : sound->calls()) {
            if (c.name == "pauseAllEffects") out += 'p';
            if (c.name == "resumeAllEffects") out += 'r';
        }
        return out;
    }
    std::filesystem::path dir;
    eng::RecordingSoundPlayer* sound = nullptr;
    eng::RecordingMessageBox* box = nullptr;
    // The notices as the host sends them: through the exported functions.
    static void pauseNotice() {
        Java_com_orvikarya_wrapper_FenwaWrapper_onAppPaused(nullptr, eng::HostRef::Null);
    }
    static void resumeNotice() {
        Java_com_orvikarya_wrapper_FenwaWrapper_onAppResumed(nullptr, eng::HostRef::Null);
    }
};

TEST_F(LifecycleTest, PauseStopsTheLoopAndPausesOnlyPlayingMusic) {
    struct Case {
        const char* label;
        bool musicPlaying;
    };
    for (const Case c : {Case{"silent", false}, Case{"playing", true}}) {
        SCOPED_TRACE(c.label);
        // The case before leaves the loop stopped, so it is started again here. The record is
        // cleared after the music is stopped, which keeps that stop out of it.
        director().startAnimation();
        OrviAudio::stopBackgroundMusic();
        sound->clearCalls();
        if (c.musicPlaying) OrviAudio::playBackgroundMusic("sfx/theme", true);
        const int id = OrviAudio::playEffect("sfx/a", 1.0f, false, true);

        pauseNotice();
        EXPECT_TRUE(director().isAnimating()) << "runs on the engine's thread, not in the caller";
        frame();
        EXPECT_FALSE(director().isAnimating());
        EXPECT_FALSE(effectPlaying(id));
        EXPECT_EQ(musicPauses(), c.musicPlaying ? 1 : 0);
    }
}

TEST_F(LifecycleTest, SecondPauseLeavesPausedMusicAlone) {
    OrviAudio::playBackgroundMusic("sfx/theme", true);
    // Both notices wait for the same frame. The second finds the music already paused and must not
    // pause it again, hence one call below.
    pauseNotice();
    pauseNotice();
    frame();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(musicPauses(), 1);
}

TEST_F(LifecycleTest, ResumeWhileStoppedRestartsAndResumesWhateverTheSwitches) {
    OrviAudio::setMusicEnabled(false);
    OrviAudio::setEffectEnabled(false);
    OrviAudio::playBackgroundMusic("sfx/theme", true);
    const int id = OrviAudio::playEffect("sfx/a", 1.0f, false, true);
    pauseNotice();
    frame();
    // Taken once the pause has taken effect. An equal count after the resume shows that a stopped
    // loop still handles waiting notices.
    const auto framesWhilePaused = director().getFrameCount();
    ASSERT_FALSE(director().isAnimating());

    resumeNotice();
    frame();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_EQ(director().getFrameCount(), framesWhilePaused) << "the resume ran without a drawn frame";
    EXPECT_TRUE(effectPlaying(id));
    EXPECT_TRUE(OrviAudio::isBackgroundMusicPlaying());
    EXPECT_EQ(musicResumes(), 1);
}

TEST_F(LifecycleTest, NoticesFromAnotherThreadArriveInOrder) {
    std::thread host([] {
        for (int i = 0; i < 50; ++i) {
            pauseNotice();
            resumeNotice();
        }
        pauseNotice();
    });
    // With the thread joined, all 101 notices are waiting before the single frame that has to
    // deliver them.
    host.join();
    frame();
    EXPECT_FALSE(director().isAnimating());
    std::string expected;
    for (int i = 0; i < 50; ++i) expected += "pr";
    EXPECT_EQ(effectNotices(), expected + "p");
}

TEST_F(LifecycleTest, ScreenshotTextIsShownAsReceived) {
    // The %s and %n would be altered or misread if the text were ever used as a format string. An
    // empty text still gets its box.
    FenwaWrapperListener::onCopyFileToSDSuccess("Saved to /sdcard/a%sb%n.png");
    FenwaWrapperListener::onCopyFileToSDSuccess("");
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Saved to /sdcard/a%sb%n.png", ""}));
}

TEST_F(LifecycleTest, ScreenshotNoticeOwnsItsTextBeforeReturning) {
    eng::RecordingHost::install();
    eng::HostEnv* env = eng::HostRuntime::getInstance().currentEnv();
    ASSERT_NE(env, nullptr);
    const eng::HostRef text = env->newString(u"100% /sdcard/shot.png");
    Java_com_orvikarya_wrapper_FenwaWrapper_onCopyFileToSDSuccess(env, eng::HostRef::Null, text);
    // A null text must come out as an empty message, not as a missing one.
    Java_com_orvikarya_wrapper_FenwaWrapper_onCopyFileToSDSuccess(env, eng::HostRef::Null,
                                                                  eng::HostRef::Null);
    // The reference is gone before the frame runs, so the waiting notice can't read the text
    // through it any more.
    env->deleteLocalRef(text);
    EXPECT_TRUE(box->shown().empty()) << "shown on the engine's thread, not in the caller";
    frame();
    eng::HostRuntime::getInstance().useDesktopHost();
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"100% /sdcard/shot.png", ""}));
}

}  // namespace
}  // namespace kaltest
