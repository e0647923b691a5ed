#pragma once

#include "data_type/TextLoader.h"

#include <map>

namespace tobuna {

/// The shipped text files, each kept under its bare name, such as "stage1.csv".
class TextManager {
public:
    explicit TextManager(const Files& files) : files_(files) {}

    /// Loads the file; its text is there when this returns. Adding a name again replaces its entry.
    void addFile(const QString& fileName);

    /// Empty for a file that failed to load or was never added.
    QString getLoadText(const QString& fileName) const;

private:
    const Files& files_;
    std::map<QString, TextLoader> textLoaderArr_;
};

} // namespace tobuna
