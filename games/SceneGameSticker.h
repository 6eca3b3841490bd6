#pragma once
#include <array>
#include <string>

#include "engine/core/MenuItem.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "frame/SceneResource.h"
#include "games/GameScreen.h"

// The sticker board: eleven stickers dealt in a shuffled order into four
// columns at the top, each dragged onto its own place in the picture. A
// right drop names the object and sparkles, a wrong one slides back. The
// eleventh placed hands the stars, counted from the drops, to the results.
class SceneGameSticker : public GameScreen {
public:
    ~SceneGameSticker() override;
    static eng::Scene::Ptr scene();

    std::string typeName() const override { return "SceneGameSticker"; }
    std::string screenName() const override { return "SceneGameSticker"; }

    bool init() override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;

    void playOpening();
    void afterOpening() {}
    void playClosing() {}
    static void randomize(int* values, int count);
    static void swap(int& a, int& b);
    void generateSticker();
    void fillNewSticker();
    void addParticle(eng::Vec2 point);
    void checkFinish();
    void defaultButtonCallback(eng::Node* sender) override;
    void afterClosing() override;

    static constexpr int kStickers = 11;
    static constexpr int kColumns = 4;

    eng::Sprite::Ptr background;
    std::array<eng::Sprite::Ptr, kColumns> columns;
    eng::MenuItemSprite::Ptr helpButton;
    bool dragging = false;
    int dragIndex = -1;
    int startColumn = 1;
    int dealtIndex = 0;
    eng::Vec2 dragOffset;
    eng::Size columnSize;
    int stickerCount = 0;
    int dropCount = 0;
    std::array<int, kStickers> dealOrder{};
    std::array<std::string, kStickers> soundNames;
    std::array<eng::Sprite::Ptr, kStickers> targets;
    std::array<eng::Sprite::Ptr, kStickers> stickers;
    // The column (1 to 4) each sticker was dealt into; its slide-back, refill
    // and shrink go there, wherever it is grabbed.
    std::array<int, kStickers> stickerColumn{};
    // The touch that began the drag; no other finger moves or drops it.
    int dragTouch = 0;

    // The scale that fits sticker i inside a column, 5 points to spare a side.
    float fittedScale(int i) const;

    static constexpr eng::Vec2 kColumnPlaces[kColumns] = {{221, 671}, {415, 671}, {609, 671}, {803, 671}};
    static constexpr eng::Vec2 kTargetPlaces[kStickers] = {{551, 483}, {53, 584},  {929, 313}, {772, 408},
                                                           {851, 197}, {68, 307},  {892, 466}, {146, 435},
                                                           {250, 255}, {658, 270}, {400, 321}};
    static constexpr const char* kSounds[kStickers] = {
        "sfx/benda_buaya",          "sfx/benda_burung_beo",   "sfx/benda_burung_pelatuk",
        "sfx/benda_kuda",           "sfx/benda_kura_kura",    "sfx/benda_pengawal",
        "sfx/benda_pohon_beringin", "sfx/benda_pohon_pisang", "sfx/benda_putri_raja",
        "sfx/benda_raja",           "sfx/benda_rusa"};
    static constexpr const char* kCrystal = "gfx/SceneGameSticker/crystal.png";
    static constexpr const char* kBackground = "SceneGameSticker/BackgroundSticker.jpg";
    static constexpr const char* kColumn = "SceneGameSticker/KolomStiker.png";
    static constexpr const char* kHelpButton = "SceneGameSticker/ButtonHelp.png";
    // Sticker i and its place in the picture, named by kSounds[i].
    static constexpr const char* kStickerImages[kStickers] = {
        "SceneGameSticker/Stiker1.png",  "SceneGameSticker/Stiker2.png", "SceneGameSticker/Stiker3.png",
        "SceneGameSticker/Stiker4.png",  "SceneGameSticker/Stiker5.png", "SceneGameSticker/Stiker6.png",
        "SceneGameSticker/Stiker7.png",  "SceneGameSticker/Stiker8.png", "SceneGameSticker/Stiker9.png",
        "SceneGameSticker/Stiker10.png", "SceneGameSticker/Stiker11.png"};
    static constexpr const char* kTitleSound = "sfx/title_bermain_stiker";
    static constexpr const char* kHelpSound = "sfx/photo";

    static constexpr SceneResource kResources[] = {
        SceneResource::serviceImage(kBackground, 1024, 768),
        SceneResource::serviceImage(kColumn, 180, 180),
        SceneResource::serviceImage(kHelpButton, 84, 84),
        SceneResource::serviceImage(kHomeImage, 84, 84),
        SceneResource::image(kCrystal, 32, 32),
        SceneResource::serviceImage(kStickerImages[0], 136, 136),
        SceneResource::serviceImage(kStickerImages[1], 136, 136),
        SceneResource::serviceImage(kStickerImages[2], 136, 136),
        SceneResource::serviceImage(kStickerImages[3], 136, 136),
        SceneResource::serviceImage(kStickerImages[4], 136, 136),
        SceneResource::serviceImage(kStickerImages[5], 136, 136),
        SceneResource::serviceImage(kStickerImages[6], 200, 136),
        SceneResource::serviceImage(kStickerImages[7], 136, 136),
        SceneResource::serviceImage(kStickerImages[8], 136, 136),
        SceneResource::serviceImage(kStickerImages[9], 136, 136),
        SceneResource::serviceImage(kStickerImages[10], 136, 136),
        SceneResource::sound(kMusic),
        SceneResource::sound(kTitleSound),
        SceneResource::sound(kHelpSound),
        SceneResource::sound(kStarSound),
        SceneResource::sound(kWrongSound),
        SceneResource::sound(kResultsSound),
        SceneResource::sound(kSounds[0]),
        SceneResource::sound(kSounds[1]),
        SceneResource::sound(kSounds[2]),
        SceneResource::sound(kSounds[3]),
        SceneResource::sound(kSounds[4]),
        SceneResource::sound(kSounds[5]),
        SceneResource::sound(kSounds[6]),
        SceneResource::sound(kSounds[7]),
        SceneResource::sound(kSounds[8]),
        SceneResource::sound(kSounds[9]),
        SceneResource::sound(kSounds[10]),
        SceneResource::sound(kClickSound),
    };

private:
    // The columns' shrink with its end test and the slides back; the sparkles,
    // the refill pops and the help flash run on.
    void stopCallbacks() override;
    eng::Vec2 columnPlace(int column) const {
        return columns[static_cast<std::size_t>(column - 1)]->getPosition();
    }
    // A drop that matched no place: the buzz and the slide back to its column.
    void slideBack(const eng::Sprite::Ptr& sticker);
    void endDrag();
};
