// Worked solutions of the analytic geometry pages.
#include "calculators/worked_tables.h"

namespace kolvanti {

namespace {

// These are the slope and direction lines shared by the two cmdSuora cases that have a slope.
// Brackets name page fields or intermediate values, and a bracket opening with = closes a line
// with that name's result. For a = 2, b = 4: k = −2/4 = −0.5.
const char* const kSlope = "k = −\\frac{a}{b} = −\\frac{[txtSuoraA]}{[txtSuoraB]} [=txtSuoraVastaus(0)]";
// Reads the slope back from the answer field txtSuoraVastaus(0) rather than from a and b. With k =
// −0.5, α = arctan(−0.5) ≈ −26.57°.
const char* const kDirection = "α = arctan k = arctan [txtSuoraVastaus(0)] [=txtSuoraVastaus(1)]";

// P, Q and R of P k² + Q k + R = 0, whose roots are the slopes of the tangents
// through (x₀, y₀), and its discriminant; then the tangents found.
std::vector<std::string> Tangents(std::vector<std::string> found)
{
    // For x² + y² − 4 = 0 (a = b = 1, c = d = 0, e = −4) and the point (0, 4): P = −4·1·(−4) = 16,
    // Q = 0, R = −4·1·1·16 − 4·1·(−4) = −48, Δ = 0 − 4·16·(−48) = 3072. The slopes are then ±√3072
    // / 32 ≈ ±1.732, i.e. ±√3, the two tangents from (0, 4) to the circle of radius 2.
    std::vector<std::string> lines{
        "P = d² − 4abx_{0}² − 4bcx_{0} − 4be = [txtEllipsinTangentitD]² − 4 · [txtEllipsinTangentitA] · "
        "[txtEllipsinTangentitB] · [txtEllipsinTangentitX]² − 4 · [txtEllipsinTangentitB] · [txtEllipsinTangentitC] · "
        "[txtEllipsinTangentitX] − 4 · [txtEllipsinTangentitB] · [txtEllipsinTangentitE] [=P]",
        "Q = 8abx_{0}y_{0} + 4adx_{0} + 4bcy_{0} + 2cd = 8 · [txtEllipsinTangentitA] · [txtEllipsinTangentitB] · "
        "[txtEllipsinTangentitX] · [txtEllipsinTangentitY] + 4 · [txtEllipsinTangentitA] · [txtEllipsinTangentitD] · "
        "[txtEllipsinTangentitX] + 4 · [txtEllipsinTangentitB] · [txtEllipsinTangentitC] · [txtEllipsinTangentitY] + "
        "2 · [txtEllipsinTangentitC] · [txtEllipsinTangentitD] [=Q]",
        "R = c² − 4aby_{0}² − 4ady_{0} − 4ae = [txtEllipsinTangentitC]² − 4 · [txtEllipsinTangentitA] · "
        "[txtEllipsinTangentitB] · [txtEllipsinTangentitY]² − 4 · [txtEllipsinTangentitA] · [txtEllipsinTangentitD] · "
        "[txtEllipsinTangentitY] − 4 · [txtEllipsinTangentitA] · [txtEllipsinTangentitE] [=R]",
        "Δ = Q² − 4PR = [Q]² − 4 · [P] · [R] [=Δ]"};
    // The case-specific lines follow the four common ones, so every tangent case opens with P, Q,
    // R and Δ. An empty list, as in the last case, leaves just those four.
    lines.insert(lines.end(), found.begin(), found.end());
    return lines;
}

// −R/Q is the root of Q k + R = 0, which is what the quadratic becomes when P is 0; two of the
// cases share this line.
const char* const kSlopeRQ = "[?k₁ = −R/Q]k_{1} = −\\frac{R}{Q} = −\\frac{[R]}{[Q]} [=txtEllipsinTangentitVastaus(0)]";
// The intercept that makes y = k₁x + m₁ pass through (x₀, y₀); it lands in answer slot 1, after x
// + on the first answer row. From (0, 4) with k₁ = √3, m₁ = 4 − √3·0 = 4.
const char* const kIntercept1 = "m_{1} = y_{0} − k_{1}x_{0} = [txtEllipsinTangentitY] − [txtEllipsinTangentitVastaus(0)] · "
                                "[txtEllipsinTangentitX] [=txtEllipsinTangentitVastaus(1)]";

}  // namespace

// Worked solutions keyed by window.button for each of the ten pages; each key holds a list of
// cases, and .mode ties a parabola case to the mode index set by SetModes on that page. In
// cmdSuora, b = 0 gives a vertical line and a = 0 a horizontal one; otherwise the intercepts bound
// a triangle. For a = 2, b = 4, c = −8: x₀ = 4, y₀ = 2, A = |4·2|/2 = 4.
WorkedTable AnalyticGeometryWorked()
{
    // Parabola mode 0 with A(0, 0), B(1, 1), C(2, 4) gives m₁ = 4/2 = 2, m₂ = 1, a = (2 − 1)/(2 −
    // 1) = 1, b = 1 − (0 + 1)·1 = 0, c = 0, so y = x². Mode 1 with vertex A(0, 0) and B(2, 4)
    // gives a = 4/2² = 1, b = 0, c = 0. For the ellipse x² + 4y² − 4 = 0, K =
    // (−4·1·4·(−4))/(4·1·4) = 4, the semi-axes are √(4/1) = 2 and √(4/4) = 1, and the centre is
    // (0, 0).
    return {
        {"frmAnalyyttinenGeometria.cmdSuora",
         {{.lines = {"b = 0: suora on pystysuora, sillä ei ole kulmakerrointa ja sen suuntakulma on [90°][?b = 0]"}},
          {.lines = {kSlope, kDirection, "a = 0: suora on vaakasuora eikä rajaa akselien kanssa kolmiota[?a = 0]"}},
          {.lines = {kSlope, kDirection,
                     "x_{0} = −\\frac{c}{a} = −\\frac{[txtSuoraC]}{[txtSuoraA]} [=x0], y_{0} = −\\frac{c}{b} = "
                     "−\\frac{[txtSuoraC]}{[txtSuoraB]} [=y0]",
                     "A = \\frac{|x_{0}y_{0}|}{2} = \\frac{|[x0] · [y0]|}{2} [=txtSuoraVastaus(2)]"}}}},
        {"frmAnalyyttinenGeometria.cmdSuoraKulma",
         {{.lines = {"cos α = \\frac{a_{1}a_{2} + b_{1}b_{2}}{\\sqrt{a_{1}² + b_{1}²}\\sqrt{a_{2}² + b_{2}²}} = "
                     "\\frac{[txtSuoraKulmaLA] · [txtSuoraKulmaSA] + [txtSuoraKulmaLB] · [txtSuoraKulmaSB]}"
                     "{\\sqrt{[txtSuoraKulmaLA]² + [txtSuoraKulmaLB]²} · \\sqrt{[txtSuoraKulmaSA]² + [txtSuoraKulmaSB]²}} "
                     "[=cos α]",
                     "ß = arccos |cos α| = arccos |[cos α]| [=txtSuoraKulmaVastaus]"}}}},
        {"frmAnalyyttinenGeometria.cmdPisteSuora",
         {{.lines = {"d = \\frac{|ax_{0} + by_{0} + c|}{\\sqrt{a² + b²}} = \\frac{|[txtPisteSuoraA] · [txtPisteSuoraX] + "
                     "[txtPisteSuoraB] · [txtPisteSuoraY] + [txtPisteSuoraC]|}{\\sqrt{[txtPisteSuoraA]² + "
                     "[txtPisteSuoraB]²}} [=txtPisteSuoraVastaus]"}}}},
        {"frmAnalyyttinenGeometria.cmdParaabeli",
         {{.mode = 0,
           .verdict = true,
           .lines = CrossProductLines({"txtParaabeliAX", "txtParaabeliAY"}, {"txtParaabeliBX", "txtParaabeliBY"},
                                             {"txtParaabeliCX", "txtParaabeliCY"},
                           std::string(kCrossIsZero) + ", joten pisteet ovat samalla suoralla eikä niiden kautta kulje paraabelia.")},
          {.mode = 0,
           .lines = {"m_{1} = \\frac{y_{C} − y_{A}}{x_{C} − x_{A}} = \\frac{[txtParaabeliCY] − [txtParaabeliAY]}"
                     "{[txtParaabeliCX] − [txtParaabeliAX]} [=m1], m_{2} = \\frac{y_{B} − y_{A}}{x_{B} − x_{A}} = "
                     "\\frac{[txtParaabeliBY] − [txtParaabeliAY]}{[txtParaabeliBX] − [txtParaabeliAX]} [=m2]",
                     "a = \\frac{m_{1} − m_{2}}{x_{C} − x_{B}} = \\frac{[m1] − [m2]}{[txtParaabeliCX] − [txtParaabeliBX]} "
                     "[=txtParaabeliVastaus(0)]",
                     "b = m_{2} − (x_{A} + x_{B})a = [m2] − ([txtParaabeliAX] + [txtParaabeliBX]) · [a] "
                     "[=txtParaabeliVastaus(1)]",
                     "c = y_{A} − ax_{A}² − bx_{A} = [txtParaabeliAY] − [a] · [txtParaabeliAX]² − [b] · [txtParaabeliAX] "
                     "[=txtParaabeliVastaus(2)]"}},
          {.mode = 1,
           .lines = {"a = \\frac{y_{B} − y_{A}}{(x_{B} − x_{A})²} = \\frac{[txtParaabeliBY] − [txtParaabeliAY]}"
                     "{([txtParaabeliBX] − [txtParaabeliAX])²} [=txtParaabeliVastaus(0)]",
                     "b = −2ax_{A} = −2 · [a] · [txtParaabeliAX] [=txtParaabeliVastaus(1)]",
                     "c = ax_{A}² + y_{A} = [a] · [txtParaabeliAX]² + [txtParaabeliAY] [=txtParaabeliVastaus(2)]"}}}},
        {"frmAnalyyttinenGeometria.cmdTaso",
         {{.verdict = true,
           .lines = CrossProductLines({"txtTaso(0)", "txtTaso(1)", "txtTaso(2)"}, {"txtTaso(3)", "txtTaso(4)", "txtTaso(5)"},
                                             {"txtTaso(6)", "txtTaso(7)", "txtTaso(8)"},
                           std::string(kCrossIsZero) + ", joten pisteet ovat samalla suoralla eivätkä määrää tasoa.")},
          {.lines = {"\\vec{AB} = ([ABx][;][ABy][;][ABz]), \\vec{AC} = ([ACx][;][ACy][;][ACz])",
                     "a = AB_{y}AC_{z} − AB_{z}AC_{y} = [ABy] · [ACz] − [ABz] · [ACy] [=txtTasoVastaus(0)]",
                     "b = AB_{z}AC_{x} − AB_{x}AC_{z} = [ABz] · [ACx] − [ABx] · [ACz] [=txtTasoVastaus(1)]",
                     "c = AB_{x}AC_{y} − AB_{y}AC_{x} = [ABx] · [ACy] − [ABy] · [ACx] [=txtTasoVastaus(2)]",
                     "d = −(ax_{A} + by_{A} + cz_{A}) = −([txtTasoVastaus(0)] · [txtTaso(0)] + [txtTasoVastaus(1)] · [txtTaso(1)] + "
                     "[txtTasoVastaus(2)] · [txtTaso(2)]) [=txtTasoVastaus(3)]"}}}},
        {"frmAnalyyttinenGeometria.cmdEllipsi",
         {{.lines = {"K = \\frac{ad² + bc² − 4abe}{4ab} = \\frac{[txtEllipsiA] · [txtEllipsiD]² + [txtEllipsiB] · [txtEllipsiC]² − 4 · [txtEllipsiA] · [txtEllipsiB] · [txtEllipsiE]}{4 · [txtEllipsiA] · [txtEllipsiB]} [=K]",
                     "r_{x} = \\sqrt{\\frac{K}{a}} = \\sqrt{\\frac{[K]}{[txtEllipsiA]}} [=txtEllipsiVastaus(0)], r_{y} = "
                     "\\sqrt{\\frac{K}{b}} = \\sqrt{\\frac{[K]}{[txtEllipsiB]}} [=txtEllipsiVastaus(1)]",
                     "x_{0} = −\\frac{c}{2a} = −\\frac{[txtEllipsiC]}{2 · [txtEllipsiA]} [=txtEllipsiVastaus(2)], y_{0} = "
                     "−\\frac{d}{2b} = −\\frac{[txtEllipsiD]}{2 · [txtEllipsiB]} [=txtEllipsiVastaus(3)]"}}}},
        {"frmAnalyyttinenGeometria.cmdEllipsinTangentit",
         {{.verdict = true, .lines = Tangents({"Δ < 0: piste on ellipsin sisällä, tangentteja ei ole[?Δ < 0]"})},
          {.lines = Tangents({"[?k = (−Q ± √Δ)/2P]k_{1} = \\frac{−Q + \\sqrt{Δ}}{2P} = \\frac{−[Q] + \\sqrt{[Δ]}}{2 · [P]} "
                              "[=txtEllipsinTangentitVastaus(0)]",
                              kIntercept1,
                              "k_{2} = \\frac{−Q − \\sqrt{Δ}}{2P} = \\frac{−[Q] − \\sqrt{[Δ]}}{2 · [P]} "
                              "[=txtEllipsinTangentitVastaus(2)]",
                              "m_{2} = y_{0} − k_{2}x_{0} = [txtEllipsinTangentitY] − [txtEllipsinTangentitVastaus(2)] · "
                              "[txtEllipsinTangentitX] [=txtEllipsinTangentitVastaus(3)]"})},
          {.lines = Tangents({kSlopeRQ, kIntercept1, "[?x₂ = x₀]P = 0: pystysuora tangentti x = x_{0} [=txtEllipsinTangentitVastaus(2)]"})},
          {.lines = Tangents({kSlopeRQ, kIntercept1})},
          {.lines = Tangents({"[?k₁ = −Q/2P]k_{1} = −\\frac{Q}{2P} = −\\frac{[Q]}{2 · [P]} [=txtEllipsinTangentitVastaus(0)]",
                              kIntercept1})},
          {.lines = Tangents({"[?x₁ = x₀]P = Q = 0: pystysuora tangentti x = x_{0} [=txtEllipsinTangentitVastaus(0)]"})},
          {.lines = Tangents({})}}},
        {"frmAnalyyttinenGeometria.cmdSuoraAvaruudessa",
         {{.lines = {"\\vec{s} = \\vec{AB} = ([txtSuoraAvaruudessaBX] − [txtSuoraAvaruudessaAX][;][txtSuoraAvaruudessaBY] − "
                     "[txtSuoraAvaruudessaAY][;][txtSuoraAvaruudessaBZ] − [txtSuoraAvaruudessaAZ]) = ([sx][;][sy][;][sz])",
                     "(x[;]y[;]z) = ([txtSuoraAvaruudessaAX][;][txtSuoraAvaruudessaAY][;][txtSuoraAvaruudessaAZ]) + "
                     "r([sx][;][sy][;][sz])"}}}},
        {"frmAnalyyttinenGeometria.cmdPisteTaso",
         {{.lines = {"λ = −\\frac{ax_{0} + by_{0} + cz_{0} + d}{a² + b² + c²} = −\\frac{[txtPisteTasoA] · [txtPisteTasoX] + "
                     "[txtPisteTasoB] · [txtPisteTasoY] + [txtPisteTasoC] · [txtPisteTasoZ] + [txtPisteTasoD]}"
                     "{[txtPisteTasoA]² + [txtPisteTasoB]² + [txtPisteTasoC]²} [=λ]",
                     "h = |λ|\\sqrt{a² + b² + c²} = |[λ]| · \\sqrt{[txtPisteTasoA]² + [txtPisteTasoB]² + [txtPisteTasoC]²} "
                     "[=txtPisteTasoVastaus]"}}}},
        {"frmAnalyyttinenGeometria.cmdTasoKulma",
         {{.lines = {"\\vec{n}_{2} = [n2 = t n1] · \\vec{n}_{1}: tasot ovat yhdensuuntaiset, ß [=txtTasoKulmaVastaus]"}},
          {.lines = {"cos α = \\frac{a_{1}a_{2} + b_{1}b_{2} + c_{1}c_{2}}{|\\vec{n}_{1}||\\vec{n}_{2}|} = "
                     "\\frac{[txtTasoKulma(0)] · [txtTasoKulma(4)] + [txtTasoKulma(1)] · [txtTasoKulma(5)] + "
                     "[txtTasoKulma(2)] · [txtTasoKulma(6)]}{\\sqrt{[txtTasoKulma(0)]² + [txtTasoKulma(1)]² + "
                     "[txtTasoKulma(2)]²} · \\sqrt{[txtTasoKulma(4)]² + [txtTasoKulma(5)]² + [txtTasoKulma(6)]²}} [=cos α]",
                     "ß = arccos |cos α| = arccos |[cos α]| [=txtTasoKulmaVastaus]"}}}},
    };
}

}  // namespace kolvanti
