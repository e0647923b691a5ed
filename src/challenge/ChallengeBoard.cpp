/*
 * Joins the sliding board, the pool of targets, the effects and the samples into the challenge's
 * rules. A name read by the board comes in through catchName, which marks it in the pool and
 * starts its effects. Some frames later catchCtrl learns that the picture has ended, asks the pool
 * for a successor and drops its letters on the board.
 */
#include "challenge/ChallengeBoard.h"

#include "challenge/rules/ChallengeClock.h"
#include "core/MyUtil.h"

namespace tobuna {
namespace {

Block makeChallengeBlock(MovieClip& blockField) {
    const auto holder = blockField.library().clip("CharaBlockChalle");
    auto& charBlock = holder->install<CharaBlock>("charBlock", blockField.library());
    holder->gotoAndPlay(2);
    blockField.addChild(holder);
    return {holder, &charBlock};
}

} // namespace

ChallengeBoard::ChallengeBoard(MovieClip& scene, const QStringList& nameList, std::function<bool()> pressGate,
                               const Clock& clock, Random& random, SoundMaster& soundMaster)
    : random_(random), pool_(nameList, random),
      board_(scene, startingGrid(), parameters(scene.clip("blockField"), std::move(pressGate)), clock,
             soundMaster),
      effects_(scene, board_.origin(), nameList),
      samples_(scene.clip("sampleField"), pool_.currentDispNames()),
      nameTaken_(board_.onNameMarked.connect([this](const WordRun& caught) { catchName(caught); })) {
    board_.shuffleBlocks(random);
    effects_.standBy(pool_.currentDispNames());
}

BlockBoard::Parameters ChallengeBoard::parameters(MovieClip& blockField,
                                                  std::function<bool()> pressGate) const {
    constexpr auto& LENGTHS = ChallengePool::NAME_LENGTHS;
    // The rules hold the address of pool_ and ask it anew at each call, so they follow the targets
    // as these change.
    return {.rules = {.isNameStr = std::bind_front(&ChallengePool::isNameStr, &pool_),
                      .isFirstChara = std::bind_front(&ChallengePool::isFirstChara, &pool_),
                      .nameLenList = {LENGTHS.begin(), LENGTHS.end()},
                      .catchMode = CatchMode::CATCH_ERASE_FIRST},
            .blockFactory = [&blockField] { return makeChallengeBlock(blockField); },
            .pressGate = std::move(pressGate)};
}

LetterGrid ChallengeBoard::startingGrid() const {
    LetterGrid grid(SIDE, SIDE);
    // Letters fill the cells from index 0 and the rest stay empty: names of three and four letters
    // take cells 0 to 6. The constructor shuffles them afterwards. Together the targets must fit
    // on the 16 cells.
    const QString letters = pool_.currentDispNames().join(QString());
    for (int i = 0; i < letters.size(); ++i) {
        grid.set(grid.cellAt(i), letters[i]);
    }
    return grid;
}

void ChallengeBoard::slideCtrl() {
    board_.touchCtrl();
    board_.blockCtrl();
    board_.soundCtrl();
}

void ChallengeBoard::catchCtrl() {
    const std::optional<QString> ended = effects_.play_loop();
    if (!ended) {
        return;
    }
    // No value means that no name follows, so no letters land and the board empties as the last
    // targets are caught.
    const std::optional<QString> next = pool_.endCatch(*ended);
    if (next) {
        scatterLetters(*next);
    }
    samples_.endCatch(*ended, next);
    effects_.standBy(pool_.currentDispNames());
    // Letters that have just landed can complete a name without a slide, so the board is searched
    // once more, after the pool and the standby pictures are up to date.
    board_.checkCompleteName();
}

void ChallengeBoard::catchName(const WordRun& caught) {
    // The pool is told first and the outside listeners last, so they find the catch already
    // entered.
    pool_.catchName(caught.word);
    effects_.show(caught, ChallengeClock::bonusFor(caught.word));
    samples_.reveal(caught.word);
    onCatch.notify(caught.word);
}

void ChallengeBoard::scatterLetters(const QString& name) {
    for (const QChar letter : name) {
        // The vacant cells are listed again for each letter, because the one before has just taken
        // a cell; an old list could give the same cell twice. Nine vacant cells mean a draw from 0
        // to 8. There must be a free cell for every letter.
        const std::vector<PositionIndex> cells = board_.vacantCells();
        const int drawn = MyUtil::xGetRandom(random_, 0, static_cast<int>(cells.size()) - 1);
        board_.blocks().addBlock(cells.at(drawn), letter);
    }
}

} // namespace tobuna
