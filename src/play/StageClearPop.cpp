#include "play/StageClearPop.h"

#include "play/Sample.h"
#include "play/board/StageRules.h"
#include "root/FramedPicture.h"
#include "root/Main.h"
#include "runtime/display/Backstage.h"

namespace tobuna {
namespace {

constexpr int CLEAR_SLOTS = 4;
/// In a slot the animal stands a little lower, behind its name.
constexpr QPointF SLOT_PICTURE_ANCHOR(0.5, 0.8);
constexpr double SLOT_PLATE_Y = 10;
constexpr double SLOT_PLATE_SCALE = 0.9;
constexpr double CLEAR_FALLBACK_TOP = 504;

/// The band of the pop-up that holds the animals, and the places of the share picture's parts in its clip.
constexpr QRectF SAMPLE_STRIP_AREA(0, 378.5, 640, 129);
constexpr double SHARED_STRIP_TOP = 403.55;
constexpr double SHARED_BOARD_TOP = 530;
constexpr QRectF SHARED_AREA(0, 150, 640, 920);
constexpr double CLEAR_PREVIEW_TOP = 360;

MovieClip& starOf(const MovieClip& art, int number) {
    return art.clip("stars.hosi" + QString::number(number));
}

void fillStars(const MovieClip& art, int level) {
    for (int number = 1; number <= StageRules::MAX_STARS; ++number) {
        starOf(art, number).child("hosi_nakami").visible = number <= level;
    }
}

} // namespace

StageClearPop::StageClearPop() : ResultPop("StageClearPop", CLR_POP_CLOSE_EVENT_NAME) {}

void StageClearPop::setClearImage(PicturePtr picture) {
    clearImage_ = std::move(picture);
    emplaceChild<Backstage>()->add(
        std::make_shared<FramedPicture>(library(), clearImage_, CLEAR_FALLBACK_TOP, adSlot.frameHeight()));
}

void StageClearPop::setClearLevel(int level) {
    level_ = level;
    fillStars(*this, level);
}

void StageClearPop::setSamples(const QStringList& names) {
    const int count = std::min(static_cast<int>(names.size()), CLEAR_SLOTS);
    for (int index = 0; index < CLEAR_SLOTS; ++index) {
        slot(index).visible = index < count;
    }
    for (int index = 0; index < count; ++index) {
        const QString& word = names[index];
        slot(index).x = Sample::placeInRow(Stage::WIDTH / 2.0, count, index);
        const auto sample =
            slot(index).child("base").emplaceChild<Sample>(library(), word, Pro::getSampleScale(word));
        sample->showPicture();
        sample->bitmap().anchor = SLOT_PICTURE_ANCHOR;
        sample->plate().showLetters();
        sample->plate().y = SLOT_PLATE_Y;
        sample->plate().setScale(SLOT_PLATE_SCALE);
    }
}

void StageClearPop::play_loop() {
    // Not just on the label's frame: the clip plays on while the scene's frame step is off.
    if (!adShown_ && currentFrame() >= frameOf("adStart")) {
        showAD();
    }
    ResultPop::play_loop();
    if (hideClosedPops()) {
        adSlot.start();
    }
}

void StageClearPop::showAD() {
    adShown_ = true;
    adSlot.showAD(clearImage_, CLEAR_FALLBACK_TOP, adSlot.frameHeight());
}

void StageClearPop::finishShowPop() {
    ResultPop::finishShowPop();
    addButton("uiset.toSelectButton", [this] { onToSelectButton(); });
    sampleStrip_ = snapshot(SAMPLE_STRIP_AREA);
}

ShareContent StageClearPop::shareContent() const {
    const auto page = library().clip("ShareImageMC");
    // A clip that is never on the stage does not play, so its parts are put at their ends.
    page->clip("scenery").skipToEnd();
    for (int number = 1; number <= StageRules::MAX_STARS; ++number) {
        starOf(*page, number).skipToEnd();
    }
    fillStars(*page, level_);

    const auto strip = std::make_shared<Bitmap>(sampleStrip_);
    strip->y = SHARED_STRIP_TOP;
    const auto board =
        std::make_shared<FramedPicture>(library(), clearImage_, SHARED_BOARD_TOP, adSlot.frameHeight());
    board->skipToEnd();
    // The two overlap by a few rows, where the board's frame must stay whole.
    page->addChildBelow(strip, page->child("layerDummy"));
    page->addChildBelow(board, page->child("layerDummy"));

    const QString message = QString("ステージNo.%1 クリア!").arg(main.pro.getCurStageNo(), 2, 10, QChar('0'));
    return {page->snapshot(SHARED_AREA), CLEAR_PREVIEW_TOP, message, message};
}

void StageClearPop::onRetryButton() {
    retryFlg = true;
    startClosePop();
    main.toSceneWithImage(SceneId::PlayScene);
}

void StageClearPop::onToSelectButton() {
    toStageSelectFlg_ = true;
    startClosePop();
    main.toSceneWithImage(SceneId::TitleScene);
    main.setToStageSelectFlg(true);
}

} // namespace tobuna
