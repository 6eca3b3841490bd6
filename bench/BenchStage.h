#pragma once
#include <memory>

#include "engine/media/GLView.h"
#include "engine/media/Renderer.h"

// The one offscreen window and renderer every case draws with (a process
// opens one window).
struct BenchStage {
    std::unique_ptr<eng::GLView> view;
    std::unique_ptr<eng::Renderer> renderer;

    static BenchStage& shared() {
        static BenchStage stage = [] {
            BenchStage s;
            eng::GLView::Config config;
            config.width = 1152;
            config.height = 864;
            config.headless = true;
            s.view = eng::GLView::open(config);
            s.renderer = std::make_unique<eng::Renderer>();
            if (!s.view || !s.renderer->init()) s.renderer.reset();
            return s;
        }();
        return stage;
    }
};
