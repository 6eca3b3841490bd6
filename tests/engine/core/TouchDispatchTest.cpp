/*
 * Feeds touches and keys straight into the event dispatcher and checks who hears them and in what
 * order. Listeners are tied to nodes, so draw order and membership of the running scene decide who
 * is asked; menus are tested on top of the same dispatch, with their items taking touches ahead of
 * a layer behind them. Listeners append names to a shared log that is compared as a whole, which
 * checks order and absence together. No frames are stepped, as dispatch happens within the call.
 */
#include <gtest/gtest.h>

#include "engine/core/Layer.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Scene.h"
#include "support/EngineTest.h"

namespace kaltest {

namespace {

using eng::Node;
using eng::TouchListener;

// Supplies a running scene and a log of the calls heard; MenuTest builds on it and gets the same
// set-up.
class TouchDispatchTest : public kaltest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        director().runWithScene(scene);
    }
    eng::EventDispatcher& events() { return director().getEventDispatcher(); }

    // A listener on `node` that logs its name and takes the touch when `takes`.
    TouchListener::Ptr listen(const Node::Ptr& node, const std::string& name, bool takes, bool swallow) {
        auto l = TouchListener::create();
        l->swallowTouches = swallow;
        // The name and the answer are copied into the lambda because the listener lives on after
        // this method returns; the log is reached through the fixture.
        l->onTouchBegan = [this, name, takes](const eng::Touch&) {
            seen.push_back(name + ".began");
            return takes;
        };
        l->onTouchMoved = [this, name](const eng::Touch&) { seen.push_back(name + ".moved"); };
        l->onTouchEnded = [this, name](const eng::Touch&) { seen.push_back(name + ".ended"); };
        events().addTouchListener(l, node);
        return l;
    }
    // Begins and ends touch 1 at the same point, with no move between.
    void tap(eng::Vec2 p) {
        events().touchBegan(1, p);
        events().touchEnded(1, p);
    }

    eng::Scene::Ptr scene;
    std::vector<std::string> seen;
};

TEST_F(TouchDispatchTest, NodeDrawnLastIsAskedFirstAndSwallows) {
    auto below = Node::create<Node>(), above = Node::create<Node>();
    scene->addChild(above, 1);
    scene->addChild(below, 0);  // added later but drawn first: lower z
    listen(below, "below", true, true);
    listen(above, "above", true, true);
    events().touchBegan(1, {1, 1});
    events().touchMoved(1, {2, 2});
    events().touchEnded(1, {2, 2});
    // The node below appears nowhere: a swallowed touch also keeps its moves and its end from the
    // others.
    EXPECT_EQ(seen, (std::vector<std::string>{"above.began", "above.moved", "above.ended"}));
}

TEST_F(TouchDispatchTest, RefusedTouchGoesOnAndNonSwallowingSharesIt) {
    auto a = Node::create<Node>(), b = Node::create<Node>(), c = Node::create<Node>();
    scene->addChild(a);
    scene->addChild(b);
    scene->addChild(c);
    listen(a, "a", true, true);
    listen(b, "b", true, false);
    listen(c, "c", false, true);
    tap({0, 0});
    // The last child added is asked first. c refuses, so the touch goes on and c hears no end; b
    // takes it without swallowing, so a is asked as well. The end then goes to b and a in the
    // order they were asked.
    EXPECT_EQ(seen, (std::vector<std::string>{"c.began", "b.began", "a.began", "b.ended", "a.ended"}));
}

TEST_F(TouchDispatchTest, ListenerOfANodeOutsideTheRunningSceneIsInactive) {
    auto loose = Node::create<Node>();
    // The node never joins the scene, so its listener stays silent although it is registered and
    // would take the touch.
    listen(loose, "loose", true, true);
    tap({0, 0});
    EXPECT_TRUE(seen.empty());
}

TEST_F(TouchDispatchTest, KeyListenersGetPressAndRelease) {
    auto n = Node::create<Node>();
    scene->addChild(n);
    auto k = eng::KeyListener::create();
    std::vector<std::string> keys;
    k->onKeyPressed = [&](int code) { keys.push_back("down " + std::to_string(code)); };
    k->onKeyReleased = [&](int code) { keys.push_back("up " + std::to_string(code)); };
    events().addKeyListener(k, n);
    events().keyPressed(eng::KeyListener::kBackKey);
    events().keyReleased(eng::KeyListener::kBackKey);
    EXPECT_EQ(keys, (std::vector<std::string>{"down 6", "up 6"}));
}

class MenuTest : public TouchDispatchTest {
protected:
    // Makes a 100 by 50 item that adds its name to the log when activated. The log is held by
    // pointer, so it has to exist whenever the item can still fire.
    eng::MenuItem::Ptr item(float x, float y, std::vector<std::string>* log, const std::string& name) {
        auto it = eng::MenuItem::create([log, name](Node*) { log->push_back(name); });
        it->setContentSize({100, 50});
        it->setPosition(x, y);
        return it;
    }
};

TEST_F(MenuTest, ItemActivatesWhenTheTouchEndsOnIt) {
    std::vector<std::string> fired;
    auto play = item(100, 100, &fired, "play");
    auto menu = eng::Menu::create({play});
    scene->addChild(menu, 1);
    auto behind = Node::create<Node>();
    scene->addChild(behind, 0);
    // This listener would take any touch, so whatever is missing from its log was kept back by the
    // menu above it.
    listen(behind, "layer", true, true);

    events().touchBegan(1, {100, 100});
    EXPECT_TRUE(play->isSelected()) << "the pressed look shows while held";
    EXPECT_TRUE(fired.empty());
    // The end point differs from the start but still lies on the item, which is enough to activate
    // it.
    events().touchEnded(1, {120, 110});
    EXPECT_EQ(fired, std::vector<std::string>{"play"});
    EXPECT_FALSE(play->isSelected());

    events().touchBegan(2, {100, 100});
    events().touchMoved(2, {400, 400});
    // This touch started on the item, so it belongs to the menu to the end. The layer does not
    // hear it, even though it finishes elsewhere.
    events().touchEnded(2, {400, 400});
    EXPECT_EQ(fired.size(), 1u) << "ending off the item activates nothing";

    tap({500, 500});
    EXPECT_EQ(seen, (std::vector<std::string>{"layer.began", "layer.ended"})) << "misses go to the layer";
}

TEST_F(MenuTest, HiddenDisabledItemsAndDisabledMenusTakeNoTouch) {
    std::vector<std::string> fired;
    // The items are 100 wide and placed 200 apart, so a tap aimed at one cannot land on its
    // neighbour.
    auto a = item(100, 100, &fired, "a"), b = item(300, 100, &fired, "b"), c = item(500, 100, &fired, "c");
    auto menu = eng::Menu::create({a, b, c});
    scene->addChild(menu);
    b->setVisible(false);
    c->setEnabled(false);
    tap({300, 100});
    tap({500, 100});
    EXPECT_TRUE(fired.empty());
    tap({100, 100});
    EXPECT_EQ(fired, std::vector<std::string>{"a"});
    menu->setEnabled(false);
    tap({100, 100});
    // Still one entry: the item itself is enabled and visible, but its disabled menu takes no
    // touch for it.
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(MenuTest, ToggleSwitchesBeforeItsCallbackAndCodeSetsSilently) {
    std::vector<unsigned> indexSeen;
    auto on = eng::MenuItem::create(), off = eng::MenuItem::create();
    on->setContentSize({60, 60});
    off->setContentSize({60, 60});
    // Declared before it is assigned because the callback captures it by reference and reads it
    // later, when the toggle fires.
    eng::MenuItemToggle::Ptr toggle;
    toggle = eng::MenuItemToggle::create({on, off}, [&](Node* sender) {
        EXPECT_EQ(sender, toggle.get());
        indexSeen.push_back(toggle->getSelectedIndex());
    });
    toggle->setPosition(870, 590);
    scene->addChild(eng::Menu::create({toggle}));
    // Setting the index from code moves to the second item without a callback, so the first tap
    // below wraps round to index 0.
    toggle->setSelectedIndex(1);
    EXPECT_TRUE(indexSeen.empty());
    tap({870, 590});
    tap({870, 590});
    // The callback reads the index already switched: from 1 the first tap gives 0 and the second
    // gives 1.
    EXPECT_EQ(indexSeen, (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(toggle->getSelectedItem(), off);
}

TEST_F(MenuTest, ImageButtonShowsPressedImageWhileHeld) {
    auto normal = Node::create<Node>(), pressed = Node::create<Node>();
    normal->setContentSize({80, 40});
    pressed->setContentSize({80, 40});
    int clicks = 0;
    // The button shows one image at a time. Pressing swaps normal for pressed, and the release
    // swaps them back and counts the click.
    auto button = eng::MenuItemSprite::create(normal, pressed, nullptr, [&](Node*) { ++clicks; });
    EXPECT_EQ(button->getContentSize(), (eng::Size{80, 40}));
    button->setPosition(47, 710);
    scene->addChild(eng::Menu::create({button}));
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    events().touchBegan(1, {47, 710});
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(pressed->isVisible());
    events().touchEnded(1, {47, 710});
    EXPECT_TRUE(normal->isVisible());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace kaltest
