/*
 * Checks how OrviAudio loads notes from a JSON document into _arrMelody and how playButtonEffect
 * steps through them with _idxArrMelody. Both are static, so the tests set or read them directly
 * around each call.
 */
#include <gtest/gtest.h>

#include "services/audio/AudioTest.h"

namespace kaltest {

namespace {

using kaltest::AudioTest;

// Notes come from a "song" array in a top-level object; other shapes add nothing. Strings,
// fractions and null are skipped and negative integers kept, so the last row gives 1, 4, -2.
TEST_F(AudioTest, MelodyDocumentAppendsIntegerNotesOnly) {
    struct Doc {
        const char* body;  // nullptr: no file
        std::vector<int> appended;
    };
    const Doc docs[] = {
        {R"({"song": [5, 7, 1]})", {5, 7, 1}},
        {nullptr, {}},
        {"not json", {}},
        {"[1, 2]", {}},
        {R"({"tune": [1]})", {}},
        {R"({"song": 4})", {}},
        {R"({"song": [1, "2", 3.5, null, 4, -2]})", {1, 4, -2}},
    };
    for (const auto& d : docs) {
        SCOPED_TRACE(d.body ? d.body : "<missing>");
        // Loading appends, so notes from the row before would otherwise remain.
        OrviAudio::resetStatics();
        if (d.body)
            touchFile("melody.json", d.body);
        else
            std::filesystem::remove(root / "melody.json");
        OrviAudio::setButtonMelodyData((root / "melody.json").string());
        EXPECT_EQ(OrviAudio::_arrMelody, d.appended);
    }
}

TEST_F(AudioTest, MelodyDocumentsAddUp) {
    touchFile("melody.json", R"({"song": [2, 3]})");
    // A position other than 0 shows that loading does not rewind the melody.
    OrviAudio::_idxArrMelody = 1;
    OrviAudio::setButtonMelodyData((root / "melody.json").string());
    OrviAudio::setButtonMelodyData((root / "melody.json").string());
    EXPECT_EQ(OrviAudio::_arrMelody, (std::vector<int>{2, 3, 2, 3}));
    EXPECT_EQ(OrviAudio::_idxArrMelody, 1);
}

// The first press plays note 5 and moves the index to 1. Note 7 has no file, so each later press
// plays the touch sound and the index stays at 1.
TEST_F(AudioTest, ButtonMelodyPlaysPresentNotesAndClicksOtherwise) {
    touchFile("sfx/melodi/5.ogg");
    touchFile("sfx/touch.ogg");
    OrviAudio::_arrMelody = {5, 7};

    std::vector<int> indexes;
    for (int i = 0; i < 4; ++i) {
        OrviAudio::playButtonEffect();
        indexes.push_back(OrviAudio::_idxArrMelody);
    }
    EXPECT_EQ(playedPaths(), (std::vector<std::string>{"sfx/melodi/5.ogg", "sfx/touch.ogg", "sfx/touch.ogg",
                                                       "sfx/touch.ogg"}));
    EXPECT_EQ(indexes, (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(AudioTest, ButtonMelodyWrapsAndSkipsNotesOnlyInOtherFormats) {
    touchFile("sfx/melodi/1.ogg");
    touchFile("sfx/melodi/2.mp3");
    OrviAudio::_arrMelody = {1, 2};
    // The negative index starts at note 1. Note 2 exists only as mp3, so its press plays nothing,
    // logs once and still moves on; the third press wraps to note 1 and leaves the index at 1.
    OrviAudio::_idxArrMelody = -3;
    for (int i = 0; i < 3; ++i) OrviAudio::playButtonEffect();
    EXPECT_EQ(playedPaths(), (std::vector<std::string>{"sfx/melodi/1.ogg", "sfx/melodi/1.ogg"}));
    EXPECT_EQ(countLogged("path/format SALAH!"), 1);
    EXPECT_EQ(OrviAudio::_idxArrMelody, 1);
}

TEST_F(AudioTest, ButtonWithoutMelodyClicks) {
    touchFile("sfx/touch.ogg");
    OrviAudio::playButtonEffect();
    EXPECT_EQ(playedPaths(), std::vector<std::string>{"sfx/touch.ogg"});
}

}  // namespace
}  // namespace kaltest
