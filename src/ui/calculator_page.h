#pragma once

#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "calculators/run.h"
#include "ui/apply_outcome.h"
#include "ui/page_host.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace kolvanti {

class WorkedView;

// One tab page: inputs, calculate button, answers, the mode options, formula,
// figure and explanation, all laid out from the calculator's descriptor.
class CalculatorPage : public QWidget {
    Q_OBJECT
public:
    CalculatorPage(const Calculator& calculator, PageHost& host, QWidget* parent = nullptr);

    QPushButton* calculateButton() const { return button_; }
    QGroupBox* optionFrame() const { return optionFrame_; }  // nullptr without modes
    const Calculator& calculator() const { return calculator_; }
    int mode() const;  // the checked option element
    void focusFirstInput();  // the first input the page shows
    void ensureFormula();    // makes the formula and the figure if the page has not been shown yet
    void showAngleUnits();   // after a mode switch or a change of the settings
    WorkedView* workedView() const { return worked_; }  // nullptr until a solution was shown

signals:
    void formulaBuilt(QWidget* formulaView);

public slots:
    void calculate();
    void selectMode(int element);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* addField(const FieldInfo& field, bool answer, int width);
    QWidget* withUnit(QLineEdit* field);
    static void keepRoom(QGridLayout& grid, int column, QWidget* cell);
    void nameFields(int mode);
    QLabel* addCaption(const FieldInfo& field, QLineEdit* buddy);
    int answerWidth() const;
    int addRows(QGridLayout& grid, int row, const std::vector<FieldInfo>& fields, bool answers);
    QLayout* buildCellGrid(const std::vector<FieldInfo>& fields, bool answers);
    QLayout* buildFieldColumn();
    QGroupBox* buildOptionFrame();
    QGroupBox* buildFormulaFrame();
    QGroupBox* buildExplanationFrame();
    std::map<std::string, std::string, std::less<>> inputTexts() const;
    void showSolution(const Outcome& outcome, const Inputs& inputs);

    const Calculator& calculator_;
    PageHost& host_;
    QPushButton* button_ = nullptr;
    QGroupBox* optionFrame_ = nullptr;
    QGroupBox* formulaFrame_ = nullptr;
    bool formulaBuilt_ = false;
    std::vector<QRadioButton*> options_;
    int shownMode_ = 0;  // the mode whose captions are on the page
    std::vector<QLabel*> units_;  // angle units beside fields
    WorkedView* worked_ = nullptr;  // built on first use
    mutable int answerWidth_ = 0;
};

}  // namespace kolvanti
