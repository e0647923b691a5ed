/*
 * Fills the rows of the top ten on construction and marks the player's own place; opening only
 * shows the clip and plays it.
 */
#include "challenge/ScoreRankingPop.h"

#include "runtime/display/TextField.h"

namespace tobuna {
namespace {

constexpr QRgb OWN_SCORE_COLOR = 0xDA3C21;
constexpr int RANKING_OPENING_FRAME = 2;

} // namespace

ScoreRankingPop::ScoreRankingPop(Library& library, const std::vector<int>& topTen, int score)
    : MovieClip(library, "ScoreRankingPop") {
    Sprite& youMark = child("scoreFrame.youMark");
    int place = 0;
    for (const int listed : topTen) {
        auto& field = child<TextField>("scoreFrame.scoreText" + QString::number(++place));
        field.setText(QString::number(listed));
        // The mark's visibility also records that a match was found, so it must start hidden. With
        // 9, 7, 7, 5 and a score of 7, only the second row is coloured.
        if (listed == score && !youMark.visible) {
            field.setColor(OWN_SCORE_COLOR);
            youMark.y = field.y;
            youMark.visible = true;
        }
    }
}

void ScoreRankingPop::open() {
    visible = true;
    gotoAndPlay(RANKING_OPENING_FRAME);
}

} // namespace tobuna
