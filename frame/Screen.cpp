/*
 * Gives the screens their shared input, button and leaving steps. The listeners forward touches
 * and keys to virtual members, so a derived class reacts by overriding them. Leaving runs through
 * one state: claimLeaving moves it from Idle to Claimed, a bounce may then play, and leaveTo moves
 * it to Left, stops the old screen, builds the next and hands it to the Director. A leave that
 * finds no scene puts the state back to Idle, so a later press can try again.
 */
#include "frame/Screen.h"

#include "bridge/OrviAnalytics.h"
#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/Log.h"
#include "engine/core/Transition.h"
#include "engine/core/actions/Actions.h"
#include "frame/SceneCatalogue.h"
#include "frame/ScreenArt.h"
#include "services/OrviRes.h"

bool Screen::init() {
    if (!eng::Layer::init()) return false;
    const std::string name = screenName();
    if (!name.empty()) OrviAnalytics::logScreen(name.c_str());
    return true;
}

bool Screen::onTouchBegan(const eng::Touch&) { return false; }

void Screen::onTouchMoved(const eng::Touch&) {}

void Screen::onTouchEnded(const eng::Touch&) {}

void Screen::onTouchCancelled(const eng::Touch&) {}

void Screen::onKeyPressed(int keyCode) {
    // Only the chosen edge passes, or one push of the key would call onBackKey twice.
    if (keyCode == eng::KeyListener::kBackKey && backKeyOn_ == BackKeyOn::Press) onBackKey();
}

void Screen::onKeyReleased(int keyCode) {
    if (keyCode == eng::KeyListener::kBackKey && backKeyOn_ == BackKeyOn::Release) onBackKey();
}

void Screen::playClick() { ScreenArt::sound(kClickSound); }

eng::ActionPtr Screen::bounce(std::function<void()> then) {
    using namespace eng::act;
    // The five times add up to 0.5 s, the value of kBounceTime, so the two must change together.
    return bounce({scaleTo(0.15, 1.3f), scaleTo(0.1, 0.5f), scaleTo(0.1, 1.0f), scaleTo(0.075, 0.7f),
                   scaleTo(0.075, 1.0f)},
                  std::move(then));
}

eng::ActionPtr Screen::bounce(std::vector<eng::ActionPtr> steps, std::function<void()> then) {
    if (then) steps.push_back(eng::act::call(std::move(then)));
    return eng::Sequence::create(std::move(steps));
}

void Screen::press(const eng::Node::Ptr& button, std::function<void()> then) {
    playClick();
    // Without a button there is no bounce, and `then` does not run either.
    if (button) button->runAction(bounce(std::move(then)));
}

namespace {

eng::MenuItemSprite::Ptr standIn(const std::string& image, eng::MenuItem::Callback callback) {
    ENG_LOGE("Screen", "button image %s missing: an empty stand-in takes its place", image.c_str());
    return eng::MenuItemSprite::create(nullptr, nullptr, nullptr, std::move(callback));
}

}  // namespace

eng::MenuItemSprite::Ptr Screen::button(const std::string& image, eng::MenuItem::Callback callback) {
    if (auto made = OrviRes::createButton(image, callback, 0, 0)) return made;
    return standIn(image, std::move(callback));
}

eng::MenuItemSprite::Ptr Screen::button(const std::string& image) {
    if (auto made = OrviRes::createButton(image, 0, 0)) return made;
    return standIn(image, [](eng::Node*) {});
}

eng::MenuItemToggle::Ptr Screen::toggle(const std::string& first, const std::string& second,
                                        eng::MenuItem::Callback callback) {
    auto a = button(first);
    auto b = button(second);
    // With only `first` missing, the sizeless `a` takes the size of `b`; the next line does the
    // reverse. With both missing the sizes stay zero.
    if (a->getContentSize() == eng::Size{}) a->setContentSize(b->getContentSize());
    if (b->getContentSize() == eng::Size{}) b->setContentSize(a->getContentSize());
    return eng::MenuItemToggle::create({a, b}, std::move(callback));
}

Screen::Transit Screen::fade(double seconds) {
    // Captured by value, because the transition is built later, when leaveTo has a scene to pass
    // in.
    return [seconds](const eng::Scene::Ptr& in) -> eng::Scene::Ptr {
        return eng::Transition::fade(seconds, in);
    };
}

Screen::Transit Screen::pageTurn(double seconds, bool backward) {
    return [seconds, backward](const eng::Scene::Ptr& in) -> eng::Scene::Ptr {
        return eng::Transition::pageTurn(seconds, in, backward);
    };
}

void Screen::listenForTouches(bool swallow) {
    auto touches = eng::TouchListener::create();
    touches->swallowTouches = swallow;
    touches->onTouchBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    touches->onTouchMoved = [this](const eng::Touch& t) { onTouchMoved(t); };
    touches->onTouchEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    touches->onTouchCancelled = [this](const eng::Touch& t) { onTouchCancelled(t); };
    // shared_from_this needs a shared pointer that already owns the screen, so this is for init
    // and not for a constructor.
    eng::Director::getInstance().getEventDispatcher().addTouchListener(touches, shared_from_this());
}

void Screen::listenForKeys(BackKeyOn on) {
    backKeyOn_ = on;
    auto keys = eng::KeyListener::create();
    keys->onKeyPressed = [this](int code) { onKeyPressed(code); };
    keys->onKeyReleased = [this](int code) { onKeyReleased(code); };
    eng::Director::getInstance().getEventDispatcher().addKeyListener(keys, shared_from_this());
}

bool Screen::claimLeaving() {
    if (state_ != Leave::Idle) return false;
    state_ = Leave::Claimed;
    return true;
}

void Screen::releaseLeaving() {
    // Left is final here: a late release cannot reopen a screen that is on its way out.
    if (state_ == Leave::Claimed) state_ = Leave::Idle;
}

bool Screen::leaveTo(std::string_view target, const std::function<void()>& stop, const Transit& transit) {
    // Claimed passes, because the step that claimed the screen ends here.
    if (state_ == Leave::Left) return false;
    if (target.empty()) {
        state_ = Leave::Left;
        if (stop) stop();
        return false;
    }
    // Looked up before anything stops, so a screen with nowhere to go keeps
    // its music and timeline.
    const SceneCatalogue::Factory factory = SceneCatalogue::find(target);
    const std::string name(target);
    if (!factory) {
        ENG_LOGE("Screen", "%s: no scene to go to (%s)", typeName().c_str(), name.c_str());
        state_ = Leave::Idle;
        return false;
    }
    // Set before `stop` and the factory run, so a nested call to leaveTo returns at once.
    state_ = Leave::Left;
    if (stop) stop();
    // Built after `stop`, because a new scene may start its music while it is built, as the
    // dress-up game does in init, and a later `stop` would silence it.
    eng::Scene::Ptr scene = factory();
    if (!scene) {
        ENG_LOGE("Screen", "%s: %s could not be built", typeName().c_str(), name.c_str());
        // `stop` has already run: the screen can be left again, but what `stop` ended stays ended.
        state_ = Leave::Idle;
        return false;
    }
    eng::Director::getInstance().replaceScene(transit ? transit(scene) : scene);
    return true;
}
