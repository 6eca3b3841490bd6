/*
 * Declares the settings panel: button callbacks that take the sender, the plain actions behind
 * them, and the opening and closing steps. A callback decides whether a press counts, and the
 * matching action does the work once the bounce is over. Opening and closing come in pairs, where
 * the play method sets locked and starts the motion and the after method follows when its delay
 * has run out. The art names and times they share are constants of the class.
 */
#pragma once
#include <string>

#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "frame/SceneResource.h"
#include "frame/Screen.h"

// The grown-ups' panel behind the parents' gate: rating, the maker's other
// apps, mail, the maker's Facebook page and the sticker pack's page, and a
// close button back to the menu. It leaves the music as it found it.
class SceneSetting : public Screen {
public:
    static eng::Scene::Ptr scene();

    std::string typeName() const override { return "SceneSetting"; }
    std::string screenName() const override { return "SceneSetting"; }

    bool init() override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onBackKey() override;

    // The sender may be any node or null as far as these six go: they ignore it and use the button
    // fields, which is how the back key can share the close callback.
    virtual void ButtonCloseCallback(eng::Node* sender);
    virtual void ButtonRateCallback(eng::Node* sender);
    virtual void ButtonMoreCallback(eng::Node* sender);
    virtual void ButtonMailCallback(eng::Node* sender);
    virtual void ButtonFacebookCallback(eng::Node* sender);
    virtual void ButtonGetStickerCallback(eng::Node* sender);

    // init() calls this last, since it runs actions on nodes that must exist by then.
    void playOpening();
    void afterOpening();
    void playClosing();
    // Clears locked again if the menu could not be reached, so the buttons still answer.
    void afterClosing();
    void unfreeze();
    void rate();
    void more();
    void mail();
    void fb();
    void getsticker();

    eng::Menu::Ptr buttonMenu;
    eng::Sprite::Ptr background;
    eng::Sprite::Ptr stickerPanel;
    eng::Sprite::Ptr dialogPanel;
    eng::Sprite::Ptr buttonBar;
    eng::MenuItemSprite::Ptr closeButton;
    eng::MenuItemSprite::Ptr rateButton;
    eng::MenuItemSprite::Ptr moreButton;
    eng::MenuItemSprite::Ptr mailButton;
    eng::MenuItemSprite::Ptr facebookButton;
    eng::MenuItemSprite::Ptr stickerButton;
    // True from the start of the opening until afterOpening(), and again from playClosing() on.
    // Touches, button presses and the back key are turned down meanwhile.
    bool locked = false;

    // Seconds between the close press and the leave, in which the close button's bounce can be
    // seen.
    static constexpr double kCloseDelay = 0.4;
    static constexpr double kFade = 0.5;
    static constexpr const char* kBackground = "BackgroundNotif.jpg";
    static constexpr const char* kDialog = "PanelDialog.png";
    static constexpr const char* kStickerPanel = "SettingDapatkanSticker.png";
    static constexpr const char* kButtonBar = "PanelButtonSetting.png";
    static constexpr const char* kClose = "ButtonClose.png";
    static constexpr const char* kRate = "ButtonRate.png";
    static constexpr const char* kMore = "ButtonMore.png";
    static constexpr const char* kMail = "ButtonMail.png";
    static constexpr const char* kFacebook = "ButtonFacebook.png";
    static constexpr const char* kStickerButton = "SettingButtonUnduhSticker.png";
    static constexpr const char* kAdvert = "internal/MoreApps/PanelGameAd.png";
    static constexpr const char* kBadge = "internal/MoreApps/AddColor.png";
    // Lists the images init() builds the panel from, plus the click; the badge stands here once
    // though five buttons carry it.
    static constexpr SceneResource kResources[] = {
        SceneResource::serviceImage(kBackground, 1024, 768),
        SceneResource::serviceImage(kDialog, 800, 500),
        SceneResource::serviceImage(kStickerPanel, 360, 300),
        SceneResource::serviceImage(kButtonBar, 520, 110),
        SceneResource::serviceImage(kClose, 80, 80),
        SceneResource::serviceImage(kRate, 100, 100),
        SceneResource::serviceImage(kMore, 100, 100),
        SceneResource::serviceImage(kMail, 100, 100),
        SceneResource::serviceImage(kFacebook, 100, 100),
        SceneResource::serviceImage(kStickerButton, 240, 80),
        SceneResource::image(kAdvert, 360, 100),
        SceneResource::image(kBadge, 60, 60),
        SceneResource::sound(kClickSound),
    };

private:
    using Handler = void (SceneSetting::*)(eng::Node*);
    eng::MenuItemSprite::Ptr makeButton(const char* name, Handler handler);
    // A press of one of the five action buttons: the click, the bounce, then the action.
    void pressAction(const eng::MenuItemSprite::Ptr& button, void (SceneSetting::*action)());
};
