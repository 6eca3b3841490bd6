#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "StoryTest.h"

namespace kaltest {

// A story page's pictures compared with how they stood at rest.
class PageTest : public StoryTest {
protected:
    struct Pose {
        eng::Vec2 position;
        float rotation;
        unsigned char opacity;
        bool flipped;
        float frameX;  // the sheet frame shown
    };
    static std::vector<Pose> poses(const StoryPage& page) {
        std::vector<Pose> out;
        for (const auto& p : page.pictures) {
            out.push_back(
                {p->getPosition(), p->getRotation(), p->getOpacity(), p->isFlippedX(), p->getTextureRect().x});
        }
        return out;
    }
    // Where the picture stands or how it turns, shows or faces; frames aside.
    static bool moved(const Pose& now, const Pose& rest) {
        return now.position != rest.position || now.rotation != rest.rotation || now.opacity != rest.opacity ||
               now.flipped != rest.flipped;
    }
    // Ambient sheets go on with their frames; every other part must be back.
    static void expectAtRest(const StoryPage& page, const std::vector<Pose>& before) {
        const auto now = poses(page);
        const StoryPageData& data = page.data();
        for (std::size_t i = 0; i < before.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            EXPECT_NEAR(now[i].position.x, before[i].position.x, 1e-3);
            EXPECT_NEAR(now[i].position.y, before[i].position.y, 1e-3);
            // A full turn is rest too.
            EXPECT_NEAR(std::remainder(now[i].rotation - before[i].rotation, 360.0f), 0.0f, 1e-3);
            EXPECT_EQ(now[i].opacity, before[i].opacity);
            EXPECT_EQ(now[i].flipped, before[i].flipped);
            const int sheet = data.pictures[i].sheet;
            if (sheet >= 0 && !data.sheets[static_cast<std::size_t>(sheet)].ambient) {
                EXPECT_EQ(now[i].frameX, 0.0f);
            }
        }
    }
    static eng::Vec2 centre(eng::Rect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
};

}  // namespace kaltest
