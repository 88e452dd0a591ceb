#include <gtest/gtest.h>

#include "app/frame/page_zoom.h"

namespace {

TEST(PageZoomTest, KeysStepToTheNextSizeAndStopAtTheEnds) {
    struct Case {
        int percent;
        int direction;
        int next;
    };
    const Case cases[] = {
        {100, 1, 110}, {100, -1, 90}, {110, -1, 100}, {50, -1, 50}, {300, 1, 300},
        // A size between steps (set by another version, or the browser's box) goes to the nearest step that way.
        {120, 1, 125}, {120, -1, 110}, {40, 1, 50}, {400, -1, 300},
    };
    for (const Case& c : cases) EXPECT_EQ(NextZoom(kPageZoomSteps, c.percent, c.direction), c.next) << c.percent;
    const int browserSteps[] = {50, 75, 100, 125, 150, 175, 200, 250, 300, 400};
    EXPECT_EQ(NextZoom(browserSteps, 100, 1), 125);
    EXPECT_EQ(NextZoom(browserSteps, 400, 1), 400);
}

}  // namespace
