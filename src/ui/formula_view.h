#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "ui/formula_boxes.h"
#include "ui/formula_parser.h"

namespace kolvanti {

// Paints formula lines one under another in the widget's font and text colour.
class FormulaView : public QWidget {
    Q_OBJECT
public:
    explicit FormulaView(const std::vector<std::string>& lines, QWidget* parent = nullptr);
    void setLines(const std::vector<std::string>& lines);  // a page's mode may change its formula

    int lineCount() const { return static_cast<int>(lines_.size()); }
    const formula::Box& line(int i) const { return *lines_.at(static_cast<size_t>(i)); }
    formula::Style style() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Where the radical signs are drawn, in the view's coordinates.
    QList<QRectF> rootSigns() const;

signals:
    // A double click hit a radical sign; other clicks do nothing.
    void rootSignDoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    qreal lineGap(const formula::Style& style) const;
    std::vector<QPointF> lineOrigins(const formula::Style& style) const;  // baseline starts

    std::vector<formula::BoxPtr> lines_;
};

}  // namespace kolvanti
