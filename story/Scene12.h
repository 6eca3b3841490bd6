#pragma once
#include "story/StoryPage.h"

// Page twelve, the last: the river after Surati's death, Raden Banterang
// weeping with his dagger beside him, a fish, a duck, a mushroom and a snail;
// touching Surati plays the climax, forty flowers rising out of her.
class Scene12 : public StoryPage {
public:
    Scene12();
    static eng::Scene::Ptr scene();
    static const StoryPageData& pageData();

    static constexpr int kFlowers = 40;
    // Where each flower jumps to, in flower order.
    static const std::array<eng::Vec2, kFlowers>& flowerTargets();
    // Surati's place, where the flowers start and rest.
    static constexpr eng::Vec2 kFlowerHome{352, 212};
    // Rows of the picture table (from 0): Surati, then the flowers.
    static constexpr int kSuratiRow = 18;
    static constexpr int kFirstFlowerRow = 19;

    void sBebek();
    void sJamur();
    void sJamurCruink();
    void sRaden();
    void sKeris();
    void sSiput();
    void sSurati();
    void sIkanNaik();
    void sIkan();

    void playAnimBebek();
    void playAnimJamur();
    void playAnimRaden();
    void playAnimKeris();
    void playAnimSiput();
    void playAnimSurati();
    void playAnimIkan();

    void bBebekFinish();
    void bJamurFinish();
    void bRadenFinish();
    void bKerisFinish();
    void bSiputFinish();
    void bSuratiFinish();
    void bIkanFinish();

protected:
    void playObject(int index) override;
};
