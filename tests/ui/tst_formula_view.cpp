/*
 * Exercises the formula typesetter and the two widgets built on it. Markup is parsed by Parse into
 * a tree of Box objects; a box is measured against a Style into an Extent of width, ascent and
 * descent, then drawn with a QPainter from a baseline origin. Helpers such as RootSigns,
 * FractionBar and Cases::brace report geometry, and the tests compare it with the measurements and
 * with the ink actually painted into a transparent image. ReadableFormula gives a plain-text
 * reading of the same markup. FormulaView lays formula lines out in a widget and signals double
 * clicks on radical signs, and FigureView draws named figures in the palette's text colour.
 */
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>

#include "calculators/registry.h"
#include "ui/figure_view.h"
#include "ui/formula_text.h"
#include "ui/formula_view.h"

using namespace kolvanti;
using namespace kolvanti::formula;

// Most tests use a 12-point DejaVu Sans style and compare extents with one another, not with fixed
// numbers, so they hold at other sizes as well.
class TestFormulaView : public QObject {
    Q_OBJECT

    Style style() const { return Style(QFont(QStringLiteral("DejaVu Sans"), 12)); }
    // Each call parses the markup anew and measures it with the default style.
    Extent measure(const char* markup) const { return Parse(markup)->measure(style()); }

    // The box drawn in black on a clear image, its baseline starting at `origin`.
    static QImage Drawn(const Box& box, const Style& st, QPointF& origin)
    {
        // The origin lies 4 px in from the left and top, plus the ascent rounded up, so the whole
        // box fits inside a 4 px margin. For example, width 30.2, ascent 10.4 and height 14.1 give
        // origin (4, 15) and a 39 × 23 image.
        const Extent e = box.measure(st);
        origin = QPointF(4, 4 + std::ceil(e.ascent));
        QImage image(int(std::ceil(e.width)) + 8, int(std::ceil(e.height())) + 8, QImage::Format_ARGB32);
        // Starting from full transparency means that only drawn pixels have alpha, which is what
        // Inked reads.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::black);
        box.draw(p, origin, st);
        return image;
    }
    // A pixel counts as ink above alpha 64 of 255, so the faintest antialiased edges are ignored.
    static bool Inked(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) > 64; }

private slots:
    // Each row pairs a fraction with the part that should set its width, whether that part is the
    // numerator, the denominator or a nested root.
    void fractionIsAsWideAsItsWiderPart_data()
    {
        QTest::addColumn<QString>("fraction");
        QTest::addColumn<QString>("wider");
        QTest::newRow("numerator") << "\\frac{abcdef}{x}" << "abcdef";
        QTest::newRow("denominator") << "\\frac{1}{b + c}" << "b + c";
        QTest::newRow("nested root") << "\\frac{1}{\\sqrt{abc}}" << "\\sqrt{abc}";
    }
    // A fraction is at least as wide as its wider part and at most 0.3 em wider, which leaves room
    // for padding beside the bar. The bar spans the fraction's full measured width.
    void fractionIsAsWideAsItsWiderPart()
    {
        QFETCH(QString, fraction);
        QFETCH(QString, wider);
        const Style st = style();
        const BoxPtr f = Parse(fraction.toStdString());
        const Extent e = f->measure(st);
        const qreal part = Parse(wider.toStdString())->measure(st).width;
        QVERIFY(e.width >= part);
        QVERIFY(e.width <= part + 0.3 * st.em());
        QCOMPARE(FractionBar(*f, st).length, e.width);
    }

    void fractionBarSitsOnTheMathAxis()
    {
        const Style st = style();
        // The math axis must lie above the baseline and below the x-height, where a fraction bar
        // belongs.
        QVERIFY(st.axis() > 0 && st.axis() < st.xHeight());
        const BoxPtr f = Parse("\\frac{a^{2}}{sin ß}");
        const Extent e = f->measure(st);
        const Bar bar = FractionBar(*f, st);
        QCOMPARE(bar.centre, st.axis());
        // Numerator wholly above the bar, denominator wholly below.
        QVERIFY(e.ascent - bar.centre >= measure("a^{2}").height());
        QVERIFY(e.descent + bar.centre >= measure("sin ß").height());
        // Slash markup such as "a/b" builds no fraction box, so it reports a bar of length 0.
        QCOMPARE(FractionBar(*Parse("a/b"), st).length, 0.0);
    }

    void rootIsWiderAndTallerThanItsRadicand_data()
    {
        QTest::addColumn<QString>("radicand");
        QTest::newRow("letter") << "x";
        QTest::newRow("long") << "b c (b + c + a)(b + c - a)";
        QTest::newRow("fraction") << "\\frac{1}{2}";
    }
    // A root sign adds width and rises above the radicand's ascent, and it never cuts into the
    // radicand's descent.
    void rootIsWiderAndTallerThanItsRadicand()
    {
        QFETCH(QString, radicand);
        const Extent inner = measure(radicand.toUtf8().constData());
        const Extent root = measure(("\\sqrt{" + radicand + "}").toUtf8().constData());
        QVERIFY(root.width > inner.width);
        QVERIFY(root.ascent > inner.ascent);
        QVERIFY(root.descent >= inner.descent);
    }

    // A cube root's order stands small over the sign, with room made before it.
    void rootOfAnotherOrderCarriesItsIndex()
    {
        const Extent square = measure("\\sqrt{x}");
        const Extent cube = measure("\\sqrt[3]{x}");
        QVERIFY(cube.width > square.width);
        QVERIFY(cube.ascent >= square.ascent);
        // The index only adds room to the left and above, so a cube root goes no lower than a
        // square root.
        QCOMPARE(cube.descent, square.descent);
        // Markup with an index survives the round trip. The readable form uses ∛ for the third
        // order and a superscript digit before √ for other orders, as the 4 here shows.
        QCOMPARE(Parse("\\sqrt[3]{−8}")->markup(), QStringLiteral("\\sqrt[3]{−8}"));
        QCOMPARE(ReadableFormula("U = \\sqrt[3]{−\\frac{q}{2}}"), QStringLiteral("U = ∛(−q/2)"));
        QCOMPARE(ReadableFormula("\\sqrt[4]{x}"), QStringLiteral("⁴√x"));
        // The index is inked above the sign's tick, where a square root has no ink.
        const auto inkOverTheTick = [&](const char* markup) {
            QPointF origin;
            const BoxPtr box = Parse(markup);
            const QImage image = Drawn(*box, style(), origin);
            const QRectF sign = RootSigns(*box, origin, style()).front();
            bool inked = false;
            for (int y = 0; y < int(origin.y() - style().axis() * 1.3); ++y) {
                for (int x = 0; x < int(sign.left() + sign.width() / 2); ++x) inked = inked || Inked(image, x, y);
            }
            return inked;
        };
        QVERIFY(inkOverTheTick("\\sqrt[3]{x}"));
        QVERIFY(!inkOverTheTick("\\sqrt{x}"));
    }

    // Compared with a bare x, a superscript raises the ascent, a subscript lowers the descent, and
    // both add width.
    void scriptsRaiseAndLower()
    {
        const Extent x = measure("x");
        const Extent sup = measure("x^{2}");
        const Extent sub = measure("x_{1}");
        const Extent both = measure("x_{1}^{2}");
        QVERIFY(sup.ascent > x.ascent);
        // A superscript leaves the descent exactly as it was.
        QCOMPARE(sup.descent, x.descent);
        QVERIFY(sub.descent > x.descent);
        QVERIFY(sup.width > x.width);
        // Both scripts stack over one another instead of following each other.
        QCOMPARE(both.width, std::max(sup.width, sub.width));
        QCOMPARE(Parse("x_{1}^{2}")->markup(), QStringLiteral("x_{1}^{2}"));
        // A script binds to the last character only.
        QCOMPARE(measure("ab^{2}").width, measure("a").width + measure("b^{2}").width);
        // A script over a tall base clears it.
        QVERIFY(measure("\\frac{a}{b}^{2}").ascent > measure("\\frac{a}{b}").ascent);
    }

    void vectorBarAndNotEqual()
    {
        // A vector bar adds no width, but it raises the highest ink above that of the letter
        // alone.
        QVERIFY(measure("\\vec{v}").width == measure("v").width);
        QVERIFY(Parse("\\vec{v}")->inkAscent(style()) > Parse("v")->inkAscent(style()));
        QCOMPARE(Parse("\\vec{AB} \\neq 0")->markup(), QStringLiteral("\\vec{AB} \\neq 0"));
        // \neq is set as wide as the equals sign.
        QCOMPARE(measure("\\neq").width, measure("=").width);
    }

    // Wrapping a fraction in a root enlarges it outward. A 40-level nest must still measure to a
    // finite, positive size and paint in a view.
    void nestingGrowsOutward()
    {
        const Extent inner = measure("\\frac{a^{2}}{b_{1}}");
        const Extent outer = measure("\\sqrt{\\frac{a^{2}}{b_{1}}}");
        QVERIFY(outer.width > inner.width && outer.ascent > inner.ascent);
        std::string deep = "x";
        // Each pass wraps the previous string in a root over a fraction with a subscripted vector
        // beneath it and a square on top, so the depth grows by one per pass.
        for (int i = 0; i < 40; ++i) deep = "\\sqrt{\\frac{" + deep + "}{\\vec{y}_{1}}}^{2}";
        const Extent e = Parse(deep)->measure(style());
        QVERIFY(std::isfinite(e.width) && std::isfinite(e.height()) && e.height() > 0);
        FormulaView view({deep});
        QVERIFY(!view.grab().isNull());
    }

    // Broken markup is shown as the characters typed.
    void brokenMarkupShowsAsText_data()
    {
        // Each row is named by its own malformed markup. The rows cover unbalanced braces, a lone
        // backslash, unfinished commands and scripts, and an unknown command.
        QTest::addColumn<QString>("markup");
        for (const char* m : {"a}b", "{{{", "}}}", "\\", "a\\", "\\frac{a", "\\frac{a}", "\\sqrt",
                              "\\sqrt{x", "x^", "x^{2", "_", "\\unknown{x}", "\\% 5", "\\frac}{"})
            QTest::newRow(m) << QString::fromUtf8(m);
    }
    void brokenMarkupShowsAsText()
    {
        QFETCH(QString, markup);
        const BoxPtr b = Parse(markup.toStdString());
        // Malformed input keeps its exact characters and still takes up a positive, finite width.
        QCOMPARE(b->markup(), markup);
        const Extent e = b->measure(style());
        QVERIFY(e.width > 0 && std::isfinite(e.width));
    }

    // The reading is made from the same boxes, so it says what is shown.
    void brokenMarkupReadsAsShown_data() { brokenMarkupShowsAsText_data(); }
    void brokenMarkupReadsAsShown()
    {
        QFETCH(QString, markup);
        // simplified collapses runs of whitespace and trims the ends, so the reading may differ
        // from the shown text only in spacing.
        QCOMPARE(ReadableFormula(markup.toStdString()), Parse(markup.toStdString())->markup().simplified());
    }

    // Every radical sign is found wherever it nests, and ink is drawn where it is reported.
    void rootSignsAreReportedWhereTheyAreDrawn_data()
    {
        // Each row gives the expected count of radical signs and, for a sign on the baseline, the
        // text before the first one, which is used below to place it.
        QTest::addColumn<QString>("markup");
        QTest::addColumn<int>("signs");
        QTest::addColumn<QString>("before");  // what precedes a first sign on the baseline, or ""
        QTest::newRow("none") << "A = 6a² + \\frac{a}{2}" << 0 << "";
        QTest::newRow("plain") << "A = a²\\sqrt{3}" << 1 << "A = a²";
        QTest::newRow("numerator") << "V = \\frac{a³\\sqrt{2}}{12}" << 1 << "";
        QTest::newRow("denominator") << "\\frac{1}{b + \\sqrt{c}}" << 1 << "";
        QTest::newRow("nested") << "A = 3a²\\sqrt{5(5 + 2\\sqrt{5})}" << 2 << "A = 3a²";
        QTest::newRow("script and vector") << "x^{\\sqrt{2}} + \\vec{\\sqrt{v}}" << 2 << "";
    }
    void rootSignsAreReportedWhereTheyAreDrawn()
    {
        QFETCH(QString, markup);
        QFETCH(int, signs);
        QFETCH(QString, before);
        const Style st = style();
        const BoxPtr box = Parse(markup.toStdString());
        const Extent e = box->measure(st);
        // Unlike Drawn, the origin is not rounded here, so the reported rectangles and the drawing
        // share the same fractional position.
        const QPointF origin(4, 4 + e.ascent);
        const QList<QRectF> found = RootSigns(*box, origin, st);
        QCOMPARE(found.size(), signs);

        // The casts truncate the width and height, and the 8 px margin still holds the whole
        // drawing.
        QImage image(int(e.width) + 8, int(e.height()) + 8, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setPen(Qt::black);
        box->draw(p, origin, st);
        // The painter is ended so that all painting is finished before pixels are read.
        p.end();
        for (const QRectF& sign : found) {
            // Every reported sign has some width and is taller than the x-height.
            QVERIFY(sign.width() > 0 && sign.height() > st.xHeight());
            int inked = 0;
            for (int y = int(sign.top()); y <= int(sign.bottom()); ++y)
                for (int x = int(sign.left()); x <= int(sign.right()); ++x)
                    inked += image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) > 128;
            // Requiring at least as many inked pixels as the rectangle is tall means the stroke
            // really runs through the reported area.
            QVERIFY2(inked >= sign.height(), qPrintable(markup));
        }
        if (before.isEmpty()) return;
        // A sign on the baseline sits between what precedes it and its radicand.
        const qreal start = origin.x() + measure(before.toUtf8().constData()).width;
        // What \sqrt adds to the width of x is the room the sign and its gap take, so the sign
        // must end within it.
        const qreal signAndGap = measure("\\sqrt{x}").width - measure("x").width;
        QVERIFY(found[0].left() >= start - st.rule() && found[0].left() <= start + 0.2 * st.em());
        QVERIFY(found[0].right() <= start + signAndGap);
        // An inner sign lies under the outer one's overline, right of its sign.
        if (signs > 1) QVERIFY(found[1].left() > found[0].right());
    }

    // A root sign keeps clear of the letter or digit before it, at the form's size and at twice it.
    void rootSignStandsApartFromWhatPrecedesIt_data()
    {
        // The eight rows combine four preceding texts, each ending in a letter or a digit, with
        // sizes of 12 and 24 points.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("points");
        for (const char* before : {"a", "s", "2", "r = a"})
            for (const int points : {12, 24}) QTest::addRow("%s at %d pt", before, points) << before << points;
    }
    void rootSignStandsApartFromWhatPrecedesIt()
    {
        QFETCH(QString, before);
        QFETCH(int, points);
        const Style st(QFont(QStringLiteral("DejaVu Sans"), points));
        const BoxPtr box = Parse((before + "\\sqrt{6}").toStdString());
        QPointF origin;
        const QImage image = Drawn(*box, st, origin);
        const QFontMetricsF fm(st.font());
        // This is the right edge of the last character's ink, not of its advance. For "r = a" it
        // is the advance of "r = " plus the right edge of the tight bounds of "a".
        const qreal glyphRight =
            origin.x() + fm.horizontalAdvance(before.chopped(1)) + fm.tightBoundingRect(before.right(1)).right();
        const QRectF sign = RootSigns(*box, origin, st).at(0);
        // The sign begins at least 0.05 em after that ink, and a failure prints the measured gap.
        QVERIFY2(sign.left() - glyphRight >= 0.05 * st.em(), qPrintable(QString::number(sign.left() - glyphRight)));
        // Some column between the two holds no ink at all.
        bool clear = false;
        // The scan runs from that ink to one rule past the sign's left edge and stops at the first
        // column that is blank from top to bottom.
        for (int x = int(std::ceil(glyphRight)); x < int(sign.left() + st.rule()) && !clear; ++x) {
            clear = true;
            for (int y = 0; y < image.height(); ++y) clear = clear && !Inked(image, x, y);
        }
        QVERIFY(clear);
    }

    // Nested roots: the inner overline lies clearly under the outer one.
    void nestedOverlinesStandApart()
    {
        for (const int points : {12, 24}) {
            const Style st(QFont(QStringLiteral("DejaVu Sans"), points));
            const BoxPtr box = Parse("A = 3a²\\sqrt{5(5 + 2\\sqrt{5})}");
            // The origin is arbitrary, because only the positions of the two signs relative to
            // each other are compared.
            const QList<QRectF> signs = RootSigns(*box, QPointF(0, 50), st);
            QCOMPARE(signs.size(), 2);
            // The sign rectangles start at the top edge of each overline's stroke.
            const qreal clearance = signs[1].top() - signs[0].top() - st.rule();
            // Once the outer stroke's thickness is subtracted, the inner overline must still begin
            // at least 0.15 em lower.
            QVERIFY2(clearance >= 0.15 * st.em(), qPrintable(QString::number(clearance)));
        }
    }

    // Absolute-value bars reach over the whole of what they enclose.
    void absoluteValueBarsAreAsTallAsTheirContent()
    {
        const Style st = style();
        const BoxPtr fraction = Parse("\\frac{k_{1} - k_{2}}{1 + k_{1}k_{2}}");
        const BoxPtr bars = Parse("|\\frac{k_{1} - k_{2}}{1 + k_{1}k_{2}}|");
        // Matched bars around a fraction parse into a single Bars box rather than two characters.
        QCOMPARE(bars->kind(), Box::Kind::Bars);
        const Extent f = fraction->measure(st), b = bars->measure(st);
        QVERIFY(b.ascent >= f.ascent && b.descent >= f.descent && b.width > f.width);
        QPointF origin;
        const QImage image = Drawn(*bars, st, origin);
        // The loop stops at the first column that holds any ink, which is the left bar; the lambda
        // is true while the column is blank.
        int left = 0;
        while (left < image.width() && [&] {
            for (int y = 0; y < image.height(); ++y)
                if (Inked(image, left, y)) return false;
            return true;
        }())
            ++left;
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) inked += Inked(image, left, y);
        // That column is inked for at least 90% of the fraction's height, so the bar spans the
        // content rather than one line.
        QVERIFY2(inked >= 0.9 * f.height(), qPrintable(QString("%1 of %2").arg(inked).arg(f.height())));
        // Plain bars around text stay about one line tall; an unmatched bar is a character.
        QVERIFY(measure("|x|").height() <= measure("x").height() + 1);
        QCOMPARE(Parse("|x")->markup(), QStringLiteral("|x"));
    }

    // The pair of equations stands under one left curly brace that spans both.
    void equationsStandUnderABrace()
    {
        // The equation pair's page has exactly one formula, and it parses into a Cases box.
        const Calculator* pair = FindCalculator("frmFunktiot.cmdYhtalopari");
        QVERIFY(pair);
        QCOMPARE(pair->formulas.size(), size_t(1));
        const BoxPtr box = Parse(pair->formulas[0]);
        QCOMPARE(box->kind(), Box::Kind::Cases);
        const Style st = style();
        QPointF origin;
        const QImage image = Drawn(*box, st, origin);
        const QRectF brace = static_cast<const Cases&>(*box).brace(origin, st);
        QList<QRectF> rows;
        // The callback gets each row with its baseline point and style; its rectangle runs up from
        // that point by the row's ascent.
        box->children(origin, st, [&](const Box& row, QPointF at, const Style& s) {
            const Extent e = row.measure(s);
            rows << QRectF(at.x(), at.y() - e.ascent, e.width, e.height());
        });
        QCOMPARE(rows.size(), 2);
        QVERIFY(rows[1].top() >= rows[0].bottom());
        QVERIFY(brace.right() < rows[0].left());
        // The half-pixel allowance absorbs rounding, and the brace must cover the top of the first
        // row down to the bottom of the second.
        QVERIFY(brace.top() <= rows[0].top() + 0.5 && brace.bottom() >= rows[1].bottom() - 0.5);
        // The brace is drawn: ink near its top, its middle point and its foot.
        for (const qreal y : {brace.top() + 1, brace.center().y(), brace.bottom() - 1}) {
            bool inked = false;
            // The scan takes in one pixel either side of the brace's rectangle, so a thin
            // antialiased stroke on its edge still counts.
            for (int x = int(brace.left()) - 1; x <= int(brace.right()) + 1; ++x) inked = inked || Inked(image, x, int(y));
            QVERIFY2(inked, qPrintable(QString::number(y)));
        }
        // The readable form puts the two equations on one line, separated by a semicolon.
        QCOMPARE(ReadableFormula(pair->formulas[0]), QStringLiteral("ax + by = c; dx + ey = f"));
    }

    // On the line's page vectors carry arrows; the vectors window keeps its bars.
    void lineVectorsCarryArrows()
    {
        // Box kinds are counted over every formula line of a page by walking the children
        // recursively. A default style and origin are enough for the walk because only the kinds
        // are counted.
        const auto marks = [](const Calculator& page) {
            QMap<Box::Kind, int> count;
            std::function<void(const Box&)> walk = [&](const Box& b) {
                ++count[b.kind()];
                b.children({}, Style(QFont()), [&](const Box& child, QPointF, const Style&) { walk(child); });
            };
            for (const std::string& line : page.formulas) walk(*Parse(line));
            return count;
        };
        QVERIFY(FindCalculator("frmAnalyyttinenGeometria.cmdSuora") && FindCalculator("frmVektorit.cmdKulma"));
        const auto line = marks(*FindCalculator("frmAnalyyttinenGeometria.cmdSuora"));
        QCOMPARE(line.value(Box::Kind::VecArrow), 6);  // s, i, j; n, i, j
        QCOMPARE(line.value(Box::Kind::VecBar), 0);
        const auto angle = marks(*FindCalculator("frmVektorit.cmdKulma"));
        // The vectors window shows its vectors with bars and never with arrows.
        QVERIFY(angle.value(Box::Kind::VecBar) > 0);
        QCOMPARE(angle.value(Box::Kind::VecArrow), 0);
    }

    // A vector's bar or arrow leaves blank rows above the dot of i and j.
    void vectorMarksClearTheDots_data()
    {
        QTest::addColumn<QString>("markup");
        for (const char* m : {"\\overrightarrow{i}", "\\overrightarrow{j}", "\\vec{i}", "\\vec{j}"})
            QTest::newRow(m) << m;
    }
    // Going down the image, the test passes the mark's top and its stroke, then counts blank rows
    // before the next ink. At least one row, or 0.08 em at the larger size, must stay clear, and
    // some ink must still follow.
    void vectorMarksClearTheDots()
    {
        QFETCH(QString, markup);
        for (const int points : {12, 24}) {
            const Style st(QFont(QStringLiteral("DejaVu Sans"), points));
            const BoxPtr box = Parse(markup.toStdString());
            QPointF origin;
            const QImage image = Drawn(*box, st, origin);
            const auto rowInked = [&](int y) {
                for (int x = 0; x < image.width(); ++x)
                    if (Inked(image, x, y)) return true;
                return false;
            };
            int y = 0;
            while (y < image.height() && !rowInked(y)) ++y;  // the mark's top
            while (y < image.height() && rowInked(y)) ++y;   // through the mark
            int blank = 0;
            while (y < image.height() && !rowInked(y)) ++blank, ++y;
            QVERIFY2(blank >= std::max(1, int(st.em() * 0.08)) && y < image.height(),
                     qPrintable(QString("%1 blank rows").arg(blank)));
        }
    }

    // Single clicks on a sign do nothing, and each double click on a sign raises the count by one.
    // Double clicks right of a sign, half an em in from the left edge, or in the far corner change
    // nothing.
    void onlyADoubleClickOnARootSignSignals()
    {
        FormulaView view({"A = a²\\sqrt{3}", "V = \\frac{a³\\sqrt{2}}{12}"});
        // The view is sized to its hint and exposed first, so the rectangles from rootSigns match
        // where the clicks land and the events are delivered.
        view.resize(view.sizeHint());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy spy(&view, &FormulaView::rootSignDoubleClicked);
        const QList<QRectF> signs = view.rootSigns();
        QCOMPARE(signs.size(), 2);

        for (const QRectF& sign : signs) {
            QTest::mouseClick(&view, Qt::LeftButton, {}, sign.center().toPoint());
            QCOMPARE(spy.count(), 0);
        }
        for (int i = 0; i < signs.size(); ++i) {
            QTest::mouseDClick(&view, Qt::LeftButton, {}, signs[i].center().toPoint());
            QCOMPARE(spy.count(), i + 1);
        }
        // The radicand, the other symbols and the empty margin do nothing.
        const QRectF first = signs[0];
        for (const QPointF miss : {QPointF(first.right() + 3, first.center().y()),
                                   QPointF(view.style().em() * 0.5, first.center().y()),
                                   QPointF(view.width() - 1.0, view.height() - 1.0)}) {
            QTest::mouseDClick(&view, Qt::LeftButton, {}, miss.toPoint());
        }
        QCOMPARE(spy.count(), 2);
    }

    void viewSizesToItsLines()
    {
        FormulaView one({"a² + b² = c²"});
        FormulaView two({"a² + b² = c²", "A = \\frac{1}{2}ab"});
        FormulaView none({});
        QCOMPARE(one.lineCount(), 1);
        // A second line makes the view taller by more than an em, and the width is never less than
        // the first line's measured width, rounded up.
        QVERIFY(two.sizeHint().height() > one.sizeHint().height() + one.style().em());
        QVERIFY(one.sizeHint().width() >= std::ceil(one.line(0).measure(one.style()).width));
        QVERIFY(!two.grab().isNull());
        // A view with no lines still paints without failing.
        QVERIFY(!none.grab().isNull());
    }

    // There are 16 rows, one for each named figure: triangles, quadrilaterals and regular
    // polyhedra.
    void figuresExistAndFollowThePalette_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* n : {"pythagoras", "kosinilause", "sinilause", "kolmion_ala", "tasasivuinen",
                              "kateetti", "puolittaja", "polygon_suunnikas", "polygon_puolisuunnikas",
                              "polygon_nelikulmio", "polygon_saannollinen", "polyhedron_tetraedri",
                              "polyhedron_heksaedri", "polyhedron_oktaedri", "polyhedron_dodekaedri",
                              "polyhedron_ikosaedri"})
            QTest::newRow(n) << n;
    }
    void figuresExistAndFollowThePalette()
    {
        QFETCH(QString, name);
        FigureView view(name);
        QVERIFY(view.hasFigure());
        QPalette pal = view.palette();
        // The text colour is set to a strong red, so any pixel drawn in another colour fails the
        // check below.
        pal.setColor(QPalette::WindowText, QColor(250, 40, 10));
        view.setPalette(pal);
        QImage image(320, 240, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        view.resize(image.size());
        // Rendering with DrawChildren alone leaves out the window background, so undrawn pixels
        // stay transparent.
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // Whatever is drawn is the palette colour, never the colour written in the file.
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() < 128) continue;
                ++inked;
                QVERIFY2(c.red() > 150 && c.green() < 100 && c.blue() < 100, qPrintable(name));
            }
        // More than 200 solid pixels must appear, so a figure that paints nothing cannot pass.
        QVERIFY(inked > 200);
    }

    void unknownFigureShowsNothing()
    {
        // An empty name and an unknown name both give a view with no figure, and that view still
        // paints.
        for (const char* n : {"", "ei_ole"}) {
            FigureView view(QString::fromLatin1(n));
            QVERIFY(!view.hasFigure());
            view.resize(100, 80);
            QVERIFY(!view.grab().isNull());
        }
    }
};

QTEST_MAIN(TestFormulaView)
#include "tst_formula_view.moc"
