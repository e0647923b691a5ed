#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <initializer_list>
#include <utility>

namespace tobuna::test {

/// An assets folder of a test's own, with a two-colour palette, the drawing "Square" and the given clips.
class ScratchAssets {
public:
    ScratchAssets(std::initializer_list<std::pair<const char*, const char*>> clips) {
        QDir(path()).mkdir("clips");
        write("palette.json", R"({"ink": "#000000", "red": "#ff0000"})");
        write("Square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20">
                                 <rect width="20" height="20" fill="#0000ff"/></svg>)");
        for (const auto& [symbol, json] : clips) {
            write(QString("clips/%1.json").arg(symbol), json);
        }
    }

    QString path() const { return folder_.path(); }

private:
    void write(const QString& name, const QByteArray& content) const {
        QFile file(folder_.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }

    QTemporaryDir folder_;
};

} // namespace tobuna::test
