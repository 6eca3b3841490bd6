/*
 * Keeps the quiz's state in plain fields through which its methods work together: generateSoal
 * writes answer and the sprites' tags, onTouchBegan compares them, and showBenar and showSalah
 * change points. Two flags form the gate for touches: locked closes and opens again in the course
 * of a round, while gameOver goes up once and stays. kFruits is the one table behind names,
 * pictures and voices, and kResources refers back to it by index.
 */
#pragma once
#include <array>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/media/Label.h"
#include "frame/SceneResource.h"
#include "frame/ScreenArt.h"
#include "games/GameScreen.h"

// The fruit quiz: three fruit pictures in three baskets, a voice names one,
// the child touches it. Ten points a right answer, two off a wrong one, for
// 120 seconds; then the points and stars go on to the results screen.
class SceneGameTepatCepat : public GameScreen {
public:
    ~SceneGameTepatCepat() override;
    static eng::Scene::Ptr scene();

    std::string typeName() const override { return "SceneGameTepatCepat"; }
    std::string screenName() const override { return "SceneGameTepatCepat"; }

    bool init() override;
    bool onTouchBegan(const eng::Touch& touch) override;

    void playOpening();
    void afterOpening() {}
    void playClosing() {}
    void afterClosing() override;
    void generateSoal();
    void sObject(float dt);
    // k: 1 left, 2 middle, 3 right.
    void showBenar(int k);
    void showSalah(int k);
    // Ends the short pause after a wrong answer. The question and its three fruits are unchanged,
    // so the child can try again.
    void unfreeze();
    void updateTimer(float dt);

    eng::Sprite::Ptr background;
    // The same three sprites serve every question; generateSoal changes their picture and tag
    // together, so the tag matches what is seen.
    std::array<eng::Sprite::Ptr, 3> optionSprites;  // each tagged with its fruit's index
    eng::Sprite::Ptr questionPanel;
    std::array<eng::Sprite::Ptr, 3> baskets;
    // Raised by playOpening, by either answer and by the end of the countdown; lowered by sObject
    // and unfreeze.
    bool locked = false;  // touches are left to other listeners
    std::array<eng::Vec2, 3> optionPositions{};
    // Taken from the size of kFruits in init. The highest index to draw is fruitCount - 1, here 8.
    int fruitCount = 0;
    // Put back to 0 when the count passes below it, so no negative value remains after the end.
    int secondsLeft = 120;
    int points = 0;
    // An index into kFruits, not a basket number: with answer 7, the right basket is the one whose
    // sprite carries tag 7.
    int answer = 0;
    eng::Label::Ptr questionLabel;
    // Set by the end of the countdown: nothing answers or unlocks after it.
    bool gameOver = false;

    // One index selects all three strings, so the written question, the picture and the voice
    // cannot drift apart.
    struct Fruit {
        const char* name;
        const char* picture;
        const char* sound;
    };
    // A new row needs a larger array bound and its picture and sound listed in kResources by hand;
    // the range of the draw follows through fruitCount.
    static constexpr Fruit kFruits[9] = {
        {"ANGGUR", "gfx/SceneGameMemory/TebakBuahAnggur.png", "sfx/benda_anggur"},
        {"APEL", "gfx/SceneGameMemory/TebakBuahApel.png", "sfx/benda_apel"},
        {"JERUK", "gfx/SceneGameMemory/TebakBuahJeruk.png", "sfx/benda_jeruk"},
        {"MANGGA", "gfx/SceneGameMemory/TebakBuahMangga.png", "sfx/benda_mangga"},
        {"MANGGIS", "gfx/SceneGameMemory/TebakBuahManggisKiniAdaEkstraknya.png", "sfx/benda_manggis"},
        {"NANAS", "gfx/SceneGameMemory/TebakBuahNanas.png", "sfx/benda_nanas"},
        {"PISANG", "gfx/SceneGameMemory/TebakBuahPisang.png", "sfx/benda_pisang"},
        {"RAMBUTAN", "gfx/SceneGameMemory/TebakBuahRambutan.png", "sfx/benda_rambutan"},
        {"SALAK", "gfx/SceneGameMemory/TebakBuahSalak.png", "sfx/benda_salak"},
    };
    static constexpr const char* kBackground = "SceneGameTepatCepat/Background.jpg";
    static constexpr const char* kQuestionPanel = "SceneGameTepatCepat/PanelSoal.jpg";
    static constexpr const char* kBasket = "SceneGameTepatCepat/Keranjang.jpg";
    static constexpr const char* kTitleSound = "sfx/title_bermain_tebak_buah";
    static constexpr const char* kQuestionSound = "sfx/general_yang_manakah_gambar";
    static constexpr const char* kTickSound = "sfx/timetick";
    // Picture 4 is listed 300 wide and the others 160, so the options cannot share one fixed
    // scale; fit works it out from each width.
    static constexpr SceneResource kResources[] = {
        SceneResource::serviceImage(kBackground, 1024, 768),
        SceneResource::serviceImage(kQuestionPanel, 820, 110),
        SceneResource::serviceImage(kBasket, 280, 200),
        SceneResource::serviceImage(kScorePanel, 260, 100),
        SceneResource::serviceImage(kTimerPanel, 260, 100),
        SceneResource::serviceImage(kHomeImage, 84, 84),
        SceneResource::image(kFruits[0].picture, 160, 160),
        SceneResource::image(kFruits[1].picture, 160, 160),
        SceneResource::image(kFruits[2].picture, 160, 160),
        SceneResource::image(kFruits[3].picture, 160, 160),
        SceneResource::image(kFruits[4].picture, 300, 160),
        SceneResource::image(kFruits[5].picture, 160, 160),
        SceneResource::image(kFruits[6].picture, 160, 160),
        SceneResource::image(kFruits[7].picture, 160, 160),
        SceneResource::image(kFruits[8].picture, 160, 160),
        SceneResource::sound(kMusic),
        SceneResource::sound(kTitleSound),
        SceneResource::sound(kQuestionSound),
        SceneResource::sound(kFruits[0].sound),
        SceneResource::sound(kFruits[1].sound),
        SceneResource::sound(kFruits[2].sound),
        SceneResource::sound(kFruits[3].sound),
        SceneResource::sound(kFruits[4].sound),
        SceneResource::sound(kFruits[5].sound),
        SceneResource::sound(kFruits[6].sound),
        SceneResource::sound(kFruits[7].sound),
        SceneResource::sound(kFruits[8].sound),
        SceneResource::sound(kRightSounds[0]),
        SceneResource::sound(kRightSounds[1]),
        SceneResource::sound(kRightSounds[2]),
        SceneResource::sound(kRightSounds[3]),
        SceneResource::sound(kWrongSound),
        SceneResource::sound(kTickSound),
        SceneResource::sound(kResultsSound),
        SceneResource::sound(kClickSound),
        SceneResource::font(ScreenArt::kFont),
    };

private:
    // Takes 0 to 2, unlike the k of showBenar and showSalah, which runs from 1 to 3. The result
    // holds for the picture now in the sprite and must be asked for again after a change.
    float fit(int option) const;
    // Takes the new total, not a difference, and keeps the label in step with points.
    void setScore(int value);
};
