/*
 * Runs a story page from its data table; the page classes add only their animations. The setup
 * builds sheets, pictures, text lines and buttons in that order, then starts the ambient movement,
 * music and narration. A touch, or in auto play the end of the previous object, starts the next
 * animation, and the ready flags keep a busy object from being touched again. The narration is a
 * timeline on the page node itself, and its end turns the page in auto play. Every way out passes
 * through closeTarget and afterClosing, while the CustomVar settings carry the reader's choices
 * from page to page.
 */
#include "story/StoryPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/Log.h"
#include "engine/core/Transition.h"
#include "engine/core/actions/Actions.h"
#include "engine/media/ImagePrefetcher.h"
#include "engine/media/TextureCache.h"
#include "frame/ScreenArt.h"
#include "services/CustomVar.h"
#include "services/OrviAudio.h"
#include "services/OrviRes.h"
#include "story/StoryLinks.h"
#include "story/StoryPages.h"

namespace {

constexpr float kFontSize = 20;
constexpr eng::Color3B kBlack{0, 0, 0};
constexpr eng::Color3B kRed{255, 0, 0};
// Durations in seconds: the slide of the narration panel, and the change of scene, whether page
// turn or fade.
constexpr double kSlide = 1.0;
constexpr double kTurn = 1.0;

enum CloseTarget { kHome = 0, kPrev = 1, kNext = 2 };
// A link that is no page: the leaving step stops and goes nowhere.
constexpr int kNowhere = -100;

}  // namespace

StoryPage::StoryPage(const StoryPageData& data) : data_(data) {}

StoryPage::~StoryPage() = default;

// Two digits with a leading zero, as in the scene catalogue: page 8 gives "Scene08".
std::string StoryPage::typeName() const {
    char name[16];
    std::snprintf(name, sizeof name, "Scene%02d", data_.number);
    return name;
}

std::string StoryPage::screenName() const {
    char name[16];
    std::snprintf(name, sizeof name, "SceneRead%02d", data_.number);
    return name;
}

// Index 0 is the panel, 1 to 4 the text lines, 5 the voice toggle and 6 the narration toggle;
// init, buildButtons and slideNarration rely on this order. Hidden places differ only in height:
// panel and lines sit 129 higher, the toggles 120.
const std::array<eng::Vec2, 7>& StoryPage::narrationPlaces(bool shown) {
    static const std::array<eng::Vec2, 7> kShown{
        {{558, 704}, {558, 747}, {558, 721}, {558, 695}, {558, 669}, {870, 590}, {970, 590}}};
    static const std::array<eng::Vec2, 7> kHidden{
        {{558, 833}, {558, 876}, {558, 850}, {558, 824}, {558, 798}, {870, 710}, {970, 710}}};
    return shown ? kShown : kHidden;
}

bool StoryPage::init() {
    if (!Screen::init()) return false;

    // ready, touchRect and the object table share one index, and every object starts out free.
    ready.assign(data_.objects.size(), true);
    touchRect.clear();
    for (const auto& object : data_.objects) touchRect.push_back(object.touchRect);

    // Has to precede the pictures, which take their frames and loops from what is loaded here.
    loadSheets();
    for (const auto& part : data_.pictures) pictures.push_back(makePicture(part));
    narrationPanel = ScreenArt::image(kPanelImage);
    for (int number : data_.flips) part(number)->setFlippedX(true);
    for (std::size_t k = 0; k < narrationLines.size(); ++k) {
        // Unused lines still get an empty label, because colouring and sliding always go through
        // all four.
        const char* text = static_cast<int>(k) < data_.lines && data_.texts[k] ? data_.texts[k] : "";
        narrationLines[k] = eng::Label::createWithTTF(text, kFont, kFontSize, {}, eng::TextHAlignment::Left,
                                                      eng::TextVAlignment::Top);
        narrationLines[k]->setColor(kBlack);
    }

    // A plain anchor change after the position: the anchor point sits there.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        pictures[i]->setPosition(data_.pictures[i].position);
        if (!data_.pictures[i].keepsPicture) pictures[i]->setAnchorPoint(data_.pictures[i].anchor);
    }
    // Without an explicit order the anchors follow the table. With one, only the listed parts are
    // anchored here, so a picture that keeps its place must appear in the list.
    if (data_.anchorOrder.empty()) {
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (data_.pictures[i].keepsPicture) setAnchor(pictures[i], data_.pictures[i].anchor);
        }
    }
    for (int number : data_.anchorOrder) setAnchor(part(number), partData(number).anchor);
    const auto& places = narrationPlaces(CustomVar::showNaration);
    narrationPanel->setPosition(places[0]);
    for (std::size_t k = 0; k < narrationLines.size(); ++k) narrationLines[k]->setPosition(places[k + 1]);

    for (const auto& p : pictures) addChild(p, 0);
    for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i]->setOpacity(data_.pictures[i].opacity);
    addChild(narrationPanel, 0);
    for (const auto& line : narrationLines) addChild(line, 0);

    buildButtons();

    listenForTouches();
    listenForKeys();

    closeTarget = kHome;
    startAmbient();
    // Comes after the buttons and pictures: it sets the voice toggle and, in auto play, starts the
    // first object at once.
    playOpening();
    prefetchNeighbours();
    return true;
}

void StoryPage::prefetchNeighbours() const {
    // The pages a turn leads to, decoded ahead so the turn's first frame
    // only builds and draws.
    std::vector<std::string> paths;
    for (const PageLink& link : {data_.next, data_.prev}) {
        // Pages are numbered from 1, so a link of zero or below has no page to load.
        if (link.page <= 0) continue;
        const StoryPageData* neighbour = StoryPages::find(StoryLinks::target(link.page));
        if (!neighbour) continue;
        const StoryPageData& page = *neighbour;
        for (const auto& sheet : page.sheets) paths.emplace_back(sheet.path);
        // Atlas frames come with their atlas, loaded by the page itself.
        if (OrviRes::mode != 0) continue;
        for (const auto& part : page.pictures) {
            // Parts cut from a sheet are skipped, since the sheet's own path was added above.
            if (part.sheet < 0 && part.image) paths.push_back(OrviRes::imagePath(part.image, false));
        }
    }
    eng::ImagePrefetcher::getInstance().prefetch(paths);
}

// A part is a plain image or a frame of a sheet. A sheet part with its own loop plays that;
// otherwise an ambient sheet swaps frames 1 and 0 for ever, which takes at least two frames. The
// loop wins when both are set.
eng::Sprite::Ptr StoryPage::makePicture(const PagePicture& part) {
    if (part.sheet < 0) return ScreenArt::image(part.image);
    auto sprite = eng::Sprite::createWithSpriteFrame(sheetFrame(part.sheet, part.frame));
    using namespace eng::act;
    if (part.loop >= 0) {
        sprite->runAction(forever(animate(loops_.at(static_cast<std::size_t>(part.loop)))));
    } else if (data_.sheets[static_cast<std::size_t>(part.sheet)].ambient) {
        sprite->runAction(forever(frames({sheetFrame(part.sheet, 1), sheetFrame(part.sheet, 0)}, 0.2)));
    }
    return sprite;
}

void StoryPage::loadSheets() {
    // A missing sheet is logged once, here; its frames then show nothing but
    // keep their size, so the page's timing holds.
    sheetMissing_.clear();
    for (const auto& sheet : data_.sheets) {
        sheetMissing_.push_back(eng::TextureCache::getInstance().addImage(sheet.path) == nullptr);
    }
    // The loops follow the sheets because sheetFrame reads the missing flags just filled in.
    loops_.clear();
    for (const auto& loop : data_.loops) {
        std::vector<eng::SpriteFrame> list;
        for (int k : loop.frames) list.push_back(sheetFrame(loop.sheet, k));
        loops_.emplace_back(std::move(list), loop.interval);
    }
}

eng::SpriteFrame StoryPage::sheetFrame(int sheet, int k) const {
    const auto i = static_cast<std::size_t>(sheet);
    const PageSheet& s = data_.sheets[i];
    // No column count means a single row, and the minimum of 1 keeps the divisions below valid for
    // a sheet without frames. With 3 columns of 100 x 50, frame 4 lies in column 1 and row 1, at
    // (100, 50).
    const int columns = s.columns > 0 ? s.columns : std::max(s.frames, 1);
    const eng::Rect rect{static_cast<float>(k % columns) * s.frame.width,
                         static_cast<float>(k / columns) * s.frame.height, s.frame.width, s.frame.height};
    const bool missing = i < sheetMissing_.size() && sheetMissing_[i];
    return {missing ? nullptr : eng::TextureCache::getInstance().addImage(s.path), rect, {}};
}

void StoryPage::buildButtons() {
    // All five buttons share this handler, which tells them apart by the sender.
    auto handler = [this](eng::Node* sender) { defaultButtonCallback(sender); };
    homeButton = button(kHomeImage, handler);
    prevButton = button(kPrevImage, handler);
    nextButton = button(kNextImage, handler);
    // Index 0 means the voice is on and 1 off, while for the narration toggle 1 means the text is
    // shown. The handler depends on both meanings.
    voiceToggle = toggle(kVoiceOnImage, kVoiceOffImage, handler);
    narrationToggle = toggle(kTextHiddenImage, kTextShownImage, handler);

    homeButton->setPosition(47, 710);
    prevButton->setPosition(50, 45 + CustomVar::dyNextPrev);
    nextButton->setPosition(974, 45 + CustomVar::dyNextPrev);
    const auto& places = narrationPlaces(CustomVar::showNaration);
    voiceToggle->setPosition(places[5]);
    narrationToggle->setPosition(places[6]);
    narrationToggle->setSelectedIndex(CustomVar::showNaration ? 1 : 0);

    buttonMenu = eng::Menu::create({homeButton, prevButton, nextButton, voiceToggle, narrationToggle});
    // With the menu at the origin, the button positions above are page coordinates.
    buttonMenu->setPosition(0, 0);
    addChild(buttonMenu, 1);
}

bool StoryPage::onTouchBegan(const eng::Touch& touch) {
    const eng::Vec2 p = touch.getLocation();
    // Auto play starts the objects itself, so touches on them are ignored.
    if (CustomVar::autoPlay) return false;
    for (std::size_t i = 0; i < touchRect.size(); ++i) {
        // The first free object in table order wins. A busy one is passed over, so an object
        // behind it can still answer. A touch that hits nothing is claimed all the same.
        if (touchRect[i].contains(p) && ready[i]) {
            playObject(static_cast<int>(i));
            return true;
        }
    }
    return true;
}

// The back key acts as a press of the home button, click and bounce included.
void StoryPage::onBackKey() { defaultButtonCallback(homeButton.get()); }

void StoryPage::objectStarted(int index) { ready.at(static_cast<std::size_t>(index)) = false; }

void StoryPage::objectFinished(int index) {
    // The flag is set before the next object starts. On a page with one object the next is the
    // same one, and setting it afterwards would mark a running animation as free.
    ready.at(static_cast<std::size_t>(index)) = true;
    if (CustomVar::autoPlay) playObject(nextObject(index));
}

int StoryPage::firstObject() const { return data_.cycle.empty() ? data_.firstObject : data_.cycle.front(); }

// With a cycle of 2, 0, 3 the object after 0 is 3, and after 3 it is 2 again. Without a cycle the
// table is walked in order, so in a table of five, 4 leads to 0.
int StoryPage::nextObject(int index) const {
    const auto& cycle = data_.cycle;
    if (!cycle.empty()) {
        const auto at = std::find(cycle.begin(), cycle.end(), index);
        // An object outside the cycle leads back to its start.
        return at == cycle.end() || at + 1 == cycle.end() ? cycle.front() : *(at + 1);
    }
    const int n = static_cast<int>(data_.objects.size());
    return n > 0 ? (index + 1) % n : 0;
}

void StoryPage::playSound(const char* name) {
    // An object without a sound of its own plays nothing.
    if (name) ScreenArt::sound(name);
}

void StoryPage::playOpening() {
    // Music that is already playing is left alone rather than started over.
    if (!OrviAudio::isBackgroundMusicPlaying() && OrviAudio::isMusicEnabled()) {
        OrviAudio::playBackgroundMusic(data_.track, true);
    }
    if (CustomVar::playVoice) {
        sVoice();
    } else {
        voiceToggle->setSelectedIndex(1);
    }
    if (CustomVar::autoPlay) {
        if (!data_.objects.empty()) playObject(firstObject());
        voiceToggle->setVisible(false);
    }
}

// Queues the whole reading as one sequence on the page: half a second, then each line followed by
// its delay, then the closing step. The delays, not the length of the clips, set the pace.
void StoryPage::sVoice() {
    using namespace eng::act;
    std::vector<eng::ActionPtr> steps{delay(0.5)};
    for (int k = 0; k < data_.lines; ++k) {
        steps.push_back(call([this, k] { readLine(k); }));
        steps.push_back(delay(data_.delays[static_cast<std::size_t>(k)]));
    }
    steps.push_back(call([this] { cekOtomatis(); }));
    runAction(eng::Sequence::create(std::move(steps)));
}

void StoryPage::readLine(int line) {
    // Checked anew for each line, so after the voice is switched off the timeline runs on silently
    // and still reaches its closing step.
    if (!CustomVar::playVoice) return;
    setLineColours(line);
    // A page's unused line has no clip: it only colours.
    if (line >= data_.lines) return;
    const char* clip = data_.clips[static_cast<std::size_t>(line)];
    // The id is kept so that the voice toggle can stop a clip in the middle.
    voiceId[static_cast<std::size_t>(line)] = OrviAudio::playEffect(clip ? clip : "", 1.0f, false, false);
}

// Takes a line index from 0; -1 matches none and turns all four black.
void StoryPage::setLineColours(int red) {
    for (int k = 0; k < 4; ++k)
        narrationLines[static_cast<std::size_t>(k)]->setColor(k == red ? kRed : kBlack);
}

void StoryPage::cekOtomatis() {
    if (CustomVar::autoPlay) {
        closeTarget = kNext;
        afterClosing();
    }
    // Shows the voice as off once the reading is over, so the next press turns it on and reads
    // from the first line.
    voiceToggle->setSelectedIndex(1);
    narrationLines[static_cast<std::size_t>(data_.lines == 3 ? 2 : 3)]->setColor(kBlack);
}

void StoryPage::defaultButtonCallback(eng::Node* sender) {
    playClick();
    if (sender == nullptr) return;
    if (sender == homeButton.get()) {
        pressLeave(sender, kHome);
    } else if (sender == prevButton.get()) {
        pressLeave(sender, kPrev);
    } else if (sender == nextButton.get()) {
        pressLeave(sender, kNext);
    } else if (sender == narrationToggle.get()) {
        // The toggle has already changed when this runs, so its index is the state wanted now.
        slideNarration(narrationToggle->getSelectedIndex() == 1);
    } else if (sender == voiceToggle.get()) {
        if (voiceToggle->getSelectedIndex() == 0) {
            // An earlier timeline may still be running silently; without this, two of them would
            // read over each other.
            stopAllActions();
            CustomVar::playVoice = true;
            sVoice();
        } else {
            CustomVar::playVoice = false;
            for (int id : voiceId) OrviAudio::stop(id);
            setLineColours(-1);
        }
    }
}

void StoryPage::pressLeave(eng::Node* sender, int target) {
    // Every press counts: the first leaving step leaves by the latest
    // target, and leaveTo lets the page leave once.
    closeTarget = target;
    // The bounce runs on the button, so stopping the page's own actions for a new reading does not
    // cancel the leaving.
    sender->runAction(bounce([this] { afterClosing(); }));
}

void StoryPage::slideNarration(bool shown) {
    std::array<eng::Node::Ptr, 7> nodes{narrationPanel,    narrationLines[0], narrationLines[1],
                                        narrationLines[2], narrationLines[3], voiceToggle,
                                        narrationToggle};
    // Ends a slide still under way. The new targets are absolute, so the nodes arrive correctly
    // from wherever they were halted.
    for (const auto& n : nodes) n->stopAllActions();
    if (shown == CustomVar::showNaration) return;
    const auto& places = narrationPlaces(shown);
    using namespace eng::act;
    for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i]->runAction(moveTo(kSlide, places[i]));
    CustomVar::showNaration = shown;
}

void StoryPage::afterClosing() {
    int link = 0;
    bool backward = false;
    switch (closeTarget) {
        case kHome: link = PageLink::kMenu; break;
        case kPrev:
            link = data_.prev.page;
            backward = true;
            break;
        case kNext: link = data_.next.page; break;
        default: link = kNowhere; break;  // stays, without music and timeline
    }
    // Pages turn; the menu and the ending scene fade in, without the depth test.
    const bool page = link != PageLink::kMenu && link != PageLink::kEnding;
    // The clean-up is handed over with the target rather than run here, so sounds and timeline
    // stop as part of leaving.
    leaveTo(
        StoryLinks::target(link),
        [this, link, page] {
            OrviAudio::stopAllEffects();
            OrviAudio::stopBackgroundMusic();
            stopAllActions();
            // Auto play moves on only from the end of the narration, so the next page must start
            // with its voice on.
            if (CustomVar::autoPlay) CustomVar::playVoice = true;
            if (link != kNowhere) eng::Director::getInstance().setDepthTest(page);
        },
        page ? pageTurn(kTurn, backward) : fade(kTurn));
}

// Part k waits first + gap * k: with 0.5 and 0.2, three parts start at 0.5, 0.7 and 0.9 s. The
// opening runs on the first part before its wait. The finish hangs on the last part, so the steps
// should take about equally long, and an empty list never reaches it.
void StoryPage::staggeredStart(std::initializer_list<int> numbers, double first, double gap,
                               const std::function<eng::ActionPtr(int)>& steps, const eng::ActionPtr& finish,
                               const eng::ActionPtr& opening) {
    using namespace eng::act;
    int k = 0;
    for (int number : numbers) {
        std::vector<eng::ActionPtr> sequence;
        if (k == 0 && opening) sequence.push_back(opening);
        sequence.push_back(delay(first + gap * k));
        sequence.push_back(steps(k));
        if (k + 1 == static_cast<int>(numbers.size())) sequence.push_back(finish);
        part(number)->runAction(eng::Sequence::create(std::move(sequence)));
        ++k;
    }
}

// Covers the effects list only, not the narration clips; unLoadEffect releases the same names.
void StoryPage::loadEffect() {
    for (const char* name : data_.effects) OrviAudio::preloadEffect(name, false);
}

void StoryPage::unLoadEffect() {
    for (const char* name : data_.effects) OrviAudio::unloadEffect(name, false);
}

// Takes the current position as the picture's centre and shifts it by the anchor's distance from
// 0.5, so the picture stays still. A 38 x 48 picture at (795, 583) with anchor (1.0, 0.1) moves to
// (814, 563.8). A second call would shift it again, so call it once per sprite.
void StoryPage::setAnchor(const eng::Node::Ptr& sprite, eng::Vec2 anchor) {
    sprite->setAnchorPoint(anchor);
    const eng::Size s = sprite->getContentSize();
    const eng::Vec2 p = sprite->getPosition();
    sprite->setPosition(std::fma(s.width, anchor.x - 0.5f, p.x), std::fma(s.height, anchor.y - 0.5f, p.y));
}
