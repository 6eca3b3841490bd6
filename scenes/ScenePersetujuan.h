#pragma once
#include <array>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "frame/SceneResource.h"
#include "frame/Screen.h"

// The parents' gate in front of the settings panel: three words name three
// of five objects, and only picking those three in that order shows the open
// button. The words are drawn anew each time the gate opens.
class ScenePersetujuan : public Screen {
public:
    static eng::Scene::Ptr scene();

    std::string typeName() const override { return "ScenePersetujuan"; }
    std::string screenName() const override { return "ScenePersetujuan"; }

    bool init() override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onBackKey() override;

    void playOpening();
    void afterOpening();
    void unfreeze();
    void ButtonChooseACallback();
    void ButtonChooseBCallback();
    void ButtonChooseCCallback();
    void ButtonChooseDCallback();
    void ButtonChooseECallback();
    void ButtonUndoCallback();
    void cek();
    void ButtonCloseCallback();
    void ButtonOpenCallback();
    void playClosing();
    void afterClosing();

    eng::Sprite::Ptr background;
    std::array<eng::Sprite::Ptr, 3> slots;
    std::array<eng::Sprite::Ptr, 3> words;
    eng::Sprite::Ptr closeButton;
    eng::Sprite::Ptr undoButton;
    eng::Sprite::Ptr openButton;
    // choices[k - 1] stands for object k.
    std::array<eng::Sprite::Ptr, 5> choices;
    eng::Sprite::Ptr dialogPanel;
    eng::Sprite::Ptr picturePanel;
    eng::Sprite::Ptr title;
    bool locked = false;
    int closeTarget = 0;  // 0 the main menu, 1 the settings panel
    std::array<int, 3> question{};
    std::array<int, 3> answer{};
    int count = 0;
    int chosen = 0;
    bool choicesEnabled = false;
    std::array<bool, 5> choiceReady{};

    static constexpr double kFade = 0.5;
    static constexpr const char* kTargets[] = {"SceneMenu", "SceneSetting"};
    static constexpr SceneResource kResources[] = {
        SceneResource::image("gfx/BackgroundNotif.jpg", 1024, 768),
        SceneResource::image("gfx/PanelDialog.png", 800, 500),
        SceneResource::image("gfx/PersetujuanPanelGambar.png", 700, 180),
        SceneResource::image("gfx/PersetujuanTitle.png", 480, 100),
        SceneResource::image("gfx/PersetujuanTeks1.png", 200, 60),
        SceneResource::image("gfx/PersetujuanTeks2.png", 200, 60),
        SceneResource::image("gfx/PersetujuanTeks3.png", 200, 60),
        SceneResource::image("gfx/PersetujuanTeks4.png", 200, 60),
        SceneResource::image("gfx/PersetujuanTeks5.png", 200, 60),
        SceneResource::image("gfx/ButtonClose.png", 80, 80),
        SceneResource::image("gfx/PersetujuanButtonUndo.png", 100, 100),
        SceneResource::image("gfx/PersetujuanButtonBuka.png", 220, 90),
        SceneResource::image("gfx/PersetujuanPilihan1.png", 120, 120),
        SceneResource::image("gfx/PersetujuanPilihan2.png", 120, 120),
        SceneResource::image("gfx/PersetujuanPilihan3.png", 120, 120),
        SceneResource::image("gfx/PersetujuanPilihan4.png", 120, 120),
        SceneResource::image("gfx/PersetujuanPilihan5.png", 120, 120),
        SceneResource::image("gfx/PersetujuanObject1.png", 150, 150),
        SceneResource::image("gfx/PersetujuanObject2.png", 150, 150),
        SceneResource::image("gfx/PersetujuanObject3.png", 150, 150),
        SceneResource::image("gfx/PersetujuanObject4.png", 150, 150),
        SceneResource::image("gfx/PersetujuanObject5.png", 150, 150),
        SceneResource::sound("sfx/theme"),
        SceneResource::sound(kClickSound),
    };

private:
    // A pick of object k (1..5), after its bounce.
    void choose(int k);
    // The three picks are the question's three objects in its order.
    bool answered() const;
    // A touch on close or open: locks and bounces into the leave, unless one is pressed already.
    void pressLeave(const eng::Sprite::Ptr& button, int target);
    // Only a shown node with a box takes a touch here: a hidden or scale-0
    // button must never open the panel behind the gate.
    static bool hit(const eng::Sprite::Ptr& node, eng::Vec2 p);

    // The target of the leave pressed for and not yet carried out; -1 none.
    int leavePressed_ = -1;
};
