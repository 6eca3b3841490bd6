/*
 * Pins down which host method each OrviAds call ends in, for each service number, readiness answer
 * and first-ad state. A recording host stands in for the platform: offerAll registers the methods,
 * OrviAds is called, and shortCalls turns the recorded calls into strings that are compared with
 * the expected list, so order and arguments count too. OrviAds keeps its state in statics
 * (_AdServiceID, _isFirstAd, _allowBanner, _crossInterstitialCounter), so tests that loop over
 * rows set what they depend on before each operation.
 */
#include "bridge/OrviAds.h"

#include <gtest/gtest.h>

#include "bridge/HostFixture.h"

namespace kaltest {

namespace {

using eng::RecordingHost;

const std::string kLib = "com/orvikarya/library/";

// Every ad method the service table can reach, answering `ready` to each query.
void offerAll(RecordingHost& host, eng::HostBoolean ready) {
    const auto q = RecordingHost::returnsBoolean(ready);
    for (const char* banner : {"AdMobBannerWrapper", "KidozBannerWrapper"}) {
        host.add(kLib + banner, "isBannerReady", "()Z", q);
        host.add(kLib + banner, "setBackdropVisibility", "(Z)V");
    }
    // VmaxBannerWrapperNoAPI gets these four but neither isBannerReady nor setBackdropVisibility,
    // which matches the two empty lists for service 1 in the service table.
    for (const char* banner : {"AdMobBannerWrapper", "VmaxBannerWrapperNoAPI", "KidozBannerWrapper"}) {
        for (const char* m : {"showBanner", "hideBanner", "changeBannerToTop", "changeBannerToBottom"}) {
            host.add(kLib + banner, m, "()V");
        }
    }
    for (const char* inter : {"AdMobInterstitialAdsWrapper", "KidozInterstitialAdsWrapper"}) {
        host.add(kLib + inter, "isInterstitialReady", "()Z", q);
        host.add(kLib + inter, "showInterstitialAds", "(Z)V");
    }
    host.add(kLib + "VmaxInterstitialWrapper", "isInterstitialReady", "()Z", q);
    host.add(kLib + "VmaxInterstitialWrapper", "showInterstitial", "()V");
    host.add(kLib + "ChartboostWrapper", "showCrossInterstitial", "()V");
    host.add(kLib + "AdMobTriggeredAdsWrapper", "isTriggeredAdsReady", "()Z", q);
    host.add(kLib + "AdMobTriggeredAdsWrapper", "showTriggeredAds", "()V");
    host.add(kLib + "VmaxInterstitialVideoWrapper", "isInterstitialVideoAvailable", "()Z", q);
    host.add(kLib + "VmaxInterstitialVideoWrapper", "showInterstitialVideo", "()V");
}

// "ShortClass method signature args..." of each recorded call.
std::vector<std::string> shortCalls(const RecordingHost& host) {
    std::vector<std::string> out;
    for (const auto& c : host.calls()) {
        // Cuts the package path at the last slash: com/orvikarya/library/AdMobBannerWrapper with
        // showBanner and ()V gives "AdMobBannerWrapper showBanner ()V". Without a slash, npos + 1
        // wraps to 0 and the whole path is kept.
        std::string line = c.classPath.substr(c.classPath.rfind('/') + 1) + " " + c.name + " " + c.signature;
        for (const auto& a : c.args) line += " " + a;
        out.push_back(line);
    }
    return out;
}

class OrviAdsTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // Not ready is the default answer, so the fallbacks are what a test sees unless it
        // installs another host.
        offerAll(*host, 0);
    }
    std::vector<std::string> calls() const { return shortCalls(*host); }
};

TEST_F(OrviAdsTest, FirstInterstitialOfARunShowsNothing) {
    // The first call is swallowed: it clears _isFirstAd and asks the host nothing. The second asks
    // AdMob, hears 0 and goes on to show through Kidoz without asking it.
    OrviAds::showInterstitial(false);
    EXPECT_TRUE(calls().empty());
    EXPECT_FALSE(OrviAds::_isFirstAd);
    OrviAds::showInterstitial(false);
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"AdMobInterstitialAdsWrapper isInterstitialReady ()Z",
                                        "KidozInterstitialAdsWrapper showInterstitialAds (Z)V false"}));
}

TEST_F(OrviAdsTest, CrossPromotionComesOnEverySecondCall) {
    std::vector<int> shownOn;
    for (int call = 1; call <= 6; ++call) {
        host->clearCalls();
        OrviAds::showCrossInterstitial();
        if (!calls().empty()) {
            EXPECT_EQ(calls(), std::vector<std::string>{"ChartboostWrapper showCrossInterstitial ()V"});
            shownOn.push_back(call);
        }
        // The counter goes up on silent calls too, and an even value is what shows: 1 gives
        // nothing, 2 shows. Matching it with call also proves that it began at 0.
        EXPECT_EQ(OrviAds::_crossInterstitialCounter, call);
    }
    EXPECT_EQ(shownOn, (std::vector<int>{2, 4, 6}));
}

TEST_F(OrviAdsTest, ShowBannerHidesFirstAndWantsTheBanner) {
    // Starts from an unwanted banner, so the true at the end must come from showBanner itself,
    // although it hides first.
    OrviAds::hideBanner();
    EXPECT_FALSE(OrviAds::_allowBanner);
    host->clearCalls();
    OrviAds::showBanner();
    EXPECT_EQ(calls(), (std::vector<std::string>{"AdMobBannerWrapper hideBanner ()V",
                                                 "AdMobBannerWrapper showBanner ()V"}));
    EXPECT_TRUE(OrviAds::_allowBanner);
}

TEST_F(OrviAdsTest, ServiceThreeFallsBackToKidoz) {
    const std::string admob = kLib + "AdMobInterstitialAdsWrapper";
    const std::string kidoz = kLib + "KidozInterstitialAdsWrapper";
    // Missing means that the method is not registered, and it must count as not ready. The trace
    // message prints these as numbers, so 0/2 is Ready/Missing.
    enum Answer { Ready, NotReady, Missing };
    struct Row {
        Answer admob;
        Answer kidoz;
        bool ready;
        // The class that gets the show request. With AdMob not ready that is Kidoz, even in the
        // rows where Kidoz is not ready or cannot be asked.
        const char* shownBy;
    } rows[] = {
        {Ready, NotReady, true, "AdMobInterstitialAdsWrapper"},
        {Ready, Missing, true, "AdMobInterstitialAdsWrapper"},
        {NotReady, Ready, true, "KidozInterstitialAdsWrapper"},
        {NotReady, NotReady, false, "KidozInterstitialAdsWrapper"},
        {Missing, Ready, true, "KidozInterstitialAdsWrapper"},
        {Missing, Missing, false, "KidozInterstitialAdsWrapper"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.admob << "/" << row.kidoz);
        // A fresh host for each row: methods registered for the row before would still answer and
        // hide a Missing.
        host = RecordingHost::install();
        if (row.admob != Missing)
            host->add(admob, "isInterstitialReady", "()Z", RecordingHost::returnsBoolean(row.admob == Ready));
        if (row.kidoz != Missing)
            host->add(kidoz, "isInterstitialReady", "()Z", RecordingHost::returnsBoolean(row.kidoz == Ready));
        host->add(admob, "showInterstitialAds", "(Z)V");
        host->add(kidoz, "showInterstitialAds", "(Z)V");
        EXPECT_EQ(OrviAds::isInterstitialReady(), row.ready);

        host->clearCalls();
        // With the flag still set, the show would be swallowed and made would stay empty.
        OrviAds::_isFirstAd = false;
        OrviAds::showInterstitial(true);
        const auto made = shortCalls(*host);
        // Calling back() on an empty vector is undefined, so the test stops here if no call was
        // made.
        ASSERT_FALSE(made.empty());
        EXPECT_EQ(made.back(), std::string(row.shownBy) + " showInterstitialAds (Z)V true");
        // One readiness question, to AdMob only (unrecorded when missing), then the show.
        EXPECT_EQ(made.size(), row.admob == Missing ? 1u : 2u);
    }
}

TEST_F(OrviAdsTest, EachServiceNumberReachesItsWrappers) {
    using Calls = std::vector<std::string>;
    // The position in this array is the index into Row::expected, so both must keep the same order
    // and length. A new operation needs a list in each row, or expected[i] reads past the end.
    const std::function<void()> ops[] = {
        [] { OrviAds::isBannerReady(); },
        [] { OrviAds::hideBanner(); },
        [] { OrviAds::showBanner(); },
        [] { OrviAds::setBannerToTop(); },
        [] { OrviAds::setBannerToBottom(); },
        [] { OrviAds::setBannerBackdropVisible(true); },
        [] { OrviAds::isInterstitialReady(); },
        [] { OrviAds::showInterstitial(false); },
        [] { OrviAds::isInterstitialVideoAvailable(); },
        [] { OrviAds::isTriggeredAdsReady(); },
        [] { OrviAds::showTriggeredAds(); },
    };
    struct Row {
        // 0 to 3 have banner and interstitial wrappers. 7 has none, and there just the two
        // triggered-ad operations still reach the host, because they do not depend on the service.
        int service;
        std::vector<Calls> expected;  // one list per op above
    } rows[] = {
        {0,
         {{},
          {"AdMobBannerWrapper hideBanner ()V"},
          {"AdMobBannerWrapper hideBanner ()V", "AdMobBannerWrapper showBanner ()V"},
          {"AdMobBannerWrapper changeBannerToTop ()V"},
          {"AdMobBannerWrapper changeBannerToBottom ()V"},
          {"AdMobBannerWrapper setBackdropVisibility (Z)V true"},
          {"AdMobInterstitialAdsWrapper isInterstitialReady ()Z"},
          {"AdMobInterstitialAdsWrapper showInterstitialAds (Z)V false"},
          {"AdMobInterstitialAdsWrapper isInterstitialReady ()Z"},
          {"AdMobTriggeredAdsWrapper isTriggeredAdsReady ()Z"},
          {"AdMobTriggeredAdsWrapper showTriggeredAds ()V"}}},
        {1,
         {{},
          {"VmaxBannerWrapperNoAPI hideBanner ()V"},
          {"VmaxBannerWrapperNoAPI hideBanner ()V", "VmaxBannerWrapperNoAPI showBanner ()V"},
          {"VmaxBannerWrapperNoAPI changeBannerToTop ()V"},
          {"VmaxBannerWrapperNoAPI changeBannerToBottom ()V"},
          {},
          {"VmaxInterstitialWrapper isInterstitialReady ()Z"},
          {"VmaxInterstitialWrapper showInterstitial ()V"},
          {"VmaxInterstitialVideoWrapper isInterstitialVideoAvailable ()Z"},
          {"AdMobTriggeredAdsWrapper isTriggeredAdsReady ()Z"},
          {"AdMobTriggeredAdsWrapper showTriggeredAds ()V"}}},
        {2,
         {{"KidozBannerWrapper isBannerReady ()Z"},
          {"KidozBannerWrapper hideBanner ()V"},
          {"KidozBannerWrapper hideBanner ()V", "KidozBannerWrapper showBanner ()V"},
          {"KidozBannerWrapper changeBannerToTop ()V"},
          {"KidozBannerWrapper changeBannerToBottom ()V"},
          {"KidozBannerWrapper setBackdropVisibility (Z)V true"},
          {"KidozInterstitialAdsWrapper isInterstitialReady ()Z"},
          {"KidozInterstitialAdsWrapper showInterstitialAds (Z)V false"},
          {"KidozInterstitialAdsWrapper isInterstitialReady ()Z"},
          {"AdMobTriggeredAdsWrapper isTriggeredAdsReady ()Z"},
          {"AdMobTriggeredAdsWrapper showTriggeredAds ()V"}}},
        {3,
         {{"AdMobBannerWrapper isBannerReady ()Z"},
          {"AdMobBannerWrapper hideBanner ()V"},
          {"AdMobBannerWrapper hideBanner ()V", "AdMobBannerWrapper showBanner ()V"},
          {"AdMobBannerWrapper changeBannerToTop ()V"},
          {"AdMobBannerWrapper changeBannerToBottom ()V"},
          {"AdMobBannerWrapper setBackdropVisibility (Z)V true"},
          {"AdMobInterstitialAdsWrapper isInterstitialReady ()Z",
           "KidozInterstitialAdsWrapper isInterstitialReady ()Z"},
          {"AdMobInterstitialAdsWrapper isInterstitialReady ()Z",
           "KidozInterstitialAdsWrapper showInterstitialAds (Z)V false"},
          {"AdMobInterstitialAdsWrapper isInterstitialReady ()Z",
           "KidozInterstitialAdsWrapper isInterstitialReady ()Z"},
          {"AdMobTriggeredAdsWrapper isTriggeredAdsReady ()Z"},
          {"AdMobTriggeredAdsWrapper showTriggeredAds ()V"}}},
        {7,
         {{},
          {},
          {},
          {},
          {},
          {},
          {},
          {},
          {},
          {"AdMobTriggeredAdsWrapper isTriggeredAdsReady ()Z"},
          {"AdMobTriggeredAdsWrapper showTriggeredAds ()V"}}},
    };
    for (const Row& row : rows) {
        // The reset comes first, so that the service number and flag set next are what the
        // operations see. With _isFirstAd true, operation 7 would record nothing.
        OrviAds::resetForTests();
        OrviAds::_AdServiceID = row.service;
        OrviAds::_isFirstAd = false;
        for (size_t i = 0; i < std::size(ops); ++i) {
            SCOPED_TRACE(testing::Message() << "service " << row.service << ", operation " << i);
            host->clearCalls();
            ops[i]();
            // The host from SetUp answers 0, which is why service 3 lists two calls for its
            // interstitial queries: AdMob says no, then Kidoz is asked.
            EXPECT_EQ(calls(), row.expected[i]);
        }
    }
}

TEST_F(OrviAdsTest, QueriesTrustOnlyTheHostsTrue) {
    // 2 is the telling value: a plain conversion to bool would make it true, yet the queries must
    // treat it like 0.
    for (eng::HostBoolean answer : {eng::HostBoolean{0}, eng::HostBoolean{1}, eng::HostBoolean{2}}) {
        SCOPED_TRACE(int{answer});
        host = RecordingHost::install();
        offerAll(*host, answer);
        const bool expected = answer == 1;
        EXPECT_EQ(OrviAds::isBannerReady(), expected);
        EXPECT_EQ(OrviAds::isInterstitialReady(), expected);
        EXPECT_EQ(OrviAds::isTriggeredAdsReady(), expected);
        EXPECT_EQ(OrviAds::isInterstitialVideoAvailable(), expected);
    }
}

TEST_F(OrviAdsTest, InterstitialVideoMakesAtMostOneShowRequest) {
    struct Row {
        int service;
        eng::HostBoolean ready;
        // Value of _isFirstAd before the call. It matters when the request falls back to a plain
        // interstitial: row two shows nothing, while row four shows its video despite the flag.
        bool firstAd;
        const char* shown;  // null: nothing shown
    } rows[] = {
        {3, 0, false, "KidozInterstitialAdsWrapper showInterstitialAds (Z)V true"},
        {3, 0, true, nullptr},
        {3, 1, false, "AdMobInterstitialAdsWrapper showInterstitialAds (Z)V true"},
        {1, 1, true, "VmaxInterstitialVideoWrapper showInterstitialVideo ()V"},
        {1, 0, false, "VmaxInterstitialWrapper showInterstitial ()V"},
        {0, 1, false, "AdMobInterstitialAdsWrapper showInterstitialAds (Z)V true"},
        {2, 0, false, "KidozInterstitialAdsWrapper showInterstitialAds (Z)V true"},
        {9, 1, false, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.service << " ready " << int{row.ready} << " first " << row.firstAd);
        host = RecordingHost::install();
        offerAll(*host, row.ready);
        OrviAds::_AdServiceID = row.service;
        OrviAds::_isFirstAd = row.firstAd;
        OrviAds::showInterstitialVideo();
        std::vector<std::string> shows;
        for (const auto& c : calls()) {
            // The leading space ties the match to the start of the method name, so
            // showInterstitial counts and isInterstitialReady does not.
            if (c.find(" show") != std::string::npos) shows.push_back(c);
        }
        // A std::string must not be built from a null pointer, so a null row takes the empty list.
        EXPECT_EQ(shows, row.shown ? std::vector<std::string>{row.shown} : std::vector<std::string>{});
        // Service 1 with a ready video bypasses the interstitial path and leaves the flag set. In
        // row two the fallback clears it, though nothing is shown.
        EXPECT_EQ(OrviAds::_isFirstAd, row.firstAd && row.service == 1 && row.ready == 1);
    }
}

}  // namespace
}  // namespace kaltest
