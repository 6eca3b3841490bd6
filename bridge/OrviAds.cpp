/*
 * Routes ad requests to the host wrapper of the service in _AdServiceID, which is read anew on
 * each request, so a changed number takes effect with the next one. Triggered ads and the cross
 * promotion use a fixed wrapper instead. For a number outside 0 to 3 the banner and interstitial
 * calls reach no wrapper and their readiness is false. The other statics carry the pacing and the
 * wish for a banner from call to call; OrviAdsListener reads _allowBanner when a banner notice is
 * handled.
 */
#include "bridge/OrviAds.h"

#include "bridge/HostClasses.h"
#include "bridge/HostStaticCall.h"

// resetForTests() repeats these four starting values, so the two places have to change together.
int OrviAds::_AdServiceID = 3;
bool OrviAds::_isFirstAd = true;
bool OrviAds::_allowBanner = true;
int OrviAds::_crossInterstitialCounter = 0;

namespace {

// The banner wrapper of a service; null for a number with no service.
const char* bannerClass(int service) {
    // Services 0 and 3 share a banner wrapper; for interstitials 3 also has a second network to
    // fall back on.
    switch (service) {
        case 0: return HostClass::kAdMobBanner;
        case 1: return HostClass::kVmaxBanner;
        case 2: return HostClass::kKidozBanner;
        case 3: return HostClass::kAdMobBanner;
        default: return nullptr;
    }
}

void bannerCall(const char* method) {
    if (const char* cls = bannerClass(OrviAds::_AdServiceID)) HostStaticCall::callVoid(cls, method);
}

}  // namespace

bool OrviAds::isBannerReady() {
    switch (_AdServiceID) {
        case 2: return HostStaticCall::callBool(HostClass::kKidozBanner, "isBannerReady");
        case 3: return HostStaticCall::callBool(HostClass::kAdMobBanner, "isBannerReady");
        default: return false;
    }
}

// The flag outlasts the call: if a banner is still loading, the listener hides it once its notice
// comes.
void OrviAds::hideBanner() {
    _allowBanner = false;
    bannerCall("hideBanner");
}

void OrviAds::showBanner() {
    // Hiding clears _allowBanner, so the flag has to be set after this call; set before, it would
    // end up false and the listener would hide the banner just asked for.
    hideBanner();
    _allowBanner = true;
    bannerCall("showBanner");
}

void OrviAds::setBannerToTop() { bannerCall("changeBannerToTop"); }

void OrviAds::setBannerToBottom() { bannerCall("changeBannerToBottom"); }

void OrviAds::setBannerBackdropVisible(bool visible) {
    // The Vmax banner has no backdrop.
    if (_AdServiceID == 1) return;
    if (const char* cls = bannerClass(_AdServiceID))
        HostStaticCall::callVoid(cls, "setBackdropVisibility", {visible});
}

void OrviAds::showCrossInterstitial() {
    const int count = _crossInterstitialCounter;
    // The count before this request decides: requests 1, 2, 3 and 4 see 0, 1, 2 and 3, so the
    // second and fourth show. The count goes up either way.
    if (count > 0 && count % 2 == 1)
        HostStaticCall::callVoid(HostClass::kChartboost, "showCrossInterstitial");
    _crossInterstitialCounter = count + 1;
}

bool OrviAds::isInterstitialReady() {
    switch (_AdServiceID) {
        case 0: return HostStaticCall::callBool(HostClass::kAdMobInterstitial, "isInterstitialReady");
        case 1: return HostStaticCall::callBool(HostClass::kVmaxInterstitial, "isInterstitialReady");
        case 2: return HostStaticCall::callBool(HostClass::kKidozInterstitial, "isInterstitialReady");
        case 3:
            // The second network is asked only when the first is not ready; either one is enough.
            return HostStaticCall::callBool(HostClass::kAdMobInterstitial, "isInterstitialReady") ||
                   HostStaticCall::callBool(HostClass::kKidozInterstitial, "isInterstitialReady");
        default: return false;
    }
}

void OrviAds::showInterstitial(bool flag) {
    // The first request is used up whatever the service number, before the host is called at all.
    if (_isFirstAd) {
        _isFirstAd = false;
        return;
    }
    switch (_AdServiceID) {
        case 0: HostStaticCall::callVoid(HostClass::kAdMobInterstitial, "showInterstitialAds", {flag}); break;
        case 1: HostStaticCall::callVoid(HostClass::kVmaxInterstitial, "showInterstitial"); break;
        case 2: HostStaticCall::callVoid(HostClass::kKidozInterstitial, "showInterstitialAds", {flag}); break;
        case 3: {
            // Kidoz is asked to show without a readiness check of its own.
            const bool adMobReady =
                HostStaticCall::callBool(HostClass::kAdMobInterstitial, "isInterstitialReady");
            // One of the two is asked to show, chosen by the answer just fetched and not by an
            // earlier isInterstitialReady().
            HostStaticCall::callVoid(
                adMobReady ? HostClass::kAdMobInterstitial : HostClass::kKidozInterstitial,
                "showInterstitialAds", {flag});
            break;
        }
        default: break;
    }
}

bool OrviAds::isTriggeredAdsReady() {
    return HostStaticCall::callBool(HostClass::kAdMobTriggered, "isTriggeredAdsReady");
}

void OrviAds::showTriggeredAds() { HostStaticCall::callVoid(HostClass::kAdMobTriggered, "showTriggeredAds"); }

// Service 1 alone has a video wrapper; 0, 2 and 3 answer for the ordinary interstitial, which is
// what showInterstitialVideo() requests for them.
bool OrviAds::isInterstitialVideoAvailable() {
    switch (_AdServiceID) {
        case 1: return HostStaticCall::callBool(HostClass::kVmaxVideo, "isInterstitialVideoAvailable");
        case 0:
        case 2:
        case 3: return isInterstitialReady();
        default: return false;
    }
}

// With service 1 and no video available this falls through to the ordinary interstitial, which may
// be swallowed as the run's first. A video shown directly leaves _isFirstAd alone.
void OrviAds::showInterstitialVideo() {
    if (isInterstitialVideoAvailable() && _AdServiceID == 1) {
        HostStaticCall::callVoid(HostClass::kVmaxVideo, "showInterstitialVideo");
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
