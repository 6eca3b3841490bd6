#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "story/StoryPageData.h"

namespace kaltest {

// What one object of a page does when touched once.
struct ObjectCase {
    int index;
    std::vector<std::pair<const char*, double>> sounds;  // path, seconds after the touch
    double busy;                                         // 0: the object is never busy (an empty animation)
    std::vector<int> movedRows;        // 1-based rows of the page's picture table; one of them moves
    std::optional<eng::Vec2> point{};  // where to touch, when not the rectangle's centre
    int runs = 1;                      // runs, one after the other, that bring its pictures back to rest
};

// One built page, as the tests expect it to run.
struct PageCase {
    const char* name;
    eng::Scene::Ptr (*factory)();
    const StoryPageData* data;
    std::vector<std::pair<const char*, double>> clips;  // clip, seconds after the opening
    double timelineEnd;
    int nextPage;
    std::vector<double> autoStarts;  // first start of each object in the automatic mode, -1: none
    std::vector<ObjectCase> objects;
    std::vector<int> restless{};  // 1-based rows that never come to rest (endless flights)
};

const std::vector<PageCase>& pageCases();

}  // namespace kaltest
