#pragma once
#include "story/StoryPage.h"

// Page two: the prince rests on a river bank by a waterfall and Surati comes
// by; a fish, a frog, a dragonfly, an orange-peel boat, a wild boar, Surati,
// the prince, taro leaves and a river leaf answer a touch.
class Scene02 : public StoryPage {
public:
    Scene02();
    static eng::Scene::Ptr scene();
    static const StoryPageData& pageData();

    void sIkan();
    void sKatak();
    void sCapung();
    void sKapal();
    void sBabiHutan();
    void sSurati();
    void sRaden();
    void sDaunTalas();
    void sDaunSungai();

    void playAnimIkan();
    void playAnimKatak();
    void playAnimCapung();
    void playAnimKapal();
    void playAnimBabiHutan();
    void playAnimSurati();
    void playAnimRaden();
    void playAnimDaunTalas();
    void playAnimDaunSungai();

    void bIkanFinish();
    void bKatakFinish();
    void bCapungFinish();
    void bKapalFinish();
    void bBabiHutanFinish();
    void bSuratiFinish();
    void bRadenFinish();
    void bDaunTalasFinish();
    void bDaunSungaiFinish();

protected:
    void playObject(int index) override;
};
