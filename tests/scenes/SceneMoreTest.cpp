/*
 * Drives the more-apps scene through a recording web view and checks how it answers the page's
 * news. A test opens the scene, fires ShouldStart, DidFinish or DidFail at its view with news(),
 * and then reads the recorder's answers, the addresses opened outside, the message boxes and the
 * scene changes. DidFinish swaps the spinner for the page, and from then on an http or https link
 * goes to the browser and the scene is rebuilt. Some state outlives a scene, so the fixture resets
 * it around tests and in fresh().
 */
#include "scenes/SceneMore.h"

#include <string>
#include <vector>

#include "GrownUpsTest.h"
#include "engine/core/RecordingWebView.h"
#include "engine/core/Transition.h"
#include "engine/core/WebViewBackend.h"

namespace kaltest {
namespace {

using Event = eng::WebView::Event;

constexpr const char* kLink = "https://www.orvikarya.com/apps/kancil";

class SceneMoreTest : public GrownUpsTest {
protected:
    void SetUp() override {
        GrownUpsTest::SetUp();
        // A fatal assertion in the base SetUp() leaves only that function, so without this check
        // the setup would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        web = &eng::RecordingWebView::install();
        // The limit on hand-overs holds across scenes, so a test must not inherit it from the one
        // before.
        SceneMore::resetForTests();
    }
    void TearDown() override {
        SceneMore::resetForTests();
        // Null brings back the default backend. web must not be used from here on.
        eng::WebViewBackend::install(nullptr);
        GrownUpsTest::TearDown();
    }
    void fresh() {
        GrownUpsTest::fresh();
        // A new recorder for each row lets callsNamed() and answers() count from zero, so a row
        // can expect exactly one load or one answer.
        web = &eng::RecordingWebView::install();
        SceneMore::resetForTests();
    }
    SceneMore* openMore() { return run<SceneMore>(&SceneMore::scene); }
    // News from the page, delivered on the next frame as a browser's would be.
    void news(const eng::WebView::Ptr& view, Event event, const std::string& url) {
        eng::RecordingWebView::fire(view, event, url);
        frame();
    }
    // Takes the scene from spinner to page: the loader hides, the view shows and pageLoaded goes
    // from 0 to 1.
    void pageShown(SceneMore* more) { news(more->webView, Event::DidFinish, more->pageAddress); }
    // Finds the scene again after a rebuild, when the pointer from openMore() no longer names the
    // running one. Gives null if the first child is some other scene's, so callers can check
    // before use.
    SceneMore* runningMore() {
        const auto scene = director().getRunningScene();
        return scene->getChildren().empty() ? nullptr
                                            : dynamic_cast<SceneMore*>(scene->getChildren().front().get());
    }
    std::size_t answers() const { return web->answers().size(); }

    eng::RecordingWebView* web = nullptr;
};

TEST_F(SceneMoreTest, PageByLanguageUnderTheSpinner) {
    const struct {
        int language;
        const char* page;
    } rows[] = {{0, GlobalVar::kMoreAppsPageId},
                {1, GlobalVar::kMoreAppsPageEn},
                {2, GlobalVar::kMoreAppsDefaultPage}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.language);
        fresh();
        // Language 2 stands for a value with no page of its own and gets the default page.
        GlobalVar::language = r.language;
        auto* more = openMore();
        ASSERT_NE(more, nullptr);
        EXPECT_EQ(more->getTag(), eng::Node::kInvalidTag);
        EXPECT_EQ(more->pageAddress, r.page);
        const auto loads = web->callsNamed("load");
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].url, r.page);
        EXPECT_EQ(web->callsNamed("fit").at(0).value, true);
        // The view starts hidden and only DidFinish shows it, so the spinner is all there is to
        // see while loading.
        EXPECT_FALSE(more->webView->isVisible());
        EXPECT_EQ(more->webView->getContentSize(), director().getVisibleSize());
        EXPECT_TRUE(more->loader->isVisible());
        EXPECT_EQ(more->loader->getColor(), (eng::Color3B{255, 102, 0}));
        EXPECT_FLOAT_EQ(more->loader->getScale(), 0.75f);
        EXPECT_EQ(more->loader->getLocalZOrder(), 10);
        EXPECT_EQ(more->pageLoaded, 0);
    }
    // The English page is "lang=en", the Indonesian "lang=id".
    EXPECT_NE(std::string(GlobalVar::kMoreAppsPageEn).find("lang=en"), std::string::npos);
    EXPECT_NE(std::string(GlobalVar::kMoreAppsPageId).find("lang=id"), std::string::npos);
}

TEST_F(SceneMoreTest, ShouldStartDecidesFollowHandOverRebuildOrClose) {
    const struct {
        const char* name;
        bool loaded;
        std::string url;
        // The answer given to the view. It is true for a link handed to the browser as well, so
        // follow alone does not tell the two cases apart.
        bool follow;
        bool handedOver;
        const char* leave;  // null: the scene stays
    } rows[] = {
        {"the first page", false, GlobalVar::kMoreAppsPageId, true, false, nullptr},
        {"a redirect while loading", false, "https://cdn.orvikarya.com/moreapps/", true, false, nullptr},
        {"the exit marker while loading", false, "https://x.com/vexlor:exit", false, false,
         "SceneMenu Fade 0.25"},
        {"the bare exit marker, page shown", true, "vexlor:exit", false, false, "SceneMenu Fade 0.25"},
        {"an https link, page shown", true, kLink, true, true, "SceneMore none"},
        {"an http link, page shown", true, "http://www.orvikarya.com/", true, true, "SceneMore none"},
        {"file while loading", false, "file:///etc/passwd", false, false, nullptr},
        {"file, page shown", true, "file:///etc/passwd", false, false, nullptr},
        {"javascript", true, "javascript:alert(1)", false, false, nullptr},
        {"intent", true, "intent://scan/#Intent;scheme=zxing;end", false, false, nullptr},
        {"a store scheme", false, "market://details?id=com.orvikarya", false, false, nullptr},
        {"mail", true, "mailto:someone@orvikarya.com", false, false, nullptr},
        {"an option-like address", true, "--new-window https://x.com", false, false, nullptr},
        {"a line break inside", true, "https://x.com/\nrm", false, false, nullptr},
    };
    // The exit marker closes the scene wherever it stands in the address, loaded or not. Otherwise
    // only http and https pass: followed in the view while loading, handed over once the page is
    // shown. The whole address counts, so one that begins with https but holds a line break is
    // refused.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        fresh();
        auto* more = openMore();
        if (r.loaded) pageShown(more);
        // Drops what the opening logged, so a refusal found below belongs to this row's address.
        logLines.clear();
        news(more->webView, Event::ShouldStart, r.url);
        // Comparing the whole list also proves that the view got exactly one answer.
        EXPECT_EQ(web->answers(), std::vector<bool>{r.follow});
        EXPECT_EQ(opened(), r.handedOver ? std::vector<std::string>{r.url} : std::vector<std::string>{});
        frame();
        EXPECT_EQ(leaves(), r.leave ? std::vector<std::string>{r.leave} : std::vector<std::string>{});
        // Neither followed nor leaving means refused, and a refusal has to leave a log line.
        if (!r.follow && !r.leave) {
            EXPECT_TRUE(logged("SceneMore: refused an address"));
        }
        if (leaves().empty()) {
            // Still the page (or the spinner) as it was.
            EXPECT_EQ(more->webView->isVisible(), r.loaded);
            EXPECT_EQ(more->loader->isVisible(), !r.loaded);
        }
    }
}

TEST_F(SceneMoreTest, BackKeyClosesOnPressAndOnlyOnce) {
    auto* more = openMore();
    // Keeps the view alive after the scene lets go of it, so its missing parent can be checked.
    const auto view = more->webView;
    keyDown();
    // The click and the removal of the view come with the key going down, before keyUp().
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(view->getParent(), nullptr);
    keyUp();
    keyDown();
    keyUp();
    frame();
    // A later exit link does nothing either.
    more->buttonCloseCb(more);
    advance(1.0);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(leaves(), std::vector<std::string>{"SceneMenu Fade 0.25"});
}

TEST_F(SceneMoreTest, NewsDuringTheFadeInStillLeavesOnceItHasEnded) {
    const struct {
        const char* name;
        bool loaded;
        std::string url;
        const char* leave;
    } rows[] = {
        {"the exit marker", false, "https://x.com/?go=vexlor:exit", "SceneMenu Fade 0.25"},
        {"a followed link", true, kLink, "SceneMore none"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        fresh();
        director().runWithScene(StandIn::scene("SceneMenu"));
        frame();
        // Built by hand instead of with openMore(), because the scene has to come in through a
        // fade that is still running when the news arrives.
        auto scene = SceneMore::scene();
        auto* more = dynamic_cast<SceneMore*>(scene->getChildren().front().get());
        director().replaceScene(eng::Transition::fade(0.35, scene));
        // Forgets the menu put up first and restarts the clock, so the fade runs from 0 to 0.35 s
        // in the times below.
        changes.clear();
        start = now();
        if (r.loaded) pageShown(more);
        until(0.1);
        news(more->webView, Event::ShouldStart, r.url);
        // Guards the test itself: if the fade were over by now, the rest would not show any
        // waiting.
        ASSERT_TRUE(director().isInTransition());
        until(0.33);
        // At 0.33 s the fade still runs and the second change is held back; by 0.45 s it has
        // followed. One leave is kept, and it is not lost to the running transition.
        EXPECT_EQ(leaves(), std::vector<std::string>{"SceneMore Fade 0.35"});
        until(0.45);
        EXPECT_EQ(leaves(), (std::vector<std::string>{"SceneMore Fade 0.35", r.leave}));
        until(1.0);
        EXPECT_EQ(leaves().size(), 2u);
        EXPECT_FALSE(logged("refused, a transition is running"));
    }
}

TEST_F(SceneMoreTest, FailedLoadShowsOneMessageBoxOverTheSpinner) {
    const struct {
        const char* name;
        bool loaded;
    } rows[] = {{"while loading", false}, {"after the page was shown", true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        fresh();
        auto* more = openMore();
        if (r.loaded) pageShown(more);
        news(more->webView, Event::DidFail, more->pageAddress);
        ASSERT_EQ(box->shown().size(), 1u);
        EXPECT_EQ(box->shown()[0].title, "Connection Failed");
        EXPECT_EQ(box->shown()[0].message, "Could not connect to server.\nCheck your internet connection");
        EXPECT_TRUE(more->loader->isVisible());
        EXPECT_FALSE(more->webView->isVisible());
        // pageLoaded tells that the page was shown once, not that it is visible now: in the second
        // row it stays 1 although the failure hides the view again.
        EXPECT_EQ(more->pageLoaded, r.loaded ? 1 : 0);
        advance(2.0);
        // Two more seconds must not bring a second box or make the scene leave by itself.
        EXPECT_EQ(box->shown().size(), 1u);
        EXPECT_TRUE(leaves().empty());
        // The back key still leaves.
        pressBack();
        frame();
        EXPECT_EQ(leaves(), std::vector<std::string>{"SceneMenu Fade 0.25"});
    }
}

TEST_F(SceneMoreTest, DesktopDefaultFailsTheLoadAFrameLater) {
    // Replaces the recorder with the default backend, so this test reads the box and the scene and
    // leaves web alone.
    eng::WebViewBackend::install(nullptr);
    auto* more = openMore();
    frame();  // should-start for the page
    EXPECT_TRUE(box->shown().empty());
    frame();  // and the failure
    ASSERT_EQ(box->shown().size(), 1u);
    EXPECT_EQ(box->shown()[0].title, "Connection Failed");
    EXPECT_TRUE(more->loader->isVisible());
    EXPECT_FALSE(more->webView->isVisible());
    advance(1.0);
    EXPECT_EQ(box->shown().size(), 1u);
}

TEST_F(SceneMoreTest, SpinnerTurnsThirtyDegreesEveryStep) {
    auto* more = openMore();
    // Whole steps of 30 degrees: 180 at 0.5 s is six steps and 390 at 1.0 s is thirteen, which
    // fits a step about every 0.075 s. That is why 0.06 s still gives 0. The angle runs on past
    // 360 and is not wrapped.
    const std::pair<double, float> samples[] = {{0.06, 0}, {0.1, 30}, {0.5, 180}, {1.0, 390}};
    for (const auto& [t, degrees] : samples) {
        until(t);
        EXPECT_FLOAT_EQ(more->loader->getRotation(), degrees) << t;
    }
    pageShown(more);
    EXPECT_FALSE(more->loader->isVisible());
    EXPECT_TRUE(more->webView->isVisible());
}

TEST_F(SceneMoreTest, LateNewsAfterTheScenesEndDoesNothing) {
    // After the close: the view left with its callbacks.
    auto* more = openMore();
    // A second owner for the view, so that news can still be fired at it after the scene has
    // closed.
    auto closed = more->webView;
    pressBack();
    advance(1.0);
    // ShouldStart normally adds an answer, so an unchanged count shows that the callback is gone.
    const std::size_t asked = answers();
    for (Event e : {Event::ShouldStart, Event::DidFinish, Event::DidFail}) news(closed, e, kLink);
    EXPECT_EQ(answers(), asked);
    EXPECT_TRUE(box->shown().empty());
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(leaves().size(), 1u);

    // After a rebuild: the old scene is gone, its view held only here.
    fresh();
    // Links the real scene in the catalogue, so that the rebuild makes a working SceneMore with
    // its own view.
    SceneCatalogue::link("SceneMore") = &SceneMore::scene;
    more = openMore();
    pageShown(more);
    auto old = more->webView;
    news(old, Event::ShouldStart, kLink);
    frame();
    ASSERT_EQ(leaves(), std::vector<std::string>{"SceneMore none"});
    auto* again = runningMore();
    ASSERT_NE(again, nullptr);
    // The rebuilt scene must have a new view; with the old one, late news would reach it.
    EXPECT_NE(again->webView, old);
    EXPECT_EQ(again->pageLoaded, 0);
    EXPECT_EQ(web->callsNamed("load").size(), 2u);  // the page loaded afresh
    for (Event e : {Event::DidFail, Event::DidFinish, Event::ShouldStart}) news(old, e, kLink);
    EXPECT_TRUE(box->shown().empty());
    // The old view's DidFinish must not mark the new scene's page as loaded while it still shows
    // the spinner.
    EXPECT_EQ(again->pageLoaded, 0);
    EXPECT_EQ(opened().size(), 1u);
}

TEST_F(SceneMoreTest, AtMostOneHandOverEveryTwoSeconds) {
    SceneCatalogue::link("SceneMore") = &SceneMore::scene;
    auto* more = openMore();
    pageShown(more);
    news(more->webView, Event::ShouldStart, kLink);
    frame();
    // The page on the rebuilt scene navigates by itself at once.
    more = runningMore();
    pageShown(more);
    news(more->webView, Event::ShouldStart, "https://www.orvikarya.com/apps/again");
    frame();
    // The new scene does not reset the limit. The second link comes a few frames after the first,
    // so it is answered with no, nothing is opened and no further rebuild takes place.
    EXPECT_EQ(opened(), std::vector<std::string>{kLink});
    EXPECT_EQ(web->answers().back(), false);
    EXPECT_EQ(leaves().size(), 1u);
    EXPECT_TRUE(logged("refused a second address for the browser"));
    // Both earlier tries fell in the first few frames, so at 2.2 s the two seconds are over.
    until(2.2);
    more = runningMore();
    ASSERT_NE(more, nullptr);
    // The page is still shown from before, so this link counts as a hand-over and not as a
    // redirect while loading.
    news(more->webView, Event::ShouldStart, "https://www.orvikarya.com/apps/later");
    EXPECT_EQ(opened().size(), 2u);
}

}  // namespace
}  // namespace kaltest
