/*
 * Declares the flat functions through which the rest of the program asks for host features without
 * naming host classes. C linkage leaves the names unmangled and in one space shared by the whole
 * program, so two functions here cannot share a name and differ only in their parameters. Because
 * some return std::string, the header can be included from C++ only.
 */
#pragma once
#include <string>

// The host's features as plain C functions, one host call each. They keep no
// state; texts may be null (the host then gets ""), and text results are
// copies the caller owns.
extern "C" {
void showBanner();
void hideBanner();
void changeBannerToTop();
void changeBannerToBottom();
void showInterstitial();
void showCrossPromotion();
void showInterstitialID();
void showInterstitialEN();
bool isInterstitialVideoAvailable();
bool isRewardVideoAvailable();
void showRewardVideo();
void showCloseAds();
void showCloseAdsMust();
bool isTriggeredAdsReady();
void showBannerAdmob();
void hideBannerAdmob();
void logScreen(const char* screenName);
void logEvent(const char* eventName);
void logAction(const char* first, const char* second);
void logScreenGA(const char* screenName);
void logEventGA(const char* first, const char* second);
bool isBannerLoaded();
std::string getUUID();
std::string getCountry();
bool isInternetAvailable();
void displayToast(const char* message, int length);
void showMore();
void showMail();
bool isAppInstalled(const char* packageName);
void openOtherApps(const char* packageName);
// An empty result does not show whether the host had no text to give or could not be called.
std::string getStringFromURL(const char* url);
std::string getPackageName();
void loginFB();
void showLoadingDialog(const char* title, const char* message);
void hideLoadingDialog();
bool isTablet();
int getVersionSDK();
// The host answers with a float, so the double carries only about seven significant digits.
double getAvailableMemory();
int getDeviceCapabilityCode();
void clearAllNotification();
void updateNotification(int id, const char* title, const char* message);
void showDialogUpdate(bool mustUpdate);
void copyScreenshot(const char* source, const char* fileName);
void exitApp();
bool isGPGSignedIn();
void GPGOpenLeaderboard();
void GPGSubmitScore(int score, const char* leaderboardId);
std::string GPGGetPlayerName();
bool GPGIsScoreLoaded(const char* leaderboardId);
// 0 is also the answer when the host method is not found, so it does not prove that a score was
// read.
int GPGGetScore(const char* leaderboardId);
void showInterstitialVideo();
void showTriggeredAds();
void showInterstitialAdmob();
void showRate();
void shareFB();
}
