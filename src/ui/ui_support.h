#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/captions.h"

namespace kolvanti {

// A caption as shown: "&Laske" reads "Laske", "&&" one "&".
inline QString WithoutMnemonics(const QString& caption)
{
    return QString::fromStdString(WithoutMnemonics(caption.toStdString()));
}

// Captions and figure texts carry subscripts as Unicode digits (d₁, r₂); both
// draw them as ordinary digits in a smaller size.
inline bool IsSubscriptDigit(QChar c) { return c.unicode() >= 0x2080 && c.unicode() <= 0x2089; }
inline QChar PlainDigit(QChar subscript) { return QChar(u'0' + (subscript.unicode() - 0x2080)); }

// The size of a script in formulas and figures; scripts of scripts stay
// readable, the shrinking stops at a floor.
inline QFont ScriptFont(QFont font)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(std::max(font.pointSizeF() * 0.7, 6.0));
    else
        font.setPixelSize(std::max(qRound(font.pixelSize() * 0.7), 8));
    return font;
}

// Controls that form an array are named by element: "fraKaava(4)", "optLeikepoyta(1)".
inline QString ElementName(const QString& array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

// The program's dialogs block only the window that opened them, so the help stays usable.
template <typename Dialog, typename... Args>
void ShowWindowModal(Args&&... args)
{
    Dialog dialog(std::forward<Args>(args)...);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.exec();
}

// Contrast of two colours as the accessibility guidelines measure it, 1 to 21.
inline double ContrastRatio(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour with its hue kept, lightened on a dark background or darkened on
// a light one until it reaches `ratio` against it.
inline QColor Readable(const QColor& colour, const QColor& background, double ratio = 4.5)
{
    const bool dark = background.lightness() < 128;
    QColor c = colour.toHsl();
    for (int step = 0; step < 64 && ContrastRatio(c, background) < ratio; ++step) {
        const int l = std::clamp(c.lightness() + (dark ? 8 : -8), 0, 255);
        c.setHsl(c.hslHue(), c.hslSaturation(), l);
    }
    return c.toRgb();
}

// A dark theme as a desktop may set it; used to check that every page stays readable.
inline QPalette DarkPalette()
{
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 32), text(230, 230, 230), disabled(128, 128, 128);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(58, 58, 62));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Light, QColor(80, 80, 84));
    p.setColor(QPalette::Midlight, QColor(66, 66, 70));
    p.setColor(QPalette::Mid, QColor(40, 40, 42));
    p.setColor(QPalette::Dark, QColor(25, 25, 26));
    p.setColor(QPalette::Shadow, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

}  // namespace kolvanti
