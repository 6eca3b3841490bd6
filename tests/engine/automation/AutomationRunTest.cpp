/*
 * Runs whole small apps under AppRunner with scripted input and compares the trace and scene dumps
 * they write with exact expected text. RunOptions::parse turns script files and --at entries into
 * timed input, the app reacts through listeners and application hooks, and sounds and host calls
 * end in recording doubles that the fixture installs. Because times are engine times and the
 * random sources follow --seed, runs can be compared line by line. The apps work on process-wide
 * singletons, so a second run within one test needs a director reset in between.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../media/MediaFixture.h"
#include "engine/automation/AppRunner.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/core/ParticleFlower.h"
#include "engine/core/Transition.h"
#include "engine/core/WebView.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/host/HostBridge.h"
#include "engine/host/HostRuntime.h"
#include "engine/host/RecordingHost.h"
#include "engine/media/Application.h"
#include "engine/media/Label.h"
#include "engine/system/CRandom.h"
#include "engine/system/FileUtils.h"
#include "engine/system/Random.h"
#include "engine/system/RecordingSoundPlayer.h"

namespace kaltest {
namespace {

constexpr const char* kAnalytics = "org/kal/Analytics";

// The one way these tests reach the host: lookup, one text argument, release.
void hostCall(const char* classPath, const char* method, const char* text) {
    const char* signature = "(Ljava/lang/String;)V";
    eng::HostMethodInfo info;
    // logNothing is not registered in SetUp and takes this branch. The failed lookup and
    // reportError between them leave two error lines and a "host missing" line in the trace.
    if (!eng::HostBridge::getStaticMethodInfo(info, classPath, method, signature)) {
        eng::HostBridge::reportError(classPath, method, signature);
        return;
    }
    info.env->callStaticVoidMethod(info.classRef, info.methodId, {eng::HostBridge::newString(info, text)});
    info.env->deleteLocalRef(info.classRef);
    eng::HostBridge::releaseLocals(info);
}

class PageLayer : public eng::Layer {
public:
    explicit PageLayer(std::string name) : name_(std::move(name)) {}
    // The trace and the dumps print this name, so two objects of one class can be told apart as
    // PageOne and PageTwo.
    std::string typeName() const override { return name_; }

private:
    std::string name_;
};

// A two-page app: a ball rolls on page one; a touch taps, logs the next
// screen and turns the page backward; the back key stops the effects; the
// background hook stops the loop and the music.
class TwoPageApp : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        eng::GLView::current()->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ShowAll);
        // The music starts before the scene is run, which fixes the order of the two 0.000 lines
        // in the expected trace.
        eng::SoundPlayer::getInstance().playBackgroundMusic("music/theme.ogg", true);
        eng::Director::getInstance().runWithScene(pageOne());
        return true;
    }
    void applicationDidEnterBackground() override {
        // Stops the engine's steps but not the script's clock: the background comes at 1.2 s, and
        // the foreground due at 1.5 s still arrives.
        eng::Director::getInstance().stopAnimation();
        eng::SoundPlayer::getInstance().pauseBackgroundMusic();
    }
    void applicationWillEnterForeground() override {
        eng::SoundPlayer::getInstance().resumeBackgroundMusic();
        eng::Director::getInstance().startAnimation();
    }

private:
    static eng::Scene::Ptr pageOne() {
        auto scene = eng::Scene::create();
        auto layer = eng::Node::create<PageLayer>("PageOne");
        scene->addChild(layer);
        // A full path under the resource root. The pixels are made in memory below, and the path
        // is there as the texture's name, which the dump must cut back to pictures/ball.png.
        const std::string picture = eng::FileUtils::getInstance().fullPathForFilename("pictures/ball.png");
        // A 64 x 32 texture with four bytes a pixel needs 64 * 32 * 4 = 8192 bytes. The rect is
        // narrower, 48 x 32, so a dumped size of 48 proves that it comes from the sprite's rect
        // and not from the texture.
        auto ball = eng::Sprite::createWithTexture(
            std::make_shared<eng::Texture>(64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 255), picture),
            eng::Rect(0, 0, 48, 32));
        ball->setPosition(100, 100);
        ball->setFlippedX(true);
        ball->runAction(eng::MoveTo::create(1.0, {300, 100}));
        // Added first but with z 2, so the title with z 1 must come before it in the dump. 7 is
        // the tag.
        layer->addChild(ball, 2, 7);
        auto title = eng::Label::createWithTTF("Halo \"kawan\"", kFont, 24);
        title->setPosition(512, 700);
        layer->addChild(title, 1);

        auto touch = eng::TouchListener::create();
        // Returning true claims the touch; without it the layer would not be the taker and
        // onTouchEnded would not be called.
        touch->onTouchBegan = [](const eng::Touch&) { return true; };
        touch->onTouchEnded = [](const eng::Touch&) {
            // The effect id goes on to the second page, whose key handler needs it to stop this
            // very effect. The order of the calls in this handler is the order of the 0.533 lines
            // in the trace.
            const auto tap = eng::SoundPlayer::getInstance().playEffect("sounds/tap.ogg", false, 1, 0, 1);
            hostCall(kAnalytics, "logScreen", "Halaman 2");
            hostCall(kAnalytics, "logNothing", "x");
            // The true at the end gives the backward turn. The second page is built here, during
            // the touch at 0.533, but the change of scene is traced a frame later, at 0.550.
            eng::Director::getInstance().replaceScene(eng::Transition::pageTurn(0.5, pageTwo(tap), true));
        };
        eng::Director::getInstance().getEventDispatcher().addTouchListener(touch, layer);
        return scene;
    }
    static eng::Scene::Ptr pageTwo(eng::SoundPlayer::EffectId tap) {
        auto scene = eng::Scene::create();
        auto layer = eng::Node::create<PageLayer>("PageTwo");
        scene->addChild(layer);
        auto key = eng::KeyListener::create();
        // The id is captured by value, since the handler runs long after this function has
        // returned. The two stops give two trace lines, "stop id=1" and "stop-all".
        key->onKeyReleased = [tap](int) {
            eng::SoundPlayer::getInstance().stopEffect(tap);
            eng::SoundPlayer::getInstance().stopAllEffects();
        };
        eng::Director::getInstance().getEventDispatcher().addKeyListener(key, layer);
        return scene;
    }
};

// Draws from every random source at launch and on a touch, and logs what it drew.
class DiceApp : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        eng::GLView::current()->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ShowAll);
        auto scene = eng::Scene::create();
        auto touch = eng::TouchListener::create();
        touch->onTouchBegan = [](const eng::Touch&) {
            roll();
            return true;
        };
        touch->onTouchCancelled = [](const eng::Touch& t) {
            ENG_LOGI("Dice", "cancelled at %.0f,%.0f", t.location.x, t.location.y);
        };
        eng::Director::getInstance().getEventDispatcher().addTouchListener(touch, scene);
        // How many sparks are still alive depends on the lives the emitter drew.
        burst_ = eng::ParticleFlower::create();
        // With 0.09 s of variation, lives run from 0.01 to 0.19 s. At the touch at 0.2 s some
        // sparks have died and others not, so the count in the log line shows whether the emitter
        // follows the seed too.
        burst_->setLife(0.1f);
        burst_->setLifeVar(0.09f);
        scene->addChild(burst_);
        eng::Director::getInstance().runWithScene(scene);
        // No frame has been stepped yet, so the launch line must say sparks=0.
        roll();
        return true;
    }
    // The order of the draws is part of the test, which repeats it by hand: one shared number, one
    // from CRandom, then a reseed from the clock and one more from CRandom.
    static void roll() {
        const int shared = eng::Random::uniform(1, 1000000);
        const int plain = eng::CRandom::next();
        eng::CRandom::seedFromClock();
        const int fromClock = eng::CRandom::next();
        ENG_LOGI("Dice", "%d %d %d sparks=%d", shared, plain, fromClock, burst_->getParticleCount());
    }

private:
    // Static because roll is static and is called from a lambda without captures. Each launch puts
    // a new emitter here.
    static inline eng::ParticleSystem::Ptr burst_;
};

// A page in a web view that closes on an exit link, as the more-apps scene does.
class WebApp : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        eng::GLView::current()->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ShowAll);
        auto scene = eng::Scene::create();
        auto view = eng::WebView::create();
        view->loadURL("https://example.org/apps?lang=id");
        // The answer decides on the load: true lets it go on, false refuses it. The exit link also
        // takes the view out of the scene, so a later script link finds no view. The match is a
        // substring search, so the text may stand anywhere in the URL.
        view->setOnShouldStartLoading([](eng::WebView& v, const std::string& url) {
            if (url.find("vexlor:exit") == std::string::npos) return true;
            v.removeFromParent();
            return false;
        });
        scene->addChild(view);
        eng::Director::getInstance().runWithScene(scene);
        return true;
    }
};

class AutomationRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        MediaWindow::close();  // the runner opens its own window
        eng::Director::getInstance().reset();
        dir_ = std::filesystem::temp_directory_path() / ("kal_auto_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        // sound_ is a bare pointer to the installed player, so a test that installs another one
        // must take its address again.
        sound_ = &eng::RecordingSoundPlayer::install();
        host_ = eng::RecordingHost::install();
        host_->add(kAnalytics, "logScreen", "(Ljava/lang/String;)V");
        // run() points the resource root at dir_ through --resources, and that setting outlives
        // the run, so the old root is kept for TearDown.
        root_ = eng::FileUtils::getInstance().getResourceRoot();
    }
    // Undoes what the test left in singletons: resource root, host, player, random state and
    // director. Otherwise later tests in the same process would inherit a recording host or a root
    // folder that is gone.
    void TearDown() override {
        eng::FileUtils::getInstance().setResourceRoot(root_);
        eng::HostRuntime::getInstance().useDesktopHost();
        eng::SoundPlayer::install(nullptr);
        eng::CRandom::reset();
        eng::Director::getInstance().reset();
        std::filesystem::remove_all(dir_);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    static std::string read(const std::string& file) {
        // A file that cannot be opened reads as an empty string and throws nothing, so the tests
        // have to notice it from the content.
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A run of the script file with a trace and two dumps; returns the trace.
    // The key comes once the page has turned (0.55 s + 0.5 s).
    std::string run(const std::string& traceName) {
        // The temporary stream is closed at the end of this statement, so the script is complete
        // before it is parsed. The comment and the blank line are there to be skipped.
        std::ofstream(path("script.txt")) << "# page one\n"
                                          << "0.5 touch 200 100 move 220 110\n"
                                          << "\n"
                                          << "1.2 background\n"
                                          << "1.5 foreground\n";
        std::string error;
        // The later dump is given first, and the key comes from --at and not from the file; the
        // run still has to put everything in order of time.
        auto options = eng::RunOptions::parse(
            {"--headless", "--size", "320x240", "--quit-after", "2", "--resources", dir_.string(), "--script",
             path("script.txt"), "--at", "1.1:key back", "--trace", path(traceName), "--dump",
             "0.8:" + path("turning.json"), "--dump", "0.5:" + path("rolling.json")},
            error);
        EXPECT_TRUE(options) << error;
        TwoPageApp app;
        EXPECT_EQ(eng::AppRunner::run(app, *options), 0);
        return read(path(traceName));
    }

    std::filesystem::path dir_;
    eng::RecordingSoundPlayer* sound_ = nullptr;
    std::shared_ptr<eng::RecordingHost> host_;
    std::string root_;
};

TEST_F(AutomationRunTest, TraceShowsWhatTheRunDidAtItsEngineTimes) {
    // A frame is 1/60 s and 0.5 s is frame 30, so the touch falls on 0.500, 31/60 = 0.517 and
    // 32/60 = 0.533, and the page turn on 33/60 = 0.550. The key is released one frame after it is
    // pressed, 67/60 = 1.117, and the second page listens for the release.
    const std::string trace = run("trace.txt");
    // The dump at 0.5 shows the frame drawn at 0.5; input due at 0.5 goes in
    // before the next step: began, moved a frame later, ended the frame
    // after; the page turns at the end of that frame.
    const std::vector<std::string> expected = {
        "0.000 music play \"music/theme.ogg\" loop=true",
        "0.000 scene PageOne transition=none depth=off",
        "0.500 log I \"Automation\" \"scene dump " + path("rolling.json") + " at 0.500 s\"",
        "0.500 input touch began id=1 x=200 y=100",
        "0.500 touch began id=1 x=200 y=100 taker=PageOne",
        "0.517 input touch moved id=1 x=220 y=110",
        "0.533 input touch ended id=1 x=220 y=110",
        "0.533 effect play \"sounds/tap.ogg\" id=1 loop=false",
        "0.533 host call \"org/kal/Analytics\" \"logScreen\" \"(Ljava/lang/String;)V\" \"Halaman 2\"",
        "0.533 screen \"Halaman 2\"",
        "0.533 log E \"HostBridge\" \"Host static method not found: logNothing (Ljava/lang/String;)V\"",
        "0.533 host missing \"org/kal/Analytics\" \"logNothing\" \"(Ljava/lang/String;)V\"",
        "0.533 log E \"HostBridge\" \"Failed to find static java method. Class name: org/kal/Analytics, "
        "method "
        "name: logNothing, signature: (Ljava/lang/String;)V \"",
        "0.533 touch ended id=1 x=220 y=110 taker=PageOne",
        "0.550 scene PageTwo transition=PageTurn direction=backward duration=0.5 depth=off",
        "0.800 log I \"Automation\" \"scene dump " + path("turning.json") + " at 0.800 s\"",
        "1.100 input key back pressed",
        "1.117 input key back released",
        "1.117 effect stop id=1",
        "1.117 effect stop-all",
        "1.200 input background",
        "1.200 music pause",
        "1.500 input foreground",
        "1.500 music resume",
        // Last, once the final frame is out: a watcher's sign that the run is ending.
        "2.000 log I \"AppRunner\" \"quitting at 2.000 s (--quit-after)\"",
    };
    std::istringstream lines(trace);
    std::vector<std::string> actual;
    for (std::string line; std::getline(lines, line);) actual.push_back(line);
    EXPECT_EQ(actual, expected);

    // The wrapper only listened: the real player got the calls and is back in place.
    EXPECT_EQ(&eng::SoundPlayer::getInstance(), sound_);
    ASSERT_EQ(sound_->callsNamed("playEffect").size(), 1u);
    EXPECT_EQ(sound_->callsNamed("pauseBackgroundMusic").size(), 1u);
    // logNothing does not appear: its lookup failed, so no call was made that the host could
    // record.
    EXPECT_EQ(host_->callNames(), std::vector<std::string>{"logScreen (Ljava/lang/String;)V"});
}

TEST_F(AutomationRunTest, DumpsShowTheTreeAtTheirTimes) {
    run("trace.txt");
    rapidjson::Document rolling;
    // Parse copies the strings it keeps, so the temporary text may go at the end of the line. A
    // missing dump gives empty text, and the check below then stops the test before a member is
    // looked up.
    rolling.Parse(read(path("rolling.json")).c_str());
    ASSERT_TRUE(rolling.IsObject());
    const auto& page = rolling["scene"]["children"][0];
    EXPECT_STREQ(page["class"].GetString(), "PageOne");
    ASSERT_EQ(page["children"].Size(), 2u);
    const auto& title = page["children"][0];
    EXPECT_STREQ(title["class"].GetString(), "Label") << "children in draw order: z 1 before z 2";
    EXPECT_STREQ(title["text"].GetString(), "Halo \"kawan\"");
    const auto& ball = page["children"][1];
    EXPECT_STREQ(ball["class"].GetString(), "Sprite");
    EXPECT_EQ(ball["tag"].GetInt(), 7);
    EXPECT_EQ(ball["z"].GetInt(), 2);
    EXPECT_NEAR(ball["position"][0].GetDouble(), 200, 0.01) << "half way through a 1 s roll from 100 to 300";
    EXPECT_EQ(ball["position"][1].GetDouble(), 100);
    EXPECT_EQ(ball["size"][0].GetDouble(), 48);
    EXPECT_EQ(ball["anchor"][0].GetDouble(), 0.5);
    EXPECT_TRUE(ball["flippedX"].GetBool());
    EXPECT_FALSE(ball["flippedY"].GetBool());
    EXPECT_STREQ(ball["texture"].GetString(), "pictures/ball.png") << "relative to the resource root";
    EXPECT_EQ(ball["rect"][2].GetDouble(), 48);
    EXPECT_EQ(ball["opacity"].GetInt(), 255);
    EXPECT_TRUE(ball["visible"].GetBool());

    rapidjson::Document turning;
    turning.Parse(read(path("turning.json")).c_str());
    ASSERT_TRUE(turning.IsObject());
    EXPECT_DOUBLE_EQ(turning["time"].GetDouble(), 0.8);
    // While a transition runs, the dumped scene is the transition itself and holds the two pages
    // under "in" and "out". The turn is traced at 0.550, so the dump at 0.8 falls in the middle of
    // it.
    const auto& scene = turning["scene"];
    EXPECT_STREQ(scene["transition"].GetString(), "PageTurn");
    EXPECT_NEAR(scene["progress"].GetDouble(), 0.5, 0.001) << "0.25 s into 0.5 s";
    EXPECT_STREQ(scene["in"]["children"][0]["class"].GetString(), "PageTwo");
    EXPECT_STREQ(scene["out"]["children"][0]["class"].GetString(), "PageOne");
}

TEST_F(AutomationRunTest, TwoRunsOfOneScriptWriteTheSameTrace) {
    const std::string first = run("first.txt");
    eng::Director::getInstance().reset();
    // The trace contains effect ids, so the second run starts with a fresh player as the first
    // did. The dump paths are the same in both runs, and the trace file's own name does not appear
    // in the trace, so it may differ.
    sound_ = &eng::RecordingSoundPlayer::install();
    const std::string second = run("second.txt");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

TEST_F(AutomationRunTest, OneSeedGivesOneTraceAndAScriptCanCancelATouch) {
    // Script positions are design points, not window pixels: the window is 320 x 240, yet the app
    // logs 30,40 just as written here.
    std::ofstream(path("dice.txt")) << "0.2 touch 10 20\n0.4 touch 30 40 cancel\n";
    auto runDice = [&](const std::string& seed, const std::string& traceName) {
        std::string error;
        auto options =
            eng::RunOptions::parse({"--headless", "--size", "320x240", "--quit-after", "0.5", "--seed", seed,
                                    "--script", path("dice.txt"), "--trace", path(traceName)},
                                   error);
        EXPECT_TRUE(options) << error;
        DiceApp app;
        EXPECT_EQ(eng::AppRunner::run(app, *options), 0);
        eng::Director::getInstance().reset();
        return read(path(traceName));
    };
    const std::string first = runDice("7", "a.txt");
    eng::Random::seed(99);  // whatever state the sources are left in
    eng::CRandom::seed(99);
    const std::string second = runDice("7", "b.txt");
    EXPECT_EQ(first, second);
    // A trace that ignored the seed would pass the equality above, so another seed has to change
    // it.
    EXPECT_NE(first, runDice("8", "c.txt"));

    eng::Random::seed(7);
    const int shared = eng::Random::uniform(1, 1000000);
    // CRandom is seeded with 7 twice, once as the run's seed and once as the clock's reading, so
    // plain and fromClock are both the first draw after seed 7. The launch line must show the same
    // number twice.
    eng::CRandom::seed(7);
    const int plain = eng::CRandom::next();
    eng::CRandom::seed(7);  // the clock reads 7 s
    const int fromClock = eng::CRandom::next();
    const std::string launch = "log I \"Dice\" \"" + std::to_string(shared) + " " + std::to_string(plain) +
                               " " + std::to_string(fromClock) + " sparks=0\"";
    EXPECT_NE(first.find("0.000 " + launch), std::string::npos) << first;
    // The script's second touch has id 2. It begins at 0.400, frame 24, and is cancelled a frame
    // later, 25/60 = 0.417. The listener is attached to the scene itself, so the taker is Scene.
    // The handler's own log line comes before the line that reports the outcome.
    EXPECT_NE(first.find("0.417 input touch cancelled id=2 x=30 y=40\n"
                         "0.417 log I \"Dice\" \"cancelled at 30,40\"\n"
                         "0.417 touch cancelled id=2 x=30 y=40 taker=Scene"),
              std::string::npos)
        << first;

    std::string error;
    // The seed must fit in 32 unsigned bits: 4294967296 is 2^32 and one too many, while 4294967295
    // below is the largest accepted. An empty value is refused and not read as 0.
    for (const char* bad : {"-1", "x", "4294967296", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(eng::RunOptions::parse({"--seed", bad}, error));
    }
    EXPECT_EQ(eng::RunOptions::parse({"--seed", "4294967295"}, error)->seed, 4294967295u);
}

TEST_F(AutomationRunTest, AWebViewLinkCanBeFollowedFromTheScriptAndIsTraced) {
    std::string error;
    auto options = eng::RunOptions::parse(
        {"--headless", "--size", "320x240", "--quit-after", "0.5", "--at", "0.3:webview link vexlor:exit",
         "--at", "0.4:webview link http://x", "--trace", path("web.txt")},
        error);
    ASSERT_TRUE(options) << error;
    WebApp app;
    // The second link finds no web view, since the first one removed it. That gives a warning in
    // the trace, and the run still ends with 0.
    EXPECT_EQ(eng::AppRunner::run(app, *options), 0);
    // A link from the script is put to the app one frame after its input line, 0.300 then 0.317.
    // The warning at 0.400 comes at once, because there is no view left to ask.
    const std::vector<std::string> expected = {
        "0.000 webview load \"https://example.org/apps?lang=id\"",
        "0.000 scene WebView transition=none depth=off",
        "0.017 webview should-start \"https://example.org/apps?lang=id\" answer=true",
        "0.033 webview fail \"https://example.org/apps?lang=id\"",
        "0.300 input webview link \"vexlor:exit\"",
        "0.317 webview should-start \"vexlor:exit\" answer=false",
        "0.400 input webview link \"http://x\"",
        "0.400 log W \"ScriptPlayer\" \"webview link: no web view is running\"",
        "0.500 log I \"AppRunner\" \"quitting at 0.500 s (--quit-after)\"",
    };
    std::istringstream lines(read(path("web.txt")));
    std::vector<std::string> actual;
    for (std::string line; std::getline(lines, line);) actual.push_back(line);
    EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace kaltest
