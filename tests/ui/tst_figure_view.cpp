// The figure drawn to scale in the window: after a calculation, kept through an
// error, gone with a mode switch; in the palette's colours; saved as SVG and PNG.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "ui/calculator_page.h"
#include "ui/figure_view.h"
#include "ui/ui_support.h"
#include "window_driver.h"

using namespace kolvanti;
using namespace kolvanti::test;

namespace {

// Whether some pixel of the picture is near the colour.
bool Shows(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) < 40)
                return true;
        }
    return false;
}

}  // namespace

class TestFigureView : public WindowTest {
    Q_OBJECT

    FigureView* figure() const { return Find<FigureView>(w->currentPage(), "picKuvio"); }

private slots:
    void init() { openWindow("frmKolmiot"); }

    void followsTheCalculationUntilAModeSwitch()
    {
        QVERIFY(!figure()->scene());
        fill({{"txtPythagoraanLauseYlin", "3"}, {"txtPythagoraanLauseAlin", "4"}});
        press("cmdPythagoraanLause");
        QVERIFY(figure()->scene());
        QCOMPARE(figure()->accessibleDescription(), QString("Kolmio, sivut 3, 4 ja 5"));

        // An input error keeps the answers and the picture.
        fill({{"txtPythagoraanLauseYlin", "-3"}});
        press("cmdPythagoraanLause");
        QCOMPARE(fx.presenter.shown.size(), 1);
        QVERIFY(figure()->scene());
        QCOMPARE(figure()->accessibleDescription(), QString("Kolmio, sivut 3, 4 ja 5"));

        // Another mode: the fixed figure again, whatever answers stay.
        choose("optPythagoraanLause(1)");
        QVERIFY(!figure()->scene());
        QVERIFY(figure()->hasFigure());
        QVERIFY(figure()->accessibleDescription().isEmpty());
    }

    void aVerdictIsDrawnToo()
    {
        openWindow("frmFunktiot");
        showTab(1);
        fill({{"txtToisenAsteenYhtaloA", "1"}, {"txtToisenAsteenYhtaloB", "0"}, {"txtToisenAsteenYhtaloC", "1"}});
        press("cmdToisenAsteenYhtalo");
        QVERIFY(figure()->scene());
        QVERIFY(figure()->scene()->marks.empty());  // no roots to mark
        QVERIFY(figure()->accessibleDescription().contains("ei leikkaa x-akselia"));
    }

    void drawsInThePalettesColours()
    {
        fill({{"txtPythagoraanLauseYlin", "3"}, {"txtPythagoraanLauseAlin", "4"}});
        press("cmdPythagoraanLause");
        for (const QPalette& palette : {QPalette(Qt::black, Qt::white), DarkPalette()}) {
            figure()->setPalette(palette);
            const QImage picture = figure()->grab().toImage();
            QVERIFY(Shows(picture, palette.color(QPalette::WindowText)));
        }
    }

    void savesAsSvgAndPng()
    {
        fill({{"txtPythagoraanLauseYlin", "3"}, {"txtPythagoraanLauseAlin", "4"}});
        press("cmdPythagoraanLause");
        QTemporaryDir dir;
        QVERIFY(figure()->save(dir.filePath("kuvio.svg")));
        QFile svg(dir.filePath("kuvio.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray text = svg.readAll();
        QVERIFY(text.contains("<svg"));
        QVERIFY(text.contains("a = 3"));
        QVERIFY(figure()->save(dir.filePath("kuvio.png")));
        const QImage png(dir.filePath("kuvio.png"));
        QVERIFY(!png.isNull());
        QVERIFY(Shows(png, Qt::black));  // print colours: black on white
    }
};

QTEST_MAIN(TestFigureView)
#include "tst_figure_view.moc"
