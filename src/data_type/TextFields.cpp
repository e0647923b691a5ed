/*
 * Cuts loaded text into fields and reads numbers from the start of a field, giving a fallback
 * value instead of an error.
 */
#include "data_type/TextFields.h"

#include "data_type/TextLoader.h"

#include <QRegularExpression>

#include <limits>

namespace tobuna {

QString withoutMargins(QStringView text) {
    const auto isMargin = [](QChar c) { return c == u' ' || c == u'\n' || c == u'\r'; };
    while (!text.isEmpty() && isMargin(text.front())) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && isMargin(text.back())) {
        text.chop(1);
    }
    return text.toString();
}

TextRows splitRows(const QString& text, QChar delimiter) {
    TextRows rows;
    for (const QString& line : text.split(TextLoader::LINE_END)) {
        // A name count such as "3" has no delimiter and is kept by the number test alone; "0" or a
        // plain word becomes one empty field.
        const bool kept = line.contains(delimiter) || line.toDouble() > 0;
        rows.push_back(kept ? line.split(delimiter) : QStringList{QString()});
    }
    return rows;
}

int leadingInt(const QString& field) {
    static const QRegularExpression INTEGER(R"(^\s*[+-]?\d+)");
    return INTEGER.match(field).captured().toInt();
}

double leadingReal(const QString& field) {
    // An exponent is not taken: "1e3" gives 1.
    static const QRegularExpression REAL(R"(^\s*[+-]?(\d+\.?\d*|\.\d+))");
    bool isNumber = false;
    // Without a match the captured text is empty and its conversion fails, which clears the flag.
    const double value = REAL.match(field).captured().toDouble(&isNumber);
    return isNumber ? value : std::numeric_limits<double>::quiet_NaN();
}

} // namespace tobuna
