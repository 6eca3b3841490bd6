#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Layer.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"

// What every screen of the program shares: its factory, the screen name sent
// to analytics, the touch and key listeners, the back key, the press bounce
// with its click and leaving once. A screen class derives from it and keeps
// only its own nodes, tables and steps.
class Screen : public eng::Layer {
public:
    // Base initialisation, then the screen name to analytics (none when empty).
    bool init() override;
    // Empty: the screen sends no name (the splash and the goodbye scene).
    virtual std::string screenName() const { return {}; }

    virtual bool onTouchBegan(const eng::Touch& touch);
    virtual void onTouchMoved(const eng::Touch& touch);
    virtual void onTouchEnded(const eng::Touch& touch);
    // The system took a touch back (focus lost, minimised); nothing by default.
    virtual void onTouchCancelled(const eng::Touch& touch);
    // Both call onBackKey for the back key, on the edge chosen in listenForKeys.
    virtual void onKeyPressed(int keyCode);
    virtual void onKeyReleased(int keyCode);
    virtual void onBackKey() {}
    enum class BackKeyOn { Release, Press };

    static constexpr const char* kClickSound = "sfx/touch";
    // The click every button plays, gain 1, no loop.
    static void playClick();
    // The press bounce: scale 1.3, 0.5, 1.0, 0.7, 1.0 over 0.15, 0.1, 0.1,
    // 0.075, 0.075 s, then `then` when given. Only a scene that acts at the
    // bounce's end passes `then`; one that acts elsewhere runs its step there.
    static eng::ActionPtr bounce(std::function<void()> then = {});
    // A bounce of the scene's own steps, then `then` when given.
    static eng::ActionPtr bounce(std::vector<eng::ActionPtr> steps, std::function<void()> then = {});
    static constexpr double kBounceTime = 0.5;
    // The click, then the standard bounce run on `button`.
    static void press(const eng::Node::Ptr& button, std::function<void()> then = {});

    // A button of the image service; when its image is missing, an empty
    // stand-in at the button's place (one log line), so the screen still
    // builds and the caller needs no check. A stand-in has no size: it
    // cannot be touched, but its callback still runs when activated.
    static eng::MenuItemSprite::Ptr button(const std::string& image, eng::MenuItem::Callback callback);
    static eng::MenuItemSprite::Ptr button(const std::string& image);
    // A two-state switch over two button images; a missing one is a
    // stand-in of the other's size, so the switch keeps both states and can
    // still be pressed back.
    static eng::MenuItemToggle::Ptr toggle(const std::string& first, const std::string& second,
                                           eng::MenuItem::Callback callback);

    // How the incoming scene is brought in; null: without a transition.
    using Transit = std::function<eng::Scene::Ptr(const eng::Scene::Ptr&)>;
    static Transit fade(double seconds);
    static Transit pageTurn(double seconds, bool backward);

protected:
    // The scene holding one new screen, tagged 1; null when the screen
    // cannot be made or its creation step fails.
    template <typename S>
    static eng::Scene::Ptr makeScene() {
        auto scene = eng::Scene::create();
        if (!scene) return nullptr;
        auto screen = eng::Node::create<S>();
        if (!screen) return nullptr;
        scene->addChild(screen, 0, 1);
        return scene;
    }
    // The scene with the screen untagged; when the screen fails the scene is
    // returned without it.
    template <typename S>
    static eng::Scene::Ptr makeSceneUntagged() {
        auto scene = eng::Scene::create();
        if (!scene) return nullptr;
        if (auto screen = eng::Node::create<S>()) scene->addChild(screen, 0);
        return scene;
    }

    // One single-touch listener bound to the three touch members.
    void listenForTouches(bool swallow = true);
    // One key listener bound to the two key members.
    void listenForKeys(BackKeyOn on = BackKeyOn::Release);

    // Leaving once. The first leaving step claims the screen; later ones find
    // it claimed and do nothing.
    bool claimLeaving();
    // A claimed way out that stopped before leaving gives its claim back, so
    // a later one can claim again. Does nothing once the screen has left.
    void releaseLeaving();
    // A leave is claimed (a bounce into it may still run) or done.
    bool leaving() const { return state_ != Leave::Idle; }
    bool hasLeft() const { return state_ == Leave::Left; }
    // Leaves for the catalogue scene `target`, looked up without building it.
    // None to go to: one log line, nothing stopped, and the screen is usable
    // again (false). Otherwise `stop` runs, then the target's factory, and the
    // new scene replaces this one through `transit` (true). An empty target
    // runs `stop` and stays. Does nothing once the screen has left.
    bool leaveTo(std::string_view target, const std::function<void()>& stop, const Transit& transit);

private:
    enum class Leave { Idle, Claimed, Left };
    Leave state_ = Leave::Idle;
    BackKeyOn backKeyOn_ = BackKeyOn::Release;
};
