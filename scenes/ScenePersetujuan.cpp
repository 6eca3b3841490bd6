/*
 * Draws three object numbers, shows their words and compares the player's picks with them before
 * the open button appears. A touch starts a bounce, and the end of the bounce runs the real step:
 * choose() or ButtonUndoCallback() edits answer and count, then cek() sets the buttons from that
 * state. Close, open and the back key pass through leavePressed_ into playClosing() and
 * afterClosing(), where closeTarget picks the next scene. Two guards work side by side: locked
 * turns away touches and the back key, while choicesEnabled and choiceReady hold back picks alone.
 */
#include "scenes/ScenePersetujuan.h"

#include "engine/core/actions/Actions.h"
#include "engine/media/TextureCache.h"
#include "frame/ScreenArt.h"
#include "services/GlobalVar.h"
#include "services/OrviAudio.h"

namespace {

constexpr eng::Vec2 kSlotPlaces[] = {{287, 405}, {512, 405}, {737, 405}};
constexpr eng::Vec2 kWordPlaces[] = {{287, 550}, {512, 550}, {737, 550}};
constexpr eng::Vec2 kChoicePlaces[] = {{232, 235}, {372, 235}, {512, 235}, {652, 235}, {792, 235}};
constexpr double kChoicePops[] = {0.5, 0.6, 0.7, 0.8, 0.9};
constexpr double kWordPops[] = {1.2, 1.4, 1.6};

// Waits, then grows from nothing with a little overshoot.
eng::ActionPtr pop(double wait) {
    using namespace eng::act;
    // The node has to stand at scale 0 beforehand, since scaleTo starts from the scale it finds.
    // pop(0.9) waits until 0.9 s and reaches full size at 1.4 s.
    return seq({delay(wait), backOut(scaleTo(0.5, 1.0f))});
}

// The gate's own bounce: four scalings of 0.1 s each, then `then`.
eng::ActionPtr wobble(float a, float b, float c, float d, std::function<void()> then) {
    using namespace eng::act;
    return Screen::bounce({scaleTo(0.1, a), scaleTo(0.1, b), scaleTo(0.1, c), scaleTo(0.1, d)},
                          std::move(then));
}

}  // namespace

eng::Scene::Ptr ScenePersetujuan::scene() { return makeScene<ScenePersetujuan>(); }

bool ScenePersetujuan::init() {
    if (!Screen::init()) return false;
    closeTarget = 0;
    locked = true;
    // choiceReady guards a single choice during its own bounce, choicesEnabled the whole row.
    choiceReady.fill(true);
    choicesEnabled = true;
    count = 0;
    chosen = -1;

    for (std::size_t i = 0; i < question.size(); ++i) {
        // -1 is no object number, so an unfilled slot cannot match the question.
        answer[i] = -1;
        question[i] = GlobalVar::getRandom(1, 5);
    }
    // The third word may repeat either of the others; the first two differ.
    while (question[0] == question[1]) question[0] = GlobalVar::getRandom(1, 5);

    background = ScreenArt::image(kBackground);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = eng::Sprite::createEmpty();
        // Object numbers start at 1 and the art arrays at 0: question {2, 5, 2} shows kWords[1],
        // kWords[4] and kWords[1].
        words[i] = ScreenArt::image(kWords[question[i] - 1]);
    }
    picturePanel = ScreenArt::image(kPicturePanel);
    title = ScreenArt::image(kTitle);
    dialogPanel = ScreenArt::image(kDialog);

    auto place = [this](const eng::Sprite::Ptr& node, eng::Vec2 at) {
        node->setPosition(at);
        addChild(node, 0);
    };
    place(background, {512, 384});
    place(dialogPanel, {512, 384});
    place(picturePanel, {512, 405});
    place(title, {512, 795});
    for (std::size_t i = 0; i < slots.size(); ++i) {
        place(slots[i], kSlotPlaces[i]);
        place(words[i], kWordPlaces[i]);
        words[i]->setScale(0);
    }

    closeButton = ScreenArt::image(kClose);
    undoButton = ScreenArt::image(kUndo);
    openButton = ScreenArt::image(kOpen);
    place(closeButton, {970, 714});
    place(undoButton, {870, 405});
    undoButton->setVisible(false);
    undoButton->setScale(0);
    place(openButton, {512, 225});
    openButton->setScale(0);
    openButton->setVisible(false);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        choices[i] = ScreenArt::image(kChoices[i]);
        place(choices[i], kChoicePlaces[i]);
    }

    listenForTouches();
    listenForKeys();
    playOpening();
    return true;
}

void ScenePersetujuan::playOpening() {
    using namespace eng::act;
    OrviAudio::playMainTheme();
    locked = true;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        choices[i]->setScale(0);
        choices[i]->runAction(pop(kChoicePops[i]));
    }
    closeButton->setScale(0);
    closeButton->runAction(pop(1.0));
    for (std::size_t i = 0; i < words.size(); ++i) words[i]->runAction(pop(kWordPops[i]));
    // A relative move: from y 795 in init() the title lands at 655, and a second run would lower
    // it by another 140.
    title->runAction(seq({delay(0.5), bounceOut(moveBy(1.0, {0, -140}))}));
    runAction(seq({delay(0.7), call([this] { afterOpening(); })}));
}

void ScenePersetujuan::afterOpening() { locked = false; }

void ScenePersetujuan::unfreeze() { locked = false; }

bool ScenePersetujuan::hit(const eng::Sprite::Ptr& node, eng::Vec2 p) {
    return node->isVisible() && node->getBoundingBox().contains(p);
}

bool ScenePersetujuan::onTouchBegan(const eng::Touch& touch) {
    if (locked) return false;
    const eng::Vec2 p = touch.getLocation();
    if (choicesEnabled) {
        for (int k = 1; k <= 5; ++k) {
            const std::size_t i = static_cast<std::size_t>(k - 1);
            if (!choiceReady[i] || !hit(choices[i], p)) continue;
            choiceReady[i] = false;
            // Holds back further picks until choose() has filled the slot, or until cek() after an
            // undo turns the row on again.
            choicesEnabled = false;
            choices[i]->runAction(wobble(1.1f, 0.9f, 1.1f, 1.0f, [this, k] { choose(k); }));
            break;
        }
    }
    if (hit(closeButton, p)) {
        pressLeave(closeButton, 0);
    } else if (hit(undoButton, p)) {
        // Without the lock a second touch during the bounce could start another undo. The bounce
        // ends at 0.8, the scale cek() gives this button.
        locked = true;
        undoButton->runAction(wobble(0.9f, 0.7f, 0.9f, 0.8f, [this] {
            ButtonUndoCallback();
            unfreeze();
        }));
    } else if (hit(openButton, p)) {
        pressLeave(openButton, 1);
    }
    return true;
}

void ScenePersetujuan::pressLeave(const eng::Sprite::Ptr& button, int target) {
    // One leave per gate: a second back key, close or open while the first
    // bounces starts nothing.
    if (leavePressed_ >= 0 || leaving()) return;
    leavePressed_ = target;
    locked = true;
    std::function<void()> then = [this] { ButtonCloseCallback(); };
    if (target == 1) {
        // ButtonOpenCallback() may turn the leave down when the picks do not match, and then
        // nothing else would lift the lock set above.
        then = [this] {
            ButtonOpenCallback();
            unfreeze();
        };
    }
    button->runAction(wobble(1.1f, 0.9f, 1.1f, 1.0f, std::move(then)));
}

void ScenePersetujuan::onBackKey() {
    if (locked) return;
    // The back key does not lock: picks and undo still work while it bounces.
    if (leavePressed_ >= 0 || leaving()) return;
    leavePressed_ = 0;
    closeButton->runAction(wobble(1.1f, 0.9f, 1.1f, 1.0f, [this] { ButtonCloseCallback(); }));
}

void ScenePersetujuan::ButtonChooseACallback() { choose(1); }
void ScenePersetujuan::ButtonChooseBCallback() { choose(2); }
void ScenePersetujuan::ButtonChooseCCallback() { choose(3); }
void ScenePersetujuan::ButtonChooseDCallback() { choose(4); }
void ScenePersetujuan::ButtonChooseECallback() { choose(5); }

void ScenePersetujuan::choose(int k) {
    playClick();
    const std::size_t i = static_cast<std::size_t>(k - 1);
    // Three slots: a pick beyond them is dropped.
    if (count >= static_cast<int>(answer.size())) {
        // The choice must be made ready again even when its pick is dropped, or it would stay dead
        // after an undo frees a slot.
        choiceReady[i] = true;
        return;
    }
    // count is both the number of picks and the index of the next free slot. With count 1 and k 4,
    // answer[1] becomes 4, the second slot shows kObjects[3] and count becomes 2.
    const std::size_t at = static_cast<std::size_t>(count);
    chosen = k;
    // Set before cek(), which switches the row off again if this pick filled the third slot.
    choicesEnabled = true;
    answer[at] = k;
    slots[at]->setVisible(true);
    ++count;
    slots[at]->setTexture(eng::TextureCache::getInstance().addImage(kObjects[i]));
    cek();
    // The same object can be picked again, which a question with a repeated word needs.
    choiceReady[i] = true;
}

void ScenePersetujuan::ButtonUndoCallback() {
    // Nothing to take back.
    if (count <= 0) return;
    playClick();
    // Lowered first, so that count points at the last filled slot: from 3 picks it becomes 2, the
    // index of the third.
    --count;
    const std::size_t at = static_cast<std::size_t>(count);
    slots[at]->setVisible(false);
    answer[at] = -1;
    if (count == 0) {
        // cek() hides the button at count 0 as well but leaves its scale alone, so the scale is
        // reset here.
        undoButton->setVisible(false);
        undoButton->setScale(0);
    }
    cek();
}

bool ScenePersetujuan::answered() const {
    return count == static_cast<int>(question.size()) && answer == question;
}

// Has to run after answer and count are both up to date, since the undo button, the open button
// and the choices are set from them.
void ScenePersetujuan::cek() {
    if (count == 0) {
        undoButton->setVisible(false);
    } else {
        undoButton->setVisible(true);
        undoButton->setScale(0.8f);
        // Three wrong picks leave the choices in view but dead; undo brings count to 2 and they
        // work again.
        choicesEnabled = count != 3;
    }
    const bool open = answered();
    openButton->setVisible(open);
    openButton->setScale(open ? 1.0f : 0.0f);
    // The open button sits where the row of choices is, so one gives way to the other. An undo
    // after a right answer swaps them back.
    for (const auto& choice : choices) choice->setScale(open ? 0.0f : 1.0f);
}

void ScenePersetujuan::ButtonCloseCallback() {
    if (leaving()) return;
    closeTarget = 0;
    playClosing();
    playClick();
}

void ScenePersetujuan::ButtonOpenCallback() {
    // The picks are checked again at the moment the gate opens.
    if (!answered()) {
        // Gives up the pressed leave, so that close, open or the back key can start a new one.
        leavePressed_ = -1;
        return;
    }
    if (leaving()) return;
    closeTarget = 1;
    playClosing();
    playClick();
}

void ScenePersetujuan::playClosing() {
    locked = true;
    afterClosing();
}

void ScenePersetujuan::afterClosing() {
    if (!claimLeaving()) return;
    // kTargets has two entries, so 0 leads to SceneMenu and 1 to SceneSetting; the range test
    // keeps other values from indexing past the array.
    const bool known = closeTarget >= 0 && closeTarget < static_cast<int>(std::size(kTargets));
    const bool left = leaveTo(
        known ? kTargets[closeTarget] : "",
        [this] {
            stopAllActions();
            OrviAudio::stopAllEffects();
        },
        fade(kFade));
    if (!left) {
        // Nowhere to go: the gate stays usable.
        leavePressed_ = -1;
        locked = false;
    }
}
