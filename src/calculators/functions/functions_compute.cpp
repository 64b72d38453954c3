// Formulas of the functions and equations pages. Where two faults are possible
// in one formula the parts are separate statements, so the first fault in
// evaluation order wins.
#include <cmath>
#include <cstdint>
#include <string>

#include "calculators/answers.h"
#include "calculators/functions/functions.h"
#include "calculators/functions/primes.h"

namespace kolvanti::functions {

namespace {

void Answer(Run& r, const std::string& text) { r.fail(Message{"Vastaus", MessageIcon::None, text}); }

} // namespace

Real CubeRoot(const Real& x)
{
    // Where the root's slope is unbounded, a radicand that counts as zero gives 0.
    const Real power = Real(1) / 3;
    if (x.isZero()) return Real::Computed(0.0, std::pow(x.bound(), power.value()));
    if (x > 0) return Pow(x, power);
    return -Pow(-x, power);
}

void PrimeCheck(Run& r)
{
    const std::string typed(r.text("txtAlkuluku"));
    // An empty field is not "too small": it gets its own request below.
    if (typed.empty()) Answer(r, "Anna ensin luku, joka tarkistetaan");
    const Real l = r.read("txtAlkuluku");
    if (l <= 0) Answer(r, "Luku " + typed + " on liian pieni alkuluvuksi.");
    if (l >= 2E+15) Answer(r, "Luku on liian iso ohjelman käsiteltäväksi.\r\nAnna luku, joka on alle 2E+15.");
    if (l == 1) Answer(r, "1 ei ole alkuluku.");
    if (l == 2) Answer(r, "Luku 2 on alkuluku.");
    if (!l.isWhole()) Answer(r, "Luku " + typed + " ei ole alkuluku, koska se ei ole kokonaisluku.");

    // Below 2E+15 every whole number is exact in a double and in 64 bits.
    const auto n = static_cast<std::uint64_t>(l.value());
    const std::uint64_t divisor = SmallestPrimeFactor(n);
    if (divisor == n) r.note("alkuluku", l);
    if (divisor == n) Answer(r, "Luku " + typed + " on alkuluku.");
    const Real quotient = l / static_cast<double>(divisor);
    r.note("jakaja", static_cast<double>(divisor));
    r.note("osamäärä", quotient);
    Answer(r, "Luku " + typed + " ei ole alkuluku, sillä se voidaan jakaa luvulla " +
                  r.shown(static_cast<double>(divisor)) + ".\r\nTällöin osamääräksi tulee " + r.shown(quotient) + ".");
}

void Quadratic(Run& r)
{
    const Real a = r.read("txtToisenAsteenYhtaloA");
    if (a == 0) r.fail(ErrorMessage("Kerroin a ei voi olla 0"));
    const Real b = r.read("txtToisenAsteenYhtaloB");
    const Real c = r.read("txtToisenAsteenYhtaloC");
    const Real b2 = Pow(b, 2);
    const Real a4 = a * 4;
    const Real c4a = c * a4;
    const Real d = b2 - c4a;
    r.note("D", d);
    r.note("−b", -b);

    if (d < 0) {
        r.note("D < 0", d);
        r.write("txtToisenAsteenYhtaloVastaus1", "Ei ratkaisua, koska");
        r.write("txtToisenAsteenYhtaloVastaus2", "paraabeli ei leikkaa x-akselia.");
        r.copy(std::string("Ei ratkaisua, koska paraabeli ei leikkaa x-akselia."));
        return;
    }
    if (d == 0) {
        r.note("D = 0", d);
        const Real twoA = a + a;
        const Real x = -b / twoA;
        const Real shown = r.answer("txtToisenAsteenYhtaloVastaus1", x);
        r.answer("txtToisenAsteenYhtaloVastaus2", x);
        r.copy(shown);
        return;
    }
    const Real root = Sqrt(d);
    const Real up = -b + root;
    const Real twoA = a + a;
    const Real x1 = up / twoA;
    const Real down = -b - root;
    const Real x2 = down / twoA;
    const Real shown1 = r.answer("txtToisenAsteenYhtaloVastaus1", x1);
    const Real shown2 = r.answer("txtToisenAsteenYhtaloVastaus2", x2);
    r.copy(r.shown(shown1) + " ja " + r.shown(shown2));
}

namespace {

// Answer rows 2 and 3 (caption and field) shown for as many roots as there are.
void ShowRootRows(Run& r, int roots)
{
    for (int row = 2; row <= 3; ++row) {
        const bool visible = row <= roots;
        const std::string suffix = "KolmannenAsteenYhtaloVastaus" + std::to_string(row);
        r.layout({"lbl" + suffix, visible, std::nullopt});
        r.layout({"txt" + suffix, visible, std::nullopt});
    }
}

} // namespace

void Cubic(Run& r)
{
    const Real a = r.read("txtKolmannenAsteenYhtaloA");
    if (a == 0) r.fail(ErrorMessage("3. asteen yhtälössä a ei voi olla 0."));
    const Real b = r.read("txtKolmannenAsteenYhtaloB");
    const Real c = r.read("txtKolmannenAsteenYhtaloC");
    const Real d = r.read("txtKolmannenAsteenYhtaloD");

    // The depressed cubic t³ + pt + q = 0, x = t + s. Typed coefficients keep p,
    // q and the discriminant exact, so double and triple roots are seen as such.
    const Real third = Real(1) / 3;
    const Real ca = c / a;
    const Real ba = b / a;
    const Real p2 = Pow(ba, 2) * third;
    const Real p = ca - p2;

    const Real q1 = Pow(ba, 3) * (Real(2) / 27);
    const Real da = d / a;
    const Real cb = c * (b * third);
    const Real a2 = Pow(a, 2);
    const Real q2 = da - cb / a2;
    const Real q = q1 + q2;

    const Real s = (b * (Real(-1) / 3)) / a;

    const Real pTerm = Pow(p, 3) / 27;
    const Real qTerm = Pow(q, 2) / 4;
    const Real delta = -(pTerm + qTerm);
    r.note("p", p);
    r.note("q", q);
    r.note("Δ", delta);
    r.note("s", s);

    if (delta < 0) {
        const Real u = -q / 2 + Sqrt(-delta);
        const Real bigU = CubeRoot(u);
        r.note("U", bigU);
        Real x1;
        if (bigU == 0) {
            r.note("U = 0", bigU);
            x1 = CubeRoot(-q) + s;
        } else {
            const Real v = -p / (bigU * 3);
            r.note("V", v);
            x1 = v + bigU + s;
        }
        AnswerAndCopy(r, "txtKolmannenAsteenYhtaloVastaus1", x1);
        ShowRootRows(r, 1);
        return;
    }
    if (delta == 0) {
        if (p == 0) {
            r.note("p = 0", p);
            const Real x1 = CubeRoot(-q) + s;
            AnswerAndCopy(r, "txtKolmannenAsteenYhtaloVastaus1", x1);
            ShowRootRows(r, 1);
            return;
        }
        const Real bigU = CubeRoot(-q / 2);
        r.note("U", bigU);
        const Real x1 = bigU + bigU + s;
        const Real x2 = -bigU + s;
        const Real shown1 = r.answer("txtKolmannenAsteenYhtaloVastaus1", x1);
        const Real shown2 = r.answer("txtKolmannenAsteenYhtaloVastaus2", x2);
        r.copy(r.shown(shown1) + " ja " + r.shown(shown2));
        ShowRootRows(r, 2);
        return;
    }

    // Three distinct real roots: the trigonometric form.
    const Real m = Sqrt(Pow(-p / 3, 3));
    Real cosine = (q / 2) / m;
    const Real phi = r.arcCos(cosine);
    const Real k = Sqrt(-p / 3);
    r.note("φ", phi);
    r.note("k", k);
    const Real x1 = k * -2 * Cos(phi / 3) + s;
    const Real x2 = k * -2 * Cos(phi / 3 + Real(kTwoPi) / 3) + s;
    const Real x3 = k * -2 * Cos(phi / 3 + Real(kFourPi) / 3) + s;
    const Real shown1 = r.answer("txtKolmannenAsteenYhtaloVastaus1", x1);
    const Real shown2 = r.answer("txtKolmannenAsteenYhtaloVastaus2", x2);
    const Real shown3 = r.answer("txtKolmannenAsteenYhtaloVastaus3", x3);
    r.copy(r.shown(shown1) + " ja " + r.shown(shown2) + " ja " + r.shown(shown3));
    ShowRootRows(r, 3);
}

namespace {

// One sentence in the x field, the y field emptied, the same on the clipboard.
void SameAnswer(Run& r, const std::string& text)
{
    r.write("txtYhtalopariVastausX", text);
    r.write("txtYhtalopariVastausY", "");
    r.copy(text);
}

// Every point of the line typed as these coefficient fields solves the pair.
void EveryPointOf(Run& r, const char* a, const char* b, const char* c)
{
    const std::string line = "Kaikki suoran " + std::string(r.text(a)) + "x + " + std::string(r.text(b)) + "y = " +
                             std::string(r.text(c));
    r.write("txtYhtalopariVastausX", line);
    r.write("txtYhtalopariVastausY", "pisteet toteuttavat yhtälöparin.");
    r.copy(line + " pisteet toteuttavat yhtälöparin.");
}

} // namespace

void LinearPair(Run& r)
{
    const Real a = r.read("txtYhtalopariA");
    const Real b = r.read("txtYhtalopariB");
    const Real d = r.read("txtYhtalopariD");
    const Real e = r.read("txtYhtalopariE");
    const Real bd = b * d;
    const Real ae = a * e;
    const Real det = bd - ae; // the system's determinant, negated
    r.note("D", det);

    if (det != 0) {
        const Real f = r.read("txtYhtalopariF");
        const Real c = r.read("txtYhtalopariC");
        const Real fb = f * b;
        const Real xNumerator = fb + c * -e;
        const Real db = d * b;
        const Real denominator = db + a * -e;
        const Real x = xNumerator / denominator;
        const Real cd = c * d;
        const Real yNumerator = cd + f * -a;
        const Real y = yNumerator / denominator;
        const Real shownX = r.answer("txtYhtalopariVastausX", x);
        const Real shownY = r.answer("txtYhtalopariVastausY", y);
        r.copy(r.shown(shownX) + ", " + r.shown(shownY));
        return;
    }

    const Real f = r.read("txtYhtalopariF");
    const Real c = r.read("txtYhtalopariC");
    const Real bf = b * f;
    const Real ce = c * e;
    const Real dx = bf - ce;
    const Real cd = c * d;
    const Real af = a * f;
    const Real dy = cd - af;
    r.note("Dx", dx);
    r.note("Dy", dy);

    // A row 0x + 0y = k is no line: no point at all, or every point.
    const bool void1 = a == 0 && b == 0;
    const bool void2 = d == 0 && e == 0;
    if ((void1 && c != 0) || (void2 && f != 0)) {
        SameAnswer(r, "Yhtälöparilla ei ole ratkaisua.");
        return;
    }
    if (void1 && void2) {
        SameAnswer(r, "Kaikki tason pisteet toteuttavat yhtälöparin.");
        return;
    }
    if (void1) {
        EveryPointOf(r, "txtYhtalopariD", "txtYhtalopariE", "txtYhtalopariF");
        return;
    }
    if (void2 || (dx == 0 && dy == 0)) {
        EveryPointOf(r, "txtYhtalopariA", "txtYhtalopariB", "txtYhtalopariC");
        return;
    }
    r.write("txtYhtalopariVastausX", "Suorat ovat yhdensuuntaiset,");
    r.write("txtYhtalopariVastausY", "yhtälöparilla ei ole ratkaisua.");
    r.copy(std::string("Suorat ovat yhdensuuntaiset, yhtälöparilla ei ole ratkaisua."));
}

void RangeSum(Run& r)
{
    // Every check is evaluated before any is decided, so a bad bound text
    // reports its own error even when an earlier check already failed.
    const Real upperPrefix = r.readLenient("txtLaskeLuvutYhteenYlaraja");
    const Real lowerPrefix = r.readLenient("txtLaskeLuvutYhteenAlaraja");
    const bool reversed = upperPrefix < lowerPrefix;
    const Real lower = r.read("txtLaskeLuvutYhteenAlaraja");
    const Real upper = r.read("txtLaskeLuvutYhteenYlaraja");
    // A step of 0 would never reach the upper bound.
    const bool noStep = r.readLenient("txtLaskeLuvutYhteenAskel") <= 0;
    if (reversed || lower < 0 || upper < 0 || noStep) Raise(ErrorCode::InvalidArgument);

    // The terms lower, lower + step, ... up to the upper bound, summed in closed form.
    const Real step = r.read("txtLaskeLuvutYhteenAskel");
    const Real span = upper - lower;
    const Real steps = span / step;
    const Real n = Floor(steps) + 1;
    r.note("n", n);
    const Real firsts = n * lower;
    const Real increments = step * n * (n - 1) / 2;
    const Real sum = firsts + increments;
    r.write("txtLaskeLuvutYhteenVastaus", r.shown(sum));
    r.note("txtLaskeLuvutYhteenVastaus", sum);
    r.copy(sum);
}

} // namespace kolvanti::functions
