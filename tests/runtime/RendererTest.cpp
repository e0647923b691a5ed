/*
 * Tests that the renderer repaints only what has changed, yet ends with the same pixels as a
 * renderer that starts afresh. The fixture draws a small yard through draw(), while settle()
 * alternates render() and prepare() so that work left for spare time gets done. Further tests
 * cover snapshots, which outlive their scene, and the cache that keeps painted pixels within a
 * budget.
 */
#include "runtime/render/Renderer.h"

#include "platform/Random.h"
#include "runtime/Library.h"
#include "runtime/ScratchAssets.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/display/Backstage.h"
#include "runtime/display/Bitmap.h"
#include "runtime/picture/CompositePicture.h"

#include <gmock/gmock.h>

namespace tobuna::test {
namespace {

constexpr QRgb RED = 0xffff0000;
constexpr QRgb BLUE = 0xff0000ff;

// The window spans 40 to 60 both ways, exactly over the blue square centred on 50, 50. The mask
// therefore cuts nothing off until a test changes it, and it works although the window itself is
// invisible.
constexpr auto YARD = R"({"children": [
    {"box": [400, 400], "fill": "red"},
    {"name": "group", "x": 50, "y": 50, "children": [
      {"name": "window", "box": [20, 20], "anchor": [0, 0.5], "x": -10, "visible": false},
      {"name": "square", "picture": "Square", "mask": "window"}
    ]}]})";

class RendererTest : public testing::Test {
protected:
    // The view is always 100 units wide; side sets the pixels, so 300 means three pixels per unit.
    Damage draw(int side = 100) { return renderer.render(*yard, {0, 0, 100, 100}, {side, side}); }
    // Takes the renderer as a parameter so that a second one can be brought to the same state. The
    // minute allowed to prepare() is ample, so its work does not depend on the machine's speed.
    void settle(Renderer& some, int side = 100) const {
        for (int frame = 0; frame < 3; ++frame) {
            some.render(*yard, {0, 0, 100, 100}, {side, side});
            some.prepare(*yard, std::chrono::minutes(1));
        }
    }
    QRgb pixel(int x, int y) {
        draw();
        return renderer.canvas().pixel(x, y);
    }

    // The order of these members matters: the library reads the assets, the yard comes from the
    // library, and group and square are references into the yard's tree.
    ScratchAssets assets{{"Yard", YARD}};
    Library library{assets.path()};
    std::shared_ptr<MovieClip> yard = library.clip("Yard");
    Sprite& group = yard->child("group");
    DisplayObject& square = group.child<DisplayObject>("square");
    Renderer renderer;
};

TEST_F(RendererTest, DrawsOnlyWhatChanged) {
    draw();
    EXPECT_TRUE(draw().rects().empty());

    group.x += 5;
    const Damage damage = draw();
    ASSERT_EQ(damage.rects().size(), 1U);
    // The square moved from 40..60 to 45..65, and one rectangle covers both places: 25 wide from
    // 40.
    EXPECT_EQ(damage.rects().front(), QRect(40, 40, 25, 20));
}

TEST_F(RendererTest, AppliesOpacityColourAndMask) {
    group.alpha = 0.25;
    square.alpha = 2;
    // The opacities are multiplied before they are limited: 0.25 times 2 gives one half. Limiting
    // the 2 to 1 first would give a quarter, or 64. Below, 0.25 times 9 is limited to 1.
    EXPECT_NEAR(qBlue(pixel(50, 50)), 128, 2);
    square.alpha = 9;
    EXPECT_EQ(pixel(50, 50), BLUE);

    square.colorTransform = {.multipliers = {1, 1, 0.5}, .offsets = {0, 200, 0}};
    group.colorTransform.multipliers = {1, 0.5, 1};
    // The square's own transform comes first: green 0 + 200, blue 255 halved. The group then
    // halves the green to 100; in the other order it would stay 200.
    EXPECT_EQ(pixel(50, 50), qRgb(0, 100, 128));

    // The window is anchored at its left edge, so at half width it covers 40 to 50 and pixel 50
    // falls outside.
    group.child<DisplayObject>("window").scaleX = 0.5;
    EXPECT_NE(pixel(49, 50), RED);
    EXPECT_EQ(pixel(50, 50), RED);
}

TEST_F(RendererTest, AnObjectThatHasStoppedGrowingIsSharpOnADenseScreen) {
    square.mask.reset();
    draw(300);
    group.setScale(1.2);
    settle(renderer, 300);
    // At scale 1.2 the square reaches 12 units from its centre, so its left edge is at 38, or
    // pixel 114. Pixels painted for the old size and stretched would blur that edge.
    EXPECT_EQ(renderer.canvas().pixel(113, 150), RED);
    EXPECT_EQ(renderer.canvas().pixel(114, 150), BLUE);
}

TEST_F(RendererTest, PiecemealDrawingEndsAsDrawingAfreshWould) {
    std::vector<std::shared_ptr<Bitmap>> squares;
    for (int i = 0; i < 8; ++i) {
        squares.push_back(yard->emplaceChild<Bitmap>(library.picture("Square")));
        // Each square gets its own shade of green, so a wrong stacking order shows in the pixels.
        squares.back()->colorTransform = ColorTransform::flat(QColor(0, 30 * i, 0));
    }
    // The fixed seed repeats the same changes on each run, so a failing step number can be
    // reproduced.
    Random random(7);
    const auto below = [&](int limit) { return static_cast<int>(random.next() * limit); };
    for (int step = 0; step < 400; ++step) {
        const auto& one = squares[static_cast<std::size_t>(below(8))];
        const std::function<void()> changes[] = {
            [&] {
                one->setPosition({random.next() * 110 - 15, random.next() * 60});
            },
            [&] { one->setScale(0.5 + 2 * random.next()); },
            [&] { one->rotation = below(3) * 20; },
            [&] { one->alpha = below(4) / 3.0; },
            [&] { yard->addChild(one); },
            [&] { yard->addChildBelow(one, group); },
            [&] { one->removeFromParent(); },
        };
        changes[below(std::size(changes))]();
        // The fresh renderer knows nothing of earlier steps. Both are settled before the
        // comparison, so that neither still shows provisional pixels.
        Renderer fresh;
        settle(renderer);
        settle(fresh);
        ASSERT_TRUE(renderer.canvas() == fresh.canvas()) << "after change " << step;
    }
}

TEST_F(RendererTest, WhatIsHiddenOrBackstageIsPaintedInTheSpareTimeAndNotAgain) {
    int paintings = 0;
    const auto counted = [&] {
        // The picture counts how often its drawing is asked for, which tells a painting from a
        // reuse of kept pixels.
        return std::make_shared<Bitmap>(std::make_shared<CompositePicture>(QSizeF(10, 10), [&] {
            ++paintings;
            return DrawList();
        }));
    };
    const auto hidden = counted();
    const auto waiting = counted();
    hidden->scaleIsAnimated = true;
    hidden->setScale(0);
    yard->addChild(hidden);
    yard->emplaceChild<Backstage>()->add(waiting);
    draw();
    EXPECT_EQ(paintings, 0);
    settle(renderer);
    EXPECT_EQ(paintings, 2);

    yard->addChild(waiting);
    // These steps grow the object past its final size and end with a frame in which its scale no
    // longer changes. None of them may paint again.
    for (const double scale : {0.2, 1.1, 1.0, 1.0}) {
        hidden->setScale(scale);
        draw();
    }
    EXPECT_EQ(paintings, 2);
}

TEST_F(RendererTest, ASnapshotKeepsWhatWasShownWhenItWasTaken) {
    const PicturePtr snapshot = group.snapshot({-20, -10, 40, 20});
    // From here on group and square must not be used, as the tree they refer to is released.
    yard.reset();

    const QImage image = snapshot->toImage(2);
    EXPECT_EQ(image.size(), QSize(80, 40));
    // The square starts at -10, which is 10 units into the area and so pixel 20 at scale 2. Left
    // of it the image is white: the yard's red box is not part of the group.
    EXPECT_EQ(image.pixel(19, 20), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(20, 20), BLUE);
}

TEST(RasterCache, DropsTheLongestUnusedPixelsWhenOverBudgetButNeverThoseInUse) {
    const ScratchAssets assets({{"Yard", YARD}});
    Library library(assets.path());
    const auto itemAt = [&](double scale) {
        return DrawItem{.picture = library.picture("Square"),
                        .state = {.transform = QTransform::fromScale(scale, scale)}};
    };
    RasterCache cache;
    const RasterCache::EntryPtr inUse = cache.exact(itemAt(1), true);
    for (const double scale : {2, 3, 4}) {
        cache.exact(itemAt(scale), true);
        // At 4 bytes a pixel, the budget holds the sizes 20, 60 and 80 but not 40 as well. Once
        // scale 4 is added, scale 1 is the longest unused but still held by inUse, so scale 2
        // goes.
        cache.trim(std::int64_t{4} * (20 * 20 + 60 * 60 + 80 * 80));
    }
    // With false, exact() only looks an entry up and gives null if there is none, so these checks
    // paint nothing.
    EXPECT_EQ(cache.exact(itemAt(1), false), inUse);
    EXPECT_EQ(cache.exact(itemAt(2), false), nullptr);
    EXPECT_NE(cache.exact(itemAt(3), false), nullptr);
}

} // namespace
} // namespace tobuna::test
