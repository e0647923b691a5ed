/*
 * Checks the animals and secrets on the stage-select pages: how new ones enter, which answer a
 * tap, which page set holds them while pages turn, and whether the artwork exists and matches.
 * Most tests set up a save, open the stage select and read clips by their path under a page set,
 * with the count of started chirps telling how many entries or answers there were. The last two go
 * through the word and stage tables instead.
 */
#include "menu/CollectionAnime.h"
#include "menu/MenuTest.h"

namespace tobuna::test {
namespace {

class Collection : public MenuTest {
protected:
    CollectionAnime& figure(const QString& name) {
        return menu.pageSet().child<CollectionAnime>("field." + name);
    }
    MovieClip& secret(const QString& stem) {
        return menu.pageSet().child<MovieClip>("field.ColAnime_" + stem);
    }
    qsizetype chirps() { return audio().started.count("E3Sound"); }

    /// Comes back from the first clear of stage 24, and stops as the first of its three animals enters.
    void startAnEntry() {
        saveProgress(24);
        start();
        // Pages count from 0 with four stages each, so stage 24 is on page 5.
        saved().set(keys::curSelectPage, 5);
        main().pro.setNewClearStageNo(24);
        main().setToStageSelectFlg(true);
        main().toSceneWithImage(SceneId::TitleScene);
        waitUntil("the first animal", [&] { return chirps() == 1; });
    }
};

TEST_F(Collection, NewAnimalsEnterFiveFramesApartAndTheScreenWaitsForThem) {
    startAnEntry();
    for (const auto& [name, before] : {std::pair{"もず", 1}, {"ふぐ", 2}}) {
        // Four frames bring nothing, and the fifth brings the next animal with its chirp.
        frames(4);
        EXPECT_EQ(chirps(), before);
        EXPECT_FALSE(figure(name).child("colAnimeObj").visible);
        frames();
        EXPECT_EQ(chirps(), before + 1);
        EXPECT_TRUE(figure(name).child("colAnimeObj").visible);
    }
    tap(shown("nextListButton"));
    waitUntil("the page to turn", [] { return MenuDriver::currentPage() == 6; });
    EXPECT_TRUE(figure("ふぐ").IsNewAnimeFin());

    // Coming back to the same page must not start the entry again, so the count stays at the three
    // from before.
    saved().set(keys::curSelectPage, 5);
    comeBackFromPlay();
    menu.settle();
    EXPECT_EQ(chirps(), 3) << "they enter once";
}

TEST_F(Collection, LiftedFiguresStayWithTheirPageWhenItTurnsUnderTheConfirmation) {
    // The tap and the drag both wait for the entry, and then act in the same frame.
    startAnEntry();
    waitForScene();
    tap(menu.stageButton(24));
    press({400, 120});
    moveTo({300, 120});
    waitUntil("the confirmation", [&] { return isShown("StageSelectPop"); });
    release();
    menu.settle();
    ASSERT_EQ(MenuDriver::currentPage(), 6);

    tap("popIn.noButton");
    menu.settle();
    // Page 5 is now the left neighbour of page 6, so the figures must go back there and not to the
    // centre set.
    EXPECT_TRUE(menu.pageSet("left").findChild(u"field.ふぐ"));
    EXPECT_FALSE(menu.pageSet().findChild(u"field.ふぐ"));
}

TEST_F(Collection, OnlyFoundAnimalsAnswerATap) {
    saveProgress(1);
    start();
    menu.openStageSelect();
    const NameItemData& dog = main().pro.getStageData(1).getItemList().front();
    EXPECT_NEAR(figure("いぬ").localToGlobal().y(), dog.getColPosi().y - 100, 1e-9);
    EXPECT_EQ(figure("いぬ").scaleX, -1);

    // Not found yet, so it stays a hole and makes no sound.
    tap(figure("うま").localToGlobal());
    EXPECT_EQ(chirps(), 0);
    EXPECT_TRUE(shown("ColAnime_Uma").isOnLabel("hole"));

    tap(figure("いぬ"));
    EXPECT_EQ(chirps(), 1);
    EXPECT_TRUE(figure("いぬ").clip("colAnimeObj.ColAnime_Moves").isPlaying());
    EXPECT_FALSE(shown("ColAnime_Inu").isOnLabel("hole"));
}

TEST_F(Collection, ASecretIsRevealedOnceAndAfterTheCurtain) {
    saveProgress(7);
    // Entries 4 and 5 are stages 5 and 6, so two secrets are found, and the name set below picks
    // the one that plays.
    editSave([](SavedData& data) { data.set(keys::stageStatusesSec, {0, 0, 0, 0, 1, 1}); });
    start();
    main().pro.setLastGetSecretName("りんご");
    comeBackFromPlay();
    EXPECT_TRUE(secret("Mame").isOnLastFrame());
    EXPECT_EQ(secret("Sasa").currentFrame(), 1);
    EXPECT_TRUE(secret("Ringo").isPlaying());
    EXPECT_TRUE(secret("Ringo").child("shadow").visible);

    comeBackFromPlay();
    EXPECT_TRUE(secret("Ringo").isOnLastFrame());
}

TEST_F(Collection, FiguresLiveWhileTheirPageIsOneOfTheThree) {
    start();
    menu.openStageSelect();
    const std::weak_ptr<DisplayObject> dog = figure("いぬ").weak_from_this();
    menu.turnToPage(1);
    // The same object, moved with its page and not built again.
    EXPECT_EQ(menu.pageSet("left").findChild(u"field.いぬ"), dog.lock().get());
    menu.turnToPage(2);
    // Page 0 is no neighbour of page 2, so nothing may still own its figures.
    EXPECT_TRUE(dog.expired());
}

TEST_F(Collection, EveryWordHasItsClipAndEveryAnimalItsPatch) {
    launch();
    Library& library = stage().library();
    for (const auto& [word, stem] : WordTable::stems()) {
        EXPECT_NO_THROW(library.clip("ColAnime_" + stem)) << word;
        if (WordTable::names().contains(word)) {
            EXPECT_NO_THROW(library.picture("ColAnime_" + stem + "_bg")->toImage(0.25)) << word;
        }
    }
}

TEST_F(Collection, EveryPageHasItsWaterWhereItsSwimmersStand) {
    constexpr QPoint INSIDE_PATCH(82, 60);
    start();
    Library& library = stage().library();
    const QRgb water = library.picture("PatchWater")->toImage(1).pixel(INSIDE_PATCH);
    for (int stageNo = 1; stageNo <= Pro::STAGE_DATA_NUM; ++stageNo) {
        // Ground pictures count from 1: stage 5 is on page 1 and gets FieldGround2.
        const QImage ground =
            library.picture(QString("FieldGround%1").arg(pageOfStage(stageNo) + 1))->toImage(1);
        for (const NameItemData& item : main().pro.getStageData(stageNo).getItemList()) {
            const QString patch = "ColAnime_" + WordTable::stemOf(item.getNameData()) + "_bg";
            // A patch with the water colour at this point marks a swimmer, and the ground at its
            // place must then have the very same colour.
            if (library.picture(patch)->toImage(1).pixel(INSIDE_PATCH) == water) {
                const QPointF place(item.getColPosi().x, item.getColPosi().y - 100);
                EXPECT_EQ(ground.pixel(place.toPoint()), water) << item.getNameData();
            }
        }
    }
}

} // namespace
} // namespace tobuna::test
