#pragma once
#include <string>

#include "engine/core/Menu.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/WebView.h"
#include "frame/SceneResource.h"
#include "frame/Screen.h"
#include "services/GlobalVar.h"

// The maker's page of its other apps in a web view over white, with a
// turning spinner while it loads. A link followed on the shown page goes to
// the system browser and the scene starts afresh; the exit marker and the
// back key return to the menu. The page never steers the desktop: only http
// and https addresses are followed or handed over.
class SceneMore : public Screen {
public:
    ~SceneMore() override;
    static eng::Scene::Ptr scene();

    std::string typeName() const override { return "SceneMore"; }
    std::string screenName() const override { return "SceneMore"; }

    bool init() override;
    void onExit() override;
    void onBackKey() override;

    void finish();
    void buttonCloseCb(eng::Node* sender);
    void buttonReloadCb(eng::Node* sender);
    bool onShouldStartLoading(eng::WebView& view, const std::string& url);
    void onDidFinishLoading(eng::WebView& view, const std::string& url);
    void onDidFailLoading(eng::WebView& view, const std::string& url);

    eng::Menu::Ptr guardMenu;
    eng::Sprite::Ptr loader;
    eng::WebView::Ptr webView;
    // The default page until the creation step picks the page by language.
    std::string pageAddress = GlobalVar::kMoreAppsDefaultPage;
    int pageLoaded = 0;

    static constexpr const char* kExitMarker = "vexlor:exit";
    static constexpr const char* kLoader = "internal/MoreApps/Loader.png";
    static constexpr const char* kFailTitle = "Connection Failed";
    static constexpr const char* kFailText = "Could not connect to server.\nCheck your internet connection";
    static constexpr double kFade = 0.25;
    static constexpr double kSpinStep = 0.075;
    static constexpr float kSpinDegrees = 30;
    // A page that navigates by itself must not hand the browser one address after another.
    static constexpr double kHandOverGap = 2.0;
    static constexpr SceneResource kResources[] = {
        SceneResource::image(kLoader, 96, 96),
        SceneResource::sound(kClickSound),
    };

    // Forgets the last hand-over to the browser (tests).
    static void resetForTests();

private:
    enum class Next { None, Menu, Afresh };
    // Leaves for `next` now, or once the transition that brings the scene in has ended.
    void leaveFor(Next next);
    void leaveWhenFree();
    // The view's callbacks, through the scene while it is there.
    void bindView();
    void detachView();
    // The view is taken out of the layer, after its own callback when inside one.
    void removeView();

    Next next_ = Next::None;
    bool inViewCallback_ = false;
    bool removeAfterCallback_ = false;
    // Engine time of the last address handed to the browser.
    static double lastHandOver_;
    static bool handedOver_;
};
