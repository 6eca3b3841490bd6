#pragma once
#include "story/StoryPage.h"

// Page four: the wedding of Raden Banterang and Surati, riding in a
// horse-drawn carriage past three cheering spectators, a bowl of fruit in
// front.
class Scene04 : public StoryPage {
public:
    Scene04();
    static eng::Scene::Ptr scene();
    static const StoryPageData& pageData();

    void sBuah();
    void sKuda();
    void sRodadepan();
    void sRodaBelakang();
    void sSurati();
    void sRaden();
    void sPenonton1();
    void sPenonton2();
    void sPenonton3();

    void playAnimBuah();
    void playAnimKuda();
    void playAnimRodadepan();
    void playAnimRodaBelakang();
    void playAnimSurati();
    void playAnimRaden();
    void playAnimPenonton1();
    void playAnimPenonton2();
    void playAnimPenonton3();

    void bBuahFinish();
    void bKudaFinish();
    void bRodadepanFinish();
    void bRodaBelakangFinish();
    void bSuratiFinish();
    void bRadenFinish();
    void bPenonton1Finish();
    void bPenonton2Finish();
    void bPenonton3Finish();

protected:
    void playObject(int index) override;

private:
    // Two full turns back and then exactly upright.
    void turnWheel(int object, int row, void (Scene04::*sound)(), void (Scene04::*finish)());
};
