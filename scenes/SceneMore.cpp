/*
 * Shows a web page behind a spinner, then leaves for the menu when closed, or for a new copy of
 * itself when an address goes to the browser. The view's callbacks drive it: each address is
 * screened before it loads, a finished load swaps the spinner for the page, and a failed one shows
 * a message. pageLoaded tells the page's own loading from an address asked for afterwards. Once a
 * way out is taken, next_ refuses another, and every way out passes through leaveFor and
 * leaveWhenFree.
 */
#include "scenes/SceneMore.h"

#include <limits>

#include "bridge/OrviAds.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/core/actions/Actions.h"
#include "engine/system/MessageBox.h"
#include "engine/system/UrlOpener.h"
#include "frame/ScreenArt.h"

namespace {

constexpr const char* kTag = "SceneMore";
constexpr const char* kLeaveKey = "leaveWhenFree";

}  // namespace

// Static, because a hand-over replaces the scene with a new SceneMore, and the gap must still be
// counted there.
double SceneMore::lastHandOver_ = 0;
bool SceneMore::handedOver_ = false;

void SceneMore::resetForTests() {
    lastHandOver_ = 0;
    handedOver_ = false;
}

// The view's callbacks hold this scene's pointer, so they are dropped here too, in case the view
// outlives the scene.
SceneMore::~SceneMore() { detachView(); }

eng::Scene::Ptr SceneMore::scene() { return makeSceneUntagged<SceneMore>(); }

bool SceneMore::init() {
    if (!Screen::init()) return false;
    OrviAds::hideBanner();
    listenForKeys(BackKeyOn::Press);
    pageLoaded = 0;
    const eng::Size size = eng::Director::getInstance().getVisibleSize();
    const eng::Vec2 centre{size.width / 2, size.height / 2};

    auto white = eng::LayerColor::create({255, 255, 255, 255});
    white->setPosition({0, 0});
    addChild(white, 0);

    // With no page for the language, pageAddress keeps the value it had.
    if (const char* page = GlobalVar::moreAppsPage(GlobalVar::language)) pageAddress = page;

    using namespace eng::act;
    loader = ScreenArt::picture(kLoader);
    loader->setPosition(centre);
    loader->setColor({255, 102, 0});
    loader->setScale(0.75f);
    loader->runAction(forever(seq(
        {delay(kSpinStep), call([this] { loader->setRotation(loader->getRotation() + kSpinDegrees); })})));
    addChild(loader, 10);

    // An empty, hidden menu whose enabled flag serves as the lock: disabled means that closing has
    // begun.
    guardMenu = eng::Menu::create({});
    guardMenu->setPosition({0, 0});
    guardMenu->setVisible(false);
    addChild(guardMenu, 5);

    webView = eng::WebView::create();
    webView->setAnchorPoint({0.5f, 0.5f});
    webView->setPosition(centre);
    webView->setContentSize(size);
    webView->setScalesPageToFit(true);
    webView->setVisible(false);
    webView->loadURL(pageAddress);
    bindView();
    addChild(webView, 0);
    return true;
}

void SceneMore::bindView() {
    // Each callback notes that it runs, so that a removal it asks for waits
    // until it has returned.
    auto guarded = [this](auto&& body) {
        inViewCallback_ = true;
        const auto result = body();
        // The flag is cleared before the postponed removal, or removeView would only postpone
        // itself again.
        inViewCallback_ = false;
        if (removeAfterCallback_) {
            removeAfterCallback_ = false;
            removeView();
        }
        return result;
    };
    webView->setOnShouldStartLoading([this, guarded](eng::WebView& view, const std::string& url) {
        return guarded([&] { return onShouldStartLoading(view, url); });
    });
    webView->setOnDidFinishLoading([this, guarded](eng::WebView& view, const std::string& url) {
        // The comma expression supplies a value, since guarded stores and returns what its body
        // gives.
        guarded([&] { return (onDidFinishLoading(view, url), true); });
    });
    webView->setOnDidFailLoading([this, guarded](eng::WebView& view, const std::string& url) {
        guarded([&] { return (onDidFailLoading(view, url), true); });
    });
}

void SceneMore::detachView() {
    if (!webView) return;
    webView->setOnShouldStartLoading({});
    webView->setOnDidFinishLoading({});
    webView->setOnDidFailLoading({});
}

void SceneMore::onExit() {
    // Late news from the page finds nothing to call once the scene goes.
    detachView();
    Screen::onExit();
}

void SceneMore::removeView() {
    if (!webView) return;
    if (inViewCallback_) {
        removeAfterCallback_ = true;
        return;
    }
    detachView();
    // webView itself stays set after this; buttonReloadCb tells a removed view by its missing
    // parent.
    webView->removeFromParent();
}

void SceneMore::onBackKey() { buttonCloseCb(this); }

bool SceneMore::onShouldStartLoading(eng::WebView&, const std::string& url) {
    if (next_ != Next::None || !guardMenu->isEnabled()) return false;
    // Tested before the address check, so an exit address closes the scene whatever its scheme.
    if (url.find(kExitMarker) != std::string::npos) {
        buttonCloseCb(this);
        return false;
    }
    // Neither the view nor the browser gets anything but a plain web address.
    if (!eng::UrlOpener::isAcceptable(url)) {
        ENG_LOGW(kTag, "refused an address that is not http or https (%zu bytes)", url.size());
        return false;
    }
    // Before the page has loaded, addresses belong to its own loading and stay in the view;
    // afterwards they go to the browser.
    if (pageLoaded == 1) {
        const double now = eng::Clock::getInstance().now();
        // handedOver_ lets the first hand-over through even when the clock still reads less than
        // the gap. A refusal doesn't move lastHandOver_, so the gap runs from the last accepted
        // address.
        if (handedOver_ && now - lastHandOver_ < kHandOverGap) {
            ENG_LOGW(kTag, "refused a second address for the browser within %.0f s", kHandOverGap);
            return false;
        }
        handedOver_ = true;
        lastHandOver_ = now;
        GlobalVar::jniShowUrl(url.c_str());
        pageLoaded = 0;
        leaveFor(Next::Afresh);
        return true;
    }
    webView->setVisible(false);
    loader->setVisible(true);
    return true;
}

void SceneMore::onDidFinishLoading(eng::WebView&, const std::string&) {
    loader->setVisible(false);
    webView->setVisible(true);
    pageLoaded = 1;
}

void SceneMore::onDidFailLoading(eng::WebView&, const std::string&) {
    loader->setVisible(true);
    webView->setVisible(false);
    eng::MessageBox::getInstance().show(kFailTitle, kFailText);
}

void SceneMore::buttonCloseCb(eng::Node*) {
    // The back key and the exit address both end here; the flag lets only the first one act.
    if (!guardMenu->isEnabled()) return;
    guardMenu->setEnabled(false);
    playClick();
    removeView();
    finish();
}

void SceneMore::buttonReloadCb(eng::Node*) {
    if (!webView || !webView->getParent()) return;
    // Must come before loadURL: with 1 still set, the page's own address would be treated as one
    // for the browser.
    pageLoaded = 0;
    playClick();
    webView->loadURL(pageAddress);
}

void SceneMore::finish() { leaveFor(Next::Menu); }

void SceneMore::leaveFor(Next next) {
    // The first destination stands; later requests are dropped.
    if (next_ != Next::None) return;
    next_ = next;
    leaveWhenFree();
}

void SceneMore::leaveWhenFree() {
    const eng::Director& director = eng::Director::getInstance();
    // A replacement asked for while the fade in runs would be refused and lost.
    if (director.isInTransition() || director.hasPendingScene()) {
        // While the director is busy this method is run again from the schedule, at interval 0,
        // and the check keeps it from being scheduled twice.
        if (!isScheduled(kLeaveKey))
            schedule(
                kLeaveKey, [this](float) { leaveWhenFree(); }, 0);
        return;
    }
    unschedule(kLeaveKey);
    const bool left =
        next_ == Next::Menu ? leaveTo("SceneMenu", {}, fade(kFade)) : leaveTo("SceneMore", {}, {});
    // Both locks must be undone, because leaveFor refuses while next_ is set and buttonCloseCb
    // while the menu is disabled.
    if (!left) {
        // Nowhere to go: the back key may try again.
        next_ = Next::None;
        guardMenu->setEnabled(true);
    }
}
