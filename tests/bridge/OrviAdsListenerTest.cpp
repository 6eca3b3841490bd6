/*
 * Checks what the exported host callbacks do to the banner: each one is called as the host would
 * call it, must do nothing on the spot, and has its effect when the engine next steps a frame. The
 * fixture registers two banner methods on a recording host, OrviAds::showBanner and hideBanner set
 * the wish kept in _allowBanner, and the recorded calls show whether a banner event led to another
 * hide. A second test posts from a real thread and checks the order and thread of the outcome.
 */
#include "bridge/OrviAdsListener.h"

#include <gtest/gtest.h>

#include <thread>

#include "bridge/HostFixture.h"
#include "bridge/OrviAds.h"

namespace kaltest {

namespace {

using Callback = void (*)(eng::HostEnv*, eng::HostRef);

struct Exported {
    const char* name;
    Callback callback;
    // True for the rows that report a banner, loaded or failed; just these may lead to a hide.
    // Interstitial rows must leave the host alone whatever _allowBanner says.
    bool banner;
};

const Exported kCallbacks[] = {
    {"Amazon shown", Java_com_orvikarya_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialShown,
     false},
    {"AdMob shown", Java_com_orvikarya_library_AdMobInterstitialAdsWrapper_onInterstitialShown, false},
    {"Vmax shown", Java_com_orvikarya_library_VmaxInterstitialWrapper_onInterstitialShown, false},
    {"Chartboost shown", Java_com_orvikarya_library_ChartboostWrapper_onInterstitialShown, false},
    {"Inmobi shown", Java_com_orvikarya_library_InmobiInterstitialAdsWrapper_onInterstitialShown, false},
    {"Kidoz shown", Java_com_orvikarya_library_KidozInterstitialAdsWrapper_onInterstitialShown, false},
    {"Amazon dismissed",
     Java_com_orvikarya_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialDismissed, false},
    {"AdMob dismissed", Java_com_orvikarya_library_AdMobInterstitialAdsWrapper_onInterstitialDismissed,
     false},
    {"Vmax dismissed", Java_com_orvikarya_library_VmaxInterstitialWrapper_onInterstitialDismissed, false},
    {"Chartboost dismissed", Java_com_orvikarya_library_ChartboostWrapper_onInterstitialDismissed, false},
    {"Inmobi dismissed", Java_com_orvikarya_library_InmobiInterstitialAdsWrapper_onInterstitialDismissed,
     false},
    {"Kidoz dismissed", Java_com_orvikarya_library_KidozInterstitialAdsWrapper_onInterstitialDismissed,
     false},
    {"AdMob banner loaded", Java_com_orvikarya_library_AdMobBannerWrapper_onBannerLoaded, true},
    {"Inmobi banner loaded", Java_com_orvikarya_library_InmobiBannerAdsWrapper_onBannerLoaded, true},
    {"Kidoz banner loaded", Java_com_orvikarya_library_KidozBannerWrapper_onBannerLoaded, true},
    {"AdMob banner failed", Java_com_orvikarya_library_AdMobBannerWrapper_onBannerNotLoaded, true},
    {"Inmobi banner failed", Java_com_orvikarya_library_InmobiBannerAdsWrapper_onBannerNotLoaded, true},
    {"Kidoz banner failed", Java_com_orvikarya_library_KidozBannerWrapper_onBannerNotLoaded, true},
};

class OrviAdsListenerTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // Registered on one wrapper class alone. A Kidoz or Inmobi banner event shows up as a hide
        // here too: the hide goes to the wrapper of the service in use, not to the one that
        // reported the event.
        host->add("com/orvikarya/library/AdMobBannerWrapper", "hideBanner", "()V");
        host->add("com/orvikarya/library/AdMobBannerWrapper", "showBanner", "()V");
    }
    static void runEngineFrame() { eng::Director::getInstance().step(1.0 / 60.0); }
};

TEST_F(OrviAdsListenerTest, ABannerArrivingAfterHideIsHiddenAgain) {
    for (bool wanted : {false, true}) {
        for (const Exported& cb : kCallbacks) {
            SCOPED_TRACE(testing::Message()
                         << cb.name << (wanted ? " after showBanner" : " after hideBanner"));
            wanted ? OrviAds::showBanner() : OrviAds::hideBanner();
            // The show or hide just made is recorded as well and would spoil the empty check
            // below.
            host->clearCalls();
            cb.callback(nullptr, eng::HostRef::Null);
            EXPECT_TRUE(host->calls().empty()) << "handed over, not run in the callback";
            runEngineFrame();
            const bool hides = cb.banner && !wanted;
            EXPECT_EQ(host->callNames(),
                      hides ? std::vector<std::string>{"hideBanner ()V"} : std::vector<std::string>{});
            EXPECT_EQ(OrviAds::_allowBanner, wanted);
        }
    }
}

TEST_F(OrviAdsListenerTest, CallbacksFromAnotherThreadRunOnTheEngineThreadInOrder) {
    std::vector<std::string> order;
    host->add("com/orvikarya/library/AdMobBannerWrapper", "hideBanner", "()V",
              [&order](eng::HostEnv&, const std::vector<eng::HostValue>&) {
                  order.push_back("hide");
                  return eng::HostValue{};
              });
    // Sets _allowBanner to false so that the later banner events hide; its own hide also lands in
    // order, hence the clear.
    OrviAds::hideBanner();
    order.clear();
    host->clearCalls();
    // Stopped frame loop: the hand-over still gets through.
    eng::Director::getInstance().stopAnimation();

    auto& queue = eng::Director::getInstance().getTaskQueue();
    std::thread hostThread([&] {
        for (int i = 0; i < 3; ++i) {
            Java_com_orvikarya_library_KidozBannerWrapper_onBannerLoaded(nullptr, eng::HostRef::Null);
            // A mark posted straight to the queue between two callbacks shows that they share that
            // queue: round 0 must come out as hide, mark0, hide.
            queue.post([&order, i] { order.push_back("mark" + std::to_string(i)); });
            Java_com_orvikarya_library_AdMobBannerWrapper_onBannerNotLoaded(nullptr, eng::HostRef::Null);
        }
    });
    // Joining before the check means that all nine tasks are queued and order can be read without
    // a lock.
    hostThread.join();
    EXPECT_TRUE(order.empty());
    runEngineFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"hide", "mark0", "hide", "hide", "mark1", "hide", "hide",
                                               "mark2", "hide"}));
    for (const auto& call : host->calls()) EXPECT_EQ(call.thread, std::this_thread::get_id());
    EXPECT_FALSE(eng::Director::getInstance().isAnimating());
}

}  // namespace
}  // namespace kaltest
