/*
 * Tests how clips written as JSON are built and played, and how text is measured. ScratchAssets
 * writes the JSON to a temporary folder, a Library turns it into clips and pictures, and
 * VirtualStage steps the frames. The clip tests share one door and read its state after jumps and
 * frames; the others build a library or text field of their own.
 */
#include "runtime/clip/MovieClip.h"

#include "runtime/AssetError.h"
#include "runtime/ScratchAssets.h"
#include "runtime/display/TextField.h"
#include "support/VirtualStage.h"

#include <gmock/gmock.h>

namespace tobuna::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The leaf's x has keys at frame 2 (10) and frame 4 (50), while its y has no track. The label
// "close" is frame 5, one before the frame that removes the door.
constexpr auto DOOR = R"({
  "frames": 6, "labels": {"close": 5},
  "actions": {"1": ["stop"], "2": ["sound knock"], "3": ["play bell 2"], "4": ["stop"], "6": ["remove"]},
  "children": [
    {"name": "leaf", "y": 7, "keys": {"x": [[2, 10], [4, 50, "out"]]}, "shown": [2, "close"]},
    {"name": "bell", "frames": 3, "actions": {"1": ["stop"]}}
  ]})";

class MovieClipTest : public testing::Test {
protected:
    ScratchAssets assets{{"Door", DOOR}};
    VirtualStage time{assets.path()};
    std::shared_ptr<MovieClip> door = time.stage.emplaceChild<MovieClip>(time.stage.library(), "Door");
};

TEST_F(MovieClipTest, PlaysHiddenTooAndBeforeTheFrameSteps) {
    QStringList seen;
    Subscription step = time.stage.onFrame.connect(
        [&] { seen << QString("%1/%2").arg(door->currentFrame()).arg(door->clip("bell").currentFrame()); });
    door->visible = false;
    time.frames();
    // The door already stands on frame 1, so its "stop" is not run again and the clip plays on.
    door->gotoAndPlay(1);
    time.frames(5);
    // Frame 3 sends the bell to 2, and the bell waits until the next frame before it moves to 3.
    // It then wraps round to 1, where its own "stop" holds it, just as the door is held on 4.
    EXPECT_THAT(seen, ElementsAre("1/1", "2/1", "3/2", "4/3", "4/1", "4/1"));

    const std::weak_ptr<MovieClip> leaving = door;
    door->gotoAndPlay("close");
    // The listener reads the door through the fixture's pointer, so it has to go before that
    // pointer is cleared.
    step.reset();
    door.reset();
    // From "close" the door steps to frame 6, whose "remove" drops the last reference to it.
    time.frames();
    EXPECT_TRUE(leaving.expired());
}

TEST_F(MovieClipTest, ActionsRunOnEveryArrivalButNotOnAJumpInPlace) {
    int knocks = 0;
    const Subscription cue = time.stage.library().onSoundCue.connect([&](const QString&) { ++knocks; });
    door->gotoAndStop(2);
    // The clip is already on frame 2, so this only sets it playing and makes no second knock.
    door->gotoAndPlay(2);
    EXPECT_EQ(knocks, 1);
    time.frames();
    // Going back from 3 to 2 is a new arrival and knocks again. It also stops the clip.
    door->prevFrame();
    EXPECT_EQ(knocks, 2);
    EXPECT_FALSE(door->isPlaying());
}

TEST_F(MovieClipTest, ATrackWritesOnlyItsOwnPropertyAndPassesToAnInstalledChild) {
    auto& leaf = door->install<Sprite>("leaf");
    EXPECT_EQ(door->children().front().get(), &leaf);
    // Frame 1 lies before the first key, so x takes that key's 10. The 7 is the y from the JSON,
    // passed on to the new sprite.
    EXPECT_EQ(leaf.position(), QPointF(10, 7));
    EXPECT_FALSE(leaf.visible);

    leaf.y = 99;
    door->gotoAndStop(3);
    // Frame 3 is halfway in time, but "out" slows towards the end: three quarters of the way from
    // 10 to 50 is 40. The 99 stays because no track writes y.
    EXPECT_EQ(leaf.position(), QPointF(40, 99));
    EXPECT_TRUE(leaf.visible);
    // A target past the 6 frames is accepted: x keeps the last key's 50. The door's own "remove"
    // does not destroy it here, since the fixture still holds a pointer.
    door->gotoAndStop(100);
    EXPECT_EQ(leaf.x, 50);
    EXPECT_FALSE(leaf.visible);
}

TEST(Library, FillsInParametersAndDerivesSymbols) {
    const ScratchAssets assets(
        {{"Tag", R"({"params": {"word": "a", "side": 30}, "size": ["$side", 10], "children": [
                                     {"name": "t${n}", "text": "${word}${n}", "size": 20, "each": [{"n": 1}, {"n": 2}]}]})"},
         {"BigTag", R"({"extends": "Tag", "with": {"word": "b"}})"}});
    Library library(assets.path());
    // "Wide" has no file of its own. The derivation maps it to "Tag" with side 80 in place of 30,
    // hence the size 80 by 10. For "Narrow" it gives nullopt, and the search ends in a null
    // pointer.
    library.addDerivation([](const QString& symbol) {
        return symbol == u"Wide" ? std::optional(DerivedSymbol{"Tag", {{"side", 80}}}) : std::nullopt;
    });

    EXPECT_EQ(library.clip("Tag")->child<TextField>("t2").text(), "a2");
    EXPECT_EQ(library.clip("BigTag")->child<TextField>("t1").text(), "b1");
    EXPECT_EQ(library.picture("Wide")->size(), QSizeF(80, 10));
    EXPECT_EQ(library.picture("Wide"), library.picture("Wide"));
    EXPECT_EQ(library.findPicture("Narrow"), nullptr);
}

TEST(Library, AFaultNamesItsFileAndItsPlace) {
    // Each JSON text is paired with the place its message must name. Indexes count from 0, so
    // "/children/1" is the second child; a syntax error gives the line in the file instead.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"frames\": }", "Bad.json:2:"},
        {R"({"children": [{}, {"nmae": "a"}]})", "/children/1: unknown key \"nmae\""},
        {R"({"children": [{"picture": "Circle"}]})", "/children/0/picture: no picture \"Circle\""},
        {R"({"children": [{"box": [1, 1], "fill": "mauve"}]})", "/children/0/fill: unknown colour"},
        {R"({"frames": 2, "children": [{"keys": {"x": [[3, 0]]}}]})",
         "/children/0/keys/x/0/0: expected a label"},
        {R"({"children": [{"clip": "Bad"}]})", "contains itself"},
        {R"({"actions": {"1": ["jump"]}})", "/actions/1/0: unknown word \"jump\""},
        {R"({"children": [{"text": "$label", "size": 9}]})", "/children/0/text: no value for the parameter"},
    };
    for (const auto& [json, place] : cases) {
        const ScratchAssets assets({{"Bad", json}});
        // The library is built inside the lambda, so an error counts whether it is thrown on
        // construction or on loading the clip.
        EXPECT_THAT([&] { Library(assets.path()).clip("Bad"); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr("Bad.json"), HasSubstr(place))));
    }
}

TEST(TextField, WrapsSpacesAndBreaksLines) {
    const auto sizeOf = [](const QString& text, const TextStyle& style) {
        return TextField(text, style).localBounds().size().toSize();
    };
    EXPECT_EQ(sizeOf("あいうえお", {.size = 20}), QSize(100, 26));
    // Spacing goes between characters only: five of 20 and four gaps of 5 make 120.
    EXPECT_EQ(sizeOf("あいうえお", {.size = 20, .letterSpacing = 5}), QSize(120, 26));
    // Three characters fill 60 of the 65, so five need two lines of 26. The box keeps the full
    // width it was given.
    EXPECT_EQ(sizeOf("あいうえお", {.size = 20, .width = 65}), QSize(65, 52));
    // Both \r and \n break the line, which gives three lines, the widest with two characters.
    EXPECT_EQ(sizeOf("あ\rいう\nえ", {.size = 20}), QSize(40, 78));
}

} // namespace
} // namespace tobuna::test
