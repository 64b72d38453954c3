/*
 * Builds the names spoken for a calculator's fields, reads a text table column by column, and
 * measures the widest field caption across all modes. SpokenFieldNames takes each field's spoken
 * text or else its caption, puts the nearest heading in front for grid fields, then numbers the
 * names that still coincide.
 */
#include "ui/page_names.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "calculators/page_facts.h"
#include "ui/caption_label.h"

namespace kolvanti {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The heading over a cell: the nearest one above it whose span covers its column.
const HeadingInfo* HeadingOver(const Calculator& calculator, const FieldInfo& field, bool answer)
{
    const HeadingInfo* best = nullptr;
    for (const HeadingInfo& h : calculator.headings) {
        // Only headings of the same kind, input or answer, that stand above the field's row
        // qualify.
        if (h.answers != answer || h.row >= field.row) continue;
        if (field.column < h.column || field.column >= h.column + h.span) continue;
        // Among the qualifying headings, the lowest one wins.
        if (!best || h.row > best->row) best = &h;
    }
    return best;
}

}  // namespace

std::map<std::string, QString> SpokenFieldNames(const Calculator& calculator, int mode)
{
    std::vector<std::pair<std::string, QString>> names;
    for (const bool answer : {false, true}) {
        for (const FieldInfo& f : answer ? calculator.answers : calculator.inputs) {
            QString name = Q(f.spoken.empty() ? CaptionIn(calculator, mode, f) : f.spoken);
            // A field with no caption falls back to the tab's caption.
            if (name.isEmpty()) name = Q(calculator.tabCaption);
            // Fields with their own spoken name, and those outside the grid (row below zero), get
            // no heading.
            if (f.row >= 0 && f.spoken.empty()) {
                if (const HeadingInfo* h = HeadingOver(calculator, f, answer)) {
                    const QString heading = Q(CaptionIn(calculator, mode, *h));
                    if (!heading.isEmpty()) name = heading + ": " + name;
                }
            }
            names.emplace_back(f.name, name);
        }
    }
    // Whatever the captions leave alike is told apart by its place.
    for (size_t i = 0; i < names.size(); ++i) {
        std::vector<size_t> alike{i};
        for (size_t j = i + 1; j < names.size(); ++j)
            if (names[j].second.compare(names[i].second, Qt::CaseInsensitive) == 0) alike.push_back(j);
        if (alike.size() < 2) continue;
        for (size_t k = 0; k < alike.size(); ++k) names[alike[k]].second += QStringLiteral(" (%1)").arg(k + 1);
    }
    // Keyed by field name; for a name that occurs twice, the map keeps the first entry.
    return {names.begin(), names.end()};
}

QString ColumnsRead(const QString& table)
{
    // Runs of whitespace, figure spaces included, separate the cells.
    static const QRegularExpression gap(QStringLiteral("[\\s\\x{2007}]+"));
    std::vector<QStringList> rows;
    for (const QString& line : table.split(u'\n')) rows.push_back(line.split(gap, Qt::SkipEmptyParts));
    QStringList read;
    // Reads down each column in turn: "a b\nc d" gives "a, c, b, d"; rows shorter than the column
    // are passed over, and the loop ends at the first column that no row reaches.
    for (size_t column = 0;; ++column) {
        bool any = false;
        for (const QStringList& row : rows) {
            if (column < size_t(row.size())) {
                read << row[qsizetype(column)];
                any = true;
            }
        }
        if (!any) break;
    }
    return read.join(QStringLiteral(", "));
}

int WidestCaption(const QFont& font, const Calculator& calculator, const std::vector<FieldInfo>& fields, int column)
{
    int widest = 0;
    const int modes = ModeCount(calculator);
    for (const FieldInfo& f : fields) {
        // A negative column asks for fields outside the grid (row below zero); otherwise only grid
        // fields in that column count.
        if ((column < 0) != (f.row < 0) || (column >= 0 && f.column != column)) continue;
        // Every mode is measured, since a field's caption can differ from mode to mode.
        for (int mode = 0; mode < modes; ++mode) {
            widest = std::max(widest, CaptionLabel::CaptionWidth(Q(LabelCaptionIn(calculator, mode, f)), font));
        }
    }
    return widest;
}

}  // namespace kolvanti
