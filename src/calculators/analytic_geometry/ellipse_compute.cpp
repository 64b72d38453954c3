// The ellipse a·x² + b·y² + c·x + d·y + e = 0 and its tangents through a point.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <variant>

#include "calculators/analytic_geometry/analytic_geometry.h"
#include "calculators/answers.h"
#include "calculators/page_builder.h"

namespace kolvanti::analytic {

namespace {

struct Coefficients {
    Real a, b, c, d, e;
    Real k; // the equation reads a(x + c/2a)² + b(y + d/2b)² = k
};

// Reads the coefficients where the formula first uses them; anything but an
// ellipse (or a circle) is error 13.
Coefficients ReadEllipse(Run& r, const std::string& stem)
{
    const Real a = r.read("txt" + stem + "A");
    const Real b = r.read("txt" + stem + "B");
    if (a == 0 || b == 0) Raise(ErrorCode::TypeMismatch);

    const Real d = r.read("txt" + stem + "D");
    const Real ad2 = a * Sq(d);
    const Real c = r.read("txt" + stem + "C");
    const Real bc2 = b * Sq(c);
    const Real fourAB = 4 * a * b;
    const Real e = r.read("txt" + stem + "E");
    const Real numerator = ad2 + bc2 - fourAB * e;
    const Real k = numerator / (4 * a * b);
    r.note("K", k);

    // All three tests run, so an overflow in a later one is still reported.
    const bool zero = k == 0;
    const Real overA = k / a;
    const Real overB = k / b;
    if (zero || overA < 0 || overB < 0) Raise(ErrorCode::TypeMismatch);
    return {a, b, c, d, e, k};
}

std::string Answer(int index) { return Indexed("txtEllipsinTangentitVastaus", index); }
std::string Label(int index) { return Indexed("lblEllipsinTangentitVastaus", index); }

// Both rows empty and shown, each reading "y =" [ ] "x +" [ ].
void ResetTangentArea(Run& r)
{
    r.resetLayout();
    for (int i = 0; i < 4; ++i)
        r.write(Answer(i), "");
    for (int i = 0; i < 4; ++i) {
        r.layout({Label(i), true, i % 2 == 0 ? std::optional<std::string>("y =") : std::nullopt});
        r.layout({Answer(i), true, std::nullopt});
    }
}

struct NoTangent {};
struct Vertical {};
using Tangent = std::variant<NoTangent, Vertical, Real>; // a slope, x = X, or none

// Shows one tangent in its row (0 or 1) and returns its clipboard line ("" for none).
std::string ShowTangent(Run& r, int row, const Tangent& tangent, Real shownX)
{
    if (std::holds_alternative<NoTangent>(tangent)) return "";
    const int first = 2 * row;
    const int second = first + 1;
    if (row == 1) {
        r.layout({Label(first), true, std::nullopt});
        r.layout({Answer(first), true, std::nullopt});
    }
    if (std::holds_alternative<Vertical>(tangent)) {
        r.write(Answer(first), r.shown(shownX));
        r.note(Answer(first), shownX);  // for the figure
        r.layout({Answer(second), false, std::nullopt});
        r.layout({Label(first), std::nullopt, "x ="});
        r.layout({Label(second), false, std::nullopt});
        return "x = " + r.shown(shownX);
    }
    // Written as an answer, so the solution knows the slope before rounding.
    const Real k = r.answer(Answer(first), std::get<Real>(tangent));
    const Real y = r.read("txtEllipsinTangentitY");
    const Real x = r.read("txtEllipsinTangentitX");
    const Real m = r.answer(Answer(second), y - k * x);
    r.layout({Answer(second), true, std::nullopt});
    r.layout({Label(first), std::nullopt, "y ="});
    r.layout({Label(second), true, std::nullopt});
    return "y = " + r.shown(k) + " x + " + r.shown(m);
}

void FindTangents(Run& r)
{
    const Coefficients el = ReadEllipse(r, "EllipsinTangentit");
    const Real a = el.a, b = el.b, c = el.c, d = el.d, e = el.e;

    // A line through (X, Y) with slope k touches the ellipse when P k² + Q k + R = 0.
    const Real x = r.read("txtEllipsinTangentitX");
    const Real p1 = Sq(d);
    const Real p2 = 4 * a * b * Sq(x);
    const Real p3 = 4 * b * c * x;
    const Real p4 = 4 * b * e;
    const Real p = p1 - p2 - p3 - p4;

    const Real eightABX = 8 * a * b * x;
    const Real y = r.read("txtEllipsinTangentitY");
    const Real q1 = eightABX * y;
    const Real q2 = 4 * a * d * x;
    const Real q3 = 4 * b * c * y;
    const Real q4 = 2 * c * d;
    const Real q = q1 + q2 + q3 + q4;

    const Real r1 = Sq(c);
    const Real r2 = 4 * a * b * Sq(y);
    const Real r3 = 4 * a * d * y;
    const Real r4 = 4 * a * e;
    const Real rr = r1 - r2 - r3 - r4;

    const Real q2Sq = Sq(q);
    const Real fourPR = 4 * p * rr;
    const Real delta = q2Sq - fourPR;
    r.note("P", p);
    r.note("Q", q);
    r.note("R", rr);
    r.note("Δ", delta);

    if (delta < 0) {
        r.note("Δ < 0", delta);
        r.say({"Vastaus", MessageIcon::None,
               "Piste sijaitsee ellipsin sisällä,\r\njoten sen kautta ei kulje tangentteja."});
        r.showMessagesFirst();
        ResetTangentArea(r);
        return;
    }

    Tangent first = NoTangent{};
    Tangent second = NoTangent{};
    if (delta == 0) {
        // The point is on the ellipse: one tangent, the second row goes.
        for (int i = 2; i < 4; ++i) {
            r.layout({Label(i), false, std::nullopt});
            r.layout({Answer(i), false, std::nullopt});
        }
        if (p != 0) {
            r.note("k₁ = −Q/2P", p);
            first = -q / (2 * p);
        } else if (q != 0) {
            r.note("k₁ = −R/Q", q);
            first = -rr / q;
        } else {
            r.note("x₁ = x₀", x);
            first = Vertical{};
        }
    } else if (p != 0) {
        r.note("k = (−Q ± √Δ)/2P", p);
        const Real root = Sqrt(delta);
        const Real twoP = 2 * p;
        first = (-q + root) / twoP;
        second = (-q - root) / twoP;
    } else {
        r.note("k₁ = −R/Q", q);
        r.note("x₂ = x₀", x);
        first = -rr / q;
        second = Vertical{};
    }

    const Real shownX = RoundDecimals(r.read("txtEllipsinTangentitX"));
    const std::string line1 = ShowTangent(r, 0, first, shownX);
    const std::string line2 = ShowTangent(r, 1, second, shownX);
    CopyLines(r, line2.empty() ? std::vector<std::string>{line1} : std::vector<std::string>{line1, line2});
}

} // namespace

void Ellipse(Run& r)
{
    const Coefficients el = ReadEllipse(r, "Ellipsi");
    const Real semiX = Sqrt(el.k / el.a);
    const Real semiY = Sqrt(el.k / el.b);
    const Real centreX = -el.c / (2 * el.a);
    const Real centreY = -el.d / (2 * el.b);
    CopyCaptioned(r, {{"Puoliakseli a: ", r.answer("txtEllipsiVastaus(0)", semiX)},
                      {"Puoliakseli b: ", r.answer("txtEllipsiVastaus(1)", semiY)},
                      {"Keskipiste x: ", r.answer("txtEllipsiVastaus(2)", centreX)},
                      {"Keskipiste y: ", r.answer("txtEllipsiVastaus(3)", centreY)}});
}

void EllipseTangents(Run& r)
{
    try {
        FindTangents(r);
    } catch (const RuntimeError&) {
        // The answer area is reset before the window's reporter speaks.
        ResetTangentArea(r);
        throw;
    }
}

} // namespace kolvanti::analytic
