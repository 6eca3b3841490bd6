/*
 * Gathers helpers around a few static values (language, screen sizes, a game's results) that stay
 * as last written until overwritten. The label setters only apply text that labelValueText and
 * labelTimerText build. The layout helpers read a node's position before they attach it, then
 * translate it into the parent's own coordinates; the sprite and label forms of
 * addChildNodeToButton make two copies and pass them to the general one. Many jni calls just
 * forward to the host, and the social page links come together in jniShowUrl.
 */
#include "services/GlobalVar.h"

#include <algorithm>
#include <utility>

#include "bridge/HostStaticCall.h"
#include "bridge/HostWrappers.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/media/Application.h"
#include "engine/system/AppVersion.h"
#include "engine/system/CRandom.h"
#include "engine/system/FileUtils.h"
#include "engine/system/Random.h"
#include "engine/system/SettingsStore.h"
#include "engine/system/UrlOpener.h"
#include "services/OrviAudio.h"

namespace {

constexpr const char* kLetters[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                      "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr const char* kTag = "GlobalVar";
constexpr const char* kLanguageEntry = "USER_LANG";

// Needs low <= high; both callers see to that before they draw.
int drawInclusive(int low, int high) { return eng::Random::uniform(low, high); }

// An empty system font name is taken to mean a TTF label, and the matching factory is chosen.
// Scale, rotation and opacity are not carried over, unlike in copySprite.
eng::Label::Ptr copyLabel(const eng::Label::Ptr& label) {
    const eng::FontConfig& font = label->getFontConfig();
    const std::string& systemFont = label->getSystemFontName();
    auto copy = systemFont.empty()
                    ? eng::Label::createWithTTF(label->getString(), font.fontFilePath, font.fontSize,
                                                label->getDimensions(), label->getHorizontalAlignment(),
                                                label->getVerticalAlignment())
                    : eng::Label::createWithSystemFont(
                          label->getString(), systemFont, font.fontSize, label->getDimensions(),
                          label->getHorizontalAlignment(), label->getVerticalAlignment());
    copy->setColor(label->getColor());
    copy->setTextColor(label->getTextColor());
    copy->setPosition(label->getPosition());
    copy->setOverflow(label->getOverflow());
    copy->setTag(label->getTag());
    return copy;
}

}  // namespace

int GlobalVar::language = 0;
eng::Size GlobalVar::winSize;
eng::Size GlobalVar::relativeSize;
int GlobalVar::resultsGame = 0;
int GlobalVar::resultsType = 0;
int GlobalVar::resultsScore = 0;
int GlobalVar::resultsStar = 0;

void GlobalVar::resetForTests() {
    language = 0;
    winSize = {};
    relativeSize = {};
    resultsGame = resultsType = resultsScore = resultsStar = 0;
}

// Refreshes the static from the store, with 0 when there is no entry. Code that reads language
// directly sees the initial 0 until this or setLanguage has run.
int GlobalVar::getLanguage() {
    language = eng::SettingsStore::getInstance().getInt(kLanguageEntry, 0);
    return language;
}

void GlobalVar::setLanguage(int value) {
    language = value;
    eng::SettingsStore::getInstance().setInt(kLanguageEntry, value);
}

void GlobalVar::setLabelWithValue(const eng::Label::Ptr& label, int value, int width) {
    if (const auto text = labelValueText(value, width)) label->setString(*text);
}

void GlobalVar::setLabelTimer(const eng::Label::Ptr& label, int seconds) {
    label->setString(labelTimerText(seconds));
}

// For value 42 and width 5 the loop counts two digits, so three zeros go in front: 00042. A value
// wider than the width is not cut: 1234 at width 2 stays 1234.
std::optional<std::string> GlobalVar::labelValueText(int value, int width) {
    if (width < 1 || width > 6) return std::nullopt;
    int digits = 1;
    // Stopping at six digits keeps limit at 1,000,000 or less, so it cannot overflow.
    for (int limit = 10; digits < 6 && value >= limit; limit *= 10) ++digits;
    return std::string(static_cast<std::size_t>(std::max(width - digits, 0)), '0') + std::to_string(value);
}

// 125 gives 02:05. Minutes are not wrapped into hours, so 3600 gives 60:00.
std::string GlobalVar::labelTimerText(int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return (minutes <= 9 ? "0" : "") + std::to_string(minutes) + ":" + (rest <= 9 ? "0" : "") +
           std::to_string(rest);
}

// The content size is unscaled, hence the scale factor: moving the anchor from 0 to 0.5 on a node
// 100 wide at scale 2 shifts x by 0.5 * 100 * 2 = 100.
void GlobalVar::setAnchor(const eng::Node::Ptr& node, eng::Vec2 anchor) {
    const eng::Vec2 old = node->getAnchorPoint();
    const eng::Size size = node->getContentSize();
    const eng::Vec2 p = node->getPosition();
    node->setAnchorPoint(anchor);
    node->setPosition(p.x + (anchor.x - old.x) * size.width * node->getScaleX(),
                      p.y + (anchor.y - old.y) * size.height * node->getScaleY());
}

// With centred, the child's position counts as an offset from the parent's centre. Otherwise both
// positions are taken in one common space: a child at x 300 and a parent at x 250, 100 wide, give
// 300 - 250 + 50 = 100. That sum keeps the child in place for a parent anchored at its centre,
// unscaled and unrotated.
void GlobalVar::addChildFromParent(const eng::Node::Ptr& child, const eng::Node::Ptr& parent, bool centred) {
    const eng::Vec2 p = child->getPosition();
    const eng::Size ps = parent->getContentSize();
    parent->addChild(child);
    if (centred) {
        child->setPosition(p.x + ps.width / 2, p.y + ps.height / 2);
    } else {
        const eng::Vec2 pp = parent->getPosition();
        child->setPosition(p.x - pp.x + ps.width / 2, p.y - pp.y + ps.height / 2);
    }
}

// An int argument selects this overload and a bool the one above, so passing 1 instead of true
// also sets the z-order to 1.
void GlobalVar::addChildFromParent(const eng::Node::Ptr& child, const eng::Node::Ptr& parent, int zOrder) {
    addChildFromParent(child, parent, true);
    child->setLocalZOrder(zOrder);
}

void GlobalVar::addChildFromParent(const eng::Node::Ptr& child, const eng::Node::Ptr& parent, float dx,
                                   float dy) {
    const eng::Vec2 p = child->getPosition();
    const eng::Size ps = parent->getContentSize();
    parent->addChild(child);
    child->setPosition(p.x + ps.width / 2 + dx, p.y + ps.height / 2 + dy);
}

// A node can have one parent, so each image needs its own copy. With keepPlace the node's position
// is taken in the space the button itself lies in, and dx and dy are ignored; without it the node
// goes to the centre plus dx and dy. The button's size is used for all three images, whatever
// their own sizes are.
void GlobalVar::addChildNodeToButton(const eng::Node::Ptr& node, const eng::Node::Ptr& pressedCopy,
                                     const eng::Node::Ptr& disabledCopy,
                                     const eng::MenuItemSprite::Ptr& button, bool keepPlace, float dx,
                                     float dy) {
    const eng::Node::Ptr images[3] = {button->getNormalImage(), button->getSelectedImage(),
                                      button->getDisabledImage()};
    for (const auto& image : images) {
        if (image) image->setCascadeColorEnabled(true);
    }
    for (const auto& image : images) {
        if (image) image->setCascadeOpacityEnabled(true);
    }
    const eng::Node::Ptr nodes[3] = {node, pressedCopy, disabledCopy};
    const eng::Size bs = button->getContentSize();
    const eng::Vec2 bp = button->getPosition();
    for (int i = 0; i < 3; ++i) {
        if (!images[i] || !nodes[i]) continue;
        const eng::Vec2 own = nodes[i]->getPosition();
        images[i]->addChild(nodes[i]);
        if (keepPlace) {
            nodes[i]->setPosition(own.x - bp.x + bs.width / 2, own.y - bp.y + bs.height / 2);
        } else {
            nodes[i]->setPosition(bs.width / 2 + dx, bs.height / 2 + dy);
        }
    }
}

// Carries over neither children, anchor point nor tag. A further property must be added here to
// show on the pressed and disabled images.
eng::Sprite::Ptr GlobalVar::copySprite(const eng::Sprite::Ptr& sprite) {
    auto copy = eng::Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    copy->setScaleX(sprite->getScaleX());
    copy->setScaleY(sprite->getScaleY());
    copy->setPosition(sprite->getPosition());
    copy->setColor(sprite->getColor());
    copy->setRotation(sprite->getRotation());
    copy->setLocalZOrder(sprite->getLocalZOrder());
    copy->setOpacity(sprite->getOpacity());
    copy->setVisible(sprite->isVisible());
    return copy;
}

void GlobalVar::addChildNodeToButton(const eng::Sprite::Ptr& sprite, const eng::MenuItemSprite::Ptr& button,
                                     bool keepPlace, float dx, float dy) {
    // Both copies are made before the call moves the sprite, so with keepPlace all three start
    // from the same position.
    addChildNodeToButton(sprite, copySprite(sprite), copySprite(sprite), button, keepPlace, dx, dy);
}

void GlobalVar::addChildNodeToButton(const eng::Label::Ptr& label, const eng::MenuItemSprite::Ptr& button,
                                     bool keepPlace, float dx, float dy) {
    addChildNodeToButton(label, copyLabel(label), copyLabel(label), button, keepPlace, dx, dy);
}

eng::Rect GlobalVar::cloneBoundingBoxWithScale(const eng::Node::Ptr& node, float scale) {
    return cloneBoundingBoxWithScale(node, scale, scale, 0, 0);
}

eng::Rect GlobalVar::cloneBoundingBoxWithScale(const eng::Node::Ptr& node, float scaleWidth,
                                               float scaleHeight, float dx, float dy) {
    const eng::Rect box = node->getBoundingBox();
    // The corner stays put and the box does not grow about its centre: {10, 20, 100, 50} at scale
    // 2 becomes {10, 20, 200, 100}.
    return {box.x + dx, box.y + dy, box.w * scaleWidth, box.h * scaleHeight};
}

void GlobalVar::layerCleanup(const eng::Node::Ptr& layer) {
    layer->unscheduleAllCallbacks();
    layer->stopAllActions();
    // A copy: a stopped action's clean-up may change the list.
    const std::vector<eng::Node::Ptr> children = layer->getChildren();
    for (const auto& child : children) {
        child->stopAllActions();
        child->unscheduleAllCallbacks();
    }
}

void GlobalVar::shuffle(int* values, unsigned count) {
    if (count <= 1) return;
    for (unsigned i = 0; i + 1 < count; ++i) {
        const unsigned r = static_cast<unsigned>(eng::CRandom::next());
        // One Fisher-Yates step: j falls in i..count - 1 for draws of 0..2147483647. With count 5
        // and i 0 the divisor is 2147483647 / 5 + 1 = 429496730, so the highest draw gives 4;
        // without the + 1 it would give 5, past the end.
        const unsigned j = i + r / (2147483647u / (count - i) + 1);
        std::swap(values[i], values[j]);
    }
}

int GlobalVar::getRandom(int low, int high) {
    if (low > high) std::swap(low, high);
    return drawInclusive(low, high);
}

// 20..40 is clamped to 20..25, while 30..40 ends up empty and gives A. Reversed bounds are not
// swapped as in getRandom: 5, 2 gives A too.
std::string GlobalVar::getRandomHuruf(int low, int high) {
    low = std::max(low, 0);
    high = std::min(high, 25);
    if (low > high) return kLetters[0];
    return kLetters[drawInclusive(low, high)];
}

void GlobalVar::jniShowMail() { showMail(); }
void GlobalVar::jniShowRate() { showRate(); }
void GlobalVar::jniShowMore() { showMore(); }
bool GlobalVar::jniIsTablet() { return isTablet(); }

void GlobalVar::jniCopyScreenshot(const char* name) {
    const std::string file = name ? name : "";
    // The name lands in a path: keep it inside the writable directory.
    if (file.find('/') != std::string::npos || file.find('\\') != std::string::npos ||
        file.find("..") != std::string::npos) {
        ENG_LOGW(kTag, "jniCopyScreenshot: nama file ditolak: %s", file.c_str());
        return;
    }
    const std::string source = eng::FileUtils::getInstance().getWritablePath() + file;
    copyScreenshot(source.c_str(), file.c_str());
}

void GlobalVar::jniShareUrl(std::string text) {
    HostStaticCall::callVoid("com/orvikarya/library/FenwaWrapper", "shareText", {text});
}

// The parameter hides the static language, so the caller's value decides. 0 is also what
// getLanguage returns with nothing stored, so that default leads to the lang=id page.
const char* GlobalVar::moreAppsPage(int language) {
    switch (language) {
        case 0: return kMoreAppsPageId;
        case 1: return kMoreAppsPageEn;
        default: return nullptr;
    }
}

void GlobalVar::jniShowFB() { jniShowUrl(kFacebookUrl); }
void GlobalVar::jniShowInstagram() { jniShowUrl(kInstagramUrl); }
void GlobalVar::jniShowTwitter() { jniShowUrl(kTwitterUrl); }
void GlobalVar::jniShowGooglePlus() { jniShowUrl(kGooglePlusUrl); }
void GlobalVar::jniOpenOtherApps(const char* packageName) { openOtherApps(packageName); }
void GlobalVar::jniDisplayToast(const char* message, int length) { displayToast(message, length); }
void GlobalVar::jniShowLoadingDialog(const char* title, const char* message) {
    showLoadingDialog(title, message);
}
void GlobalVar::jniHideLoadingDialog() { hideLoadingDialog(); }
int GlobalVar::jniGetDeviceCapabilityCode() { return getDeviceCapabilityCode(); }
int GlobalVar::jniGetSDKVersionInt() { return getVersionSDK(); }
int GlobalVar::jniGetAndroidSDKVersion() { return getVersionSDK(); }
bool GlobalVar::jniHasInternet() { return isInternetAvailable(); }
std::string GlobalVar::jniGetUUID() { return getUUID(); }
std::string GlobalVar::jniGetCountry() { return getCountry(); }
std::string GlobalVar::jniGetStringFromURL(const char* address) { return getStringFromURL(address); }
std::string GlobalVar::jniGetName() { return ""; }
std::string GlobalVar::jniGetPackageName() { return getPackageName(); }

void GlobalVar::jniShareApp() {
    const std::string text = kStoreDetailsPrefix + jniGetPackageName();
    HostStaticCall::callVoid("com/orvikarya/wrapper/FenwaWrapper", "shareText", {text});
}

// A null address becomes an empty string, because constructing std::string from null is undefined.
void GlobalVar::jniShowUrl(const char* address) {
    // The opener lets only http and https addresses out, and never through a shell.
    const std::string url = address ? address : "";
    // Through the application object, as the engine's own browser call.
    if (eng::Application* app = eng::Application::getInstance()) {
        app->openURL(url);
    } else {
        eng::UrlOpener::getInstance().open(url);
    }
}

std::string GlobalVar::jniGetVersion() {
    // The application's own answer comes first; AppVersion serves when no application object
    // exists.
    if (const eng::Application* app = eng::Application::getInstance()) return app->getVersion();
    return eng::AppVersion::text();
}

void GlobalVar::jniExitApp() {
    OrviAudio::end();
    eng::Director::getInstance().end();
}
