#include "engine/automation/SceneDump.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "engine/core/ParticleExplosion.h"
#include "engine/core/ProgressTimer.h"
#include "engine/core/Scene.h"
#include "engine/core/WebView.h"
#include "support/EngineTest.h"

namespace kaltest {
namespace {

class SceneDumpTest : public EngineTest {};

TEST_F(SceneDumpTest, ShowsTheBarTheEmittersAndTheWebView) {
    auto scene = eng::Scene::create();
    director().runWithScene(scene);
    auto picture =
        std::make_shared<eng::Texture>(4, 4, std::vector<std::uint8_t>(64, 255), "gfx/SplashBarFull.png");
    auto bar = eng::ProgressTimer::create(eng::Sprite::createWithTexture(picture));
    bar->setPercentage(37.5f);
    scene->addChild(bar);
    auto burst = eng::ParticleExplosion::create(100);
    burst->setTexture(
        std::make_shared<eng::Texture>(2, 2, std::vector<std::uint8_t>(16, 255), "gfx/SplashStar.png"));
    scene->addChild(burst);
    scene->addChild(eng::ParticleExplosion::create(5));
    auto page = eng::WebView::create();
    page->setVisible(false);
    page->setScalesPageToFit(true);
    page->loadURL("https://example.org/apps?lang=id");
    scene->addChild(page);
    frame();  // the desktop's should-start: loading

    rapidjson::Document doc;
    doc.Parse(eng::SceneDump::toJson(scene.get(), now()).c_str());
    ASSERT_TRUE(doc.IsObject());
    const auto& kids = doc["scene"]["children"];
    ASSERT_EQ(kids.Size(), 4u);
    EXPECT_STREQ(kids[0]["class"].GetString(), "ProgressTimer");
    EXPECT_EQ(kids[0]["percentage"].GetDouble(), 37.5);
    EXPECT_STREQ(kids[1]["class"].GetString(), "ParticleExplosion");
    EXPECT_EQ(kids[1]["totalParticles"].GetInt(), 100);
    EXPECT_EQ(kids[1]["particles"].GetInt(), burst->getParticleCount());
    EXPECT_GT(kids[1]["particles"].GetInt(), 0);
    EXPECT_STREQ(kids[1]["texture"].GetString(), "gfx/SplashStar.png");
    EXPECT_TRUE(kids[2]["texture"].IsNull());
    EXPECT_STREQ(kids[3]["class"].GetString(), "WebView");
    EXPECT_STREQ(kids[3]["url"].GetString(), "https://example.org/apps?lang=id");
    EXPECT_STREQ(kids[3]["state"].GetString(), "loading");
    EXPECT_FALSE(kids[3]["visible"].GetBool());
    EXPECT_TRUE(kids[3]["scalesPageToFit"].GetBool());
}

}  // namespace
}  // namespace kaltest
