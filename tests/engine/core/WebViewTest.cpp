/*
 * Checks how page news travels from a web view backend to a view's callbacks: it is queued when it
 * arrives and handed over in a later frame, provided the view is then in a running scene. Some
 * tests install a recording backend and fire events by hand, which fixes the order and lets them
 * read the answers sent back. Others leave the default backend in place and watch its own sequence
 * of should-start followed by failure. Callbacks write to a shared log that is compared after
 * stepping frames.
 */
#include "engine/core/WebView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/RecordingWebView.h"
#include "engine/core/Scene.h"
#include "engine/core/Transition.h"
#include "engine/core/WebViewBackend.h"
#include "support/EngineTest.h"

namespace kaltest {

namespace {

using eng::RecordingWebView;
using eng::WebView;
using Event = eng::WebView::Event;

constexpr const char* kPage = "https://example.org/apps?lang=id";

class WebViewTest : public kaltest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        director().runWithScene(scene);
    }
    // Takes out a recording backend before the next test. The tests that install none rely on the
    // default one, and a leftover would answer in its place.
    void TearDown() override {
        eng::WebViewBackend::install(nullptr);
        EngineTest::TearDown();
    }
    // Binds all three callbacks; should-start answers `follow` unless the address holds "exit".
    void listen(WebView& view, bool follow = true) {
        // Logs the address before answering, so refused addresses appear in the log too. The
        // lambdas hold the fixture pointer, and follow is copied.
        view.setOnShouldStartLoading([this, follow](WebView&, const std::string& url) {
            seen.push_back("should-start " + url);
            return follow && url.find("exit") == std::string::npos;
        });
        view.setOnDidFinishLoading(
            [this](WebView&, const std::string& url) { seen.push_back("finish " + url); });
        view.setOnDidFailLoading([this](WebView&, const std::string& url) { seen.push_back("fail " + url); });
    }

    eng::Scene::Ptr scene;
    std::vector<std::string> seen;
};

TEST_F(WebViewTest, NewsComesInOrderOnTheNextFrameAndReadsTheCallbacksThen) {
    auto& backend = RecordingWebView::install();
    auto view = WebView::create();
    scene->addChild(view);
    view->setScalesPageToFit(true);
    view->loadURL(kPage);
    // Stops the test here if no call was recorded, since the next line reads the first entry.
    ASSERT_EQ(backend.callsNamed("load").size(), 1u);
    EXPECT_EQ(backend.callsNamed("load")[0].url, kPage);
    EXPECT_TRUE(backend.callsNamed("fit")[0].value);

    RecordingWebView::fire(view, Event::ShouldStart, kPage);
    RecordingWebView::fire(view, Event::ShouldStart, "https://example.org/redirected");
    RecordingWebView::fire(view, Event::DidFinish, "https://example.org/redirected");
    RecordingWebView::fire(view, Event::ShouldStart, "vexlor:exit");
    listen(*view);  // bound after the load and the news: still heard
    EXPECT_TRUE(seen.empty()) << "never inside the call that caused it";
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"should-start https://example.org/apps?lang=id",
                                              "should-start https://example.org/redirected",
                                              "finish https://example.org/redirected",
                                              "should-start vexlor:exit"}));
    // Three answers for four pieces of news, because a finish is reported but not asked about. The
    // last is false as the address contains "exit".
    EXPECT_EQ(backend.answers(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(view->getState(), WebView::State::Loaded);
    EXPECT_EQ(view->getURL(), "https://example.org/redirected") << "a refused address is not followed";
}

TEST_F(WebViewTest, TheDesktopAsksShouldStartThenFailsOneFrameLater) {
    auto view = WebView::create();
    listen(*view);
    scene->addChild(view);
    view->loadURL(kPage);
    EXPECT_TRUE(seen.empty());
    frame();
    // One step of the load per frame: the first asks should-start and leaves the view loading, the
    // second reports the failure.
    EXPECT_EQ(seen, std::vector<std::string>{"should-start https://example.org/apps?lang=id"});
    EXPECT_EQ(view->getState(), WebView::State::Loading);
    frame();
    EXPECT_EQ(seen.back(), "fail https://example.org/apps?lang=id");
    EXPECT_EQ(view->getState(), WebView::State::Failed);

    // A refused address is neither finished nor failed; a link asks too, whatever its scheme.
    seen.clear();
    EXPECT_EQ(WebView::followLink("vexlor:exit"), 1);
    // Six frames are more than a load needs to fail, so a log with the question alone shows that
    // the refusal ended it.
    advance(0.1);
    EXPECT_EQ(seen, std::vector<std::string>{"should-start vexlor:exit"});
    seen.clear();
    view->reload();
    advance(0.1);
    // Reloading asks for the page again, not for the link that was refused in between.
    EXPECT_EQ(seen, (std::vector<std::string>{"should-start https://example.org/apps?lang=id",
                                              "fail https://example.org/apps?lang=id"}));
}

TEST_F(WebViewTest, NewsForAViewThatLeftItsTreeOrIsGoneIsDropped) {
    RecordingWebView::install();
    auto kept = WebView::create();
    auto gone = WebView::create();
    listen(*kept);
    listen(*gone);
    scene->addChild(kept);
    scene->addChild(gone);
    // Both pieces of news are queued while the views are still in the scene. Both views leave
    // before the frame that would deliver them, and that is what drops the news.
    RecordingWebView::fire(kept, Event::DidFinish, "kept");
    RecordingWebView::fire(gone, Event::DidFinish, "gone");
    kept->removeFromParent();
    gone->removeFromParent();
    gone.reset();
    frame();
    EXPECT_TRUE(seen.empty());
    // The test still holds this view, so being alive is not enough: news is dropped for a view
    // outside the tree.
    RecordingWebView::fire(kept, Event::DidFail, "later");
    advance(0.5);
    EXPECT_TRUE(seen.empty());
}

TEST_F(WebViewTest, AViewMayRemoveItselfFromInsideItsOwnCallback) {
    auto& backend = RecordingWebView::install();
    auto view = WebView::create();
    scene->addChild(view);
    // A weak pointer watches the lifetime without prolonging it.
    std::weak_ptr<WebView> watch = view;
    view->setOnShouldStartLoading([&](WebView& v, const std::string& url) {
        v.removeFromParent();  // the scene's reference goes
        // Reads from the view after its removal, which is valid only if something still holds it
        // during the callback. The 0 is the unset fit flag as text.
        seen.push_back(url + " " + std::to_string(v.getScalesPageToFit()));
        return false;
    });
    view->loadURL(kPage);
    RecordingWebView::fire(view, Event::ShouldStart, "vexlor:exit");
    RecordingWebView::fire(view, Event::DidFail, "vexlor:exit");
    // With this reference gone before the frame, the scene's is the one left, and the callback
    // gives that up itself.
    view.reset();
    frame();
    EXPECT_EQ(seen, std::vector<std::string>{"vexlor:exit 0"});
    // The refusal still reaches the backend although the view left its scene before returning it.
    EXPECT_EQ(backend.answers(), std::vector<bool>{false});
    EXPECT_TRUE(watch.expired()) << "released once its callback was over";
}

TEST_F(WebViewTest, AViewWhoseSceneFadesInGetsItsNewsAndOneNotYetShownWaits) {
    auto incoming = eng::Scene::create();
    auto layer = eng::Layer::create<eng::Layer>();
    incoming->addChild(layer);
    auto view = WebView::create();
    view->loadURL(kPage);  // in the creation step, before the scene runs
    layer->addChild(view);
    listen(*view);
    // The incoming scene is not running yet, so the question is held rather than dropped and
    // arrives once the scene has entered.
    frame();
    EXPECT_TRUE(seen.empty()) << "waits until its scene runs";
    director().replaceScene(eng::Transition::fade(0.35, incoming));
    frame();
    ASSERT_TRUE(director().isInTransition());
    frame();
    EXPECT_EQ(seen, std::vector<std::string>{"should-start https://example.org/apps?lang=id"});
    frame();
    EXPECT_EQ(seen.size(), 2u);
    // A fade of 0.35 s lasts 21 frames, so the question and the news after it both arrive well
    // before it ends.
    EXPECT_TRUE(director().isInTransition()) << "both during the fade";
}

}  // namespace
}  // namespace kaltest
