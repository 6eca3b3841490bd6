/*
 * Starts the goodbye scene over playing music, then taps and presses back midway to show that
 * neither delays nor hastens the end.
 */
#include "SceneTest.h"
#include "scenes/SceneBye.h"

namespace kaltest {
namespace {

using SceneByeTest = SceneTest;

TEST_F(SceneByeTest, EndsTheEngineAtTwoSecondsWhateverIsPressed) {
    OrviAudio::playBackgroundMusic("sfx/theme", true);
    auto* bye = run<SceneBye>(&SceneBye::scene);
    ASSERT_NE(bye, nullptr);
    // The music went at creation; the goodbye sound has none under it.
    EXPECT_FALSE(OrviAudio::isBackgroundMusicPlaying());
    EXPECT_EQ(timesOf("sfx/tamat_bye.ogg"), std::vector<double>{0.0});
    EXPECT_EQ(hostCalls("logScreen"), 0);

    until(0.5);
    touch({512, 384});
    pressBack();
    // 1.95 s lies just before the end and 2.0 s plus a frame just after it, so the pair of checks
    // pins the moment.
    until(1.95);
    EXPECT_FALSE(director().isEnding());
    until(2.0 + kFrame);
    EXPECT_TRUE(director().isEnding());
    EXPECT_EQ(sound->callsNamed("end").size(), 1u);
    EXPECT_TRUE(changes.empty());
    EXPECT_NEAR(bye->mascot->getScale(), 1.0f, 1e-3);
}

}  // namespace
}  // namespace kaltest
