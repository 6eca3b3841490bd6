#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/media/Label.h"

// What several scenes share: screen metrics, the language, the hand-over
// from a game to the results screen, and helpers for layout, labels and
// random numbers. The jni* members are shortcuts to the host and the engine.
class GlobalVar {
public:
    GlobalVar() = delete;

    static int language;
    static eng::Size winSize;
    static eng::Size relativeSize;
    static int resultsGame;
    static int resultsType;
    static int resultsScore;
    static int resultsStar;

    // Kept in the plain "USER_LANG" entry of the stored settings.
    static int getLanguage();
    static void setLanguage(int value);

    // The texts the label helpers set: the value with leading zeros to
    // `width` digits (values below 10 count as one digit; nullopt for a width
    // outside 1..6), and minutes:seconds with a leading zero for 9 or less.
    static std::optional<std::string> labelValueText(int value, int width);
    static std::string labelTimerText(int seconds);
    // A width outside 1..6 leaves the text as it is.
    static void setLabelWithValue(const eng::Label::Ptr& label, int value, int width);
    static void setLabelTimer(const eng::Label::Ptr& label, int seconds);

    // Moves the node so that it stays in place on screen (unless rotated).
    static void setAnchor(const eng::Node::Ptr& node, eng::Vec2 anchor);

    static void addChildFromParent(const eng::Node::Ptr& child, const eng::Node::Ptr& parent, bool centred);
    static void addChildFromParent(const eng::Node::Ptr& child, const eng::Node::Ptr& parent, int zOrder);
    static void addChildFromParent(const eng::Node::Ptr& child, const eng::Node::Ptr& parent, float dx,
                                   float dy);

    // Puts the node and its two copies on the button's normal, pressed and
    // disabled images, which then pass their colour and opacity down.
    static void addChildNodeToButton(const eng::Node::Ptr& node, const eng::Node::Ptr& pressedCopy,
                                     const eng::Node::Ptr& disabledCopy,
                                     const eng::MenuItemSprite::Ptr& button, bool keepPlace, float dx,
                                     float dy);
    static void addChildNodeToButton(const eng::Sprite::Ptr& sprite, const eng::MenuItemSprite::Ptr& button,
                                     bool keepPlace, float dx, float dy);
    // The copies take the label's text, font, box, alignment, colours,
    // position, overflow and tag.
    static void addChildNodeToButton(const eng::Label::Ptr& label, const eng::MenuItemSprite::Ptr& button,
                                     bool keepPlace, float dx, float dy);

    static eng::Rect cloneBoundingBoxWithScale(const eng::Node::Ptr& node, float scale);
    static eng::Rect cloneBoundingBoxWithScale(const eng::Node::Ptr& node, float scaleWidth,
                                               float scaleHeight, float dx, float dy);

    // Stops the layer's and its direct children's actions and schedules.
    static void layerCleanup(const eng::Node::Ptr& layer);

    // In place, from the runtime library's plain random numbers.
    static void shuffle(int* values, unsigned count);
    // Both ends included; bounds given the wrong way round are swapped.
    static int getRandom(int low, int high);
    // One of "A".."Z", the range clamped to 0..25; "A" when it is empty.
    static std::string getRandomHuruf(int low, int high);

    // Shortcuts to the host (through the exported wrappers) and the engine.
    static void jniShowMail();
    static void jniShowRate();
    static void jniShowMore();
    // Shuts the sound player down, then ends the engine.
    static void jniExitApp();
    static bool jniIsTablet();
    // Refuses a name holding "/", "\" or "..".
    static void jniCopyScreenshot(const char* name);
    static void jniShareUrl(std::string text);
    // http and https addresses only, through the engine's checked opener.
    static void jniShowUrl(const char* address);
    static void jniShowFB();
    static void jniShowInstagram();
    static void jniShowTwitter();
    static void jniShowGooglePlus();
    static void jniOpenOtherApps(const char* packageName);
    static void jniDisplayToast(const char* message, int length);
    static void jniShowLoadingDialog(const char* title, const char* message);
    static void jniHideLoadingDialog();
    static int jniGetDeviceCapabilityCode();
    static int jniGetSDKVersionInt();
    static int jniGetAndroidSDKVersion();
    static bool jniHasInternet();
    static std::string jniGetUUID();
    static std::string jniGetCountry();
    static std::string jniGetStringFromURL(const char* address);
    static std::string jniGetName();
    static std::string jniGetPackageName();
    static void jniShareApp();
    static std::string jniGetVersion();

    // The maker's pages and the store's details-page prefix.
    static constexpr const char* kFacebookUrl = "https://www.facebook.com/orvikarya";
    static constexpr const char* kInstagramUrl = "https://www.instagram.com/orvikarya";
    static constexpr const char* kTwitterUrl = "https://twitter.com/orvikarya";
    static constexpr const char* kGooglePlusUrl = "https://plus.google.com/+orvikarya";
    static constexpr const char* kStoreDetailsPrefix = "https://play.google.com/store/apps/details?id=";
    // The sticker pack's page in the messaging app's sticker store.
    static constexpr const char* kStickerStoreUrl = "https://store.line.me/stickershop/product/kalimerta";
    // The more-apps page: the maker's brand page by language, and the page
    // of its second brand, without a language, for any other language.
    static constexpr const char* kMoreAppsPageId = "https://www.orvikarya.com/moreapps/?lang=id";
    static constexpr const char* kMoreAppsPageEn = "https://www.orvikarya.com/moreapps/?lang=en";
    static constexpr const char* kMoreAppsDefaultPage = "https://www.lumokids.com/moreapps/";
    // Null for a language without a page of its own.
    static const char* moreAppsPage(int language);

    static void resetForTests();

private:
    static eng::Sprite::Ptr copySprite(const eng::Sprite::Ptr& sprite);
};
