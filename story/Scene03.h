#pragma once
#include "story/StoryPage.h"

// Page three: on a forest bridge Surati tells the prince who she is; a
// spider, a pangolin, a snake, a woodpecker, the tree's falling leaves,
// Surati and the prince answer a touch.
class Scene03 : public StoryPage {
public:
    Scene03();
    static eng::Scene::Ptr scene();
    static const StoryPageData& pageData();

    bool init() override;

    void sLabalaba();
    void sTrenggiling();
    void sUlar();
    void sBurung();
    void sPohon();
    void sSurati();
    void sRaden();

    void playAnimLabalaba();
    void playAnimTrenggiling();
    void playAnimUlar();
    void playAnimBurung();
    void playAnimPohon();
    void playAnimSurati();
    void playAnimRaden();

    void bLabalabaFinish();
    void bTrenggilingFinish();
    void bUlarFinish();
    void bBurungFinish();
    void bPohonFinish();
    void bSuratiFinish();
    void bRadenFinish();

protected:
    void playObject(int index) override;
};
