/*
 * Declares both ends of the path an ad notice takes: the exported entries the host calls and the
 * static listener methods that handle the notices. An entry reaches its method only through the
 * engine's task queue, so the handling happens later and on another thread. The listener keeps no
 * state of its own; its banner methods decide by what OrviAds holds.
 */
#pragma once
#include "engine/host/HostValue.h"

// The ad wrappers' notices. A banner that turns up after the app stopped
// wanting one is hidden again. Runs on the engine's thread.
class OrviAdsListener {
public:
    // Like the other three, it takes nothing and returns nothing, so its address fits the void
    // (*)() that the entries post. An added parameter would break that.
    static void onInterstitialShown();
    static void onInterstitialDismissed();
    // Acts only if OrviAds::_allowBanner is false when the notice is handled; otherwise the banner
    // is left as it is.
    static void onBannerLoaded();
    static void onBannerFailedToLoad();
};

// Entered by the host on a thread of its own; each hands its notice to the
// engine's thread through the engine's task queue, in the order of arrival.
extern "C" {
// The names follow the JNI pattern of Java_, package, class and method joined by underscores. C
// linkage keeps them unmangled, so renaming an entry or moving it out of this block breaks a
// lookup by name.
void Java_com_orvikarya_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialShown(eng::HostEnv* env,
                                                                                       eng::HostRef cls);
void Java_com_orvikarya_library_AdMobInterstitialAdsWrapper_onInterstitialShown(eng::HostEnv* env,
                                                                                eng::HostRef cls);
void Java_com_orvikarya_library_VmaxInterstitialWrapper_onInterstitialShown(eng::HostEnv* env,
                                                                            eng::HostRef cls);
void Java_com_orvikarya_library_ChartboostWrapper_onInterstitialShown(eng::HostEnv* env, eng::HostRef cls);
void Java_com_orvikarya_library_InmobiInterstitialAdsWrapper_onInterstitialShown(eng::HostEnv* env,
                                                                                 eng::HostRef cls);
void Java_com_orvikarya_library_KidozInterstitialAdsWrapper_onInterstitialShown(eng::HostEnv* env,
                                                                                eng::HostRef cls);
// This wrapper's two methods carry an extra word that the other wrappers' lack, so swapping only
// the class part of another entry does not give this name.
void Java_com_orvikarya_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialDismissed(eng::HostEnv* env,
                                                                                           eng::HostRef cls);
void Java_com_orvikarya_library_AdMobInterstitialAdsWrapper_onInterstitialDismissed(eng::HostEnv* env,
                                                                                    eng::HostRef cls);
void Java_com_orvikarya_library_VmaxInterstitialWrapper_onInterstitialDismissed(eng::HostEnv* env,
                                                                                eng::HostRef cls);
void Java_com_orvikarya_library_ChartboostWrapper_onInterstitialDismissed(eng::HostEnv* env,
                                                                          eng::HostRef cls);
void Java_com_orvikarya_library_InmobiInterstitialAdsWrapper_onInterstitialDismissed(eng::HostEnv* env,
                                                                                     eng::HostRef cls);
void Java_com_orvikarya_library_KidozInterstitialAdsWrapper_onInterstitialDismissed(eng::HostEnv* env,
                                                                                    eng::HostRef cls);
// The same three wrappers report a finished and a failed load, through separate entries that lead
// to separate listener methods.
void Java_com_orvikarya_library_AdMobBannerWrapper_onBannerLoaded(eng::HostEnv* env, eng::HostRef cls);
void Java_com_orvikarya_library_InmobiBannerAdsWrapper_onBannerLoaded(eng::HostEnv* env, eng::HostRef cls);
void Java_com_orvikarya_library_KidozBannerWrapper_onBannerLoaded(eng::HostEnv* env, eng::HostRef cls);
void Java_com_orvikarya_library_AdMobBannerWrapper_onBannerNotLoaded(eng::HostEnv* env, eng::HostRef cls);
void Java_com_orvikarya_library_InmobiBannerAdsWrapper_onBannerNotLoaded(eng::HostEnv* env, eng::HostRef cls);
void Java_com_orvikarya_library_KidozBannerWrapper_onBannerNotLoaded(eng::HostEnv* env, eng::HostRef cls);
}
