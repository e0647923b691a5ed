#pragma once

#include "harness/monkey/FickleWorld.h"

namespace tobuna::test {

/// The proof that no screen is stuck: a grown-up who takes the phone, closes whatever is open and presses the
/// buttons that lead back, with a pause after each.
class PatientPlayer {
public:
    PatientPlayer(Harness& game, FickleWorld& world) : game_(game), world_(world) {}

    /// Makes a slide, if a board is in play. Then from anywhere to the title, and from there to the stage
    /// select, which shows that the title is alive. Throws std::runtime_error, naming the buttons within
    /// reach, when a minute is not enough for either.
    void findWayHome();

private:
    void tryBoard();
    bool isBoardInPlay();
    /// Presses the first of the buttons that is within reach, again and again, until `goal` is.
    void pressUntil(const QString& goal, const QStringList& buttons);
    std::map<QString, QPointF> buttonsWithinReach();

    Harness& game_;
    FickleWorld& world_;
};

} // namespace tobuna::test
