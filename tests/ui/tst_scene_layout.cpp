// The texts of the figures drawn to scale stay readable: over the sample cases
// of every plane page, none covers another and all stay inside the frame, at
// the usual font size and at twice it, in the least frame a figure view takes and a wide one.
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QtTest>
#include <set>

#include "calculators/figure_samples.h"
#include "calculators/registry.h"
#include "ui/painting/figure_text.h"
#include "ui/painting/scene_painter.h"

using namespace kolvanti;

class TestSceneLayout : public QObject {
    Q_OBJECT

private slots:
    void textsNeitherOverlapNorLeaveTheFrame()
    {
        std::set<std::string> pages;
        for (const FigureSample& sample : FigureSamples()) {
            const Calculator* page = FindCalculator(sample.page);
            QVERIFY2(page, sample.page.c_str());
            const Outcome out = RunCalculator(*page, SampleInputs(*page, sample, NumberFormat{","}));
            const QString what = QString::fromStdString(sample.page + " " + sample.name);
            QVERIFY2(out.figure, qPrintable(what));
            pages.insert(sample.page);
            for (double scale : {1.0, 2.0}) {
                QFont font = QApplication::font();
                font.setPointSizeF(font.pointSizeF() * scale);
                const double h = QFontMetricsF(font).height();
                for (const QSizeF size : {QSizeF(16 * h, 15 * h), QSizeF(52 * h, 15 * h)}) {
                    const QRectF frame(QPointF(0, 0), size);
                    const SceneLayout layout = LayOutScene(*out.figure, frame, font);
                    const QString where = QString("%1 at %2 % in %3x%4").arg(what).arg(scale * 100).arg(size.width()).arg(size.height());
                    for (size_t i = 0; i < layout.texts.size(); ++i) {
                        const PlacedText& t = layout.texts[i];
                        QVERIFY2(frame.adjusted(-0.01, -0.01, 0.01, 0.01).contains(t.box),
                                 qPrintable(where + ": " + t.text + " leaves the frame"));
                        for (size_t j = 0; j < i; ++j) {
                            const QRectF both = t.box.intersected(layout.texts[j].box);
                            QVERIFY2(!both.isValid() || both.width() * both.height() < 0.5,
                                     qPrintable(where + ": " + t.text + " covers " + layout.texts[j].text));
                        }
                    }
                }
            }
        }
        // Every page that draws to scale has its samples.
        for (const Calculator& page : Registry())
            if (page.sketch) QVERIFY2(pages.count(page.id()), page.id().c_str());
    }

    void subscriptsAreSetSmallerAndLower()
    {
        // "x₁" draws a real "1", smaller than the "x" and lower, not the tiny
        // Unicode glyph; its width is then close to that of "x1" in the font.
        const QFont font = QApplication::font();
        const QFontMetricsF fm(font);
        const FigureText sub(QStringLiteral("x₁ = 2"), font);
        QVERIFY(sub.size().width() < fm.horizontalAdvance(QStringLiteral("x1 = 2")) + 2);
        QVERIFY(sub.size().width() > fm.horizontalAdvance(QStringLiteral("x = 2")) + fm.horizontalAdvance(QStringLiteral("1")) * 0.6);
        QImage image(QSize(int(sub.size().width()) + 4, int(sub.size().height()) + 4), QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setPen(Qt::black);
            sub.draw(p, QRectF(QPointF(2, 2), sub.size()));
        }
        // The digit's ink reaches below the letter's baseline.
        auto lowest = [&](int from, int to) {
            int bottom = -1;
            for (int x = from; x < to; ++x)
                for (int y = 0; y < image.height(); ++y)
                    if (qGray(image.pixel(x, y)) < 128) bottom = std::max(bottom, y);
            return bottom;
        };
        const int letter = int(fm.horizontalAdvance(QStringLiteral("x")));
        const int digitEnd = letter + int(fm.horizontalAdvance(QStringLiteral("1")));
        QVERIFY(lowest(letter + 3, digitEnd + 2) > lowest(0, letter + 1));
    }
};

QTEST_MAIN(TestSceneLayout)
#include "tst_scene_layout.moc"
