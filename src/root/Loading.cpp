/*
 * Centres the curtain on the stage and starts its closing run at frame 2, after choosing the face
 * shown in `_in`.
 */
#include "root/Loading.h"

#include "runtime/Stage.h"

namespace tobuna {
namespace {

constexpr int PLAIN_FACE = 1;
constexpr int AD_FACE = 2;

} // namespace

Loading::Loading(Library& library) : MovieClip(library, "Loading") {
    setPosition(QPointF(Stage::WIDTH, Stage::HEIGHT) / 2);
}

void Loading::close(bool announceAd) {
    clip("_in").gotoAndStop(announceAd ? AD_FACE : PLAIN_FACE);
    gotoAndPlay(FIRST_CLOSING_FRAME);
}

} // namespace tobuna
