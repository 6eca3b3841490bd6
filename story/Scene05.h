#pragma once
#include <functional>
#include <initializer_list>

#include "story/StoryPage.h"

// Page five: the market where Surati, out on her own, meets her elder
// brother Rupaksa, among sellers and buyers of fish, chicken, fruit and
// vegetables.
class Scene05 : public StoryPage {
public:
    Scene05();
    static eng::Scene::Ptr scene();
    static const StoryPageData& pageData();

    void sSurati();
    void sKakakSurati();
    void sPembeliIkan();
    void sIkan();
    void sPembeliNanas();
    void sPenjualnanas();
    void sPenjualIkan();
    void sSalak();
    void sSalak2();
    void sAlpukat();
    void sAnggur();
    void sPisang();
    void sKulbis1();
    void sTerong();
    void sTimun();
    void sLabu();
    void sKulbis2();
    void sPembeliSawi();
    void sPenjualSawi();
    void sTomat();
    void sAyam1();
    void sAyam2();
    void sPenjualAyam();

    void playAnimSurati();
    void playAnimKakakSurati();
    void playAnimPembeliIkan();
    void playAnimIkan();
    void playAnimPembeliNanas();
    void playAnimPenjualnanas();
    void playAnimPenjualIkan();
    void playAnimSalak();
    void playAnimAlpukat();
    void playAnimAnggur();
    void playAnimPisang();
    void playAnimKulbis1();
    void playAnimTerong();
    void playAnimTimun();
    void playAnimLabu();
    void playAnimKulbis2();
    void playAnimPembeliSawi();
    void playAnimPenjualSawi();
    void playAnimTomat();
    void playAnimAyam1();
    void playAnimAyam2();
    void playAnimPenjualAyam();

    void bSuratiFinish();
    void bKakakSuratiFinish();
    void bPembeliIkanFinish();
    void bIkanFinish();
    void bPembeliNanasFinish();
    void bPenjualnanasFinish();
    void bPenjualIkanFinish();
    void bSalakFinish();
    void bAlpukatFinish();
    void bAnggurFinish();
    void bPisangFinish();
    void bKulbis1Finish();
    void bTerongFinish();
    void bTimunFinish();
    void bLabuFinish();
    void bKulbis2Finish();
    void bPembeliSawiFinish();
    void bPenjualSawiFinish();
    void bTomatFinish();
    void bAyam1Finish();
    void bAyam2Finish();
    void bPenjualAyamFinish();

protected:
    void playObject(int index) override;

private:
    using Member = void (Scene05::*)();
    // Picture parts by their number in the page's table, from 1.
    eng::Sprite::Ptr& part(int number) { return picture(number - 1); }
    eng::ActionPtr callMember(Member m);
    // Parts that each run steps(k) after a delay of first + k * gap; the
    // first sequence opens with `opening`, the last ends in `finish`.
    void staggered(std::initializer_list<int> parts, double first, double gap,
                   const std::function<eng::ActionPtr(int)>& steps, Member finish, Member opening = nullptr);
};
