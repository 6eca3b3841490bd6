#pragma once
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Animation.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/Touch.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/media/Label.h"
#include "frame/Screen.h"
#include "story/StoryPageData.h"

// The frame every story page is built on: pictures from the page's tables,
// the narration panel and its lines, Home / Prev / Next and the voice and
// text switches, the touch road, the object protocol and automatic cycle,
// the narration timeline and the leaving step, on the screen base. A page
// class passes its tables to the constructor and supplies its object
// animations.
class StoryPage : public Screen {
public:
    explicit StoryPage(const StoryPageData& data);
    ~StoryPage() override;

    std::string typeName() const override;

    // The creation step.
    bool init() override;
    bool onTouchBegan(const eng::Touch& touch) override;
    // The back key acts as Home.
    void onBackKey() override;

    void playOpening();
    void afterOpening() {}
    void playClosing() {}
    void afterClosing();
    void cekOtomatis();
    void sVoice();
    void sVoice1() { readLine(0); }
    void sVoice2() { readLine(1); }
    void sVoice3() { readLine(2); }
    void sVoice4() { readLine(3); }
    void defaultButtonCallback(eng::Node* sender);
    void loadEffect();
    void unLoadEffect();
    // Queues the images of the pages Next and Prev lead to for decoding ahead.
    void prefetchNeighbours() const;
    // Re-anchors a centre-anchored, unscaled part without moving its picture.
    static void setAnchor(const eng::Node::Ptr& sprite, eng::Vec2 anchor);

    // The frame's own resources, the same on every page.
    static constexpr const char* kPanelImage = "PanelStory.png";
    static constexpr const char* kHomeImage = "ButtonHome.png";
    static constexpr const char* kPrevImage = "ButtonPrev.png";
    static constexpr const char* kNextImage = "ButtonNext.png";
    static constexpr const char* kVoiceOnImage = "ButtonVoice1.png";
    static constexpr const char* kVoiceOffImage = "ButtonVoice2.png";
    static constexpr const char* kTextHiddenImage = "ButtonNaration1.png";
    static constexpr const char* kTextShownImage = "ButtonNaration2.png";
    static constexpr std::array<const char*, 8> kFrameImages{kPanelImage,      kHomeImage,     kPrevImage,
                                                             kNextImage,       kVoiceOnImage,  kVoiceOffImage,
                                                             kTextHiddenImage, kTextShownImage};
    static constexpr const char* kFont = "fonts/Arial.ttf";

    const StoryPageData& data() const { return data_; }
    // The screen name: "SceneRead" and the two-digit page number.
    std::string screenName() const override;

    // Nodes and state, named as on every page.
    eng::Menu::Ptr buttonMenu;
    std::vector<eng::Sprite::Ptr> pictures;  // the page's picture rows, in draw order
    eng::Sprite::Ptr narrationPanel;
    std::array<eng::Label::Ptr, 4> narrationLines;
    eng::MenuItemSprite::Ptr homeButton;
    eng::MenuItemSprite::Ptr nextButton;
    eng::MenuItemSprite::Ptr prevButton;
    eng::MenuItemToggle::Ptr voiceToggle;
    eng::MenuItemToggle::Ptr narrationToggle;
    std::vector<bool> ready;
    std::vector<eng::Rect> touchRect;
    int closeTarget = 0;
    std::array<int, 4> voiceId{};

    // Where the panel, the lines and the switches stand with the text shown
    // or hidden (panel, lines 1..4, voice switch, text switch).
    static const std::array<eng::Vec2, 7>& narrationPlaces(bool shown);

protected:
    // Runs object i's animation member.
    virtual void playObject(int index) = 0;
    // Calls the member at `index` of a page's table of members.
    template <typename Page, std::size_t N>
    static void runMember(Page* page, void (Page::*const (&table)[N])(), int index) {
        const auto member = table[static_cast<std::size_t>(index)];
        (page->*member)();
    }
    // The body of every finish member: idle again, and the next object in
    // the automatic mode.
    void objectFinished(int index);
    // The automatic cycle: its first object, and the one after `index`.
    int firstObject() const;
    int nextObject(int index) const;
    // The page's own endless actions, started at the end of the creation
    // step just before playOpening.
    virtual void startAmbient() {}
    // Clears the object's ready entry; every animation member begins with it.
    void objectStarted(int index);

    // A page names its picture parts by their number in its table, from 1.
    eng::Sprite::Ptr& part(int number) { return picture(number - 1); }
    const PagePicture& partData(int number) const {
        return data_.pictures[static_cast<std::size_t>(number - 1)];
    }
    // By index from 0, as the frame's own loops count.
    eng::Sprite::Ptr& picture(int row) { return pictures.at(static_cast<std::size_t>(row)); }
    // An action that calls one of the page's members.
    template <typename Page>
    eng::ActionPtr callMember(void (Page::*member)()) {
        Page* page = static_cast<Page*>(this);
        return eng::CallFunc::create([page, member] { (page->*member)(); });
    }
    // Parts that each run steps(k) after a delay of first + k * gap; the
    // first sequence opens with a call of `opening`, the last ends in `finish`.
    template <typename Page>
    void staggered(std::initializer_list<int> numbers, double first, double gap,
                   const std::function<eng::ActionPtr(int)>& steps, void (Page::*finish)(),
                   void (Page::*opening)() = nullptr) {
        staggeredStart(numbers, first, gap, steps, callMember(finish),
                       opening ? callMember(opening) : nullptr);
    }
    // Frame k of a sheet of the page's table, cut again from the image cache.
    eng::SpriteFrame sheetFrame(int sheet, int k) const;
    // The page's loops (its table's), made once at creation.
    const eng::Animation& loop(int index) const { return loops_.at(static_cast<std::size_t>(index)); }
    // ScreenArt::sound, and nothing for null.
    static void playSound(const char* name);

private:
    void loadSheets();
    eng::Sprite::Ptr makePicture(const PagePicture& part);
    void buildButtons();
    void readLine(int line);
    void setLineColours(int red);
    void slideNarration(bool shown);
    void pressLeave(eng::Node* sender, int target);
    void staggeredStart(std::initializer_list<int> numbers, double first, double gap,
                        const std::function<eng::ActionPtr(int)>& steps, const eng::ActionPtr& finish,
                        const eng::ActionPtr& opening);

    const StoryPageData& data_;
    std::vector<bool> sheetMissing_;
    std::vector<eng::Animation> loops_;
};
