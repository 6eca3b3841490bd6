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
    static constexpr const char* kBackground = "BackgroundNotif.jpg";
    static constexpr const char* kDialog = "PanelDialog.png";
    static constexpr const char* kPicturePanel = "PersetujuanPanelGambar.png";
    static constexpr const char* kTitle = "PersetujuanTitle.png";
    // Word k names object k, as does pick k.
    static constexpr const char* kWords[] = {"PersetujuanTeks1.png", "PersetujuanTeks2.png",
                                             "PersetujuanTeks3.png", "PersetujuanTeks4.png",
                                             "PersetujuanTeks5.png"};
    static constexpr const char* kClose = "ButtonClose.png";
    static constexpr const char* kUndo = "PersetujuanButtonUndo.png";
    static constexpr const char* kOpen = "PersetujuanButtonBuka.png";
    static constexpr const char* kChoices[] = {"PersetujuanPilihan1.png", "PersetujuanPilihan2.png",
                                               "PersetujuanPilihan3.png", "PersetujuanPilihan4.png",
                                               "PersetujuanPilihan5.png"};
    // What a slot shows for pick k, straight from the image cache.
    static constexpr const char* kObjects[] = {"gfx/PersetujuanObject1.png", "gfx/PersetujuanObject2.png",
                                               "gfx/PersetujuanObject3.png", "gfx/PersetujuanObject4.png",
                                               "gfx/PersetujuanObject5.png"};
    static constexpr SceneResource kResources[] = {
        SceneResource::serviceImage(kBackground, 1024, 768),
        SceneResource::serviceImage(kDialog, 800, 500),
        SceneResource::serviceImage(kPicturePanel, 700, 180),
        SceneResource::serviceImage(kTitle, 480, 100),
        SceneResource::serviceImage(kWords[0], 200, 60),
        SceneResource::serviceImage(kWords[1], 200, 60),
        SceneResource::serviceImage(kWords[2], 200, 60),
        SceneResource::serviceImage(kWords[3], 200, 60),
        SceneResource::serviceImage(kWords[4], 200, 60),
        SceneResource::serviceImage(kClose, 80, 80),
        SceneResource::serviceImage(kUndo, 100, 100),
        SceneResource::serviceImage(kOpen, 220, 90),
        SceneResource::serviceImage(kChoices[0], 120, 120),
        SceneResource::serviceImage(kChoices[1], 120, 120),
        SceneResource::serviceImage(kChoices[2], 120, 120),
        SceneResource::serviceImage(kChoices[3], 120, 120),
        SceneResource::serviceImage(kChoices[4], 120, 120),
        SceneResource::image(kObjects[0], 150, 150),
        SceneResource::image(kObjects[1], 150, 150),
        SceneResource::image(kObjects[2], 150, 150),
        SceneResource::image(kObjects[3], 150, 150),
        SceneResource::image(kObjects[4], 150, 150),
        // The main theme the gate asks the sound service for.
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
