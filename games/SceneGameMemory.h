/*
 * Holds the state of the pair-matching game in arrays indexed by card slot. For a dealt slot i,
 * places[i] is where the card lies, cardState[i] how far it has been played, slotPicture[i] which
 * entry of pictureFiles it hides, and the child tagged kFirstCardTag + i is its node. resetPlay
 * refills these for each deal, while score, elapsedSeconds and level run through the whole game.
 * touchEnabled and openCount together decide whether a tap may open a card.
 */
#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "frame/SceneResource.h"
#include "frame/ScreenArt.h"
#include "games/GameScreen.h"

// The memory game: five levels of face-down cards in pairs, a preview of
// every card, two cards turned a turn, a clock from the opening and ten
// points a scored pair. The fifth level complete hands the result on to the
// results screen.
class SceneGameMemory : public GameScreen {
public:
    ~SceneGameMemory() override;
    static eng::Scene::Ptr scene();

    std::string typeName() const override { return "SceneGameMemory"; }
    // Differs from typeName, so the two strings are not interchangeable.
    std::string screenName() const override { return "SceneGameTebakGambar"; }

    bool init() override;
    bool onTouchBegan(const eng::Touch& touch) override;

    void playOpening();
    void resetPlay();
    void randomGambar();
    // Works on pictureOrder, so randomGambar must have written entry i before asking.
    bool isBeda(int i) const;
    void randomPosisi();
    void bukaSemua();
    // Finds the picture through the card's tag, so the node must carry a tag from the card range
    // and its slot must already be dealt.
    void pasangGambarWithParam(eng::Node* card);
    void hapusGambar1();
    void hapusGambar2();
    void sKartu();
    void cekKartu();
    // True once each dealt card is in state 2; slots past cardCount are not looked at.
    bool cekMenang() const;
    void sBenar();
    void bKartuFinish();
    void updateTimer(float dt);
    void afterClosing() override;
    // Nothing calls these.
    void sSalah();
    void pasangGambar(eng::Node* node, const int* slot);
    static bool isTouches(const eng::Node::Ptr& sprite, eng::Vec2 point);
    static eng::Vec2 getTouchPoint(const eng::Touch& touch);
    void bButtonPlayFinish() { buttonPlayFinished = true; }

    eng::Sprite::Ptr background;
    // Goes up once a second from the opening on, so previews and the pauses between levels count
    // too.
    int elapsedSeconds = 0;
    // A finished game ends at 190: the levels hold 2, 3, 4, 6 and 9 pairs, and all but the last
    // pair of each earn ten points.
    int score = 0;
    int level = 1;  // 6: the game is over
    // The level resetPlay deals, from 1 to 5. It follows level but stays at 5 when level reaches
    // 6, so it remains a usable index into levels().
    int dealLevel = 1;
    int pictureCount = 0;
    int cardCount = 0;
    // Slots of the two cards in the current turn; they mean something only once openCount has
    // reached 1 and 2.
    int firstCard = 0;
    int secondCard = 0;
    // Cards opened this turn, 0 to 2; at 2 further taps are ignored even if touchEnabled is true.
    int openCount = 0;
    float cardScale = 1;
    std::array<int, 32> cardState{};  // 0 face-down, 1 open this turn, 2 matched
    // Picture number for each slot, with each number in exactly two slots of a deal; -1 marks a
    // free slot while dealing.
    std::array<int, 32> slotPicture{};
    // The shuffled picture numbers; its size must not fall below pictureCount.
    std::array<int, 16> pictureOrder{};
    std::array<std::string, 16> pictureFiles;
    bool touchEnabled = false;
    bool buttonPlayFinished = false;

    struct Level {
        int cards;
        float scale;
        std::array<eng::Vec2, 18> places;  // card centres in slot order
    };
    // Levels 1 to 5.
    static const std::array<Level, 5>& levels();
    // Card tags start well above the 1 and 2 given to the score and timer labels.
    static constexpr int kFirstCardTag = 212;
    // Matches the size of cardState and slotPicture, and is more than the 18 cards of the largest
    // deal.
    static constexpr int kSlots = 32;

    static constexpr const char* kBackground = "SceneGameTepatCepat/Background.jpg";
    static constexpr const char* kCardBack = "SceneGameMemory/KartuTertutup.png";
    static constexpr const char* kCardFace = "SceneGameMemory/KartuTerbuka.png";
    // A picture's position here is its number in the game. Adding one means raising the sizes of
    // this array, pictureFiles and pictureOrder, and adding an entry to kResources.
    static constexpr const char* kPictureFiles[16] = {
        "gfx/SceneGameMemory/TebakBuaya.png",
        "gfx/SceneGameMemory/TebakBurungAbu.png",
        "gfx/SceneGameMemory/TebakBurungPelatuk.png",
        "gfx/SceneGameMemory/TebakKatak.png",
        "gfx/SceneGameMemory/TebakKuda.png",
        "gfx/SceneGameMemory/TebakKura.png",
        "gfx/SceneGameMemory/TebakRusa.png",
        "gfx/SceneGameMemory/TebakBuahAnggur.png",
        "gfx/SceneGameMemory/TebakBuahApel.png",
        "gfx/SceneGameMemory/TebakBuahJeruk.png",
        "gfx/SceneGameMemory/TebakBuahMangga.png",
        "gfx/SceneGameMemory/TebakBuahManggisKiniAdaEkstraknya.png",
        "gfx/SceneGameMemory/TebakBuahNanas.png",
        "gfx/SceneGameMemory/TebakBuahPisang.png",
        "gfx/SceneGameMemory/TebakBuahRambutan.png",
        "gfx/SceneGameMemory/TebakBuahSalak.png",
    };
    static constexpr const char* kTitleSound = "sfx/title_bermain_tebak_gambar";
    static constexpr const char* kCardSound = "sfx/kartu_open";
    static constexpr const char* kCardBackSound = "sfx/kartu_back";
    static constexpr SceneResource kResources[] = {
        SceneResource::serviceImage(kBackground, 1024, 768),
        SceneResource::serviceImage(kScorePanel, 260, 100),
        SceneResource::serviceImage(kTimerPanel, 260, 100),
        SceneResource::serviceImage(kHomeImage, 84, 84),
        SceneResource::serviceImage(kCardBack, 200, 260),
        SceneResource::serviceImage(kCardFace, 200, 260),
        SceneResource::image(kPictureFiles[0], 160, 160),
        SceneResource::image(kPictureFiles[1], 160, 160),
        SceneResource::image(kPictureFiles[2], 160, 160),
        SceneResource::image(kPictureFiles[3], 160, 160),
        SceneResource::image(kPictureFiles[4], 160, 160),
        SceneResource::image(kPictureFiles[5], 160, 160),
        SceneResource::image(kPictureFiles[6], 160, 160),
        SceneResource::image(kPictureFiles[7], 160, 160),
        SceneResource::image(kPictureFiles[8], 160, 160),
        SceneResource::image(kPictureFiles[9], 160, 160),
        SceneResource::image(kPictureFiles[10], 160, 160),
        SceneResource::image(kPictureFiles[11], 300, 160),
        SceneResource::image(kPictureFiles[12], 160, 160),
        SceneResource::image(kPictureFiles[13], 160, 160),
        SceneResource::image(kPictureFiles[14], 160, 160),
        SceneResource::image(kPictureFiles[15], 160, 160),
        SceneResource::sound(kMusic),
        SceneResource::sound(kTitleSound),
        SceneResource::sound(kCardSound),
        SceneResource::sound(kCardBackSound),
        SceneResource::sound(kStarSound),
        SceneResource::sound(kWrongSound),
        SceneResource::sound(kRightSounds[0]),
        SceneResource::sound(kRightSounds[1]),
        SceneResource::sound(kRightSounds[2]),
        SceneResource::sound(kRightSounds[3]),
        SceneResource::sound(kResultsSound),
        SceneResource::sound(kClickSound),
        SceneResource::font(ScreenArt::kFont),
    };

private:
    // Every step a card runs ends in a sound, a face change or a judgement.
    void stopCallbacks() override;
    // Looks the node up by tag on each call, so no stored pointer goes stale when a deal replaces
    // the cards.
    eng::Node::Ptr card(int slot) const;
    // The X scale collapses, the face changes, the X scale returns.
    eng::ActionPtr flip(std::function<void()> faceChange) const;
};
