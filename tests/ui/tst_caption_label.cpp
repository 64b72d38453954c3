#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "ui/caption_label.h"

using namespace kolvanti;

// Field captions on drawn images: a subscript reads as a digit of its own,
// and a mnemonic's underline never joins the letter above it.
class TestCaptionLabel : public QObject {
    Q_OBJECT

    // Where ink stands on a grab of `caption`, in device pixels.
    static QImage Grab(const QString& caption)
    {
        QLineEdit field;  // on a page every caption names its field
        CaptionLabel label(caption);
        label.setBuddy(&field);
        label.resize(label.sizeHint() + QSize(8, 8));
        label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    static bool Ink(const QImage& image, int x, int y, const QColor& paper)
    {
        const QColor c = image.pixelColor(x, y);
        return std::abs(c.red() - paper.red()) + std::abs(c.green() - paper.green()) + std::abs(c.blue() - paper.blue()) > 96;
    }

    static QRect InkBox(const QImage& image)
    {
        const QColor paper = image.pixelColor(0, 0);
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (Ink(image, x, y, paper)) box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }

private slots:
    void subscriptDigitsAreReadableAndLowered()
    {
        // The same digit as a subscript and on the line, in labels of one size.
        const QRect sub = InkBox(Grab(QStringLiteral("₂")));
        const QRect normal = InkBox(Grab(QStringLiteral("2")));
        QVERIFY(sub.isValid() && normal.isValid());
        QVERIFY2(sub.height() >= normal.height() * 0.6,
                 qPrintable(QString("subscript %1 px against %2 px").arg(sub.height()).arg(normal.height())));
        QVERIFY2(sub.bottom() > normal.bottom(), "a subscript stands below the line");
    }

    void mnemonicUnderlineUnderAnINeverReadsAsAJ()
    {
        // "&i:" on the vector-angle page: the lowest ink is the underline, a
        // blank row parts it from the letter, and it is wider than the stem.
        const QImage marked = Grab(QStringLiteral("&i:"));
        const QColor paper = marked.pixelColor(0, 0);
        const QRect all = InkBox(marked);
        QVERIFY(all.isValid());
        auto rowHasInk = [&](int y, int left, int right) {
            for (int x = left; x <= right; ++x)
                if (Ink(marked, x, y, paper)) return true;
            return false;
        };
        int top = all.bottom();
        while (top > all.top() && rowHasInk(top - 1, all.left(), all.right())) --top;
        QRect underline;
        for (int y = top; y <= all.bottom(); ++y) {
            for (int x = all.left(); x <= all.right(); ++x)
                if (Ink(marked, x, y, paper)) underline |= QRect(x, y, 1, 1);
        }
        QVERIFY2(top > all.top() + 1, "a blank row between the letter and its underline");
        QVERIFY2(rowHasInk(top - 2, underline.left(), underline.right()) || top - 2 <= all.top(),
                 "the letter stands right over its underline");
        const qreal ratio = marked.devicePixelRatio();
        QVERIFY2(underline.width() >= QFontMetrics(QFont()).averageCharWidth() * ratio - 1,
                 qPrintable(QString("underline %1 px wide").arg(underline.width())));
    }
};

QTEST_MAIN(TestCaptionLabel)
#include "tst_caption_label.moc"
