#pragma once
#include <vector>

#include "engine/core/actions/Actions.h"
#include "story/StoryPage.h"

namespace kaltest {

// A small page on the frame: two overlapping objects, a third far off, each
// busy for one second; a missing picture and a missing sheet; two parts
// looping the frames of a missing 2 x 2 grid sheet, from different frames,
// the second unseen.
class TestPage : public StoryPage {
public:
    static constexpr PageSheet kSheets[] = {{"gfx/Missing/NoSheet.png", 2, {40, 40}, false},
                                            {"gfx/Missing/NoGrid.png", 4, {24, 28}, false, 2}};
    static constexpr int kLoopFrames[] = {1, 2, 3, 0};
    static constexpr PageLoop kLoops[] = {{1, kLoopFrames, 0.2}};
    static constexpr PagePicture kPictures[] = {
        {"Scene01/BackgroundScene1.jpg", {512, 384}},
        {"Missing/NoPicture.png", {300, 300}},
        {nullptr, {600, 300}, {0.5f, 0.5f}, 0},
        {nullptr, {700, 500}, {0.5f, 0.5f}, 1, false, 0, 0},
        {nullptr, {750, 500}, {0.5f, 0.5f}, 1, false, 3, 0, 0},
    };
    static constexpr PageObject kObjects[] = {
        {"A", {100, 100, 100, 100}}, {"B", {150, 150, 100, 100}}, {"C", {600, 100, 50, 50}}};
    static constexpr StoryPageData kData{
        .number = 99,
        .track = "sfx/bs1,8",
        .lines = 3,
        .texts = {"satu", "dua", "tiga", nullptr},
        .clips = {"sfx/vid01a", "sfx/vid01b", "sfx/vid01c", nullptr},
        .delays = {1, 1, 1, 0},
        .sheets = kSheets,
        .pictures = kPictures,
        .objects = kObjects,
        .effects = {},
        .otherSounds = {},
        .prev = {1},
        .next = {PageLink::kEnding},
        .loops = kLoops,
    };

    TestPage() : StoryPage(kData) {}
    static eng::Scene::Ptr scene() { return makeScene<TestPage>(); }

    std::vector<int> started;
    void finish(int index) { objectFinished(index); }

    void playObject(int index) override {
        using namespace eng::act;
        objectStarted(index);
        started.push_back(index);
        picture(2)->runAction(seq(
            {frames({sheetFrame(0, 1)}, 0.5), delay(0.5), call([this, index] { objectFinished(index); })}));
    }

protected:
    explicit TestPage(const StoryPageData& data) : StoryPage(data) {}
};

// The same page with an automatic cycle of its own that leaves A out.
class CycleTestPage : public TestPage {
public:
    static constexpr int kCycle[] = {2, 1};
    static constexpr StoryPageData kCycleData = [] {
        StoryPageData d = kData;
        d.cycle = kCycle;
        return d;
    }();
    CycleTestPage() : TestPage(kCycleData) {}
    static eng::Scene::Ptr scene() { return makeScene<CycleTestPage>(); }
};

}  // namespace kaltest
