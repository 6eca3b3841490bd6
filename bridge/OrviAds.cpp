#include "bridge/OrviAds.h"

#include "bridge/HostStaticCall.h"

int OrviAds::_AdServiceID = 3;
bool OrviAds::_isFirstAd = true;
bool OrviAds::_allowBanner = true;
int OrviAds::_crossInterstitialCounter = 0;

namespace {

constexpr const char* kAdMobBanner = "com/orvikarya/library/AdMobBannerWrapper";
constexpr const char* kVmaxBanner = "com/orvikarya/library/VmaxBannerWrapperNoAPI";
constexpr const char* kKidozBanner = "com/orvikarya/library/KidozBannerWrapper";
constexpr const char* kAdMobInterstitial = "com/orvikarya/library/AdMobInterstitialAdsWrapper";
constexpr const char* kVmaxInterstitial = "com/orvikarya/library/VmaxInterstitialWrapper";
constexpr const char* kKidozInterstitial = "com/orvikarya/library/KidozInterstitialAdsWrapper";
constexpr const char* kChartboost = "com/orvikarya/library/ChartboostWrapper";
constexpr const char* kAdMobTriggered = "com/orvikarya/library/AdMobTriggeredAdsWrapper";
constexpr const char* kVmaxVideo = "com/orvikarya/library/VmaxInterstitialVideoWrapper";

// The banner wrapper of a service; null for a number with no service.
const char* bannerClass(int service) {
    switch (service) {
        case 0: return kAdMobBanner;
        case 1: return kVmaxBanner;
        case 2: return kKidozBanner;
        case 3: return kAdMobBanner;
        default: return nullptr;
    }
}

void bannerCall(const char* method) {
    if (const char* cls = bannerClass(OrviAds::_AdServiceID)) HostStaticCall::callVoid(cls, method);
}

}  // namespace

bool OrviAds::isBannerReady() {
    switch (_AdServiceID) {
        case 2: return HostStaticCall::callBool(kKidozBanner, "isBannerReady");
        case 3: return HostStaticCall::callBool(kAdMobBanner, "isBannerReady");
        default: return false;
    }
}

void OrviAds::hideBanner() {
    _allowBanner = false;
    bannerCall("hideBanner");
}

void OrviAds::showBanner() {
    hideBanner();
    _allowBanner = true;
    bannerCall("showBanner");
}

void OrviAds::setBannerToTop() { bannerCall("changeBannerToTop"); }

void OrviAds::setBannerToBottom() { bannerCall("changeBannerToBottom"); }

void OrviAds::setBannerBackdropVisible(bool visible) {
    // The Vmax banner has no backdrop.
    if (_AdServiceID == 1) return;
    if (const char* cls = bannerClass(_AdServiceID)) HostStaticCall::callVoid(cls, "setBackdropVisibility", {visible});
}

void OrviAds::showCrossInterstitial() {
    const int count = _crossInterstitialCounter;
    if (count > 0 && count % 2 == 1) HostStaticCall::callVoid(kChartboost, "showCrossInterstitial");
    _crossInterstitialCounter = count + 1;
}

bool OrviAds::isInterstitialReady() {
    switch (_AdServiceID) {
        case 0: return HostStaticCall::callBool(kAdMobInterstitial, "isInterstitialReady");
        case 1: return HostStaticCall::callBool(kVmaxInterstitial, "isInterstitialReady");
        case 2: return HostStaticCall::callBool(kKidozInterstitial, "isInterstitialReady");
        case 3:
            return HostStaticCall::callBool(kAdMobInterstitial, "isInterstitialReady") ||
                   HostStaticCall::callBool(kKidozInterstitial, "isInterstitialReady");
        default: return false;
    }
}

void OrviAds::showInterstitial(bool flag) {
    if (_isFirstAd) {
        _isFirstAd = false;
        return;
    }
    switch (_AdServiceID) {
        case 0: HostStaticCall::callVoid(kAdMobInterstitial, "showInterstitialAds", {flag}); break;
        case 1: HostStaticCall::callVoid(kVmaxInterstitial, "showInterstitial"); break;
        case 2: HostStaticCall::callVoid(kKidozInterstitial, "showInterstitialAds", {flag}); break;
        case 3: {
            // Kidoz is asked to show without a readiness check of its own.
            const bool adMobReady = HostStaticCall::callBool(kAdMobInterstitial, "isInterstitialReady");
            HostStaticCall::callVoid(adMobReady ? kAdMobInterstitial : kKidozInterstitial, "showInterstitialAds", {flag});
            break;
        }
        default: break;
    }
}

bool OrviAds::isTriggeredAdsReady() { return HostStaticCall::callBool(kAdMobTriggered, "isTriggeredAdsReady"); }

void OrviAds::showTriggeredAds() { HostStaticCall::callVoid(kAdMobTriggered, "showTriggeredAds"); }

bool OrviAds::isInterstitialVideoAvailable() {
    switch (_AdServiceID) {
        case 1: return HostStaticCall::callBool(kVmaxVideo, "isInterstitialVideoAvailable");
        case 0:
        case 2:
        case 3: return isInterstitialReady();
        default: return false;
    }
}

void OrviAds::showInterstitialVideo() {
    if (isInterstitialVideoAvailable() && _AdServiceID == 1) {
        HostStaticCall::callVoid(kVmaxVideo, "showInterstitialVideo");
        return;
    }
    showInterstitial(true);
}

void OrviAds::resetForTests() {
    _AdServiceID = 3;
    _isFirstAd = true;
    _allowBanner = true;
    _crossInterstitialCounter = 0;
}
