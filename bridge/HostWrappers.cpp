/*
 * Flat functions with C linkage that each forward to one static host method and keep no state. A
 * function fixes the wrapper class and method name, while the C++ types of its arguments, through
 * HostStaticCall::Arg, decide the signature the host is searched with; changing a parameter type
 * therefore changes which host method is found. Calls with an answer give false, 0 or an empty
 * string when the lookup fails or the host raises. Unlike the paced requests in OrviAds, the ad
 * calls here go straight to a fixed wrapper, whatever the service number.
 */
#include "bridge/HostWrappers.h"

#include "bridge/HostClasses.h"
#include "bridge/HostStaticCall.h"

extern "C" {

void showBanner() { HostStaticCall::callVoid(HostClass::kVmaxBanner, "showBanner"); }
void hideBanner() { HostStaticCall::callVoid(HostClass::kVmaxBanner, "hideBanner"); }
void changeBannerToTop() { HostStaticCall::callVoid(HostClass::kVmaxBanner, "changeBannerToTop"); }
void changeBannerToBottom() { HostStaticCall::callVoid(HostClass::kVmaxBanner, "changeBannerToBottom"); }
void showInterstitial() { HostStaticCall::callVoid(HostClass::kChartboost, "showCrossInterstitial"); }
// Makes its host call on every request and leaves the counter of OrviAds::showCrossInterstitial()
// untouched.
void showCrossPromotion() { HostStaticCall::callVoid(HostClass::kChartboost, "showCrossInterstitial"); }
void showInterstitialID() { HostStaticCall::callVoid(HostClass::kChartboost, "showInterstitialID"); }
void showInterstitialEN() { HostStaticCall::callVoid(HostClass::kChartboost, "showInterstitialEN"); }
bool isInterstitialVideoAvailable() {
    return HostStaticCall::callBool(HostClass::kVmaxVideo, "isInterstitialVideoAvailable");
}
// The host method has another name than this function. The lookup uses the string, so that is the
// one that has to match the host.
bool isRewardVideoAvailable() {
    return HostStaticCall::callBool(HostClass::kAdMobRewarded, "isRewardedVideoLoaded");
}
void showRewardVideo() { HostStaticCall::callVoid(HostClass::kAdMobRewarded, "showRewardedVideo"); }
// Reaches the wrapper even on a run's first request, which OrviAds::showInterstitial() would
// swallow, and does not use that first request up.
void showCloseAds() { HostStaticCall::callVoid(HostClass::kVmaxInterstitial, "showInterstitial"); }
void showCloseAdsMust() { HostStaticCall::callVoid(HostClass::kVmaxInterstitial, "showInterstitialMust"); }
bool isTriggeredAdsReady() {
    return HostStaticCall::callBool(HostClass::kAdMobTriggered, "isTriggeredAdsReady");
}
void showBannerAdmob() { HostStaticCall::callVoid(HostClass::kAdMobBanner, "showBanner"); }
// Leaves OrviAds::_allowBanner as it was. While that flag is true, the listener does not hide a
// banner that finishes loading after this call.
void hideBannerAdmob() { HostStaticCall::callVoid(HostClass::kAdMobBanner, "hideBanner"); }
// Arg keeps only the pointer, so the text has to stay valid until the call returns.
void logScreen(const char* screenName) {
    HostStaticCall::callVoid(HostClass::kFirebase, "logScreen", {screenName});
}
void logEvent(const char* eventName) {
    HostStaticCall::callVoid(HostClass::kFirebase, "logScreen", {eventName});
}
// Two texts are looked up as "(Ljava/lang/String;Ljava/lang/String;)V", a different signature from
// that of the one-text calls above.
void logAction(const char* first, const char* second) {
    HostStaticCall::callVoid(HostClass::kFirebase, "logEvent", {first, second});
}
void logScreenGA(const char* screenName) {
    HostStaticCall::callVoid(HostClass::kAnalytics, "logScreen", {screenName});
}
void logEventGA(const char* first, const char* second) {
    HostStaticCall::callVoid(HostClass::kAnalytics, "logEvent", {first, second});
}
bool isBannerLoaded() { return HostStaticCall::callBool(HostClass::kFenwa, "hasInternetAccess"); }
std::string getUUID() { return HostStaticCall::callText(HostClass::kFenwa, "getUUID"); }
std::string getCountry() { return HostStaticCall::callText(HostClass::kFenwa, "getCountry"); }
bool isInternetAvailable() { return HostStaticCall::callBool(HostClass::kFenwa, "hasInternetAccess"); }
// The order in the braces is the order of the host's parameters: message, then length, gives
// "(Ljava/lang/String;I)V".
void displayToast(const char* message, int length) {
    HostStaticCall::callVoid(HostClass::kFenwa, "showToast", {message, length});
}
void showMore() { HostStaticCall::callVoid(HostClass::kFenwa, "showMore"); }
void showMail() { HostStaticCall::callVoid(HostClass::kFenwa, "showMail"); }
bool isAppInstalled(const char* packageName) {
    return HostStaticCall::callBool(HostClass::kFenwa, "isAppInstalled", {packageName});
}
void openOtherApps(const char* packageName) {
    HostStaticCall::callVoid(HostClass::kFenwa, "openOtherApp", {packageName});
}
// Holds up the calling thread until the host method returns. An empty string can also mean that
// the call failed.
std::string getStringFromURL(const char* url) {
    return HostStaticCall::callText(HostClass::kFenwa, "getStringFromURL", {url});
}
std::string getPackageName() { return HostStaticCall::callText(HostClass::kFenwa, "getPackageName"); }
void loginFB() { HostStaticCall::callVoid(HostClass::kFacebook, "login"); }
void showLoadingDialog(const char* title, const char* message) {
    HostStaticCall::callVoid(HostClass::kFenwa, "showLoadingDialog", {title, message});
}
void hideLoadingDialog() { HostStaticCall::callVoid(HostClass::kFenwa, "hideLoadingDialog"); }
bool isTablet() { return HostStaticCall::callBool(HostClass::kFenwa, "isTablet"); }
// A failed call gives 0, so a test such as "at least 21" then comes out false.
int getVersionSDK() { return HostStaticCall::callInt(HostClass::kFenwa, "getVersionSDK"); }
// The signature notation here has no code for a double, so the host answers with a float; widening
// it adds no precision beyond a float's roughly seven digits.
double getAvailableMemory() {
    return static_cast<double>(HostStaticCall::callFloat(HostClass::kFenwa, "getAvailableMemory"));
}
int getDeviceCapabilityCode() {
    return HostStaticCall::callInt(HostClass::kFenwa, "getDeviceCapabilityCode");
}
// The notification calls go to the activity class, not to the helper class that most of the calls
// around them use.
void clearAllNotification() { HostStaticCall::callVoid(HostClass::kHostActivity, "clearAllNotification"); }
// The id comes first, which gives "(ILjava/lang/String;Ljava/lang/String;)V"; another order would
// search for another method.
void updateNotification(int id, const char* title, const char* message) {
    HostStaticCall::callVoid(HostClass::kHostActivity, "updateNotification", {id, title, message});
}
// A bool stays a bool in Arg and gives "(Z)V"; an int parameter would search for "(I)V" instead.
void showDialogUpdate(bool mustUpdate) {
    HostStaticCall::callVoid(HostClass::kFenwa, "showDialogUpdate", {mustUpdate});
}
void copyScreenshot(const char* source, const char* fileName) {
    HostStaticCall::callVoid(HostClass::kFenwa, "copyFileToSD", {source, fileName});
}
// Returns normally if the lookup fails, so a caller cannot count on the program having ended.
void exitApp() { HostStaticCall::callVoid(HostClass::kFenwa, "exit"); }
bool isGPGSignedIn() { return HostStaticCall::callBool(HostClass::kPlayGames, "getSignedInGPGS"); }
void GPGOpenLeaderboard() { HostStaticCall::callVoid(HostClass::kPlayGames, "getLeaderboardGPGS"); }
// Nothing comes back, so this call does not tell the caller whether the score was taken.
void GPGSubmitScore(int score, const char* leaderboardId) {
    HostStaticCall::callVoid(HostClass::kPlayGames, "submitScoreGPGS", {score, leaderboardId});
}
std::string GPGGetPlayerName() {
    return HostStaticCall::callText(HostClass::kPlayGames, "getPlayerNameGPGS");
}
bool GPGIsScoreLoaded(const char* leaderboardId) {
    return HostStaticCall::callBool(HostClass::kPlayGames, "isScoreLoaded", {leaderboardId});
}
int GPGGetScore(const char* leaderboardId) {
    return HostStaticCall::callInt(HostClass::kPlayGames, "getScore", {leaderboardId});
}
// Does not ask whether a video is available; OrviAds::showInterstitialVideo() is the call that
// joins the test and the showing.
void showInterstitialVideo() { HostStaticCall::callVoid(HostClass::kVmaxVideo, "showInterstitialVideo"); }
void showTriggeredAds() { HostStaticCall::callVoid(HostClass::kAdMobTriggered, "showTriggeredAds"); }
void showInterstitialAdmob() {
    HostStaticCall::callVoid(HostClass::kAdMobInterstitial, "showInterstitialAds");
}
void showRate() { HostStaticCall::callVoid(HostClass::kFenwa, "showRate"); }
void shareFB() { HostStaticCall::callVoid(HostClass::kOtherActivity, "share"); }
}
