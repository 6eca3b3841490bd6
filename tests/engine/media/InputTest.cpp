/*
 * Feeds hand-built SDL events straight into the view's handleEvent and compares the text log that
 * results with an expected list. SetUp attaches one touch listener and one key listener to a
 * running scene, and each callback appends a line such as "began 10,10" to seen_. Because seen_
 * keeps the order of arrival, one equality check covers missing, extra and misordered callbacks.
 * Tests that loop over cases clear seen_ at the start of each row. The final test looks at the
 * view's hooks and the Director's ending flag instead.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "MediaFixture.h"
#include "engine/core/EventListener.h"

namespace kaltest {
namespace {

class InputTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so without this check
        // the lines below would run with no window.
        if (HasFatalFailure()) return;
        scene_ = runScene();
        auto touch = eng::TouchListener::create();
        touch->onTouchBegan = [this](const eng::Touch& t) {
            seen_.push_back("began " + point(t.location));
            return true;
        };
        touch->onTouchMoved = [this](const eng::Touch& t) { seen_.push_back("moved " + point(t.location)); };
        touch->onTouchEnded = [this](const eng::Touch& t) { seen_.push_back("ended " + point(t.location)); };
        touch->onTouchCancelled = [this](const eng::Touch& t) {
            seen_.push_back("cancelled " + point(t.location));
        };
        auto keys = eng::KeyListener::create();
        keys->onKeyPressed = [this](int k) { seen_.push_back("pressed " + std::to_string(k)); };
        keys->onKeyReleased = [this](int k) { seen_.push_back("released " + std::to_string(k)); };
        auto& events = eng::Director::getInstance().getEventDispatcher();
        events.addTouchListener(touch, scene_);
        events.addKeyListener(keys, scene_);
    }
    // Rounds before the cast, so a scaled coordinate of 63.9999 prints as 64; the cast alone would
    // cut it to 63.
    static std::string point(eng::Vec2 p) {
        return std::to_string(static_cast<int>(std::lround(p.x))) + "," +
               std::to_string(static_cast<int>(std::lround(p.y)));
    }
    void send(const SDL_Event& e) { MediaWindow::get().view->handleEvent(e); }
    static SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the position has to go into the member that matches the type.
        // Any type other than motion is treated as a left button event.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
        }
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode code, int repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        e.key.repeat = static_cast<Uint8>(repeat);
        return e;
    }

    eng::Scene::Ptr scene_;
    std::vector<std::string> seen_;
};

TEST_F(InputTest, MouseBecomesTouchesInDesignPointsThroughTheLetterbox) {
    // The design area 128 x 96 fills a 256 x 192 frame at scale 2 ... and in a
    // wider frame sits centred with bars at the sides.
    struct Case {
        const char* name;
        eng::Size frame;
        int x, y;  // window pixel, from the top-left
        const char* design;
    };
    // In "bars left and right" the scale is the smaller of 256/128 = 2 and 96/96 = 1, so the
    // design area is 128 pixels wide and each bar takes (256 - 128) / 2 = 64. Pixel (64, 96) is
    // then its bottom-left corner, 0,0. In the last row the bars are 48 high, so pixel y 48 is the
    // top edge, design y 96.
    const Case cases[] = {
        {"scaled, bottom-left", {256, 192}, 0, 192, "0,0"},
        {"scaled, centre", {256, 192}, 128, 96, "64,48"},
        {"bars left and right", {256, 96}, 64, 96, "0,0"},
        {"bars, top-right", {256, 96}, 192, 0, "128,96"},
        {"bars above and below", {128, 192}, 64, 48, "64,96"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen_.clear();
        auto& view = eng::Director::getInstance().getView();
        view.setFrameSize(c.frame);
        view.setDesignResolutionSize({128, 96}, eng::ResolutionPolicy::ShowAll);
        send(mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y));
        send(mouse(SDL_MOUSEBUTTONUP, c.x, c.y));
        EXPECT_EQ(seen_, (std::vector<std::string>{std::string("began ") + c.design,
                                                   std::string("ended ") + c.design}));
    }
}

// Window y counts down and design y counts up, so y 182 in the 192 high frame arrives as 10. The
// motions before the press and after the release must add no line.
TEST_F(InputTest, MotionCountsOnlyWhileTheButtonIsDownAndTouchCopiesOfMiceAreIgnored) {
    send(mouse(SDL_MOUSEMOTION, 10, 10));
    send(mouse(SDL_MOUSEBUTTONDOWN, 10, 182));
    send(mouse(SDL_MOUSEMOTION, 20, 172));
    send(mouse(SDL_MOUSEBUTTONUP, 20, 172));
    send(mouse(SDL_MOUSEMOTION, 30, 30));
    SDL_Event copy = mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
    // SDL puts this id on mouse events it makes from touches. If the view accepted the copy, a
    // second "began" would follow "ended 20,20".
    copy.button.which = SDL_TOUCH_MOUSEID;
    send(copy);
    EXPECT_EQ(seen_, (std::vector<std::string>{"began 10,10", "moved 20,20", "ended 20,20"}));
}

// Six events go in and four lines come out: the repeated press and the letter key leave nothing.
TEST_F(InputTest, EscapeAndBackAreKeySixWithoutRepeat) {
    send(key(SDL_KEYDOWN, SDLK_ESCAPE));
    send(key(SDL_KEYDOWN, SDLK_ESCAPE, 1));
    send(key(SDL_KEYUP, SDLK_ESCAPE));
    send(key(SDL_KEYDOWN, SDLK_AC_BACK));
    send(key(SDL_KEYUP, SDLK_AC_BACK));
    send(key(SDL_KEYDOWN, SDLK_a));
    EXPECT_EQ(seen_, (std::vector<std::string>{"pressed 6", "released 6", "pressed 6", "released 6"}));
}

// The expected list also fixes the order and place of the cancels: the mouse touch went down first
// and is cancelled first, at its last position 20,20 and not at 10,10 where it began.
TEST_F(InputTest, LosingTheWindowCancelsTheTouchesThatAreDown) {
    auto window = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    };
    SDL_Event background{}, foreground{};
    background.type = SDL_APP_DIDENTERBACKGROUND;
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    struct Case {
        const char* name;
        SDL_Event leave, back;
    };
    const Case cases[] = {
        {"focus lost", window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED)},
        {"minimised", window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED)},
        {"background", background, foreground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen_.clear();
        SDL_Event finger{};
        finger.type = SDL_FINGERDOWN;
        finger.tfinger.fingerId = 3;
        // SDL gives finger positions as fractions of the window, so 0.5, 0.5 of 256 x 192 is
        // 128,96.
        finger.tfinger.x = 0.5f, finger.tfinger.y = 0.5f;
        send(mouse(SDL_MOUSEBUTTONDOWN, 10, 182));
        send(mouse(SDL_MOUSEMOTION, 20, 172));
        send(finger);
        send(c.leave);
        // Whatever comes up afterwards belongs to no touch.
        send(mouse(SDL_MOUSEMOTION, 30, 162));
        send(mouse(SDL_MOUSEBUTTONUP, 30, 162));
        finger.type = SDL_FINGERUP;
        send(finger);
        // The return event is sent before the comparison, so coming back must not revive a touch
        // or add a line either.
        send(c.back);
        EXPECT_EQ(seen_, (std::vector<std::string>{"began 10,10", "moved 20,20", "began 128,96",
                                                   "cancelled 20,20", "cancelled 128,96"}));
    }
    // With nothing down, the window's events cancel nothing.
    seen_.clear();
    send(window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(seen_.empty());
}

TEST_F(InputTest, MinimiseAndRestoreCallTheHooksOnceAndClosingEndsTheEngine) {
    auto& view = *MediaWindow::get().view;
    int background = 0, foreground = 0;
    // The hooks capture locals by reference while the view outlives the test, which is why both
    // are set to nullptr further down.
    view.onEnterBackground = [&] { ++background; };
    view.onEnterForeground = [&] { ++foreground; };
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    send(e);
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    send(e);
    // A second minimise in a row must not call the hook again; the count stays at 1.
    send(e);
    EXPECT_EQ(background, 1);
    EXPECT_EQ(foreground, 0) << "restoring a window that never left does nothing";
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    send(e);
    EXPECT_EQ(foreground, 1);
    view.onEnterBackground = nullptr;
    view.onEnterForeground = nullptr;

    EXPECT_FALSE(eng::Director::getInstance().isEnding());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send(quit);
    EXPECT_TRUE(eng::Director::getInstance().isEnding());
}

}  // namespace
}  // namespace kaltest
