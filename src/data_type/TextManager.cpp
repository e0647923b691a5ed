/*
 * Reads a file when it is added and answers lookups from a map, without going back to the disk.
 */
#include "data_type/TextManager.h"

namespace tobuna {

void TextManager::addFile(const QString& fileName) {
    textLoaderArr_.insert_or_assign(fileName, TextLoader(files_, fileName));
}

QString TextManager::getLoadText(const QString& fileName) const {
    const auto found = textLoaderArr_.find(fileName);
    return found == textLoaderArr_.end() ? QString() : found->second.getText();
}

} // namespace tobuna
