#pragma once
#include "story/PageObjects.h"
#include "story/StoryPage.h"

// The page's objects in touch order: name, sound, touch rectangle (x, y, w, h).
#define SCENE05_OBJECTS(X)                                  \
    X(Surati, kSoundSurati, 503, 176, 100, 250)             \
    X(KakakSurati, kSoundKakakSurati, 283, 216, 100, 200)   \
    X(PembeliIkan, kSoundPembeliIkan, 638, 273, 150, 150)   \
    X(Ikan, kSoundIkan, 723, 201, 60, 70)                   \
    X(PembeliNanas, kSoundIbuBeliNanas, 791, 215, 100, 100) \
    X(Penjualnanas, kSoundPenjualNanas, 862, 112, 120, 100) \
    X(PenjualIkan, kSoundPenjualIkan, 894, 243, 100, 160)   \
    X(Salak, kSoundSalak, 732, 122, 100, 70)                \
    X(Alpukat, kSoundAlpukat, 830, 9, 100, 100)             \
    X(Anggur, kSoundBuah, 945, -4, 100, 100)                \
    X(Pisang, kSoundPisang, 985, 151, 100, 100)             \
    X(Kulbis1, kSoundSawiPutih, 362, 73, 100, 100)          \
    X(Terong, kSoundKulbis, 178, 84, 120, 70)               \
    X(Timun, kSoundKulbis, 303, -10, 100, 80)               \
    X(Labu, kSoundLabu, 134, 1, 150, 80)                    \
    X(Kulbis2, kSoundTerong, 158, 161, 100, 50)             \
    X(PembeliSawi, kSoundIbuBeliSayur, 165, 216, 100, 100)  \
    X(PenjualSawi, kSoundIbuJualSayur, 43, 122, 100, 150)   \
    X(Tomat, kSoundTomat, 22, 19, 100, 100)                 \
    X(Ayam1, kSoundAyam1, 88, 295, 70, 70)                  \
    X(Ayam2, kSoundAyam2, 7, 272, 70, 70)                   \
    X(PenjualAyam, kSoundJagalAyam, -15, 349, 100, 100)

// Page five: the market where Surati, out on her own, meets her elder
// brother Rupaksa, among sellers and buyers of fish, chicken, fruit and
// vegetables.
class Scene05 : public StoryPage {
public:
    KAL_PAGE_MEMBERS(Scene05, SCENE05_OBJECTS)

    void sSalak2();
};
