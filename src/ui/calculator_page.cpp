#include "ui/calculator_page.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "calculators/page_facts.h"
#include "ui/apply_outcome.h"
#include "ui/caption_label.h"
#include "ui/figure_view.h"
#include "ui/formula_text.h"
#include "ui/formula_view.h"
#include "ui/page_names.h"
#include "ui/ui_support.h"
#include "ui/worked_view.h"
#include "ui/wrapped_label.h"

namespace kolvanti {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }


// Frames are window-wide arrays: element n of "fraKaava" is "fraKaava(n)".
QString Element(const char* array, int index)
{
    return index < 0 ? QString::fromLatin1(array) : ElementName(QString::fromLatin1(array), index);
}

bool AnyCell(const std::vector<FieldInfo>& fields)
{
    return std::any_of(fields.begin(), fields.end(), [](const FieldInfo& f) { return f.row >= 0; });
}

// Line breaks from a pasted text (a spreadsheet cell ends with one) would make
// the number unreadable while staying invisible: drop them at the ends, and
// let a break inside separate like a blank.
void RemoveLineBreaks(QLineEdit& field)
{
    const QString text = field.text();
    if (!text.contains(u'\n') && !text.contains(u'\r')) return;
    auto isBreak = [](QChar c) { return c == u'\n' || c == u'\r'; };
    int begin = 0, end = int(text.size());
    while (begin < end && isBreak(text[begin])) ++begin;
    while (end > begin && isBreak(text[end - 1])) --end;
    QString clean;
    int cursor = field.cursorPosition();
    int newCursor = 0;
    for (int i = 0; i < int(text.size()); ++i) {
        const bool kept = i >= begin && i < end && !(isBreak(text[i]) && i > begin && isBreak(text[i - 1]));
        if (kept) clean += isBreak(text[i]) ? QChar(u' ') : text[i];
        if (i < cursor) newCursor = int(clean.size());
    }
    field.setText(clean);
    field.setCursorPosition(newCursor);
}

}  // namespace

CalculatorPage::CalculatorPage(const Calculator& calculator, PageHost& host, QWidget* parent)
    : QWidget(parent), calculator_(calculator), host_(host)
{
    auto* left = new QVBoxLayout;
    left->addLayout(buildFieldColumn());
    if (!calculator.modes.empty()) left->addWidget(buildOptionFrame());
    left->addStretch(1);

    auto* page = new QGridLayout(this);
    page->addLayout(left, 0, 0);
    page->addWidget(buildFormulaFrame(), 0, 1);
    page->addWidget(buildExplanationFrame(), 1, 0, 1, 2);
    page->setRowStretch(0, 1);
    page->setColumnStretch(1, 1);
    nameFields(0);
    showAngleUnits();
}

void CalculatorPage::nameFields(int mode)
{
    for (const auto& [field, name] : SpokenFieldNames(calculator_, mode))
        if (auto* edit = findChild<QLineEdit*>(Q(field))) edit->setAccessibleName(name);
}

void CalculatorPage::showAngleUnits()
{
    // The unit the user has chosen, beside the fields that hold an angle in this mode.
    const QString unit = host_.shownAngleUnit() == AngleUnit::Degrees ? QStringLiteral("°") : QStringLiteral("rad");
    for (QLabel* label : units_) {
        const std::string field = label->property("field").toString().toStdString();
        label->setText(unit);
        label->setVisible(HoldsAngle(calculator_, mode(), field));
    }
}

QWidget* CalculatorPage::withUnit(QLineEdit* edit)
{
    // A field that holds an angle in some mode shares its cell with a small unit label.
    bool angle = false;
    for (int mode = 0; mode < ModeCount(calculator_); ++mode)
        angle = angle || HoldsAngle(calculator_, mode, edit->objectName().toStdString());
    if (!angle) return edit;
    auto* cell = new QWidget(this);
    cell->setProperty(kUnitCell, true);
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(fontMetrics().averageCharWidth() / 2);
    edit->setParent(cell);
    row->addWidget(edit, 1);
    auto* unit = new QLabel(cell);
    unit->setObjectName("lblYksikko_" + edit->objectName());
    unit->setProperty("field", edit->objectName());
    unit->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("rad")));
    // Its room stays when a mode hides it, so the fields do not move.
    QSizePolicy keep = unit->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    unit->setSizePolicy(keep);
    unit->setAccessibleName(QStringLiteral("Kulman yksikkö"));
    row->addWidget(unit);
    units_.push_back(unit);
    return cell;
}

void CalculatorPage::keepRoom(QGridLayout& grid, int column, QWidget* cell)
{
    // A field with its unit is the column's widest; the column keeps that width
    // when a mode hides the field, so the others do not move.
    if (cell->property(kUnitCell).toBool())
        grid.setColumnMinimumWidth(column, std::max(grid.columnMinimumWidth(column), cell->minimumSizeHint().width()));
}

QLineEdit* CalculatorPage::addField(const FieldInfo& f, bool answer, int width)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(Q(f.name));
    edit->setMinimumWidth(width);
    // Answers are the program's to write; the user may still select and copy them.
    edit->setReadOnly(answer);
    if (!answer) connect(edit, &QLineEdit::textChanged, edit, [edit] { RemoveLineBreaks(*edit); });
    return edit;
}

QLabel* CalculatorPage::addCaption(const FieldInfo& f, QLineEdit* buddy)
{
    auto* label = new CaptionLabel(Q(f.caption), this);
    label->setObjectName(Q(f.label));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(buddy);
    return label;
}

int CalculatorPage::answerWidth() const
{
    // Wide enough for a 15-digit answer with sign and exponent; measured once a page.
    if (answerWidth_ == 0) answerWidth_ = fontMetrics().horizontalAdvance(QStringLiteral("-0.000000000000000E+000"));
    return answerWidth_;
}

int CalculatorPage::addRows(QGridLayout& grid, int row, const std::vector<FieldInfo>& fields, bool answers)
{
    for (const FieldInfo& f : fields) {
        QLineEdit* edit = addField(f, answers, answerWidth());
        grid.addWidget(addCaption(f, edit), row, 0);
        QWidget* cell = withUnit(edit);
        grid.addWidget(cell, row, 1);
        keepRoom(grid, 1, cell);
        ++row;
    }
    return row;
}

QLayout* CalculatorPage::buildCellGrid(const std::vector<FieldInfo>& fields, bool answers)
{
    // Cells of a caption and its field, several to a row; headings span cells.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(fontMetrics().averageCharWidth());
    // Inputs: room for 16 digits with a sign and a decimal sign, beside the
    // field's own frame and margins.
    const int width = answers ? answerWidth()
                              : fontMetrics().horizontalAdvance(QStringLiteral("-0.000000000000000")) +
                                    2 * fontMetrics().averageCharWidth();
    for (const FieldInfo& f : fields) {
        QLineEdit* edit = addField(f, answers, width);
        grid->addWidget(addCaption(f, edit), std::max(0, f.row), 2 * f.column);
        QWidget* cell = withUnit(edit);
        grid->addWidget(cell, std::max(0, f.row), 2 * f.column + 1);
        keepRoom(*grid, 2 * f.column + 1, cell);
        // A caption column keeps the width of its widest caption in any mode.
        grid->setColumnMinimumWidth(2 * f.column, std::max(grid->columnMinimumWidth(2 * f.column),
                                                           WidestCaption(font(), calculator_, fields, f.column)));
    }
    for (const HeadingInfo& h : calculator_.headings) {
        if (h.answers != answers) continue;
        auto* label = new QLabel(Q(h.caption), this);
        label->setObjectName(Q(h.name));
        // A table of numbers in columns is read down its columns.
        if (label->text().contains(u'\n')) label->setAccessibleName(ColumnsRead(label->text()));
        grid->addWidget(label, h.row, 2 * h.column, 1, 2 * h.span);
    }
    if (!answers && calculator_.centreInputs) {
        // The rows keep the width they have with every cell shown; rows that
        // lose a cell move into the middle of it.
        auto* cells = new QWidget(this);
        cells->setLayout(grid);
        grid->setContentsMargins(0, 0, 0, 0);
        cells->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        auto* area = new QWidget(this);
        auto* centred = new QHBoxLayout(area);
        centred->setContentsMargins(0, 0, 0, 0);
        centred->addStretch(1);
        centred->addWidget(cells);
        centred->addStretch(1);
        area->setMinimumWidth(cells->sizeHint().width());
        auto* holder = new QVBoxLayout;
        holder->addWidget(area);
        return holder;
    }
    for (int c = 1; c < grid->columnCount(); c += 2) grid->setColumnStretch(c, 1);
    return grid;
}

QLayout* CalculatorPage::buildFieldColumn()
{
    // Inputs, button, line and answers share one grid so every caption lines up,
    // and a row whose controls are hidden takes no space. Fields set out in
    // cells have grids of their own above and below it.
    auto* column = new QVBoxLayout;
    auto* grid = new QGridLayout;
    int row = 0;
    if (AnyCell(calculator_.inputs))
        column->addLayout(buildCellGrid(calculator_.inputs, false));
    else
        row = addRows(*grid, row, calculator_.inputs, false);

    button_ = new QPushButton(Q(calculator_.buttonCaption), this);
    button_->setObjectName(Q(calculator_.button));
    connect(button_, &QPushButton::clicked, this, &CalculatorPage::calculate);
    // Room for the longest caption any mode gives it, with some air around the text.
    int widest = button_->fontMetrics().horizontalAdvance(Q(calculator_.buttonCaption));
    for (const ModeInfo& mode : calculator_.modes)
        for (const LayoutChange& change : mode.layout)
            if (change.control == calculator_.button && change.caption)
                widest = std::max(widest, button_->fontMetrics().horizontalAdvance(Q(*change.caption)));
    button_->setMinimumWidth(widest + 4 * button_->fontMetrics().averageCharWidth());
    grid->addWidget(button_, row++, 1);

    auto* line = new QFrame(this);
    const std::string stem = calculator_.button.rfind("cmd", 0) == 0 ? calculator_.button.substr(3) : calculator_.button;
    line->setObjectName(Q("lin" + stem));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setHidden(calculator_.answers.empty());  // it parts the button from answers
    grid->addWidget(line, row++, 0, 1, 2);

    if (!AnyCell(calculator_.answers)) addRows(*grid, row, calculator_.answers, true);
    grid->setColumnStretch(1, 1);
    // The caption column keeps the width of its widest caption in any mode, so
    // a mode switch moves nothing sideways.
    std::vector<FieldInfo> stacked;
    for (const auto* list : {&calculator_.inputs, &calculator_.answers})
        for (const FieldInfo& f : *list)
            if (f.row < 0) stacked.push_back(f);
    grid->setColumnMinimumWidth(0, WidestCaption(font(), calculator_, stacked, -1));
    column->addLayout(grid);
    if (AnyCell(calculator_.answers)) column->addLayout(buildCellGrid(calculator_.answers, true));
    return column;
}

QGroupBox* CalculatorPage::buildOptionFrame()
{
    optionFrame_ = new QGroupBox(Q(calculator_.modeFrameCaption), this);
    optionFrame_->setObjectName(Element("fraValinta", calculator_.modeFrame));
    optionFrame_->setAccessibleName(PlainCaption(optionFrame_->title()));
    auto* box = new QVBoxLayout(optionFrame_);
    for (size_t i = 0; i < calculator_.modes.size(); ++i) {
        const int element = static_cast<int>(i);
        auto* option = new QRadioButton(Q(calculator_.modes[i].caption), optionFrame_);
        option->setObjectName(ElementName(Q(calculator_.optionArray), element));
        option->setChecked(element == 0);
        connect(option, &QRadioButton::clicked, this, [this, element] { selectMode(element); });
        box->addWidget(option);
        options_.push_back(option);
    }
    return optionFrame_;
}

QGroupBox* CalculatorPage::buildFormulaFrame()
{
    // The formula and the figure are made when the page is first shown.
    formulaFrame_ = new QGroupBox(Q(calculator_.formulaCaption), this);
    formulaFrame_->setObjectName(Element("fraKaava", calculator_.formulaFrame));
    new QVBoxLayout(formulaFrame_);
    return formulaFrame_;
}

void CalculatorPage::ensureFormula()
{
    if (formulaBuilt_) return;
    formulaBuilt_ = true;
    auto* box = static_cast<QVBoxLayout*>(formulaFrame_->layout());
    auto* formula = new FormulaView(calculator_.formulas, formulaFrame_);
    formula->setObjectName(QString::fromLatin1(kFormulaView));
    DescribeFormula(*formula, calculator_.formulas);
    box->addWidget(formula, 0, Qt::AlignLeft);
    auto* figure = new FigureView(Q(calculator_.figure), formulaFrame_);
    figure->setObjectName(QString::fromLatin1(kFigureView));
    figure->setAccessibleName(QStringLiteral("Kuvio: ") + Q(calculator_.tabCaption));
    box->addWidget(figure, 1);
    // Made while the page may already be on screen: show them with it.
    formula->show();
    figure->show();
    emit formulaBuilt(formula);
}

void CalculatorPage::showEvent(QShowEvent* event)
{
    ensureFormula();
    QWidget::showEvent(event);
}

QGroupBox* CalculatorPage::buildExplanationFrame()
{
    auto* frame = new QGroupBox(this);
    frame->setObjectName(Element("fraSeloste", calculator_.explanationFrame));
    auto* box = new QVBoxLayout(frame);
    for (const std::string& text : calculator_.explanations) {
        auto* label = new WrappedLabel(Q(text), frame);
        label->setObjectName(QStringLiteral("lblSeloste"));
        label->setTextFormat(Qt::PlainText);
        box->addWidget(label);
    }
    return frame;
}

void CalculatorPage::focusFirstInput()
{
    for (const FieldInfo& f : calculator_.inputs) {
        auto* field = findChild<QLineEdit*>(Q(f.name));
        if (field && field->isVisibleTo(this) && field->isEnabled()) {
            field->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

int CalculatorPage::mode() const
{
    for (size_t i = 0; i < options_.size(); ++i)
        if (options_[i]->isChecked()) return static_cast<int>(i);
    return 0;
}

std::map<std::string, std::string, std::less<>> CalculatorPage::inputTexts() const
{
    std::map<std::string, std::string, std::less<>> texts;
    for (const FieldInfo& f : calculator_.inputs) {
        if (auto* field = findChild<QLineEdit*>(Q(f.name)))
            texts[f.name] = field->text().toStdString();
    }
    return texts;
}

void CalculatorPage::selectMode(int element)
{
    if (element < 0 || element >= static_cast<int>(options_.size())) return;
    const int previous = shownMode_;
    options_[static_cast<size_t>(element)]->setChecked(true);
    shownMode_ = element;
    ensureFormula();  // a mode may change the formula and the figure
    ApplyOutcome(*this, SwitchMode(calculator_, element, inputTexts(), host_.numberFormat(), previous));
    if (worked_) worked_->clear();  // whatever answers the mode keeps, their working no longer stands
    nameFields(element);
    showAngleUnits();
}

void CalculatorPage::calculate()
{
    Inputs inputs;
    inputs.fields = inputTexts();
    inputs.mode = mode();
    inputs.angleUnitSource = [this] { return host_.currentSettings().angleUnit; };
    inputs.format = host_.numberFormat();
    if (calculator_.busyPointer) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const Outcome outcome = RunCalculator(calculator_, inputs);  // reports every failure itself
    if (calculator_.busyPointer) QGuiApplication::restoreOverrideCursor();
    auto showMessages = [&] {
        for (const Message& message : outcome.messages) host_.showMessage(message);
    };
    if (outcome.messagesFirst) showMessages();
    ApplyOutcome(*this, outcome, window());
    if (!outcome.layout.empty()) nameFields(mode());
    if (!outcome.messagesFirst) showMessages();
    showSolution(outcome, inputs);
    if (outcome.clipboard) {
        // The copy choice is read when it is needed, as the angle unit is.
        const bool copy = host_.currentSettings().copyResults;
        if (auto text = ClipboardText(*outcome.clipboard, copy))
            host_.setClipboardText(QString::fromStdString(*text));
    }
}

void CalculatorPage::showSolution(const Outcome& outcome, const Inputs& inputs)
{
    // An input error keeps the last solution, unless it reset the answer area;
    // it reads no setting for it either.
    const WorkedSolution solution = FillWorked(calculator_, outcome, inputs);
    if (solution.keepPrevious) {
        if (outcome.reset && worked_) worked_->clear();
        return;
    }
    if (!host_.currentSettings().showWorked) {
        if (worked_) worked_->clear();
        return;
    }
    if (!worked_) {
        worked_ = new WorkedView(this);
        static_cast<QGridLayout*>(layout())->addWidget(worked_, 2, 0, 1, 2);
    }
    worked_->setSolution(solution.lines);
}

}  // namespace kolvanti
