#pragma once
#include <vector>

#include "engine/core/actions/Actions.h"
#include "story/StoryPage.h"

namespace kaltest {

// A small page on the frame: two overlapping objects, a third far off, each
// busy for one second; a missing picture and a missing sheet.
class TestPage : public StoryPage {
public:
    static constexpr PageSheet kSheets[] = {{"gfx/Missing/NoSheet.png", 2, {40, 40}, false}};
    static constexpr PagePicture kPictures[] = {
        {"Scene01/BackgroundScene1.jpg", {512, 384}},
        {"Missing/NoPicture.png", {300, 300}},
        {nullptr, {600, 300}, {0.5f, 0.5f}, 0},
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
    };

    TestPage() : StoryPage(kData) {}
    static eng::Scene::Ptr scene() { return makeScene<TestPage>(); }

    std::vector<int> started;

    void playObject(int index) override {
        using namespace eng::act;
        objectStarted(index);
        started.push_back(index);
        picture(2)->runAction(seq({frames({sheetFrame(0, 1)}, 0.5), delay(0.5), call([this, index] {
                                       objectFinished(index);
                                   })}));
    }
};

}  // namespace kaltest
