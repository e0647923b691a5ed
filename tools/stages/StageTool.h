#pragma once

#include "data_type/Pro.h"
#include "platform/Random.h"
#include "play/board/StageRules.h"
#include "stages/Route.h"

namespace tobuna::stages {

/// The commands of tobuna-stages, on the stage files of one tree. Each throws std::exception when it cannot
/// finish.
class StageTool {
public:
    /// `files` must outlive the tool.
    explicit StageTool(const Files& files);

    void printCurve() const;
    void printSolutions() const;
    /// Writes a new board into the stage's file.
    void deal(int stageNo, int moves, int blanks, Random random) const;

private:
    struct Solution {
        Route clear;
        /// Empty on a stage without a secret.
        Route secret;
    };

    StageRules rulesOf(int stageNo) const;
    Solution solve(int stageNo) const;

    const Files& files_;
    TextManager texts_{files_};
    Pro pro_{texts_};
};

} // namespace tobuna::stages
