#pragma once

#include "runtime/clip/MovieClip.h"

#include <QStringList>

#include <optional>

namespace tobuna {

/// The samples above the challenge's board. There is a place for each target, and from the end of the first
/// catch one more at the left, where the latest catch stands.
class TargetSamples {
public:
    /// `sampleField` is a ChalleSampleField clip, and must outlive the samples.
    TargetSamples(MovieClip& sampleField, const QStringList& targets);

    /// Turns a target's silhouette into its picture and writes its letters.
    void reveal(const QString& name);
    /// Moves a caught target to the left, and gives its place to the next target if there is one.
    void endCatch(const QString& name, const std::optional<QString>& next);

private:
    using Holder = std::shared_ptr<MovieClip>;

    Holder makeHolder(const QString& name);
    /// The name must be a target.
    Holder& placeOf(const QString& name);
    void layOut() const;

    MovieClip& field_;
    /// From the left; null where there is no target.
    std::vector<Holder> targets_;
    Holder lastCaught_;
};

} // namespace tobuna
