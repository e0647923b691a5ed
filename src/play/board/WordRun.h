#pragma once

#include "data_type/PositionIndex.h"

#include <QString>

#include <vector>

namespace tobuna {

/// The two ways in which a word reads.
enum class StringDir { STRING_DIR_RIGHT = 1, STRING_DIR_DOWN = 2 };

inline constexpr StringDir STRING_DIRS[] = {StringDir::STRING_DIR_RIGHT, StringDir::STRING_DIR_DOWN};

/// From one letter of a word to the next.
constexpr PositionIndex stepOf(StringDir dir) {
    return dir == StringDir::STRING_DIR_RIGHT ? PositionIndex{1, 0} : PositionIndex{0, 1};
}

/// A word and where it lies on a board.
struct WordRun {
    QString word;
    PositionIndex first;
    StringDir dir = StringDir::STRING_DIR_RIGHT;

    PositionIndex last() const { return first + stepOf(dir) * static_cast<int>(word.size() - 1); }

    /// From the first letter's cell to the last's.
    std::vector<PositionIndex> cells() const {
        std::vector<PositionIndex> run;
        run.reserve(word.size());
        for (int i = 0; i < word.size(); ++i) {
            run.push_back(first + stepOf(dir) * i);
        }
        return run;
    }

    bool operator==(const WordRun&) const = default;
};

} // namespace tobuna
