#pragma once

// The reading mode the menu chooses and the story pages obey, and the few
// fixed numbers the pages and the menu share.
class CustomVar {
public:
    CustomVar() = delete;

    static bool autoPlay;
    static bool playVoice;
    static bool showNaration;
    static float dyNextPrev;
    static int numScene;
    static bool showCrossInterstitial;

    // Back to the values at load.
    static void resetForTests();
};
