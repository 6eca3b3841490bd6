/*
 * Declares the dress-up screen, whose state is a set of arrays that share one index. Colour i has
 * its dress, button, position and sound at entry i, and dressIndex picks the current one across
 * them. The constant tables hold the names and places; init copies them or builds sprites from
 * them, and the timed steps read the results.
 */
#pragma once
#include <array>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "frame/SceneResource.h"
#include "games/GameScreen.h"

// The dress-up game: a colour touched blows the girl away in a gust of wind;
// she comes back in that colour's dress in a burst of its flowers and the
// colour is named. Touching her makes her jump in her dress. No score, no
// end: Home and the back key lead to the menu.
class SceneGameDressUpSingle : public GameScreen {
public:
    ~SceneGameDressUpSingle() override;
    static eng::Scene::Ptr scene();

    // Names the screen in the log lines of leaveTo.
    std::string typeName() const override { return "SceneGameDressUpSingle"; }
    std::string screenName() const override { return "SceneGameDressUpSingle"; }

    bool init() override;
    // Returns true on every path, a miss included.
    bool onTouchBegan(const eng::Touch& touch) override;

    void playOpening();
    void afterOpening();
    void playClosing() {}
    void changeDress();
    void particle();
    // The last step of a change: it frees the buttons and names the colour; the time passed is
    // ignored.
    void sColor(float dt);
    void afterClosing() override;

    // A new colour needs an entry in each table of this size and in kResources. A table of names
    // left short still compiles, with null entries that init would turn into strings.
    static constexpr int kDresses = 6;

    eng::Sprite::Ptr background;
    eng::Sprite::Ptr chara;
    // All of them stay children of the layer; scale tells worn (1) from hidden (0).
    std::array<eng::Sprite::Ptr, kDresses> dresses;
    std::array<eng::Sprite::Ptr, kDresses> dressButtons;
    eng::Sprite::Ptr wind;
    std::array<eng::Vec2, kDresses> buttonPositions;
    // Also where the flowers burst. It differs from charaPosition by (-12, -10), so moving the
    // girl means changing both.
    eng::Vec2 dressPosition;
    eng::Vec2 charaPosition;
    bool busy = false;
    // Kept in 0 to kDresses - 1, since it indexes the arrays unchecked. It is 0 before a first
    // choice, so touching the girl then shows the blue dress.
    int dressIndex = 0;
    int dressCount = 0;
    std::string charaSound;
    std::array<std::string, kDresses> colorSounds;
    std::array<std::string, kDresses> dressFiles;

    static constexpr const char* kBackground = "SceneGameDressUpSingle/Background.jpg";
    static constexpr const char* kChara = "SceneGameDressUpSingle/Chara.png";
    // Blue, green, yellow, red, pink, purple: the dresses straight from their
    // files, and the same files through the image service as their buttons.
    static constexpr const char* kDressFiles[kDresses] = {
        "gfx/SceneGameDressUpSingle/DressUpBajuBiru.png",   "gfx/SceneGameDressUpSingle/DressUpBajuHijau.png",
        "gfx/SceneGameDressUpSingle/DressUpBajuKuning.png", "gfx/SceneGameDressUpSingle/DressUpBajuMerah.png",
        "gfx/SceneGameDressUpSingle/DressUpBajuPink.png",   "gfx/SceneGameDressUpSingle/DressUpBajuUngu.png"};
    static constexpr const char* kButtonImages[kDresses] = {
        SceneResource::serviceName(kDressFiles[0]), SceneResource::serviceName(kDressFiles[1]),
        SceneResource::serviceName(kDressFiles[2]), SceneResource::serviceName(kDressFiles[3]),
        SceneResource::serviceName(kDressFiles[4]), SceneResource::serviceName(kDressFiles[5])};
    // In table order, not screen order: by x it runs red 67, yellow 190, green 313, blue 710, pink
    // 833, purple 956. Neighbours are 123 apart, with a wider gap around the girl at 512.
    static constexpr eng::Vec2 kButtonPositions[kDresses] = {{710, 435}, {313, 435}, {190, 435},
                                                             {67, 435},  {833, 435}, {956, 435}};
    static constexpr const char* kColorSounds[kDresses] = {"sfx/warna_biru",      "sfx/warna_hijau",
                                                           "sfx/warna_kuning",    "sfx/warna_merah",
                                                           "sfx/warna_merahhati", "sfx/warna_ungu"};
    static constexpr const char* kWindSheet = "gfx/SceneGameDressUpSingle/AnimationWind.png";
    static constexpr const char* kTitleSound = "sfx/title_bermain_dress_up";
    static constexpr const char* kChangeSound = "sfx/dressup_change";
    static constexpr const char* kCharaSound = "sfx/dressup_chara";

    // Files loaded by path use `image`, names given to the image service use `serviceImage`. The
    // button images are the dress files again, so they have no rows of their own.
    static constexpr SceneResource kResources[] = {
        SceneResource::serviceImage(kBackground, 1024, 768),
        SceneResource::serviceImage(kChara, 300, 600),
        SceneResource::image(kDressFiles[0], 260, 300),
        SceneResource::image(kDressFiles[1], 260, 300),
        SceneResource::image(kDressFiles[2], 260, 300),
        SceneResource::image(kDressFiles[3], 260, 300),
        SceneResource::image(kDressFiles[4], 260, 300),
        SceneResource::image(kDressFiles[5], 260, 300),
        SceneResource::sheet(kWindSheet, 170, 268, 2),
        SceneResource::serviceImage(kHomeImage, 84, 84),
        SceneResource::sound(kMusic),
        SceneResource::sound(kTitleSound),
        SceneResource::sound(kChangeSound),
        SceneResource::sound(kCharaSound),
        SceneResource::sound(kStarSound),
        SceneResource::sound(kColorSounds[0]),
        SceneResource::sound(kColorSounds[1]),
        SceneResource::sound(kColorSounds[2]),
        SceneResource::sound(kColorSounds[3]),
        SceneResource::sound(kColorSounds[4]),
        SceneResource::sound(kColorSounds[5]),
        SceneResource::sound(kClickSound),
    };
};
