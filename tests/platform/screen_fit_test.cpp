// Full screen on desktops of every shape: the layout drawn, where its picture
// lands, and the layout pixel under the pointer, bars included.
#include <gtest/gtest.h>

#include "platform/screen_fit.h"

namespace {

using platform::Layout;
using platform::LayoutPoint;
using platform::ScreenRect;

// Label used in failure messages; any layout other than Wide prints as "narrow".
const char* name(Layout layout) { return layout == Layout::Wide ? "wide" : "narrow"; }

// The picture is the layout scaled by the smaller of the two desktop-to-layout ratios and centred,
// with leftover odd pixels floored on the near side. For example, 1920x1080 wide gives
// min(1920/1280, 1080/768) = 1.40625, so 1280x768 becomes 1800x1080, and x = (1920-1800)/2 = 60.
// For 1921x1081, 1280*1081/768 = 1801.67 rounds to 1802, and (1921-1802)/2 = 59.5 gives 59.
TEST(ScreenFit, EachDesktopGetsTheLargestPictureWithTheAspectKept) {
    // One desktop and layout choice, with the layout width and horizontal offset the choice should
    // give, the screen rectangle the picture should fill, and whether that picture is an exact
    // whole-number enlargement.
    struct Case {
        int desktopW, desktopH;
        Layout choice;
        int width, offsetX;
        ScreenRect picture;
        bool wholeMultiple;
    };
    // The wholeMultiple cases are those whose scale comes out exactly 1 or 2. For example,
    // 2560x1600 wide gives min(2, 2.083) = 2, so 2560x1536 sits at y = (1600-1536)/2 = 32. In
    // 1024x768 wide the scale is 0.8, so 768*0.8 = 614.4 gives 614 rows at y = 77.
    const Case cases[] = {
        {1920, 1080, Layout::Wide, 1280, 0, {60, 0, 1800, 1080}, false},     // 16:9: bars left and right
        {1920, 1080, Layout::Narrow, 1024, 128, {240, 0, 1440, 1080}, false},
        {2560, 1440, Layout::Wide, 1280, 0, {80, 0, 2400, 1440}, false},
        {2560, 1440, Layout::Narrow, 1024, 128, {320, 0, 1920, 1440}, false},
        {3840, 2160, Layout::Wide, 1280, 0, {120, 0, 3600, 2160}, false},
        {3440, 1440, Layout::Wide, 1280, 0, {520, 0, 2400, 1440}, false},    // 21:9
        {1280, 800, Layout::Wide, 1280, 0, {0, 16, 1280, 768}, true},        // 16:10: 1:1, bars above and below
        {1280, 800, Layout::Narrow, 1024, 128, {106, 0, 1067, 800}, false},  // 1066.67 wide, rounded
        {2560, 1600, Layout::Wide, 1280, 0, {0, 32, 2560, 1536}, true},      // exactly twice
        {1366, 768, Layout::Wide, 1280, 0, {43, 0, 1280, 768}, true},
        {1366, 768, Layout::Narrow, 1024, 128, {171, 0, 1024, 768}, true},
        {1024, 768, Layout::Narrow, 1024, 128, {0, 0, 1024, 768}, true},     // 4:3 fills the screen
        {1024, 768, Layout::Wide, 1280, 0, {0, 77, 1024, 614}, false},       // smaller than the layout
        {1921, 1081, Layout::Wide, 1280, 0, {59, 0, 1802, 1081}, false},     // odd sizes: 1801.67 rounded
        {801, 601, Layout::Wide, 1280, 0, {0, 60, 801, 481}, false},
    };
    for (const Case& c : cases) {
        const auto layout = platform::layoutOnDesktop(c.desktopW, c.desktopH, c.choice);
        // Names the desktop and choice, so a failing case can be told apart within the loop.
        const std::string where = std::to_string(c.desktopW) + "x" + std::to_string(c.desktopH) + " " + name(c.choice);
        EXPECT_EQ(layout.width, c.width) << where;
        // The layout height is 768 for both choices; only the width and offset differ.
        EXPECT_EQ(layout.height, 768) << where;
        EXPECT_EQ(layout.offsetX, c.offsetX) << where;
        // The message spells out the rectangle's fields so a failure shows the values actually
        // produced.
        EXPECT_EQ(layout.fit.picture, c.picture)
            << where << ": " << layout.fit.picture.x << "," << layout.fit.picture.y << " " << layout.fit.picture.w
            << "x" << layout.fit.picture.h;
        EXPECT_EQ(layout.fit.wholeMultiple(), c.wholeMultiple) << where;
    }
}

// A screen pixel maps back through the picture's own size, floored, and any point in a bar or off
// screen clamps to the nearest layout edge. For example, at 1920x1080 wide, (960-60)*1280/1800 =
// 640. At 3440x1440, row 700 gives 700*768/1440 = 373.3, so 373. At 1024x768 wide, row 384 is 307
// rows into a 614-row picture, and 307*768/614 = 384.
TEST(ScreenFit, ThePointerFindsTheLayoutPixelShownUnderItAndTheEdgeInABar) {
    struct Case {
        int desktopW, desktopH;
        Layout choice;
        int x, y;
        LayoutPoint expected;
    };
    const Case cases[] = {
        // 1920x1080: the picture runs from column 60 to 1859.
        {1920, 1080, Layout::Wide, 0, 0, {0, 0}},           // the left bar's corner
        {1920, 1080, Layout::Wide, 59, 540, {0, 384}},      // the left bar
        {1920, 1080, Layout::Wide, 60, 0, {0, 0}},          // the picture's corner
        {1920, 1080, Layout::Wide, 960, 540, {640, 384}},   // the centre
        {1920, 1080, Layout::Wide, 1859, 1079, {1279, 767}},
        {1920, 1080, Layout::Wide, 1860, 1079, {1279, 767}},  // the right bar
        {1920, 1080, Layout::Wide, 1919, 0, {1279, 0}},
        {1920, 1080, Layout::Narrow, 239, 0, {0, 0}},
        {1920, 1080, Layout::Narrow, 960, 540, {512, 384}},
        {1920, 1080, Layout::Narrow, 1679, 1079, {1023, 767}},
        {2560, 1440, Layout::Wide, 1280, 720, {640, 384}},
        {2560, 1440, Layout::Wide, 2479, 1439, {1279, 767}},
        {2560, 1440, Layout::Wide, 2480, 5, {1279, 2}},
        {3440, 1440, Layout::Wide, 519, 700, {0, 373}},
        {3440, 1440, Layout::Wide, 3439, 1439, {1279, 767}},
        // 1280x800: 1:1 between a bar above and one below.
        {1280, 800, Layout::Wide, 640, 15, {640, 0}},
        {1280, 800, Layout::Wide, 640, 16, {640, 0}},
        {1280, 800, Layout::Wide, 100, 400, {100, 384}},
        {1280, 800, Layout::Wide, 1279, 783, {1279, 767}},
        {1280, 800, Layout::Wide, 1279, 799, {1279, 767}},
        {1366, 768, Layout::Wide, 42, 10, {0, 10}},
        {1366, 768, Layout::Wide, 43, 10, {0, 10}},
        {1366, 768, Layout::Wide, 683, 384, {640, 384}},
        {1366, 768, Layout::Wide, 1323, 100, {1279, 100}},
        {1024, 768, Layout::Narrow, 0, 0, {0, 0}},
        {1024, 768, Layout::Narrow, 1023, 767, {1023, 767}},
        {1024, 768, Layout::Wide, 512, 384, {640, 384}},
        {1024, 768, Layout::Wide, 0, 76, {0, 0}},
        {1024, 768, Layout::Wide, 1023, 767, {1279, 767}},
        // Beyond the screen (a drag holds the pointer): the nearest edge too.
        {1920, 1080, Layout::Wide, -40, 2000, {0, 767}},
    };
    for (const Case& c : cases) {
        const auto layout = platform::layoutOnDesktop(c.desktopW, c.desktopH, c.choice);
        // Only the fit is needed for the reverse mapping, not the desktop size or layout choice.
        const LayoutPoint p = platform::layoutPixelAt(layout.fit, c.x, c.y);
        EXPECT_EQ(p, c.expected) << c.desktopW << "x" << c.desktopH << " " << name(c.choice) << " at " << c.x << ","
                                 << c.y << " gave " << p.x << "," << p.y;
    }
}

// A picture at least as large as the layout shows every layout pixel: each is
// under the pointer somewhere, in order, and nothing drawn is out of reach.
TEST(ScreenFit, EveryLayoutPixelCanBePointedAtWhenScaledUp) {
    // Every one of these desktops is at least 1280x768, so each picture is no smaller than its
    // layout.
    const int desktops[][2] = {{1920, 1080}, {2560, 1440}, {1280, 800}, {3440, 1440}, {1366, 768}, {1921, 1081},
                               {1440, 900}, {1600, 900}, {1680, 1050}, {2048, 1080}};
    for (const auto& d : desktops)
        for (const Layout choice : {Layout::Wide, Layout::Narrow}) {
            const auto fit = platform::layoutOnDesktop(d[0], d[1], choice).fit;
            // One counter per layout column and row; each counter must end above zero for that
            // pixel to be reachable.
            std::vector<int> hitsX(static_cast<size_t>(fit.layoutW)), hitsY(static_cast<size_t>(fit.layoutH));
            // Starting at 0 requires the first screen column and row to map to layout 0 or later,
            // and each later step must not go backwards.
            int lastX = 0, lastY = 0;
            // Row 0 may lie in a bar above the picture; the columns still map because bars clamp
            // only the other axis.
            for (int x = 0; x < d[0]; ++x) {
                const int lx = platform::layoutPixelAt(fit, x, 0).x;
                ASSERT_GE(lx, lastX) << d[0] << "x" << d[1] << " column " << x;
                lastX = lx;
                ++hitsX[static_cast<size_t>(lx)];
            }
            for (int y = 0; y < d[1]; ++y) {
                const int ly = platform::layoutPixelAt(fit, 0, y).y;
                ASSERT_GE(ly, lastY) << d[0] << "x" << d[1] << " row " << y;
                lastY = ly;
                ++hitsY[static_cast<size_t>(ly)];
            }
            for (size_t i = 0; i < hitsX.size(); ++i)
                ASSERT_GT(hitsX[i], 0) << d[0] << "x" << d[1] << " " << name(choice) << ": layout column " << i;
            for (size_t i = 0; i < hitsY.size(); ++i)
                ASSERT_GT(hitsY[i], 0) << d[0] << "x" << d[1] << " " << name(choice) << ": layout row " << i;
        }
}

// Wide means strictly wider than 4:3. 1025x768 passes, while exactly 4:3 (1024x768), 5:4, portrait
// and a 0x0 desktop do not.
TEST(ScreenFit, OnlyDesktopsWiderThanFourThreeAreWide) {
    const struct {
        int w, h;
        bool wide;
    } cases[] = {{1920, 1080, true}, {1280, 800, true}, {1366, 768, true}, {3440, 1440, true}, {1025, 768, true},
                 {1024, 768, false}, {1600, 1200, false}, {1280, 1024, false}, {768, 1024, false}, {0, 0, false}};
    for (const auto& c : cases) EXPECT_EQ(platform::widerThanFourThree(c.w, c.h), c.wide) << c.w << "x" << c.h;
}

// A zero-sized screen yields an empty picture, no whole multiple, and a pointer that maps to the
// layout origin instead of dividing by a zero size.
TEST(ScreenFit, NoScreenGivesNoPictureAndThePointerStaysInTheLayout) {
    const auto fit = platform::fitOnScreen(1280, 768, 0, 0);
    EXPECT_EQ(fit.picture, (ScreenRect{0, 0, 0, 0}));
    EXPECT_FALSE(fit.wholeMultiple());
    EXPECT_EQ(platform::layoutPixelAt(fit, 500, 500), (LayoutPoint{0, 0}));
}

}  // namespace
