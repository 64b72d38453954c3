#pragma once

// What a screen reader says for the fields of a page, and the widths the
// page's caption columns keep over all its modes.
#include <QFont>
#include <QString>
#include <map>
#include <string>

#include "calculators/description.h"

namespace kolvanti {

// Field name -> its accessible name in option element `mode`: the caption, or
// the field's own spoken name, under the heading of its cell grid, never the
// same as another field's on the page (letter case aside).
std::map<std::string, QString> SpokenFieldNames(const Calculator& calculator, int mode);

// A table of numbers in columns read column by column: "1 13\n2 17" reads "1, 2, 13, 17".
QString ColumnsRead(const QString& table);

// The width of the widest caption any mode gives the labels of `fields` in
// grid column `column` (-1: the one-to-a-row column).
int WidestCaption(const QFont& font, const Calculator& calculator, const std::vector<FieldInfo>& fields, int column);

}  // namespace kolvanti
