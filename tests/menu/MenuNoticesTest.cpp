/*
 * Checks the pop-ups that greet a visit to the stage select: the review prompt and the two
 * celebrations for clearing every stage. The tests shape the save, open the stage select and read
 * the screen or the file; a further visit shows whether a pop-up comes back.
 */
#include "menu/MenuTest.h"

namespace tobuna::test {
namespace {

class Notices : public MenuTest {
protected:
    /// The review prompt waits for an ad page to have loaded in this run.
    void visitWithTheGateOpen() {
        webViews().serve(FakeWebViews::FOOTER);
        start();
        waitUntil("the review gate", [] { return main().adManager.sinsaCheck(); });
        menu.openStageSelect();
    }

    void visitWithSecrets(int found) {
        quit();
        editSave([=](SavedData& data) {
            constexpr int STAGES_WITHOUT_SECRET = 3;
            for (int count = 0; count < found; ++count) {
                // Adds secrets and takes none away, so callers have to go up in number. Entry 3 is
                // stage 4, the first with a secret.
                data.set(keys::stageStatusesSec, STAGES_WITHOUT_SECRET + count, Pro::SECRET_STATUS_FOUND);
            }
        });
        start();
        menu.openStageSelect();
    }
};

TEST_F(Notices, TheReviewPromptIsConsideredOnceAVisit) {
    saveProgress(3);
    start();
    menu.openStageSelect();
    // The gate opens after this visit has made its choice, so the prompt has to wait for the next
    // one.
    webViews().serve(FakeWebViews::FOOTER);
    main().ad_footer._start();
    waitUntil("the review gate", [] { return main().reviewCheck(); });
    menu.settle();
    EXPECT_FALSE(isShown("ReviewPop"));

    comeBackFromPlay();
    menu.settle();
    EXPECT_TRUE(isShown("ReviewPop"));
}

TEST_F(Notices, TheReviewPromptIsDoneAtItsThanksOrItsClosing) {
    const struct {
        QStringList answers;
        bool thanks;
        int pagesOpened;
    } cases[] = {{{"normalButton"}, true, 0},
                 {{"badButton"}, true, 0},
                 {{"goodButton", "reviewButton"}, true, 1},
                 {{"goodButton", "cancelButton"}, false, 0}};
    saveProgress(3);
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.answers.last().toStdString());
        quit();
        editSave([](SavedData& data) { data.set(keys::review, 0); });
        device.openedUrls.clear();
        visitWithTheGateOpen();
        for (const QString& answer : expected.answers) {
            // Read before each tap: an answer that leads to another question must not count as
            // done.
            EXPECT_EQ(onDisk().get(keys::review), 0);
            tap("uiSet." + answer);
        }
        // With the thanks the flag is on disk at once; after a cancel it is there when the menu
        // has settled.
        EXPECT_EQ(onDisk().get(keys::review) == 1, expected.thanks);
        EXPECT_EQ(device.openedUrls.size(), expected.pagesOpened);
        if (expected.thanks) {
            tap("uiSet.closeButton");
        }
        menu.settle();
        EXPECT_EQ(onDisk().get(keys::review), 1);

        comeBackFromPlay();
        menu.settle();
        EXPECT_FALSE(isShown("ReviewPop"));
    }
}

TEST_F(Notices, ClearingEveryStageShowsTheShareOfSecretsFound) {
    saveProgress(52, 2);
    // The percentage of 49 secrets is rounded down: 25 give 51.02, so 51, and 48 give 97.96, so
    // 97. At 100 the tens field reads 10.
    for (const auto& [found, digits] : {std::pair{0, "0 0"}, {25, "5 1"}, {48, "9 7"}, {49, "10 0"}}) {
        quit();
        editSave([](SavedData& data) { data.setValue(keys::compFlg1.name, {}); });
        visitWithSecrets(found);
        EXPECT_EQ(textAt("secCompPer.secretPerText_10") + ' ' + textAt("secCompPer.secretPerText_1"), digits);
    }
}

TEST_F(Notices, EachCelebrationComesOnceAndSilencesTheMusicMeanwhile) {
    saveProgress(52);
    // The greater celebration still comes after the lesser has been seen.
    for (const auto& [found, pop] : {std::pair<int, QString>{48, "AllClearPop"}, {49, "AllClearCompPop"}}) {
        visitWithSecrets(found);
        EXPECT_FALSE(audio().sounding("MainBGM3"));
        tap(pop + ".closeButton");
        EXPECT_FALSE(isShown(pop));
        EXPECT_TRUE(audio().sounding("MainBGM3"));

        visitWithSecrets(found);
        EXPECT_FALSE(isShown("closeButton"));
    }
}

} // namespace
} // namespace tobuna::test
