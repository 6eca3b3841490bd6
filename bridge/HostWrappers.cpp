#include "bridge/HostWrappers.h"

#include "bridge/HostStaticCall.h"

namespace {

constexpr const char* kVmaxBanner = "com/orvikarya/library/VmaxBannerWrapperNoAPI";
constexpr const char* kChartboost = "com/orvikarya/library/ChartboostWrapper";
constexpr const char* kVmaxVideo = "com/orvikarya/library/VmaxInterstitialVideoWrapper";
constexpr const char* kAdmobRewarded = "com/orvikarya/library/AdMobRewardedVideoWrapper";
constexpr const char* kVmaxInterstitial = "com/orvikarya/library/VmaxInterstitialWrapper";
constexpr const char* kAdmobTriggered = "com/orvikarya/library/AdMobTriggeredAdsWrapper";
constexpr const char* kAdmobBanner = "com/orvikarya/library/AdMobBannerWrapper";
constexpr const char* kAdmobInterstitial = "com/orvikarya/library/AdMobInterstitialAdsWrapper";
constexpr const char* kFirebase = "com/orvikarya/library/FirebaseWrapper";
constexpr const char* kAnalytics = "com/orvikarya/library/AnalyticsWrapper";
constexpr const char* kFacebook = "com/orvikarya/library/FacebookWrapper";
constexpr const char* kFenwa = "com/orvikarya/wrapper/FenwaWrapper";
constexpr const char* kPlayGames = "com/orvikarya/wrapper/FenwaPlayGames";
constexpr const char* kHostActivity = "com/orvikarya/kolvitambra/StoryActivity";
constexpr const char* kOtherActivity = "com/tevrinco/pavokeltab/MainActivity";

}  // namespace

extern "C" {

void showBanner() { HostStaticCall::callVoid(kVmaxBanner, "showBanner"); }
void hideBanner() { HostStaticCall::callVoid(kVmaxBanner, "hideBanner"); }
void changeBannerToTop() { HostStaticCall::callVoid(kVmaxBanner, "changeBannerToTop"); }
void changeBannerToBottom() { HostStaticCall::callVoid(kVmaxBanner, "changeBannerToBottom"); }
void showInterstitial() { HostStaticCall::callVoid(kChartboost, "showCrossInterstitial"); }
void showCrossPromotion() { HostStaticCall::callVoid(kChartboost, "showCrossInterstitial"); }
void showInterstitialID() { HostStaticCall::callVoid(kChartboost, "showInterstitialID"); }
void showInterstitialEN() { HostStaticCall::callVoid(kChartboost, "showInterstitialEN"); }
bool isInterstitialVideoAvailable() { return HostStaticCall::callBool(kVmaxVideo, "isInterstitialVideoAvailable"); }
bool isRewardVideoAvailable() { return HostStaticCall::callBool(kAdmobRewarded, "isRewardedVideoLoaded"); }
void showRewardVideo() { HostStaticCall::callVoid(kAdmobRewarded, "showRewardedVideo"); }
void showCloseAds() { HostStaticCall::callVoid(kVmaxInterstitial, "showInterstitial"); }
void showCloseAdsMust() { HostStaticCall::callVoid(kVmaxInterstitial, "showInterstitialMust"); }
bool isTriggeredAdsReady() { return HostStaticCall::callBool(kAdmobTriggered, "isTriggeredAdsReady"); }
void showBannerAdmob() { HostStaticCall::callVoid(kAdmobBanner, "showBanner"); }
void hideBannerAdmob() { HostStaticCall::callVoid(kAdmobBanner, "hideBanner"); }
void logScreen(const char* screenName) { HostStaticCall::callVoid(kFirebase, "logScreen", {screenName}); }
void logEvent(const char* eventName) { HostStaticCall::callVoid(kFirebase, "logScreen", {eventName}); }
void logAction(const char* first, const char* second) { HostStaticCall::callVoid(kFirebase, "logEvent", {first, second}); }
void logScreenGA(const char* screenName) { HostStaticCall::callVoid(kAnalytics, "logScreen", {screenName}); }
void logEventGA(const char* first, const char* second) { HostStaticCall::callVoid(kAnalytics, "logEvent", {first, second}); }
bool isBannerLoaded() { return HostStaticCall::callBool(kFenwa, "hasInternetAccess"); }
std::string getUUID() { return HostStaticCall::callText(kFenwa, "getUUID"); }
std::string getCountry() { return HostStaticCall::callText(kFenwa, "getCountry"); }
bool isInternetAvailable() { return HostStaticCall::callBool(kFenwa, "hasInternetAccess"); }
void displayToast(const char* message, int length) { HostStaticCall::callVoid(kFenwa, "showToast", {message, length}); }
void showMore() { HostStaticCall::callVoid(kFenwa, "showMore"); }
void showMail() { HostStaticCall::callVoid(kFenwa, "showMail"); }
bool isAppInstalled(const char* packageName) { return HostStaticCall::callBool(kFenwa, "isAppInstalled", {packageName}); }
void openOtherApps(const char* packageName) { HostStaticCall::callVoid(kFenwa, "openOtherApp", {packageName}); }
std::string getStringFromURL(const char* url) { return HostStaticCall::callText(kFenwa, "getStringFromURL", {url}); }
std::string getPackageName() { return HostStaticCall::callText(kFenwa, "getPackageName"); }
void loginFB() { HostStaticCall::callVoid(kFacebook, "login"); }
void showLoadingDialog(const char* title, const char* message) { HostStaticCall::callVoid(kFenwa, "showLoadingDialog", {title, message}); }
void hideLoadingDialog() { HostStaticCall::callVoid(kFenwa, "hideLoadingDialog"); }
bool isTablet() { return HostStaticCall::callBool(kFenwa, "isTablet"); }
int getVersionSDK() { return HostStaticCall::callInt(kFenwa, "getVersionSDK"); }
double getAvailableMemory() { return static_cast<double>(HostStaticCall::callFloat(kFenwa, "getAvailableMemory")); }
int getDeviceCapabilityCode() { return HostStaticCall::callInt(kFenwa, "getDeviceCapabilityCode"); }
void clearAllNotification() { HostStaticCall::callVoid(kHostActivity, "clearAllNotification"); }
void updateNotification(int id, const char* title, const char* message) { HostStaticCall::callVoid(kHostActivity, "updateNotification", {id, title, message}); }
void showDialogUpdate(bool mustUpdate) { HostStaticCall::callVoid(kFenwa, "showDialogUpdate", {mustUpdate}); }
void copyScreenshot(const char* source, const char* fileName) { HostStaticCall::callVoid(kFenwa, "copyFileToSD", {source, fileName}); }
void exitApp() { HostStaticCall::callVoid(kFenwa, "exit"); }
bool isGPGSignedIn() { return HostStaticCall::callBool(kPlayGames, "getSignedInGPGS"); }
void GPGOpenLeaderboard() { HostStaticCall::callVoid(kPlayGames, "getLeaderboardGPGS"); }
void GPGSubmitScore(int score, const char* leaderboardId) { HostStaticCall::callVoid(kPlayGames, "submitScoreGPGS", {score, leaderboardId}); }
std::string GPGGetPlayerName() { return HostStaticCall::callText(kPlayGames, "getPlayerNameGPGS"); }
bool GPGIsScoreLoaded(const char* leaderboardId) { return HostStaticCall::callBool(kPlayGames, "isScoreLoaded", {leaderboardId}); }
int GPGGetScore(const char* leaderboardId) { return HostStaticCall::callInt(kPlayGames, "getScore", {leaderboardId}); }
void showInterstitialVideo() { HostStaticCall::callVoid(kVmaxVideo, "showInterstitialVideo"); }
void showTriggeredAds() { HostStaticCall::callVoid(kAdmobTriggered, "showTriggeredAds"); }
void showInterstitialAdmob() { HostStaticCall::callVoid(kAdmobInterstitial, "showInterstitialAds"); }
void showRate() { HostStaticCall::callVoid(kFenwa, "showRate"); }
void shareFB() { HostStaticCall::callVoid(kOtherActivity, "share"); }

}
