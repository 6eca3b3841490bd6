#pragma once
#include "story/StoryPage.h"

// Page six: the edge of the market, where Rupaksa talks to his sister
// Surati; newcomers, a monkey with a duku fruit, a rabbit, market goods and
// two buyers around them.
class Scene06 : public StoryPage {
public:
    Scene06();
    static eng::Scene::Ptr scene();
    static const StoryPageData& pageData();

    void sSurati();
    void sKakakSurati();
    void sMonyet();
    void sOrangDatang();
    void sKelinci();
    void sPembeliSawi();
    void sTerong();
    void sLabu();
    void sKulbis();
    void sPembeliIkan();
    void sIkan();
    void sPembeliNanas();
    void sRambutan();
    void sSalak();

    void playAnimSurati();
    void playAnimKakakSurati();
    void playAnimMonyet();
    void playAnimOrangDatang();
    void playAnimKelinci();
    void playAnimPembeliSawi();
    void playAnimTerong();
    void playAnimLabu();
    void playAnimKulbis();
    void playAnimPembeliIkan();
    void playAnimIkan();
    void playAnimPembeliNanas();
    void playAnimRambutan();
    void playAnimSalak();

    void bSuratiFinish();
    void bKakakSuratiFinish();
    void bMonyetFinish();
    void bOrangDatangFinish();
    void bKelinciFinish();
    void bPembeliSawiFinish();
    void bTerongFinish();
    void bLabuFinish();
    void bKulbisFinish();
    void bPembeliIkanFinish();
    void bIkanFinish();
    void bPembeliNanasFinish();
    void bRambutanFinish();
    void bSalakFinish();

protected:
    void playObject(int index) override;

private:
    // A fruit sheet hops above its container, then shows its second frame
    // for a while.
    void hopFruit(int object, int row, int sheet, void (Scene06::*sound)(), void (Scene06::*finish)());
};
