#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "frame/SceneResource.h"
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
    std::string screenName() const override { return "SceneGameTebakGambar"; }

    bool init() override;
    bool onTouchBegan(const eng::Touch& touch) override;

    void playOpening();
    void resetPlay();
    void randomGambar();
    bool isBeda(int i) const;
    void randomPosisi();
    void bukaSemua();
    void pasangGambarWithParam(eng::Node* card);
    void hapusGambar1();
    void hapusGambar2();
    void sKartu();
    void cekKartu();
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
    int elapsedSeconds = 0;
    int score = 0;
    int level = 1;  // 6: the game is over
    int dealLevel = 1;
    int pictureCount = 0;
    int cardCount = 0;
    int firstCard = 0;
    int secondCard = 0;
    int openCount = 0;
    float cardScale = 1;
    std::array<int, 32> cardState{};  // 0 face-down, 1 open this turn, 2 matched
    std::array<int, 32> slotPicture{};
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
    static constexpr int kFirstCardTag = 212;
    static constexpr int kSlots = 32;

    static constexpr const char* kCardBack = "SceneGameMemory/KartuTertutup.png";
    static constexpr const char* kCardFace = "SceneGameMemory/KartuTerbuka.png";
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
    static constexpr SceneResource kResources[] = {
        SceneResource::image("gfx/SceneGameTepatCepat/Background.jpg", 1024, 768),
        SceneResource::image("gfx/PanelScore.png", 260, 100),
        SceneResource::image("gfx/PanelTimer.png", 260, 100),
        SceneResource::image("gfx/ButtonHome.png", 84, 84),
        SceneResource::image("gfx/SceneGameMemory/KartuTertutup.png", 200, 260),
        SceneResource::image("gfx/SceneGameMemory/KartuTerbuka.png", 200, 260),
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
        SceneResource::sound("sfx/theme_play"),
        SceneResource::sound("sfx/title_bermain_tebak_gambar"),
        SceneResource::sound("sfx/kartu_open"),
        SceneResource::sound("sfx/kartu_back"),
        SceneResource::sound("sfx/star"),
        SceneResource::sound("sfx/wrong"),
        SceneResource::sound("sfx/true1"),
        SceneResource::sound("sfx/true2"),
        SceneResource::sound("sfx/true3"),
        SceneResource::sound("sfx/true4"),
        SceneResource::sound("sfx/timering"),
        SceneResource::sound(kClickSound),
        SceneResource::font("fonts/MarkerFelt.ttf"),
    };

private:
    // Every step a card runs ends in a sound, a face change or a judgement.
    void stopCallbacks() override;
    eng::Node::Ptr card(int slot) const;
    // The X scale collapses, the face changes, the X scale returns.
    eng::ActionPtr flip(std::function<void()> faceChange) const;
};
