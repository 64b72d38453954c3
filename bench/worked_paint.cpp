// How long a calculation with its worked solution takes to reach the screen:
// for every page, the example input typed in, the button pressed and the
// window painted into an image. Prints the slowest and the median page;
// one 60 Hz frame is 16 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "calculators/registry.h"
#include "calculators/worked.h"
#include "ui/app_services.h"
#include "ui/calculator_page.h"
#include "ui/category_window.h"
#include "ui/multi_row_tab_bar.h"
#include "ui/message_presenter.h"

using namespace kolvanti;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir settings;
    RecordingPresenter presenter;
    AppServices services(SettingsStore(settings.filePath("asetukset.ini")), presenter, NumberFormat{","},
                         settings.filePath("Ohje.hlp"));
    std::vector<double> times;
    for (const Category& category : Categories()) {
        CategoryWindow window(category, services);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        for (int tab = 0; tab < window.calculatorStrip()->count(); ++tab) {
            window.calculatorStrip()->setCurrentIndex(tab);
            for (int i = 0; i < 5; ++i) QApplication::processEvents();
            CalculatorPage* page = window.currentPage();
            const auto example = FindWorkedExample(page->calculator(), 0, NumberFormat{","});
            if (!example) continue;
            for (const auto& [field, text] : example->inputs.fields) {
                if (auto* edit = page->findChild<QLineEdit*>(QString::fromStdString(field)))
                    edit->setText(QString::fromStdString(text));
            }
            for (int round = 0; round < 2; ++round) {  // the first press also builds the block
                QElapsedTimer timer;
                timer.start();
                page->calculate();
                QApplication::processEvents();
                window.grab();
                times.push_back(double(timer.nsecsElapsed()) / 1e6);
            }
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("calculation + worked solution painted, %zu presses: median %.2f ms, slowest %.2f ms\n",
                times.size(), times[times.size() / 2], times.back());
    return 0;
}
