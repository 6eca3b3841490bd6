/*
 * Moves the host's ad notices from the thread they arrive on to the engine's thread and reacts to
 * them there. Each exported entry posts one function pointer to the Director's task queue and
 * returns without waiting for it to run. Interstitial notices end in empty methods; banner notices
 * test OrviAds::_allowBanner, and they see its value at handling time, not at the time the host
 * sent the notice. The notices carry no data, so a listener method cannot tell which wrapper one
 * came from.
 */
#include "bridge/OrviAdsListener.h"

#include "bridge/OrviAds.h"
#include "engine/core/Director.h"

namespace {

// A plain function pointer has no captures, so the queued task refers to nothing that could be
// gone before it runs.
void toEngineThread(void (*notice)()) { eng::Director::getInstance().getTaskQueue().post(notice); }

}  // namespace

// Empty, yet still posted for each interstitial shown, so code added here runs on the engine's
// thread with no change to the entries below.
void OrviAdsListener::onInterstitialShown() {}

void OrviAdsListener::onInterstitialDismissed() {}

// Covers a hide that overtakes a load: hideBanner() clears the flag, the load then completes, and
// the banner is hidden again here. If showBanner() came in between, the flag is true and the
// banner stays. The hide goes to the wrapper of the current service number.
void OrviAdsListener::onBannerLoaded() {
    if (!OrviAds::_allowBanner) OrviAds::hideBanner();
}

// The same test after a failed load; with the flag true nothing happens, and no new load is
// requested.
void OrviAdsListener::onBannerFailedToLoad() {
    if (!OrviAds::_allowBanner) OrviAds::hideBanner();
}

extern "C" {

// The environment and the class reference are left unnamed because neither is used or carried over
// to the other thread.
void Java_com_orvikarya_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialShown(eng::HostEnv*,
                                                                                       eng::HostRef) {
    toEngineThread(&OrviAdsListener::onInterstitialShown);
}
void Java_com_orvikarya_library_AdMobInterstitialAdsWrapper_onInterstitialShown(eng::HostEnv*, eng::HostRef) {
    toEngineThread(&OrviAdsListener::onInterstitialShown);
}
void Java_com_orvikarya_library_VmaxInterstitialWrapper_onInterstitialShown(eng::HostEnv*, eng::HostRef) {
    toEngineThread(&OrviAdsListener::onInterstitialShown);
}
void Java_com_orvikarya_library_ChartboostWrapper_onInterstitialShown(eng::HostEnv*, eng::HostRef) {
    toEngineThread(&OrviAdsListener::onInterstitialShown);
}
void Java_com_orvikarya_library_InmobiInterstitialAdsWrapper_onInterstitialShown(eng::HostEnv*,
                                                                                 eng::HostRef) {
    toEngineThread(&OrviAdsListener::onInterstitialShown);
}
void Java_com_orvikarya_library_KidozInterstitialAdsWrapper_onInterstitialShown(eng::HostEnv*, eng::HostRef) {
    toEngineThread(&OrviAdsListener::onInterstitialShown);
}
// Dismissals go through the same queue as the shown notices, which keeps the two in their order of
// arrival.
void Java_com_orvikarya_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialDismissed(eng::HostEnv*,
                                                                                           eng::HostRef) {
    toEngineThread(&OrviAdsListener::onInterstitialDismissed);
}
void Java_com_orvikarya_library_AdMobInterstitialAdsWrapper_onInterstitialDismissed(eng::HostEnv*,
                                                                                    eng::HostRef) {
    toEngineThread(&OrviAdsListener::onInterstitialDismissed);
}
void Java_com_orvikarya_library_VmaxInterstitialWrapper_onInterstitialDismissed(eng::HostEnv*, eng::HostRef) {
    toEngineThread(&OrviAdsListener::onInterstitialDismissed);
}
void Java_com_orvikarya_library_ChartboostWrapper_onInterstitialDismissed(eng::HostEnv*, eng::HostRef) {
    toEngineThread(&OrviAdsListener::onInterstitialDismissed);
}
void Java_com_orvikarya_library_InmobiInterstitialAdsWrapper_onInterstitialDismissed(eng::HostEnv*,
                                                                                     eng::HostRef) {
    toEngineThread(&OrviAdsListener::onInterstitialDismissed);
}
void Java_com_orvikarya_library_KidozInterstitialAdsWrapper_onInterstitialDismissed(eng::HostEnv*,
                                                                                    eng::HostRef) {
    toEngineThread(&OrviAdsListener::onInterstitialDismissed);
}
// Calling the listener directly from here would touch the OrviAds statics, which have no lock,
// from the host's thread while the engine's thread may be using them.
void Java_com_orvikarya_library_AdMobBannerWrapper_onBannerLoaded(eng::HostEnv*, eng::HostRef) {
    toEngineThread(&OrviAdsListener::onBannerLoaded);
}
void Java_com_orvikarya_library_InmobiBannerAdsWrapper_onBannerLoaded(eng::HostEnv*, eng::HostRef) {
    toEngineThread(&OrviAdsListener::onBannerLoaded);
}
void Java_com_orvikarya_library_KidozBannerWrapper_onBannerLoaded(eng::HostEnv*, eng::HostRef) {
    toEngineThread(&OrviAdsListener::onBannerLoaded);
}
// The exported name says NotLoaded and the listener method FailedToLoad; the exported one has to
// stay as the host declares it.
void Java_com_orvikarya_library_AdMobBannerWrapper_onBannerNotLoaded(eng::HostEnv*, eng::HostRef) {
    toEngineThread(&OrviAdsListener::onBannerFailedToLoad);
}
void Java_com_orvikarya_library_InmobiBannerAdsWrapper_onBannerNotLoaded(eng::HostEnv*, eng::HostRef) {
    toEngineThread(&OrviAdsListener::onBannerFailedToLoad);
}
void Java_com_orvikarya_library_KidozBannerWrapper_onBannerNotLoaded(eng::HostEnv*, eng::HostRef) {
    toEngineThread(&OrviAdsListener::onBannerFailedToLoad);
}
}
