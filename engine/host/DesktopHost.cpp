/*
 * Builds a registry from a fixed table of class path, name and signature, each bound to a body
 * that logs a line. Two factories supply the bodies, one with a void result and one with a false
 * boolean, except for the screen log, which reads its string argument through the calling
 * environment.
 */
#include "engine/host/DesktopHost.h"

#include "engine/core/Log.h"
#include "engine/host/HostBridge.h"

namespace eng {
namespace {

constexpr const char* kLibrary = "com/orvikarya/library/";
constexpr const char* kWrapper = "com/orvikarya/wrapper/FenwaWrapper";

// The body keeps only the pointer, so the text must live as long as the registry; string literals
// do.
HostMethodBody says(const char* line) {
    return [line](HostEnv&, const std::vector<HostValue>&) -> HostValue {
        ENG_LOGI(DesktopHost::kTag, "%s", line);
        return {};
    };
}

// The zero is built as HostBoolean because callStaticBooleanMethod reads only that alternative of
// the variant.
HostMethodBody notReady(const char* line) {
    return [line](HostEnv&, const std::vector<HostValue>&) -> HostValue {
        ENG_LOGI(DesktopHost::kTag, "%s", line);
        return HostBoolean{0};
    };
}

}  // namespace

std::shared_ptr<HostMethodRegistry> DesktopHost::create() {
    auto host = std::make_shared<HostMethodRegistry>();
    const std::string lib = kLibrary;

    host->add(lib + "FirebaseWrapper", "logScreen", "(Ljava/lang/String;)V",
              [](HostEnv& env, const std::vector<HostValue>& args) -> HostValue {
                  // No argument, or one that is not a reference, counts as Null, for which toText
                  // gives "", so the line ends after "screen: ".
                  const HostRef* name = args.empty() ? nullptr : std::get_if<HostRef>(&args[0]);
                  ENG_LOGI(DesktopHost::kTag, "screen: %s",
                           HostBridge::toText(&env, name ? *name : HostRef::Null).c_str());
                  return {};
              });

    host->add(lib + "AdMobBannerWrapper", "showBanner", "()V", says("banner: nothing shown on desktop"));
    host->add(lib + "AdMobBannerWrapper", "hideBanner", "()V", says("banner hidden"));
    host->add(lib + "AdMobInterstitialAdsWrapper", "isInterstitialReady", "()Z",
              notReady("interstitial: none ready on desktop"));
    host->add(lib + "AdMobInterstitialAdsWrapper", "showInterstitialAds", "(Z)V",
              says("interstitial: nothing shown on desktop"));
    host->add(lib + "KidozInterstitialAdsWrapper", "showInterstitialAds", "(Z)V",
              says("interstitial: nothing shown on desktop"));
    host->add(lib + "ChartboostWrapper", "showCrossInterstitial", "()V",
              says("cross-promotion: nothing shown on desktop"));

    host->add(kWrapper, "showRate", "()V", says("rating page: not on desktop"));
    host->add(kWrapper, "showMore", "()V", says("more apps: not on desktop"));
    host->add(kWrapper, "showMail", "()V", says("mail: not on desktop"));
    return host;
}

}  // namespace eng
