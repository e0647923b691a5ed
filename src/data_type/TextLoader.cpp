/*
 * Reads a text file in one go and brings its line ends to a single form before trimming.
 */
#include "data_type/TextLoader.h"

#include "data_type/TextFields.h"

#include <QFile>

namespace tobuna {
namespace {

constexpr qint64 MAX_TEXT_BYTES = 64 * 1024;

QString readUtf8(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The one extra byte tells a file that is too large from one of exactly 65536 bytes.
    const QByteArray bytes = file.read(MAX_TEXT_BYTES + 1);
    return bytes.size() <= MAX_TEXT_BYTES && bytes.isValidUtf8() ? QString::fromUtf8(bytes) : QString();
}

} // namespace

TextLoader::TextLoader(const Files& files, const QString& fileName) {
    QString text = readUtf8(files.installPath("textfile/" + fileName));
    // The pairs go first, or each would become two line ends.
    text.replace("\r\n", LINE_END).replace(u'\n', LINE_END);
    loadText_ = withoutMargins(text);
}

} // namespace tobuna
