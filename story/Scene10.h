#pragma once
#include "story/StoryPage.h"

// Page ten: the bank of the muddy river, where Raden Banterang drags Surati;
// a crocodile, a monkey and a tiger look on.
class Scene10 : public StoryPage {
public:
    Scene10();
    static eng::Scene::Ptr scene();
    static const StoryPageData& pageData();

    void sBuaya();
    void sMonyet();
    void sSurati();
    void sHarimau();
    void sRaden();

    void playAnimBuaya();
    void playAnimMonyet();
    void playAnimSurati();
    void playAnimHarimau();
    void playAnimRaden();

    void bBuayaFinish();
    void bMonyetFinish();
    void bSuratiFinish();
    void bHarimauFinish();
    void bRadenFinish();

protected:
    void playObject(int index) override;
};
