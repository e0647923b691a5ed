#pragma once

#include "menu/CollectionAnime.h"
#include "menu/StageProgress.h"

#include <span>

namespace tobuna {

/// The animals and secrets that stand on the stage select's pages. It keeps a stage's figures for as long as
/// their page is built, so that a rebuild interrupts no entry and no hop, and it lets the animals of a stage
/// that has just been cleared enter one by one.
class CollectionField {
public:
    /// Takes the newly cleared stage from the game model, so that no later visit sees it.
    CollectionField(Main& main, const StageProgress& progress);

    /// Replaces what the container holds with the figures and secrets of a page.
    void fill(Sprite& container, int pageNo);
    /// Drops the figures of every other page.
    void keepOnly(std::span<const int> pageNos);

    /// One frame of the entries; true while an animal has yet to finish its own.
    bool play_loop();

    /// Moves a stage's figures, if it has any, into a container whose origin lies where their field's does.
    void moveFigures(int stageNo, Sprite& container);

private:
    using Figures = std::vector<std::shared_ptr<CollectionAnime>>;

    Figures makeFigures(int stageNo);
    void addSecret(Sprite& container, int stageNo);

    Main& main_;
    const StageProgress& progress_;
    int clearStageNo_;
    /// By stage number, each in the order of the stage's names.
    std::map<int, Figures> selHoleObjs_;
};

} // namespace tobuna
