#pragma once

// Where the scenes ask for ads. The service number picks the host's ad
// wrappers; requests are paced (the first interstitial of a run shows
// nothing, the cross-promotion comes on every second request). All use is on
// the engine's thread.
class OrviAds {
public:
    static int _AdServiceID;
    static bool _isFirstAd;
    static bool _allowBanner;
    static int _crossInterstitialCounter;

    static bool isBannerReady();
    static void hideBanner();
    static void showBanner();
    static void setBannerToTop();
    static void setBannerToBottom();
    static void setBannerBackdropVisible(bool visible);

    static void showCrossInterstitial();
    static bool isInterstitialReady();
    static void showInterstitial(bool flag);

    static bool isTriggeredAdsReady();
    static void showTriggeredAds();
    static bool isInterstitialVideoAvailable();
    static void showInterstitialVideo();

    // Back to the values a run starts with.
    static void resetForTests();
};
