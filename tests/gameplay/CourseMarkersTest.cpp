/*
 * Steps a checkpointscript by hand and compares which checkpoints are shown after a number of
 * calls. The checkpoints and the finish start hidden, so whatever is shown was switched on by the
 * script.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameHarness.h"
#include "gameplay/checkpointscript.h"

namespace wm {
namespace {

// A chain of `count` hidden checkpoints and a hidden finish.
struct Chain {
    explicit Chain(int count) {
        h.scenes.add("Course", [this, count](Scene& s) {
            auto& course = s.createObject("Course");
            for (int i = 0; i < count; ++i) {
                auto& point = s.createObject("Point" + std::to_string(i), &course);
                point.setActive(false);
                points.push_back(&point);
            }
            finish = &s.createObject("Finish");
            finish->setActive(false);
            // The script gets its points and finish while the scene is being built. The
            // constructor runs no frame after the load, so the first checkpoint must already be
            // shown when the load returns.
            chain = &course.addComponent<checkpointscript>();
            chain->checkPoints = points;
            chain->finishpoint = finish;
        });
        EXPECT_TRUE(h.engine.loadSceneNow("Course"));
    }
    // Indexes of the checkpoints now shown.
    [[nodiscard]] std::vector<int> shown() const {
        std::vector<int> out;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (isShown(points[i])) out.push_back(static_cast<int>(i));
        return out;
    }

    test::GameHarness h;
    std::vector<GameObject*> points;
    GameObject* finish = nullptr;
    checkpointscript* chain = nullptr;
};

TEST(CheckpointChain, ShowsOneCheckpointAtATimeWithTheFinishBesideTheSixth) {
    Chain c(8);
    EXPECT_EQ(c.shown(), std::vector<int>{0});
    // Four calls move on from index 0 to index 4, the fifth checkpoint.
    for (int passed = 1; passed <= 4; ++passed) c.chain->ActivateNextcheckPoint();
    EXPECT_EQ(c.shown(), std::vector<int>{4});
    EXPECT_FALSE(isShown(c.finish));

    c.chain->ActivateNextcheckPoint(); // the fifth, index 4
    EXPECT_EQ(c.shown(), std::vector<int>{5});
    EXPECT_TRUE(isShown(c.finish));

    for (int passed = 6; passed <= 8; ++passed) c.chain->ActivateNextcheckPoint();
    EXPECT_EQ(c.shown(), std::vector<int>{});
    c.chain->ActivateNextcheckPoint(); // past the end: still nothing, no fault
    EXPECT_EQ(c.shown(), std::vector<int>{});
    // The index keeps counting past the list: nine calls on eight checkpoints leave it at 9.
    EXPECT_EQ(c.chain->currentCheckpointIndex, 9);
}

TEST(CheckpointChain, AShortChainNeverShowsTheFinish) {
    // With five checkpoints the fifth call moves on to index 5, where there is no sixth checkpoint
    // to bring the finish with it. Zero tries an empty list, and each count gets one call past its
    // end.
    for (int count : {0, 1, 5}) {
        SCOPED_TRACE(count);
        Chain c(count);
        for (int passed = 1; passed <= count + 1; ++passed) c.chain->ActivateNextcheckPoint();
        EXPECT_FALSE(isShown(c.finish));
        EXPECT_EQ(c.shown(), std::vector<int>{});
    }
}

} // namespace
} // namespace wm
