/*
 * Reads just the root element's viewBox to learn the size at construction, and parses the full
 * drawing at each paint. The file must therefore still be there when the picture is painted.
 */
#include "runtime/picture/SvgPicture.h"

#include "runtime/AssetError.h"

#include <QFile>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace tobuna {
namespace {

QSizeF viewBoxSize(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QXmlStreamReader xml(&file);
        xml.readNextStartElement();
        const QStringList box = xml.attributes().value("viewBox").toString().split(' ', Qt::SkipEmptyParts);
        // "0 0 120 80" gives 120 by 80; the first two numbers do not affect the size.
        if (box.size() == 4) {
            return {box[2].toDouble(), box[3].toDouble()};
        }
    }
    throw AssetError(path + ": not an SVG drawing with a viewBox");
}

} // namespace

SvgPicture::SvgPicture(const QString& path) : Picture(viewBoxSize(path)), path_(path) {}

void SvgPicture::paint(QPainter& painter) const {
    QSvgRenderer drawing(path_);
    if (!drawing.isValid()) {
        throw AssetError(path_ + ": malformed SVG");
    }
    drawing.render(&painter, paintBounds());
}

} // namespace tobuna
