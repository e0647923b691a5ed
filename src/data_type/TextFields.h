#pragma once

#include <QStringList>

#include <vector>

namespace tobuna {

/// The lines of a text file, each cut into its fields.
using TextRows = std::vector<QStringList>;

/// Without the spaces and line ends at both ends. QString::trimmed() would also take U+3000, which at the end
/// of a stage file is a blank block.
QString withoutMargins(QStringView text);

/// Cuts a loaded text into rows, with no quoting and no trimming. A line without a delimiter reads as
/// empty unless it is a number above 0.
TextRows splitRows(const QString& text, QChar delimiter);

/// The whole number that a field begins with: "113.95" gives 113. 0 when there is none or it does not fit.
int leadingInt(const QString& field);

/// The decimal number that a field begins with; not-a-number when there is none.
double leadingReal(const QString& field);

} // namespace tobuna
