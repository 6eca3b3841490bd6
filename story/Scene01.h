#pragma once
#include "story/StoryPage.h"

// Page one: Raden Banterang with his bow and two guards, and around them a
// deer, flowers, a turtle, a beetle on a taro leaf and dandelions.
class Scene01 : public StoryPage {
public:
    Scene01();
    static eng::Scene::Ptr scene();
    static const StoryPageData& pageData();

    void sDaunTalas();
    void sKumbang();
    void sRusa();
    void sKura();
    void sBunga1();
    void sBunga2();
    void sBunga3();
    void sRaden();
    void sPengawal1();
    void sPengawal2();
    void sPohon();
    void sDandelion1();
    void sDandelion2();
    void sDandelion3();
    void sDandelion4();
    void sDandelion5();
    void sDandelion6();
    void sDandelion7();
    void sDandelion8();

    void playAnimDaunTalas();
    void playAnimRusa();
    void playAnimKura();
    void playAnimBunga1();
    void playAnimBunga2();
    void playAnimBunga3();
    void playAnimRaden();
    void playAnimPengawal1();
    void playAnimPengawal2();
    void playAnimPohon();
    void playAnimDandelion1();
    void playAnimDandelion2();
    void playAnimDandelion3();
    void playAnimDandelion4();
    void playAnimDandelion5();
    void playAnimDandelion6();
    void playAnimDandelion7();
    void playAnimDandelion8();

    void bDaunTalasFinish();
    void bRusaFinish();
    void bKuraFinish();
    void bBunga1Finish();
    void bBunga2Finish();
    void bBunga3Finish();
    void bRadenFinish();
    void bPengawal1Finish();
    void bPengawal2Finish();
    void bPohonFinish();
    void bDandelion1Finish();
    void bDandelion2Finish();
    void bDandelion3Finish();
    void bDandelion4Finish();
    void bDandelion5Finish();
    void bDandelion6Finish();
    void bDandelion7Finish();
    void bDandelion8Finish();

protected:
    void playObject(int index) override;

private:
    void playFlower(int object, int row, void (Scene01::*sound)(), void (Scene01::*finish)());
    // Blows away the seeds of dandelion 1..8 and brings them back.
    void blowDandelion(int dandelion);
};
