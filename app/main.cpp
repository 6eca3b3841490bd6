#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Menu.h"
#include "engine/core/Sprite.h"
#include "engine/core/Transition.h"
#include "engine/media/AppRunner.h"
#include "engine/media/Application.h"
#include "engine/media/GLView.h"
#include "engine/media/Label.h"

// A stand-in program until the story's application object takes over: two
// scenes of shapes and text made in code that turn into each other through
// every transition, so a window or a screenshot shows the drawing at work.
namespace {

using namespace eng;

TexturePtr discTexture(int size, Color3B inner, Color3B outer) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * 4);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            const float t = std::fmin(d, 1.0f);
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * size + x) * 4];
            p[0] = static_cast<std::uint8_t>(inner.r + (outer.r - inner.r) * t);
            p[1] = static_cast<std::uint8_t>(inner.g + (outer.g - inner.g) * t);
            p[2] = static_cast<std::uint8_t>(inner.b + (outer.b - inner.b) * t);
            p[3] = d <= 1.0f ? 255 : 0;
        }
    }
    return std::make_shared<Texture>(size, size, std::move(px));
}

Scene::Ptr demoScene(int page);

void turnTo(int page) {
    Scene::Ptr next = demoScene(page);
    switch (page % 3) {
        case 1: Director::getInstance().replaceScene(Transition::pageTurn(1.0, next, false)); break;
        case 2: Director::getInstance().replaceScene(Transition::tileFade(1.0, next, TransitionCorner::TopRight)); break;
        default: Director::getInstance().replaceScene(Transition::fade(1.0, next)); break;
    }
}

Scene::Ptr demoScene(int page) {
    static const Color4B kSky[] = {{120, 190, 235, 255}, {250, 210, 120, 255}, {160, 220, 150, 255}};
    auto scene = Scene::create();
    // The sky is a sibling: a colour layer tints what it holds.
    scene->addChild(LayerColor::create(kSky[page % 3]));
    auto layer = Node::create<Layer>();
    scene->addChild(layer);
    const Size win = Director::getInstance().getWinSize();

    auto sun = Sprite::createWithTexture(discTexture(160, {255, 250, 200}, {250, 160, 40}));
    sun->setPosition(win.width * 0.8f, win.height * 0.75f);
    layer->addChild(sun);
    for (int i = 0; i < 5; ++i) {
        auto dot = Sprite::createWithTexture(discTexture(64, {255, 255, 255}, {60, 90, 200}));
        dot->setPosition(150.0f + i * 120.0f, 200.0f + 40.0f * (i % 2));
        dot->setOpacity(static_cast<unsigned char>(255 - i * 35));
        layer->addChild(dot);
    }
    auto title = Label::createWithSystemFont("Halaman " + std::to_string(page + 1), "", 64);
    title->setPosition(win.width / 2, win.height * 0.55f);
    title->setColor({30, 40, 90});
    layer->addChild(title);

    auto buttonImage = [] { return Sprite::createWithTexture(discTexture(96, {255, 120, 120}, {180, 20, 40})); };
    auto pressed = buttonImage();
    pressed->setColor({166, 166, 166});
    pressed->setScale(0.9f);
    pressed->setPosition(4.8f, 4.8f);
    auto next = MenuItemSprite::create(buttonImage(), pressed, buttonImage(), [page](Node*) { turnTo(page + 1); });
    next->setPosition(win.width - 80, 80);
    layer->addChild(Menu::create({next}));

    // Turns on by itself every three seconds, so a headless run shows every transition.
    layer->scheduleOnce("turn", [page](float) { turnTo(page + 1); }, 3.0f);
    layer->schedule("spin", [sun = sun.get()](float dt) { sun->setRotation(sun->getRotation() + 90 * dt); }, 0);
    return scene;
}

class DemoApp : public Application {
public:
    void initGLContextAttrs() override { GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8}); }
    bool applicationDidFinishLaunching() override {
        GLView* view = GLView::current();
        view->setTitle("kalimerta");
        setAnimationInterval(1.0 / 60.0);
        if (view->getFrameSize().width > 1024) view->setDesignResolutionSize(1024, 768, ResolutionPolicy::ShowAll);
        Director::getInstance().runWithScene(demoScene(0));
        return true;
    }
    void applicationDidEnterBackground() override { Director::getInstance().stopAnimation(); }
    void applicationWillEnterForeground() override { Director::getInstance().startAnimation(); }
};

}  // namespace

int main(int argc, char** argv) {
    DemoApp app;
    return eng::AppRunner::run(app, argc, argv);
}
