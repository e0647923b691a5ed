#pragma once

#include "platform/Files.h"

#include <QString>

namespace tobuna {

/// One file of the install directory's textfile/ folder. The files are a few hundred bytes each, so the
/// constructor reads its file at once and nobody has to wait for a load.
class TextLoader {
public:
    /// What ends a line of a loaded text, whatever ended it in the file.
    static constexpr QChar LINE_END = u'\r';

    TextLoader(const Files& files, const QString& fileName);

    /// The text without the spaces and line ends around it. Empty when the file cannot be read, is not
    /// UTF-8 or is far too large to be one of ours.
    const QString& getText() const { return loadText_; }

private:
    QString loadText_;
};

} // namespace tobuna
