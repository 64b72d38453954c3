#pragma once

#include <QGroupBox>
#include <vector>

#include "calculators/worked.h"

class QScrollArea;

namespace kolvanti {

class FormulaView;

// The "Ratkaisu" block under a page: the worked solution of the last
// calculation, one formula line per step. Its context menu and Ctrl+Shift+C
// copy it as plain text; "Kopioi LaTeX-muotoisena" copies the LaTeX lines.
class WorkedView : public QGroupBox {
    Q_OBJECT
public:
    explicit WorkedView(QWidget* parent = nullptr);

    void setSolution(const std::vector<WorkedLine>& lines);  // empty lines hide the block
    void clear() { setSolution({}); }
    const std::vector<WorkedLine>& lines() const { return lines_; }
    const FormulaView& formula() const { return *formula_; }

    QString plainText() const;  // lines joined with CR LF
    QString latexText() const;

public slots:
    void copyPlain();
    void copyLatex();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::vector<WorkedLine> lines_;
    QScrollArea* scroll_;
    FormulaView* formula_;
};

}  // namespace kolvanti
