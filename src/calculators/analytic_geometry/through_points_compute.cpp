// The parabola through given points and the plane through three points: both
// first ask the vectors window's collinearity test about the points.
#include "calculators/run.h"
#include "calculators/analytic_geometry/analytic_geometry.h"
#include "calculators/vectors/collinearity.h"

namespace kolvanti::analytic {

// Mode 0 fits y = ax² + bx + c through A, B and C; the other mode takes A as the vertex and B as
// one more point.
void Parabola(Run& r)
{
    const Real ax = r.read("txtParaabeliAX");
    const Real ay = r.read("txtParaabeliAY");
    const Real bx = r.read("txtParaabeliBX");
    const Real by = r.read("txtParaabeliBY");

    Real a, b, c;
    if (r.mode() == 0) {
        const Real cx = r.read("txtParaabeliCX");
        const Real cy = r.read("txtParaabeliCY");
        // Two points above one another make no parabola, however the x was typed.
        if (ax == bx || ax == cx || bx == cx) Raise(ErrorCode::InvalidArgument);
        // The points are tested as lying in the plane z = 0; coincident points end with their own
        // message and points on one line raise InvalidArgument.
        const Collinearity where = CollinearityOf({ax, ay, 0}, {bx, by, 0}, {cx, cy, 0});
        NoteCollinearity(r, {ax, ay, 0}, {bx, by, 0}, {cx, cy, 0}, where);
        switch (where) {
        case Collinearity::Coincident: r.fail(CoincidentPointsMessage());
        case Collinearity::OnOneLine: Raise(ErrorCode::InvalidArgument);
        case Collinearity::NotOnOneLine: break;
        }
        // m1 and m2 are the chord slopes from A to C and from A to B, and their difference over cx
        // − bx is a. Example: (0, 0), (1, 1), (2, 4) give m1 = 2, m2 = 1, a = 1, b = 1 − 1·1 = 0
        // and c = 0, so y = x².
        const Real m1 = (cy - ay) / (cx - ax);
        const Real m2 = (by - ay) / (bx - ax);
        a = (m1 - m2) / (cx - bx);
        r.note("m1", m1);
        r.note("m2", m2);
        const Real sumX = ax + bx;
        b = m2 - sumX * a;
        const Real ax2a = Sq(ax) * a;
        c = ay - ax2a - b * ax;
    } else {
        // Vertex A and another point B.
        if (ay == by || ax == bx) Raise(ErrorCode::InvalidArgument);
        // Expands y = a(x − Ax)² + Ay. Example: A = (1, 2), B = (3, 10) give a = 8/4 = 2, b = −4
        // and c = 4; at x = 3 that is 18 − 12 + 4 = 10.
        const Real rise = by - ay;
        a = rise / Sq(bx - ax);
        b = a * (-2) * ax;
        c = Sq(ax) * a + ay;
    }

    r.note("a", a);
    r.note("b", b);
    const Real shownA = r.answer("txtParaabeliVastaus(0)", a);
    const Real shownB = r.answer("txtParaabeliVastaus(1)", b);
    const Real shownC = r.answer("txtParaabeliVastaus(2)", c);
    // The clipboard text uses the rounded values just written to the fields.
    r.copy("y = " + r.shown(shownA) + " x² + " + r.shown(shownB) + " x + " + r.shown(shownC));
}

// Reads txtTaso(0) to txtTaso(8) as the coordinates of A, B and C in that order; coincident or
// collinear points end the run with their message before any coefficient is written.
void PlaneThroughPoints(Run& r)
{
    Real v[9];
    for (int i = 0; i < 9; ++i)
        v[i] = r.read("txtTaso(" + std::to_string(i) + ")");
    const Point3 pa{v[0], v[1], v[2]};
    const Point3 pb{v[3], v[4], v[5]};
    const Point3 pc{v[6], v[7], v[8]};
    const Collinearity where = CollinearityOf(pa, pb, pc);
    NoteCollinearity(r, pa, pb, pc, where);
    switch (where) {
    case Collinearity::Coincident: r.fail(CoincidentPointsMessage());
    case Collinearity::OnOneLine: r.fail(CollinearPointsMessage());
    case Collinearity::NotOnOneLine: break;
    }

    // The normal is (B - A) x (C - A).
    const Real abx = pb.x - pa.x, aby = pb.y - pa.y, abz = pb.z - pa.z;
    const Real acx = pc.x - pa.x, acy = pc.y - pa.y, acz = pc.z - pa.z;
    // a, b and c are the components of AB × AC. Example: A at the origin, B = (1, 0, 0), C = (0,
    // 1, 0) give (0, 0, 1) and d = 0, the plane z = 0.
    const Real a1 = acz * aby;
    const Real a = a1 - abz * acy;
    const Real b1 = abz * acx;
    const Real b = b1 - acz * abx;
    const Real c1 = acy * abx;
    r.note("ABx", abx);
    r.note("ABy", aby);
    r.note("ABz", abz);
    r.note("ACx", acx);
    r.note("ACy", acy);
    r.note("ACz", acz);
    const Real c = c1 - aby * acx;
    const Real bAy = b * pa.y;
    const Real aAx = a * pa.x;
    // d is chosen so that A satisfies the equation.
    const Real d = -(bAy + aAx + c * pa.z);

    const Real shownA = r.answer("txtTasoVastaus(0)", a);
    const Real shownB = r.answer("txtTasoVastaus(1)", b);
    const Real shownC = r.answer("txtTasoVastaus(2)", c);
    const Real shownD = r.answer("txtTasoVastaus(3)", d);
    r.copy(r.shown(shownA) + " x + " + r.shown(shownB) + " y + " + r.shown(shownC) + " z + " + r.shown(shownD) +
           " = 0");
}

} // namespace kolvanti::analytic
