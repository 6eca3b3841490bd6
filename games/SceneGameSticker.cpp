/*
 * Runs a drag-and-drop sticker board. playOpening makes a sticker from each target's texture,
 * shuffles the order, shows the first four and flashes the hidden targets. The touch handlers
 * carry one sticker at a time, and onTouchEnded either places it on the target with the same tag
 * or slides it back to its column. A placed sticker makes fillNewSticker deal the next one into
 * the freed column, or shrink the column once none are left. checkFinish runs after each shrink
 * and hands over the result when all four columns are gone.
 */
#include "games/SceneGameSticker.h"

#include <algorithm>
#include <string>

#include "engine/core/ParticleFlower.h"
#include "engine/core/actions/Actions.h"
#include "engine/media/TextureCache.h"
#include "engine/system/CRandom.h"
#include "frame/ScreenArt.h"
#include "games/GameRules.h"
#include "services/OrviAudio.h"

namespace {

// Tag of a finished sticker or target; it lies outside the live tags 0 to 10.
constexpr int kPlaced = -1;
// An action tag, not a node tag: it lets a slide be stopped without touching a sticker's other
// actions.
constexpr int kSlideTag = 104;
constexpr double kSlide = 0.5;
constexpr double kResultsTiles = 1.0;

}  // namespace

SceneGameSticker::~SceneGameSticker() = default;

eng::Scene::Ptr SceneGameSticker::scene() { return makeScene<SceneGameSticker>(); }

bool SceneGameSticker::init() {
    if (!Screen::init()) return false;
    for (int i = 0; i < kStickers; ++i) soundNames[static_cast<std::size_t>(i)] = kSounds[i];

    background = ScreenArt::image(kBackground);
    background->setPosition(512, 384);
    addChild(background, 0);
    for (int c = 0; c < kColumns; ++c) {
        auto& column = columns[static_cast<std::size_t>(c)];
        column = ScreenArt::image(kColumn);
        column->setPosition(kColumnPlaces[c]);
        addChild(column, 0);
    }
    stickerCount = kStickers;
    for (int i = 0; i < kStickers; ++i) {
        auto& target = targets[static_cast<std::size_t>(i)];
        target = ScreenArt::image(kStickerImages[i]);
        target->setPosition(kTargetPlaces[i]);
        addChild(target, 0);
    }

    helpButton = button(kHelpButton, [this](eng::Node* s) { defaultButtonCallback(s); });
    helpButton->setPosition(956, 707);
    makeHome({helpButton});
    addChild(buttonMenu, 1);

    listenForTouches();
    listenForKeys();
    // Leaving goes to the menu unless checkFinish changes this.
    closeTarget = kToMenu;
    // Comes last because it uses the columns, the targets and the help button built above.
    playOpening();
    return true;
}

float SceneGameSticker::fittedScale(int i) const {
    const eng::Size size = stickers[static_cast<std::size_t>(i)]->getContentSize();
    // An empty sprite stands in when a texture is missing; its zero size would otherwise be a
    // divisor.
    if (size.width <= 0 || size.height <= 0) return 1;
    // The tighter side decides. In a 180 by 180 column a 136 by 136 sticker gets 170 / 136 = 1.25,
    // and a 200 by 136 one gets 170 / 200 = 0.85.
    return std::min((columnSize.width - 10) / size.width, (columnSize.height - 10) / size.height);
}

void SceneGameSticker::playOpening() {
    if (OrviAudio::isMusicEnabled()) OrviAudio::playBackgroundMusic(kMusic, true);
    ScreenArt::sound(kTitleSound);
    dropCount = 0;
    dragging = false;
    dragOffset = {};
    for (int i = 0; i < kStickers; ++i) {
        targets[static_cast<std::size_t>(i)]->setOpacity(0);
        // Sticker and target i share tag i, which is how a drop finds its place.
        targets[static_cast<std::size_t>(i)]->setTag(i);
    }
    // Must be known before the loop below, where fittedScale reads it.
    columnSize = columns[0]->getContentSize();
    for (int i = 0; i < kStickers; ++i) {
        auto& sticker = stickers[static_cast<std::size_t>(i)];
        const auto& texture = targets[static_cast<std::size_t>(i)]->getTexture();
        sticker = texture ? eng::Sprite::createWithTexture(texture) : nullptr;
        // Keeps each entry non-null, since the touch code uses the stickers without checking.
        if (!sticker) sticker = eng::Sprite::createEmpty();
        sticker->setTag(i);
        sticker->setVisible(false);
        dealOrder[static_cast<std::size_t>(i)] = i;
        sticker->setScale(fittedScale(i));
        addChild(sticker, 0);
    }
    randomize(dealOrder.data(), kStickers);
    generateSticker();
    // Plays the help flash as if the button had been pressed, showing the places at the start.
    defaultButtonCallback(helpButton.get());
    // The help flash's drop does not count: the game starts one below.
    dropCount = -1;
}

void SceneGameSticker::swap(int& a, int& b) { std::swap(a, b); }

void SceneGameSticker::randomize(int* values, int count) {
    eng::CRandom::seedFromClock();
    // Walks down from the end, swapping each entry with one at or before it: for 11 values, entry
    // 10 trades with one of 0 to 10, then entry 9 with one of 0 to 9.
    for (int i = count; i >= 2; --i) swap(values[i - 1], values[eng::CRandom::next() % i]);
}

void SceneGameSticker::generateSticker() {
    for (int k = 0; k < kColumns; ++k) {
        const int index = dealOrder[static_cast<std::size_t>(k)];
        auto& sticker = stickers[static_cast<std::size_t>(index)];
        sticker->setVisible(true);
        sticker->setPosition(columnPlace(k + 1));
        stickerColumn[static_cast<std::size_t>(index)] = k + 1;
    }
    // Index in dealOrder of the last sticker dealt, 3 at first; fillNewSticker steps it before
    // use.
    dealtIndex = kColumns - 1;
}

bool SceneGameSticker::onTouchBegan(const eng::Touch& touch) {
    if (dragging) return true;
    const eng::Vec2 p = touch.getLocation();
    for (int i = 0; i < kStickers; ++i) {
        const auto& sticker = stickers[static_cast<std::size_t>(i)];
        if (!sticker->isVisible() || sticker->getTag() == kPlaced || !sticker->getBoundingBox().contains(p))
            continue;
        // A sticker still sliding back stops where it is caught.
        sticker->stopActionByTag(kSlideTag);
        dragIndex = i;
        dragging = true;
        dragTouch = touch.id;
        // Keeps the grabbed point under the finger. A sticker at (221, 671) caught at (200, 650)
        // has offset (21, 21), so a move to (300, 500) puts it at (321, 521).
        dragOffset = sticker->getPosition() - p;
        // Taken from the record, not the position, as a sticker may be caught halfway through its
        // slide.
        startColumn = stickerColumn[static_cast<std::size_t>(i)];
        break;
    }
    return true;
}

void SceneGameSticker::onTouchMoved(const eng::Touch& touch) {
    if (!dragging || dragIndex == -1 || touch.id != dragTouch) return;
    stickers[static_cast<std::size_t>(dragIndex)]->setPosition(touch.getLocation() + dragOffset);
}

void SceneGameSticker::onTouchEnded(const eng::Touch& touch) {
    if (!dragging || touch.id != dragTouch) return;
    const auto sticker = stickers[static_cast<std::size_t>(dragIndex)];
    const eng::Rect box = sticker->getBoundingBox();
    int matched = -1;
    for (int j = 0; j < kStickers; ++j) {
        const auto& target = targets[static_cast<std::size_t>(j)];
        // Any overlap of the two boxes is enough; the sticker need not be centred on its place.
        if (target->getTag() != kPlaced && target->getTag() == sticker->getTag() &&
            box.intersects(target->getBoundingBox())) {
            matched = j;
            break;
        }
    }
    if (matched >= 0) {
        const auto& target = targets[static_cast<std::size_t>(matched)];
        ScreenArt::sound(kStarSound);
        ScreenArt::sound(soundNames[static_cast<std::size_t>(matched)]);
        sticker->setVisible(false);
        sticker->setTag(kPlaced);
        // Ends a running help fade, which would otherwise go on to hide the placed picture.
        target->stopAllActions();
        target->setOpacity(255);
        target->setTag(kPlaced);
        addParticle(target->getPosition());
        fillNewSticker();
    } else {
        slideBack(sticker);
    }
    endDrag();
    // Hits and misses both count. From the starting -1, eleven drops without a miss give 10. The
    // last one is included because checkFinish waits for the half-second shrink.
    ++dropCount;
}

void SceneGameSticker::onTouchCancelled(const eng::Touch& touch) {
    if (!dragging || touch.id != dragTouch) return;
    // Taken back by the system: it goes home and is not counted.
    slideBack(stickers[static_cast<std::size_t>(dragIndex)]);
    endDrag();
}

void SceneGameSticker::slideBack(const eng::Sprite::Ptr& sticker) {
    ScreenArt::sound(kWrongSound);
    // Relies on startColumn from the current drag, so it is called before another sticker can be
    // picked up.
    auto slide = eng::act::moveTo(kSlide, columnPlace(startColumn));
    slide->setTag(kSlideTag);
    sticker->runAction(slide);
}

void SceneGameSticker::endDrag() {
    dragging = false;
    dragIndex = -1;
}

void SceneGameSticker::fillNewSticker() {
    using namespace eng::act;
    ++dealtIndex;
    // Seven placements bring a new sticker; the last four find none left, and each shrinks its own
    // column.
    if (dealtIndex < kStickers) {
        const int index = dealOrder[static_cast<std::size_t>(dealtIndex)];
        auto& sticker = stickers[static_cast<std::size_t>(index)];
        const float s = fittedScale(index);
        sticker->setPosition(columnPlace(startColumn));
        sticker->setVisible(true);
        stickerColumn[static_cast<std::size_t>(index)] = startColumn;
        // A short pop: a sticker with scale 1.25 grows to 1.45 and settles back.
        sticker->runAction(seq({scaleTo(0.2, s + 0.2f), scaleTo(0.3, s)}));
        return;
    }
    columns[static_cast<std::size_t>(startColumn - 1)]->runAction(
        seq({backIn(scaleTo(0.5, 0.0f)), call([this] { checkFinish(); })}));
}

void SceneGameSticker::addParticle(eng::Vec2 point) {
    auto sparkles = eng::ParticleFlower::create();
    sparkles->setDuration(1.0f);
    sparkles->setLife(1.0f);
    sparkles->setSpeed(150);
    sparkles->setTexture(eng::TextureCache::getInstance().addImage(kCrystal));
    sparkles->setPosition(point);
    // Removes itself after a second of emission and up to a second of remaining sparkle life.
    sparkles->setAutoRemoveOnFinish(true);
    addChild(sparkles, 1);
}

void SceneGameSticker::checkFinish() {
    for (const auto& column : columns) {
        // Compares with exactly 0, so the shrink in fillNewSticker must end at 0. The first
        // columns to finish return here while others are still standing.
        if (column->getScaleX() != 0 || column->getScaleY() != 0) return;
    }
    // A Home press already bouncing keeps its way to the menu; once the
    // results are on their way Home only clicks.
    if (!claimLeaving()) return;
    closeTarget = kToResults;
    // The score is a fixed 100; only the stars depend on the drops. The result is handed over
    // before the one-second pause, so afterClosing has only the closing left to do.
    handOver(GameTable::kSticker, 100, GameRules::stickerStars(dropCount));
    using namespace eng::act;
    runAction(seq({delay(1.0), call([this] { afterClosing(); })}));
}

void SceneGameSticker::defaultButtonCallback(eng::Node* sender) {
    // Other buttons, such as Home, go to the shared handling.
    if (sender != helpButton.get()) {
        GameScreen::defaultButtonCallback(sender);
        return;
    }
    ScreenArt::sound(kHelpSound);
    helpButton->runAction(bounce());
    for (const auto& target : targets) {
        // Placed pictures are left alone, or the fade would make them vanish.
        if (target->getTag() == kPlaced) continue;
        // A second press starts the flash again.
        target->stopAllActions();
        target->setOpacity(150);
        target->runAction(eng::act::fadeOut(2.5));
    }
}

void SceneGameSticker::stopCallbacks() {
    for (const auto& column : columns) column->stopAllActions();
    for (const auto& sticker : stickers) sticker->stopActionByTag(kSlideTag);
}

void SceneGameSticker::afterClosing() { closeGame(kResultsTiles, eng::TransitionCorner::TopRight); }
