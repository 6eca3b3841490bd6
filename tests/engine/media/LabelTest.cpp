/*
 * Checks how labels measure, wrap, align, tint and choose their font, partly through the label's
 * own getters and partly by drawing a frame and looking at its pixels. The drawing tests put a
 * label in a running scene, call draw() and then search the captured frame, since ink() and
 * pixel() read whatever was captured last. The font tests replace the log sink to count messages,
 * so they depend on when a report is made as well as on its text.
 */
#include "engine/media/Label.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "MediaFixture.h"
#include "engine/core/Log.h"

namespace kaltest {
namespace {

using eng::Label;
using eng::TextHAlignment;
using eng::TextVAlignment;

// Adds a search for drawn text to the media fixture. Design size and frame size are equal there,
// so one pixel is one design point and results compare directly with node positions.
class LabelTest : public MediaFixture {
protected:
    // Bounding box (design points) of pixels brighter than black.
    eng::Rect ink() const {
        // The limits start inside out, so the first bright pixel sets all four. If none is found
        // maxX stays at -1 and an empty rectangle is returned.
        int minX = kWidth, minY = kHeight, maxX = -1, maxY = -1;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const eng::Color4B c = pixel(static_cast<float>(x), static_cast<float>(y));
                // The threshold is on the channel sum: (40, 40, 40) counts as ink and (39, 40, 40)
                // does not, which drops the faintest edge pixels.
                if (c.r + c.g + c.b < 120) continue;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
        if (maxX < 0) return {};
        // Both ends are included, hence the + 1: ink in columns 10 to 12 is 3 wide.
        return {float(minX), float(minY), float(maxX - minX + 1), float(maxY - minY + 1)};
    }
};

TEST_F(LabelTest, WithoutABoxTheLabelIsAsLargeAsItsText) {
    auto one = Label::createWithTTF("MM", kFont, 20);
    auto two = Label::createWithTTF("MMMM", kFont, 20);
    auto lines = Label::createWithTTF("MM\nMM", kFont, 20);
    auto big = Label::createWithTTF("MM", kFont, 40);
    auto empty = Label::createWithTTF("", kFont, 20);
    const eng::Size s = one->getContentSize();
    // These two stop the test if nothing was measured; with sizes of zero the doubling checks
    // below would pass without meaning anything.
    ASSERT_GT(s.width, 10);
    ASSERT_GT(s.height, 15);
    EXPECT_NEAR(two->getContentSize().width, 2 * s.width, 2);
    EXPECT_EQ(two->getContentSize().height, s.height);
    EXPECT_EQ(lines->getContentSize().width, s.width);
    EXPECT_EQ(lines->getContentSize().height, 2 * s.height);
    EXPECT_EQ(lines->getLineCount(), 2);
    EXPECT_NEAR(big->getContentSize().width, 2 * s.width, 3);
    EXPECT_EQ(empty->getContentSize(), eng::Size());
    EXPECT_EQ(one->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));

    one->setString("MMMM");
    EXPECT_EQ(one->getContentSize(), two->getContentSize()) << "text set at run time re-measures";
}

TEST_F(LabelTest, BoxBreaksLinesAndOverflowDecidesTheHeight) {
    const std::string text = "satu dua tiga empat lima enam tujuh delapan";
    // Without a box the text stays on one line, so its height serves as the unit for the
    // ResizeHeight check.
    auto wide = Label::createWithTTF(text, kFont, 20);
    auto boxed = Label::createWithTTF(text, kFont, 20, {120, 40});
    EXPECT_EQ(boxed->getContentSize(), eng::Size(120, 40));
    EXPECT_GT(boxed->getLineCount(), 2);
    ASSERT_TRUE(boxed->getRenderedTexture());
    EXPECT_LE(boxed->getRenderedTexture()->width(), 120);

    // This overload takes the font first and the text second, and its last argument limits the
    // width without fixing a height.
    auto limited = Label::createWithTTF({kFont, 20}, text, TextHAlignment::Left, 120);
    EXPECT_EQ(limited->getLineCount(), boxed->getLineCount()) << "maximum line width breaks like a box";
    EXPECT_LE(limited->getContentSize().width, 120);

    boxed->setOverflow(eng::LabelOverflow::ResizeHeight);
    EXPECT_EQ(boxed->getContentSize().width, 120);
    EXPECT_EQ(boxed->getContentSize().height, boxed->getLineCount() * wide->getContentSize().height);

    // The text needs more room than 120 x 40 at size 20, so fitting it in the box has to lower the
    // rendered size.
    boxed->setOverflow(eng::LabelOverflow::Shrink);
    EXPECT_EQ(boxed->getContentSize(), eng::Size(120, 40));
    EXPECT_LT(boxed->getRenderedFontSize(), 20);
    EXPECT_LE(boxed->getRenderedTexture()->height(), 40);

    // Coming straight from Shrink, this also shows that the reduced size is not kept: the text is
    // rendered at 20 again.
    boxed->setOverflow(eng::LabelOverflow::Clamp);
    EXPECT_LE(boxed->getRenderedTexture()->height(), 40);
    EXPECT_EQ(boxed->getRenderedFontSize(), 20);
}

TEST_F(LabelTest, TextIsAlignedInsideItsBox) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        bool left, right, top, bottom;  // which box edges the ink hugs
    };
    // Each flag says whether ink lies near that edge: left means it starts before x 48, right that
    // it ends beyond 208, top that it reaches above y 134, bottom that it starts below 58. Centred
    // text touches none of these margins, so all four are false.
    const Case cases[] = {
        {TextHAlignment::Left, TextVAlignment::Top, true, false, true, false},
        {TextHAlignment::Right, TextVAlignment::Bottom, false, true, false, true},
        {TextHAlignment::Center, TextVAlignment::Center, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.h));
        // Each row gets a fresh Director and scene; otherwise the label of the row before could
        // add its ink to the measured rectangle.
        resetEngine();
        auto scene = runScene();
        // Box 200 x 100 centred at (128, 96): x 28..228, y 46..146.
        auto label = Label::createWithTTF("II", kFont, 24, {200, 100}, c.h, c.v);
        label->setPosition(128, 96);
        scene->addChild(label);
        draw();
        const eng::Rect r = ink();
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r.x < 28 + 20, c.left);
        EXPECT_EQ(r.x + r.w > 228 - 20, c.right);
        // Design y grows upwards, so the top edge is the larger y, r.y + r.h.
        EXPECT_EQ(r.y + r.h > 146 - 12, c.top);
        EXPECT_EQ(r.y < 46 + 12, c.bottom);
        EXPECT_GE(r.x, 28);
        EXPECT_LE(r.x + r.w, 228);
    }
}

TEST_F(LabelTest, ColourTintsTheGlyphs) {
    auto scene = runScene();
    auto label = Label::createWithTTF("MMMM", kFont, 40);
    label->setPosition(128, 96);
    label->setColor({255, 0, 0});
    scene->addChild(label);
    draw();
    // A dark red edge pixel such as (120, 0, 0) falls in neither count. The smooth glyph edges
    // therefore do no harm, while any visible green or blue fails the test.
    int red = 0, other = 0;
    for (int y = 60; y < 130; ++y) {
        for (int x = 40; x < 220; ++x) {
            const eng::Color4B c = pixel(float(x), float(y));
            if (c.r > 200 && c.g < 20 && c.b < 20) ++red;
            if (c.g > 20 || c.b > 20) ++other;
        }
    }
    EXPECT_GT(red, 200);
    EXPECT_EQ(other, 0);
    const eng::Rect r = ink();
    EXPECT_NEAR(r.x + r.w / 2, 128, 3) << "centred on its position";

    // The product is taken per channel: red 255 x 0, green 0 x 255 and blue 0 x 0 all give 0,
    // below the threshold of ink().
    label->setTextColor({0, 255, 0, 255});
    draw();
    EXPECT_TRUE(ink().empty()) << "node colour and text colour multiply: red x green is black";
}

// The two factories differ when the font is absent. The TTF one yields a label without font or
// texture that keeps its box size, while the system one switches to the fallback file and still
// reports the name it was asked for.
TEST_F(LabelTest, MissingFontGivesAnEmptyLabelAndSystemFontsFallBack) {
    auto missing = Label::createWithTTF("teks", "fonts/NoSuchFont.ttf", 20, {100, 30});
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->hasFont());
    EXPECT_FALSE(missing->getRenderedTexture());
    EXPECT_EQ(missing->getContentSize(), eng::Size(100, 30));

    auto fallback = Label::createWithSystemFont("teks", "NoSuchFont", 20);
    EXPECT_TRUE(fallback->hasFont());
    EXPECT_EQ(fallback->getSystemFontName(), "NoSuchFont");
    EXPECT_EQ(fallback->getFontConfig().fontFilePath, Label::getSystemFontFallback());

    // A system font name may also be the path of a font file, which is then used as it stands.
    const std::string own = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
    auto named = Label::createWithSystemFont("teks", own, 20);
    EXPECT_EQ(named->getFontConfig().fontFilePath, own);
}

// A font file cut short either fails to open or opens and measures but draws
// nothing; either way the labels draw in the fallback font, and the font is
// reported once however many labels and sizes ask for it.
TEST_F(LabelTest, ADamagedFontIsReportedOnceAndTheFallbackDraws) {
    std::vector<std::string> lines;
    eng::Log::setSink([&lines](eng::LogPriority, const std::string& tag, const std::string& message) {
        lines.push_back(tag + ": " + message);
    });
    // Copies the leading part of a font into the scratch folder and returns the new path. With
    // part 0.3, a file of 1000 bytes keeps its first 300.
    const auto cut = [this](const std::string& from, double part, const std::string& name) {
        std::ifstream in(from, std::ios::binary);
        const std::string all((std::istreambuf_iterator<char>(in)), {});
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a label opens the file.
        std::ofstream((dir_ / name).string(), std::ios::binary)
            << all.substr(0, static_cast<std::size_t>(all.size() * part));
        return (dir_ / name).string();
    };
    struct Row {
        std::string font;
        const char* what;
    };
    const Row rows[] = {
        {cut(kFont, 0.3, "unopened.ttf"), "opens not at all"},
        {cut("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", 0.6, "blank.ttf"),
         "draws nothing"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        lines.clear();
        // Two labels at sizes 20 and 28 share the damaged file, yet the check below wants a single
        // log line for both.
        auto first = Label::createWithTTF("Pada zaman dahulu", row.font, 20);
        auto second = Label::createWithTTF("Raden Banterang", row.font, 28);
        for (const auto& label : {first, second}) {
            EXPECT_TRUE(label->hasFont());
            EXPECT_EQ(label->getFontConfig().fontFilePath, row.font) << "the label still names its own font";
            ASSERT_TRUE(label->getRenderedTexture());
            const auto& px = label->getRenderedTexture()->pixels();
            int inked = 0;
            // Starts at byte 3 and steps by 4 to visit the alpha of each RGBA pixel, counting
            // those that are not fully transparent.
            for (std::size_t i = 3; i < px.size(); i += 4) inked += px[i] > 0;
            EXPECT_GT(inked, 100);
        }
        // Equal size to the same text in kFont shows whose metrics were used, so the check relies
        // on the fallback measuring like kFont.
        EXPECT_EQ(first->getContentSize(),
                  Label::createWithTTF("Pada zaman dahulu", kFont, 20)->getContentSize())
            << "drawn in the fallback font";
        ASSERT_EQ(lines.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the reason after the path may vary.
        EXPECT_EQ(lines[0].rfind("FontCache: font " + row.font + ": ", 0), 0u) << lines[0];
    }
    eng::Log::setSink({});
}

TEST_F(LabelTest, AMissingSystemFontIsMentionedOnceAName) {
    std::vector<std::string> lines;
    eng::Log::setSink([&lines](eng::LogPriority, const std::string&, const std::string& message) {
        // Keeps only the messages under test, so other log output cannot change the count.
        if (message.find("not found") != std::string::npos) lines.push_back(message);
    });
    for (int i = 0; i < 5; ++i) Label::createWithSystemFont("baris", "", 20);
    for (int i = 0; i < 3; ++i) Label::createWithSystemFont("baris", "NoSuchSystemFont", 20);
    eng::Log::setSink({});
    // Eight labels were made under two names, which gives one line for each name.
    EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
}  // namespace kaltest
