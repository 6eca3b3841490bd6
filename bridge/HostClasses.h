/*
 * Compile-time strings that callers can hand to code taking a class path as a plain C string, such
 * as the HostStaticCall functions.
 */
#pragma once

// Class paths of the host's wrapper classes: the one place the program names them.
namespace HostClass {

// The paths use slashes, the JVM's internal form, not the dots of source code. The compiler cannot
// check them: a wrong one shows up only when the class is looked up at run time. Being inline,
// each constant has a single definition however many sources include the header.
inline constexpr const char* kAdMobBanner = "com/orvikarya/library/AdMobBannerWrapper";
inline constexpr const char* kAdMobInterstitial = "com/orvikarya/library/AdMobInterstitialAdsWrapper";
inline constexpr const char* kAdMobRewarded = "com/orvikarya/library/AdMobRewardedVideoWrapper";
inline constexpr const char* kAdMobTriggered = "com/orvikarya/library/AdMobTriggeredAdsWrapper";
inline constexpr const char* kVmaxBanner = "com/orvikarya/library/VmaxBannerWrapperNoAPI";
inline constexpr const char* kVmaxInterstitial = "com/orvikarya/library/VmaxInterstitialWrapper";
inline constexpr const char* kVmaxVideo = "com/orvikarya/library/VmaxInterstitialVideoWrapper";
inline constexpr const char* kKidozBanner = "com/orvikarya/library/KidozBannerWrapper";
inline constexpr const char* kKidozInterstitial = "com/orvikarya/library/KidozInterstitialAdsWrapper";
inline constexpr const char* kChartboost = "com/orvikarya/library/ChartboostWrapper";
inline constexpr const char* kFirebase = "com/orvikarya/library/FirebaseWrapper";
inline constexpr const char* kAnalytics = "com/orvikarya/library/AnalyticsWrapper";
inline constexpr const char* kFacebook = "com/orvikarya/library/FacebookWrapper";
// The package changes here from library to wrapper, so the paths have no common prefix to build
// on.
inline constexpr const char* kFenwa = "com/orvikarya/wrapper/FenwaWrapper";
inline constexpr const char* kPlayGames = "com/orvikarya/wrapper/FenwaPlayGames";
inline constexpr const char* kHostActivity = "com/orvikarya/kolvitambra/StoryActivity";
// This one lies outside the root package that the other paths share.
inline constexpr const char* kOtherActivity = "com/tevrinco/pavokeltab/MainActivity";

}  // namespace HostClass
