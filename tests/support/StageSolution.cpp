/*
 * Finds a stage's routes in the fixture, where a line holds the stage number, the kind of route
 * and then its slides, parted by single spaces. A slide is two digits for the cell and a letter
 * for the direction, as in "1 clear 12R".
 */
#include "support/StageSolution.h"

#include <QFile>

#include <stdexcept>

namespace tobuna::test {
namespace {

std::vector<SolutionSlide> readRoute(int stageNo, const char* kind) {
    // The space after the number keeps stage 1 from taking the lines of stage 10.
    const QString label = QString("%1 %2 ").arg(stageNo).arg(kind);
    QFile file(TOBUNA_FIXTURE_DIR "/solutions.txt");
    std::vector<SolutionSlide> route;
    for (file.open(QIODevice::ReadOnly); !file.atEnd();) {
        const QString line = file.readLine().trimmed();
        if (!line.startsWith(label)) {
            continue;
        }
        for (const QString& slide : line.sliced(label.size()).split(' ')) {
            // The letter's place plus 1 is the enum's value: R gives 1, U gives 4, and an unknown
            // letter 0.
            const auto dir = static_cast<MoveDir>(QString("RDLU").indexOf(slide.at(2)) + 1);
            route.push_back({{slide.at(0).digitValue(), slide.at(1).digitValue()}, dir});
        }
    }
    return route;
}

} // namespace

StageSolution StageSolution::of(int stageNo) {
    StageSolution solution{readRoute(stageNo, "clear"), readRoute(stageNo, "secret")};
    if (solution.clear.empty()) {
        throw std::runtime_error("solutions.txt has no stage " + std::to_string(stageNo));
    }
    return solution;
}

} // namespace tobuna::test
