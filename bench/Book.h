#pragma once
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/media/GLView.h"
#include "engine/media/Renderer.h"

class StoryPage;

// The real pages over the generated placeholder tree, drawn offscreen at
// 1152 x 864 with the 1024 x 768 design.
struct Book {
    eng::GLView* view = nullptr;
    eng::Renderer* renderer = nullptr;
    std::string error;

    static Book& shared();
    // False, and the case skipped, without the tree or a GL context.
    static bool ready(benchmark::State& state);
    // Forgets every decoded and uploaded image: the next page is a first visit.
    static void forgetImages();
    static eng::Scene::Ptr make(int number);

    // Runs page `number` from its opening; false when it cannot be made.
    bool open(int number);
    StoryPage* page();
    // One step and one frame, rasterised to the end.
    void frame();

private:
    Book();
};
