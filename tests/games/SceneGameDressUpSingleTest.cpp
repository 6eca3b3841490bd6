/*
 * Plays the dress-up scene with touches on a stepped clock and reads back its nodes, its busy flag
 * and the recorded sounds. A test calls openGame first, since the helpers read the scene through
 * `game`, then lets the girl drop in until 2.0 s before it touches anything. Later times are
 * counted from a since() taken just before a touch. A change of dress runs 1.5 s from there: wind
 * for the first second, then the dress with a burst of flowers, then the colour's name, which ends
 * busy.
 */
#include "games/SceneGameDressUpSingle.h"

#include <filesystem>
#include <set>

#include "GameTest.h"
#include "engine/core/ParticleSystem.h"

namespace kaltest {
namespace {

constexpr int kN = SceneGameDressUpSingle::kDresses;

class SceneGameDressUpSingleTest : public GameTest {
protected:
    // The tree exists only after useTreeWithout; for the other tests remove_all finds nothing and
    // does no harm.
    void TearDown() override {
        std::filesystem::remove_all(tree_);
        GameTest::TearDown();
    }
    SceneGameDressUpSingle* openGame() {
        game = openWith<SceneGameDressUpSingle>(&SceneGameDressUpSingle::scene);
        return game;
    }
    const eng::Sprite::Ptr& dress(int i) const { return game->dresses[static_cast<std::size_t>(i)]; }
    // The dresses at scale 1.
    std::vector<int> worn() const {
        std::vector<int> out;
        for (int i = 0; i < kN; ++i) {
            if (dress(i)->getScaleX() == 1 && dress(i)->getScaleY() == 1) out.push_back(i);
        }
        return out;
    }
    // The pointers are borrowed from the scene's children, so read them before stepping on: a
    // burst that has run out leaves the scene and its pointer dangles.
    std::vector<eng::ParticleSystem*> flowers() const {
        std::vector<eng::ParticleSystem*> out;
        for (const auto& c : game->getChildren()) {
            if (auto p = dynamic_cast<eng::ParticleSystem*>(c.get())) out.push_back(p);
        }
        return out;
    }
    // The small slack keeps a sound stamped at exactly t in the list despite rounding. Paths are
    // cut to start at "sfx/", so the resource root does not matter; a path without that part would
    // make substr throw.
    std::vector<std::string> soundsSince(double t) const {
        std::vector<std::string> out;
        for (const auto& e : effects()) {
            if (e.time >= t - 1e-9) out.push_back(e.path.substr(e.path.rfind("sfx/")));
        }
        return out;
    }
    // Call this before openGame. It copies the resources, deletes the named pictures and points
    // the engine at the copy. The texture cache is emptied as well, because a picture loaded by an
    // earlier test would otherwise still be found. A failed ASSERT leaves only this helper, with
    // the root not yet switched.
    void useTreeWithout(const std::vector<std::string>& images) {
        std::filesystem::remove_all(tree_);
        std::filesystem::copy(std::filesystem::absolute("placeholder-resources"), tree_,
                              std::filesystem::copy_options::recursive);
        for (const auto& image : images) ASSERT_TRUE(std::filesystem::remove(tree_ / image)) << image;
        eng::TextureCache::getInstance().removeAll();
        eng::FileUtils::getInstance().setResourceRoot(tree_.string());
    }

    static constexpr eng::Vec2 kBlue{710, 435};
    static constexpr eng::Vec2 kGreen{313, 435};
    static constexpr eng::Vec2 kGirl{512, 640};  // inside her box, clear of every button
    SceneGameDressUpSingle* game = nullptr;
    // The process id keeps test processes that run side by side from deleting each other's copy.
    std::filesystem::path tree_ =
        std::filesystem::temp_directory_path() / ("kal-dressup-" + std::to_string(::getpid()));
};

TEST_F(SceneGameDressUpSingleTest, ChangeOfDressTimeline) {
    ASSERT_NE(openGame(), nullptr);
    EXPECT_EQ(screenNames(), std::vector<std::string>{"SceneGameDressUpSingle"});
    EXPECT_EQ(soundsSince(0), (std::vector<std::string>{"sfx/title_bermain_dress_up.ogg"}));
    EXPECT_FALSE(game->wind->isVisible());
    EXPECT_EQ(game->chara->getPosition(), (eng::Vec2{512, 384 + 1024}));
    // No button has popped up yet: a touch on one does nothing.
    touch(kBlue);
    EXPECT_FALSE(game->busy);
    until(2.0);
    EXPECT_EQ(game->chara->getPosition(), (eng::Vec2{512, 384}));
    EXPECT_TRUE(worn().empty());

    // Every later time in this change is counted from here. The checks come in pairs just before
    // and after a step, such as 0.99 and 1.01 for the dress at 1 s, so a step that drifts either
    // way fails.
    const double t0 = since();
    touch(kGreen);
    EXPECT_EQ(soundsSince(t0), std::vector<std::string>{"sfx/dressup_change.ogg"});
    EXPECT_TRUE(game->busy);
    EXPECT_EQ(game->dressIndex, 1);
    EXPECT_FALSE(game->chara->isVisible());
    EXPECT_TRUE(game->wind->isVisible());
    // The old dress comes off at the start of a change, not at its end, so during the wind no
    // dress is at scale 1.
    EXPECT_TRUE(worn().empty());
    // The wind's frames: x 0 and 169 of the sheet, 0.1 s each.
    std::set<float> frames;
    for (int n = 0; n < 15; ++n) {
        frame();
        frames.insert(game->wind->getTextureRect().x);
        EXPECT_EQ(game->wind->getTextureRect().w, 170);
    }
    EXPECT_EQ(frames, (std::set<float>{0, 169}));
    // Busy: the colours are ignored until the name is spoken.
    until(t0 + 0.5);
    touch(kBlue);
    EXPECT_EQ(game->dressIndex, 1);
    until(t0 + 0.99);
    EXPECT_TRUE(flowers().empty());
    until(t0 + 1.01);
    EXPECT_EQ(soundsSince(t0), (std::vector<std::string>{"sfx/dressup_change.ogg", "sfx/star.ogg"}));
    EXPECT_FALSE(game->wind->isVisible());
    EXPECT_TRUE(game->chara->isVisible());
    EXPECT_EQ(worn(), std::vector<int>{1});
    const auto burst = flowers();
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_EQ(burst[0]->getLocalZOrder(), 1);
    EXPECT_EQ(burst[0]->getPosition(), (eng::Vec2{500, 374}));
    EXPECT_EQ(burst[0]->getTotalParticles(), 250);
    EXPECT_EQ(burst[0]->getTexture(), dress(1)->getTexture());
    EXPECT_NE(burst[0]->getTexture(), nullptr);
    // The dress is on but the name is not yet spoken, so the scene is still busy and the blue
    // touch must leave the index at 1.
    until(t0 + 1.45);
    touch(kBlue);
    EXPECT_EQ(game->dressIndex, 1);
    until(t0 + 1.52);
    EXPECT_FALSE(game->busy);
    EXPECT_EQ(soundsSince(t0).back(), "sfx/warna_hijau.ogg");
    EXPECT_EQ(soundsSince(t0).size(), 3u);
    // The burst removes itself once its particles are gone; nothing in the test takes it away.
    until(t0 + 3.0);
    EXPECT_TRUE(flowers().empty());
    // The colour already worn: the whole change again.
    const double t1 = since();
    touch(kGreen);
    until(t1 + 1.6);
    EXPECT_EQ(soundsSince(t1),
              (std::vector<std::string>{"sfx/dressup_change.ogg", "sfx/star.ogg", "sfx/warna_hijau.ogg"}));
    EXPECT_EQ(worn(), std::vector<int>{1});
}

TEST_F(SceneGameDressUpSingleTest, EachButtonPutsOnItsDressAndNamesIt) {
    struct Row {
        eng::Vec2 button;
        int dress;
        const char* sound;
        const char* file;
    };
    // Dress numbers do not follow the buttons from left to right: the first three count down 3, 2,
    // 1 and the blue one after them is 0. A row ties a button to its dress, sound and picture, so
    // a swap in any of them shows.
    const Row rows[] = {
        {{67, 435}, 3, "sfx/warna_merah.ogg", "DressUpBajuMerah.png"},
        {{190, 435}, 2, "sfx/warna_kuning.ogg", "DressUpBajuKuning.png"},
        {{313, 435}, 1, "sfx/warna_hijau.ogg", "DressUpBajuHijau.png"},
        {{710, 435}, 0, "sfx/warna_biru.ogg", "DressUpBajuBiru.png"},
        {{833, 435}, 4, "sfx/warna_merahhati.ogg", "DressUpBajuPink.png"},
        {{956, 435}, 5, "sfx/warna_ungu.ogg", "DressUpBajuUngu.png"},
    };
    ASSERT_NE(openGame(), nullptr);
    until(2.0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sound);
        const double t0 = since();
        touch(row.button);
        // 1.55 s lies past the end of the change at 1.5 s, so the next row's touch is not
        // swallowed by busy.
        until(t0 + 1.55);
        // Comparing the whole list also proves that the dress of the row before came off.
        EXPECT_EQ(worn(), std::vector<int>{row.dress});
        EXPECT_EQ(dress(row.dress)->getPosition(), (eng::Vec2{500, 374}));
        EXPECT_TRUE(endsWith(dress(row.dress)->getTexture()->key(), row.file));
        EXPECT_EQ(soundsSince(t0).back(), row.sound);
        // The colour buttons neither click nor bounce.
        EXPECT_EQ(soundsSince(t0).front(), "sfx/dressup_change.ogg");
    }
    EXPECT_TRUE(timesOf("sfx/touch").empty());
    EXPECT_TRUE(changes.empty());
}

TEST_F(SceneGameDressUpSingleTest, TouchingTheGirl) {
    // Tells whether a node hops and lands: more than 30 above its rest after 0.25 s, exactly on it
    // 0.3 s later. Calling it moves the clock by 0.55 s, which the times around a call must allow
    // for.
    const auto jumps = [this](const eng::Node::Ptr& node, eng::Vec2 rest) {
        advance(0.25);
        const bool up = node->getPosition().y > rest.y + 30;
        advance(0.3);
        return up && node->getPosition() == rest;
    };
    {
        SCOPED_TRACE("before any colour: the blue dress");
        ASSERT_NE(openGame(), nullptr);
        until(2.0);
        const double t0 = since();
        touch(kGirl);
        EXPECT_EQ(soundsSince(t0), std::vector<std::string>{"sfx/dressup_chara.ogg"});
        EXPECT_EQ(worn(), std::vector<int>{0});
        EXPECT_TRUE(jumps(game->chara, {512, 384}));
        EXPECT_FALSE(game->busy);
    }
    {
        SCOPED_TRACE("during the drop-in: in place at once");
        restart();
        ASSERT_NE(openGame(), nullptr);
        until(1.0);
        const eng::Vec2 falling = game->chara->getPosition();
        // Makes sure the touch really meets her in the air; had she landed by now, the next checks
        // would pass without testing anything.
        ASSERT_GT(falling.y, 384 + 50);
        touch(falling);
        EXPECT_EQ(game->chara->getPosition(), (eng::Vec2{512, 384}));
        EXPECT_TRUE(jumps(game->chara, {512, 384}));
        // By 3.0 s an uninterrupted drop-in would be over too, so a leftover of it would have
        // moved her off her place.
        until(3.0);
        EXPECT_EQ(game->chara->getPosition(), (eng::Vec2{512, 384}));
    }
    {
        SCOPED_TRACE("during the wind: the new dress alone");
        restart();
        ASSERT_NE(openGame(), nullptr);
        until(2.0);
        const double t0 = since();
        touch(kBlue);
        until(t0 + 0.3);
        // She is hidden by the wind, yet her place still takes touches. The hop ends at 0.3 + 0.55
        // = 0.85 s, before she returns at 1 s, so only the dress is seen jumping. The running
        // change is not cut short: the name still comes at 1.5 s.
        touch(kGirl);
        EXPECT_EQ(worn(), std::vector<int>{0});
        EXPECT_FALSE(game->chara->isVisible());
        EXPECT_TRUE(jumps(dress(0), {500, 374}));
        until(t0 + 1.05);
        EXPECT_TRUE(game->chara->isVisible());
        until(t0 + 1.55);
        EXPECT_EQ(soundsSince(t0).back(), "sfx/warna_biru.ogg");
    }
    {
        SCOPED_TRACE("where she and a button overlap: the girl");
        restart();
        ASSERT_NE(openGame(), nullptr);
        until(2.0);
        // The point must lie in both boxes for the case to mean anything, hence the two asserts.
        // One sound and no busy show that the touch went to her alone and started no change.
        const eng::Vec2 both{640, 435};
        ASSERT_TRUE(game->chara->getBoundingBox().contains(both));
        ASSERT_TRUE(game->dressButtons[0]->getBoundingBox().contains(both));
        const double t0 = since();
        touch(both);
        EXPECT_EQ(soundsSince(t0), std::vector<std::string>{"sfx/dressup_chara.ogg"});
        EXPECT_FALSE(game->busy);
    }
}

TEST_F(SceneGameDressUpSingleTest, LeavesOnceAndTheChangeRunsOutInTheFade) {
    ASSERT_NE(openGame(), nullptr);
    // A weak pointer watches the scene without keeping it alive, so its end can be checked after
    // the fade.
    std::weak_ptr<eng::Node> layer = game->shared_from_this();
    until(2.0);
    const double t0 = since();
    touch(kGreen);
    until(t0 + 0.1);
    // The bounce takes 0.5 s, so this press at 0.1 s leaves at 0.6 s, between the two checks at
    // 0.55 and 0.65. If the second press, at about 0.3 s, began a new bounce, the leave would slip
    // to 0.8 s and the check at 0.65 would fail.
    press(game->homeButton);
    advance(0.2);
    press(game->homeButton);
    until(t0 + 0.55);
    EXPECT_TRUE(changes.empty());
    until(t0 + 0.65);
    EXPECT_EQ(leaves(), std::vector<std::string>{"SceneMenu Fade 1.00"});
    // The six colour names are unloaded on the way out, although the name of the running change is
    // still to be played at 1.5 s; the tail below checks that it is.
    std::vector<std::string> unloaded;
    for (const auto& c : sound->callsNamed("unloadEffect"))
        unloaded.push_back(c.path.substr(c.path.rfind("sfx/")));
    EXPECT_EQ(unloaded, (std::vector<std::string>{"sfx/warna_biru.ogg", "sfx/warna_hijau.ogg",
                                                  "sfx/warna_kuning.ogg", "sfx/warna_merah.ogg",
                                                  "sfx/warna_merahhati.ogg", "sfx/warna_ungu.ogg"}));
    EXPECT_EQ(sound->callsNamed("stopAllEffects").size(), 1u);
    // The change goes on under the fade: the flowers and the colour's name.
    until(t0 + 1.55);
    const auto tail = soundsSince(t0 + 0.7);
    EXPECT_EQ(tail, (std::vector<std::string>{"sfx/star.ogg", "sfx/warna_hijau.ogg"}));
    // The fade ends during the next second and frees the scene, so the raw pointer is dropped
    // first. The count of sounds then shows that no callback outlives the scene.
    game = nullptr;
    advance(1.0);
    EXPECT_TRUE(layer.expired());
    const std::size_t heard = effects().size();
    advance(2.0);
    EXPECT_EQ(effects().size(), heard);
    EXPECT_EQ(leaves().size(), 1u);
    EXPECT_EQ(GlobalVar::resultsGame, 0);
}

TEST_F(SceneGameDressUpSingleTest, MissingDressOrWindGivesAnEmptyNode) {
    useTreeWithout(
        {"gfx/SceneGameDressUpSingle/DressUpBajuHijau.png", "gfx/SceneGameDressUpSingle/AnimationWind.png"});
    // Drops earlier lines so that the counts below cover this opening alone.
    logLines.clear();
    ASSERT_NE(openGame(), nullptr);
    const auto logged = [this](const std::string& what) {
        int n = 0;
        for (const auto& l : logLines) n += l.find(what) != std::string::npos;
        return n;
    };
    // The engine's line for the dress and for the wind; the image service's for the button.
    EXPECT_EQ(logged("SceneGameDressUpSingle/DressUpBajuHijau.png: no such file"), 1);
    EXPECT_EQ(logged("SceneGameDressUpSingle/AnimationWind.png: no such file"), 1);
    EXPECT_EQ(logged("HILANG"), 1);
    // The missing pictures still leave a node, only of zero size, so the code that shows and
    // scales them needs no special case.
    EXPECT_EQ(dress(1)->getContentSize(), eng::Size{});
    EXPECT_EQ(game->wind->getContentSize(), eng::Size{});
    until(2.0);
    // The green button has no picture to touch; the blue one still works, and so does an empty wind.
    touch(kBlue);
    until(since() + 1.6);
    EXPECT_EQ(worn(), std::vector<int>{0});
    // With no green button to touch, the change is started by hand, in the order a button would
    // need: the index first, then changeDress, which reads it.
    game->dressIndex = 1;
    game->changeDress();
    until(since() + 1.6);
    EXPECT_FALSE(game->busy);
    EXPECT_EQ(soundsSince(0).back(), "sfx/warna_hijau.ogg");
    pressBack();
    until(since() + 0.6);
    EXPECT_EQ(leaves(), std::vector<std::string>{"SceneMenu Fade 1.00"});
}

}  // namespace
}  // namespace kaltest
