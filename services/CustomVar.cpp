/*
 * Holds the shared reading-mode flags and page numbers; resetForTests repeats the initial values
 * by hand, so change both places together.
 */
#include "services/CustomVar.h"

bool CustomVar::autoPlay = false;
bool CustomVar::playVoice = false;
bool CustomVar::showNaration = true;
float CustomVar::dyNextPrev = 0.0f;
int CustomVar::numScene = 12;
bool CustomVar::showCrossInterstitial = false;

void CustomVar::resetForTests() {
    autoPlay = false;
    playVoice = false;
    showNaration = true;
    dyNextPrev = 0.0f;
    numScene = 12;
    showCrossInterstitial = false;
}
