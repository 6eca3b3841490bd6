#pragma once
#include "story/StoryPage.h"

// Page eleven: Surati's oath by the river, Raden Banterang with his keris, a
// crab, two leaves on the water and a small animal in the tree.
class Scene11 : public StoryPage {
public:
    Scene11();
    static eng::Scene::Ptr scene();
    static const StoryPageData& pageData();

    void sTupai();
    void sRaden();
    void sSurati();
    void sKepiting();
    void sDaun1();
    void sDaun2();

    void playAnimTupai();
    void playAnimRaden();
    void playAnimSurati();
    void playAnimKepiting();
    void playAnimDaun1();
    void playAnimDaun2();

    void bTupaiFinish();
    void bRadenFinish();
    void bSuratiFinish();
    void bKepitingFinish();
    void bDaun1Finish();
    void bDaun2Finish();

protected:
    void playObject(int index) override;
};
