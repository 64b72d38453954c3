// Worked solutions of the triangle pages: the slots name the fields and the
// quantities triangles_compute.cpp notes.
#include "calculators/worked_tables.h"

namespace kolvanti {

// Maps each calculate button of frmKolmiot to its worked solutions, one entry per mode. The
// bracketed slots name either an input field or a quantity the compute step notes, such as [c²] or
// [b + c]. The side letters match the figures: in Pythagoras mode 1, txtPythagoraanLauseAlin holds
// the hypotenuse c and the answer holds leg b. So a = 3 and c = 5 give b = √(25 − 9) = √16 = 4,
// and A = ½ · 3 · 4 = 6.
WorkedTable TriangleWorked()
{
    // A mode may have two entries, the second marked .verdict, whose lines end in "kolmiota ei
    // ole" for input that forms no triangle. The equilateral and bisector entries set no mode. In
    // cosine-law mode 1, b = 1, c = 1, a = 3 give cos ß = (1 + 1 − 9)/(2 · 1 · 1) = −3.5, which is
    // outside [−1, 1]; that is the case the verdict lines describe. In the bisector entry, sides a
    // = 4, b = 1, c = 2 give b + c = 3, which is not greater than a.
    return {
        {"frmKolmiot.cmdPythagoraanLause",
         {{.mode = 0,
           .lines = {"c = \\sqrt{a² + b²} = \\sqrt{[txtPythagoraanLauseYlin]² + [txtPythagoraanLauseAlin]²} = "
                     "\\sqrt{[c²]} [=txtPythagoraanLauseVastaus1]",
                     "A = \\frac{1}{2}ab = \\frac{1}{2} · [txtPythagoraanLauseYlin] · [txtPythagoraanLauseAlin] "
                     "[=txtPythagoraanLauseVastaus2]"}},
          {.mode = 1,
           .lines = {"b = \\sqrt{c² − a²} = \\sqrt{[txtPythagoraanLauseAlin]² − [txtPythagoraanLauseYlin]²} = "
                     "\\sqrt{[b²]} [=txtPythagoraanLauseVastaus1]",
                     "A = \\frac{1}{2}ab = \\frac{1}{2} · [txtPythagoraanLauseYlin] · [txtPythagoraanLauseVastaus1] "
                     "[=txtPythagoraanLauseVastaus2]"}}}},
        {"frmKolmiot.cmdKosinilause",
         {{.mode = 0,
           .lines = {"a = \\sqrt{b² + c² − 2bc cos ß} = \\sqrt{[txtKosinilauseKeskimmainen]² + [txtKosinilauseAlin]² − "
                     "2 · [txtKosinilauseKeskimmainen] · [txtKosinilauseAlin] · cos [txtKosinilauseYlin]} = "
                     "\\sqrt{[a²]} [=txtKosinilauseVastaus]"}},
          {.mode = 1,
           .lines = {"cos ß = \\frac{b² + c² − a²}{2bc} = \\frac{[txtKosinilauseKeskimmainen]² + [txtKosinilauseAlin]² − "
                     "[txtKosinilauseYlin]²}{2 · [txtKosinilauseKeskimmainen] · [txtKosinilauseAlin]} [=cos ß]",
                     "ß = arccos [cos ß] [=txtKosinilauseVastaus]"}},
          {.mode = 1,
           .verdict = true,
           .lines = {"cos ß = \\frac{b² + c² − a²}{2bc} = \\frac{[txtKosinilauseKeskimmainen]² + [txtKosinilauseAlin]² − "
                     "[txtKosinilauseYlin]²}{2 · [txtKosinilauseKeskimmainen] · [txtKosinilauseAlin]} [=cos ß]",
                     "|cos ß| > 1: kolmiota ei ole"}}}},
        {"frmKolmiot.cmdSinilause",
         {{.mode = 0,
           .lines = {"a = \\frac{b sin µ}{sin ß} = \\frac{[txtSinilauseAlin] · sin [txtSinilauseKeskimmainen]}"
                     "{sin [txtSinilauseYlin]} [=txtSinilauseVastaus]"}},
          {.mode = 0,
           .verdict = true,
           .lines = {"a = \\frac{b sin µ}{sin ß} = \\frac{[txtSinilauseAlin] · sin [txtSinilauseKeskimmainen]}"
                     "{sin [txtSinilauseYlin]} [=a] < 0: kolmiota ei ole"}},
          {.mode = 1,
           .lines = {"sin ß = \\frac{b sin µ}{a} = \\frac{[txtSinilauseKeskimmainen] · sin [txtSinilauseAlin]}"
                     "{[txtSinilauseYlin]} [=sin ß]",
                     "ß = arcsin [sin ß] [=txtSinilauseVastaus]"}},
          {.mode = 1,
           .verdict = true,
           .lines = {"sin ß = \\frac{b sin µ}{a} = \\frac{[txtSinilauseKeskimmainen] · sin [txtSinilauseAlin]}"
                     "{[txtSinilauseYlin]} [=sin ß]",
                     "kolmiota ei ole"}}}},
        {"frmKolmiot.cmdKolmionAla",
         {{.mode = 0,
           .lines = {"A = \\frac{1}{2}ab sin ß = \\frac{1}{2} · [txtKolmionAlaYlin] · [txtKolmionAlaKeskimmainen] · "
                     "sin [txtKolmionAlaAlin] [=txtKolmionAlaVastaus]"}},
          {.mode = 0, .verdict = true, .lines = {"ß = [txtKolmionAlaAlin] > [180°]: kolmiota ei ole[?ß > 180°]"}},
          {.mode = 1,
           .lines = {"A = \\frac{1}{2}ah = \\frac{1}{2} · [txtKolmionAlaYlin] · [txtKolmionAlaKeskimmainen] "
                     "[=txtKolmionAlaVastaus]"}}}},
        {"frmKolmiot.cmdTasasivuisenKolmionAla",
         {{.lines = {"A = \\frac{1}{2}a² sin 60° = \\frac{1}{2} · [txtTasaSivuisenKolmionAlaSivu]² · sin 60° "
                     "[=txtTasasivuisenKolmionAlaVastaus]"}}}},
        {"frmKolmiot.cmdKateetinPituus",
         {{.mode = 0,
           .lines = {"a = \\frac{b}{tan ß} = \\frac{[txtKateetinPituusAlin]}{tan [txtKateetinPituusYlin]} "
                     "[=txtKateetinPituusVastaus]"}},
          {.mode = 0, .verdict = true, .lines = {"ß = [txtKateetinPituusYlin] > [90°]: kolmiota ei ole[?ß > 90°]"}},
          {.mode = 1,
           .lines = {"ß = arctan \\frac{b}{a} = arctan \\frac{[txtKateetinPituusAlin]}{[txtKateetinPituusYlin]} "
                     "[=txtKateetinPituusVastaus]"}}}},
        {"frmKolmiot.cmdKulmanPuolittaja",
         {{.lines = {"w_{a} = \\frac{\\sqrt{bc(b + c + a)(b + c − a)}}{b + c} = "
                     "\\frac{\\sqrt{[txtKulmanPuolittajaKeskimmainen] · [txtKulmanPuolittajaAlin] · ([b + c] + "
                     "[txtKulmanPuolittajaYlin]) · ([b + c] − [txtKulmanPuolittajaYlin])}}{[b + c]} "
                     "[=txtKulmanPuolittajaVastaus1]",
                     "m_{a} = \\frac{1}{2}\\sqrt{2(b² + c²) − a²} = \\frac{1}{2}\\sqrt{2 · "
                     "([txtKulmanPuolittajaKeskimmainen]² + [txtKulmanPuolittajaAlin]²) − [txtKulmanPuolittajaYlin]²} "
                     "[=txtKulmanPuolittajaVastaus2]"}},
          {.verdict = true,
           .lines = {"b + c [=b + c], a + c [=a + c], a + b [=a + b]",
                     "Kahden sivun summa ei ole suurempi kuin kolmas sivu: kolmiota ei ole"}}}},
    };
}

}  // namespace kolvanti
