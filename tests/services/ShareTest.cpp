/*
 * Checks how sharing holds and releases the game, with a fake share service that stays open until
 * the test calls close(). Two flags carry the state: chudanSystemFlg is up while a share is under
 * way, chudanFlg while the game is suspended, and the game runs only with both down. Each bench
 * wires MyShare to its own fakes and counts the resumes, so a test can tell one resume from two.
 */
#include "services/MyShare.h"
#include "support/FakeFiles.h"
#include "support/ServiceBench.h"

#include <QDir>

namespace tobuna::test {
namespace {

using testing::IsEmpty;

QImage plainPicture(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return picture;
}

struct ShareBench : ServiceBench {
    explicit ShareBench(DeviceProfile profile) : ServiceBench(profile) {
        fakes.share.instagramInstalled = true;
    }

    // Lowers chudanFlg only when chudanSystemFlg is already down. A share that called this before
    // dropping its own flag would leave the game suspended, and running() would show it.
    void resume() {
        state.chudanFlg = state.chudanFlg && state.chudanSystemFlg;
        ++resumes;
    }

    bool running() const { return !state.chudanFlg && !state.chudanSystemFlg; }

    FakeFiles files;
    int resumes = 0;
    QImage picture = plainPicture({8, 6});
    // Built from the files, state and callbacks, so it stays below them. The suspend callback
    // raises only chudanFlg; chudanSystemFlg is left to MyShare.
    MyShare share{fakes.share,
                  device.info(),
                  files,
                  state,
                  {.suspend = [this] { state.chudanFlg = true; }, .resumeWithoutAd = [this] { resume(); }}};
};

TEST(Share, TheSheetHoldsTheAppUntilItsClosedReport) {
    ShareBench bench(DeviceProfile::Android);
    // The second round shows that the first left nothing behind: the count must then be 2.
    for (const int shares : {1, 2}) {
        bench.share.shareStrImage("text", bench.picture);
        // Becoming active while the sheet is still open must not resume the game.
        bench.share.onActivate();
        EXPECT_TRUE(bench.state.chudanFlg && bench.state.chudanSystemFlg);
        bench.fakes.share.close();
        EXPECT_TRUE(bench.running());
        EXPECT_EQ(bench.resumes, shares);
    }
    EXPECT_EQ(bench.fakes.share.sheets.at(1).text, "text");
    EXPECT_EQ(bench.fakes.share.sheets.at(1).picture, bench.picture);
}

TEST(Share, AShareThatCannotOpenLeavesTheGameRunning) {
    ShareBench desktop(DeviceProfile::Desktop);
    desktop.share.shareStrImage("text", desktop.picture);
    EXPECT_TRUE(desktop.running());
    EXPECT_THAT(desktop.fakes.share.sheets, IsEmpty());

    ShareBench failing(DeviceProfile::Ios);
    // The fake now throws SdkError for the sheet and for the file alike.
    failing.fakes.share.failsToOpen = true;
    failing.share.shareStrImage("text", failing.picture);
    EXPECT_TRUE(failing.running());
    failing.share.shareInstagram(failing.picture);
    EXPECT_TRUE(failing.running());
}

TEST(Share, InstagramGetsTheLatestPictureAsAJpegFile) {
    ShareBench bench(DeviceProfile::Ios);
    bench.share.shareInstagram(plainPicture({300, 200}));
    bench.fakes.share.close();
    bench.share.shareInstagram(bench.picture);

    const FakeShare::File& file = bench.fakes.share.files.at(1);
    EXPECT_EQ(file.path, bench.files.storagePath("image.igo"));
    EXPECT_EQ(file.package, "com.instagram.ios");
    EXPECT_EQ(file.uniformType, "com.instagram.exclusivegram");
    // The 8 by 6 picture must have replaced the 300 by 200 one under the same path, so the size
    // tells which was written.
    EXPECT_EQ(QImage(file.path, "JPEG").size(), bench.picture.size());
    EXPECT_FALSE(bench.state.chudanFlg) << "only leaving the app suspends it";
    EXPECT_TRUE(bench.state.chudanSystemFlg);
}

TEST(Share, ComingBackFromInstagramResumesOnceWithOrWithoutAClosedReport) {
    ShareBench bench(DeviceProfile::Ios);
    bench.share.shareInstagram(bench.picture);
    bench.state.chudanFlg = true;
    // The return resumes first; the closed report that follows must not resume again.
    bench.share.onActivate();
    EXPECT_TRUE(bench.running());
    bench.fakes.share.close();
    EXPECT_EQ(bench.resumes, 1);
}

TEST(Share, InstagramNeedsIosTheAppAndAWrittenFile) {
    ShareBench android(DeviceProfile::Android);
    ShareBench notInstalled(DeviceProfile::Ios);
    notInstalled.fakes.share.instagramInstalled = false;
    ShareBench unwritable(DeviceProfile::Ios);
    // A directory under the file's name makes the write fail, while isInstagram() still answers
    // true for this bench.
    ASSERT_TRUE(QDir().mkdir(unwritable.files.storagePath("image.igo")));

    for (ShareBench* bench : {&android, &notInstalled, &unwritable}) {
        EXPECT_EQ(bench->share.isInstagram(), bench == &unwritable);
        bench->share.shareInstagram(bench->picture);
        EXPECT_THAT(bench->fakes.share.files, IsEmpty());
        EXPECT_TRUE(bench->running());
    }
}

} // namespace
} // namespace tobuna::test
