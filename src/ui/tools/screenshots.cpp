// Saves a picture of every tab (and every further mode) of every category
// window, the settings dialog, the About box and the help into the folder given
// as the first argument; the second argument is the help file, a third "dark"
// chooses a dark theme.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>

#include "calculators/figure_samples.h"
#include "calculators/registry.h"
#include "calculators/worked.h"
#include "ui/about_dialog.h"
#include "ui/app_services.h"
#include "ui/calculator_page.h"
#include "ui/category_window.h"
#include "ui/help_viewer.h"
#include "ui/multi_row_tab_bar.h"
#include "ui/settings_dialog.h"
#include "ui/ui_support.h"
#include "ui/worked_view.h"

using namespace kolvanti;

namespace {

void Save(QWidget& widget, const QDir& dir, const QString& name)
{
    widget.show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();  // nested layouts settle in rounds
    widget.grab().save(dir.filePath(name + ".png"));
}

// Pages whose answer area changes with the result, pictured after a calculation:
// the inputs in page order.
struct Sample {
    const char* window;
    int tab;
    const char* name;
    QStringList inputs;
    int mode = 0;
};

const Sample kSamples[] = {
    {"frmAnalyyttinenGeometria", 6, "signs", {"1", "2", "3", "1", "5", "0"}},
    {"frmFunktiot", 2, "double_root", {"1", "0", "-3", "2"}},
    {"frmFunktiot", 2, "triple_root", {"1", "-3", "3", "-1"}},
    {"frmFunktiot", 2, "cube_root", {"1", "0", "0", "8"}},
    {"frmAnalyyttinenGeometria", 5, "slope_and_vertical", {"1", "4", "0", "0", "-4", "2", "3"}},
    // The collinearity verdicts with their cross products.
    {"frmVektorit", 3, "on_line", {"1", "-2", "0,5", "2", "0", "1,5", "4", "4", "3,5"}},
    {"frmVektorit", 3, "not_on_line", {"0", "0", "0", "1", "2", "3", "2", "4", "7"}},
    {"frmVektorit", 3, "on_line_plane", {"0", "0", "", "1", "1", "", "3", "3", ""}, 1},
    {"frmVektorit", 2, "collinear", {"0", "0", "0", "1", "-1", "2", "2", "-2", "4"}},
    {"frmAnalyyttinenGeometria", 7, "collinear", {"1", "1", "1", "2", "3", "4", "3", "5", "7"}},
    {"frmAnalyyttinenGeometria", 3, "collinear", {"0", "1", "1", "3", "2", "5"}},
};

void SaveSample(CategoryWindow& window, const QDir& dir, int tab, const QString& sampleName,
                const QStringList& texts, int mode)
{
    window.calculatorStrip()->setCurrentIndex(tab);
    CalculatorPage* page = window.currentPage();
    page->selectMode(mode);
    const auto& inputs = page->calculator().inputs;
    for (int i = 0; i < texts.size() && i < int(inputs.size()); ++i)
        page->findChild<QLineEdit*>(QString::fromStdString(inputs[size_t(i)].name))->setText(texts[i]);
    page->calculate();
    const QString name = QString("%1_%2_%3").arg(window.objectName()).arg(tab).arg(sampleName);
    Save(window, dir, name);
    if (auto* figure = page->findChild<QWidget*>(kFigureView)) figure->grab().save(dir.filePath(name + "_kuvio.png"));
    // The solution's lines whole, also where the window shows only their top.
    if (auto* lines = page->findChild<QWidget*>("lblRatkaisu"); lines && lines->isVisibleTo(page))
        lines->grab().save(dir.filePath(name + "_ratkaisu_rivit.png"));
    page->selectMode(0);  // back to the fixed figure for the pictures that follow
}

void SaveSamples(CategoryWindow& window, const QDir& dir)
{
    for (const Sample& sample : kSamples)
        if (window.objectName() == sample.window)
            SaveSample(window, dir, sample.tab, sample.name, sample.inputs, sample.mode);
    // The figures drawn to scale: a typical case, a thin one and a large one.
    for (const FigureSample& sample : FigureSamples()) {
        const Calculator* page = FindCalculator(sample.page);
        if (!page || window.objectName() != QString::fromStdString(page->window)) continue;
        QStringList texts;
        for (const std::string& text : sample.inputs) texts << QString::fromStdString(text);
        SaveSample(window, dir, page->tab, QString::fromStdString(sample.name), texts, sample.mode);
    }
}

// Every page after a calculation, with its worked solution under it.
void SaveSolution(CategoryWindow& window, const QDir& dir, const QString& name)
{
    CalculatorPage* page = window.currentPage();
    const auto example = FindWorkedExample(page->calculator(), 0, NumberFormat{","});
    if (!example) return;
    for (const auto& [field, text] : example->inputs.fields) {
        if (auto* edit = page->findChild<QLineEdit*>(QString::fromStdString(field)))
            edit->setText(QString::fromStdString(text));
    }
    page->calculate();
    // The solution under the page content, scrolled into view.
    auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("scrSivu"));
    auto* solution = page->findChild<WorkedView*>();
    if (scroll && solution) {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();  // the new block settles first
        scroll->ensureWidgetVisible(solution, 0, 0);
    }
    Save(window, dir, name + "_ratkaisu");
    if (scroll) scroll->ensureVisible(0, 0);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // A third argument "dark" pictures everything under a dark theme.
    if (argc > 3 && QString(argv[3]) == "dark") QApplication::setPalette(DarkPalette());
    const QDir dir(argc > 1 ? QString(argv[1]) : QString("screenshots"));
    QDir().mkpath(dir.path());
    QTemporaryDir settings;
    RecordingPresenter presenter;
    AppServices services(SettingsStore(settings.filePath("asetukset.ini")), presenter, NumberFormat{","},
                         argc > 2 ? QString(argv[2]) : dir.filePath("Ohje.hlp"));
    QApplication::setWindowIcon(QIcon(":/kolvanti/kolvanti.svg"));

    for (const Category& category : Categories()) {
        CategoryWindow window(category, services);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        for (int tab = 0; tab < window.calculatorStrip()->count(); ++tab) {
            window.calculatorStrip()->setCurrentIndex(tab);
            const QString name = QString("%1_%2").arg(window.objectName()).arg(tab);
            Save(window, dir, name);
            // Every further mode of the page, then back to the first.
            CalculatorPage* page = window.currentPage();
            const int modes = page ? int(page->calculator().modes.size()) : 0;
            for (int mode = 1; mode < modes; ++mode) {
                page->selectMode(mode);
                Save(window, dir, QString("%1_mode%2").arg(name).arg(mode));
            }
            if (modes > 1) page->selectMode(0);
            SaveSolution(window, dir, name);
        }
        SaveSamples(window, dir);
    }
    SettingsDialog settingsDialog(services);
    Save(settingsDialog, dir, "frmAsetukset");
    AboutDialog about(services);
    Save(about, dir, "frmTietoja");
    JokesDialog jokes;
    Save(jokes, dir, "frmVitsit");
    Save(*HelpViewer::open(services.helpFile()), dir, "frmOhje");
    return 0;
}
