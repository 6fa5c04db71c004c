/*
 * Converts between the stored 32-bit colour values and Qt colours. ausQColor packs red, green and
 * blue into 0x00BBGGRR, and ausWert accepts a loaded number only in the plain or the symbolic
 * form. aufloesen unpacks a plain value or maps a symbolic index to a role of the application
 * palette, read anew at each call.
 */
#include "base/farbe.h"

#include <QGuiApplication>
#include <QPalette>

Farbe Farbe::ausQColor(const QColor &c)
{
    const QColor rgb = c.toRgb();
    // Red goes to the low byte and any alpha is dropped: RGB(255, 128, 0) becomes 0x000080FF.
    return bgr(quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16));
}

bool Farbe::ausWert(qint64 wert, Farbe &ergebnis)
{
    const quint32 w = quint32(wert);
    // A plain colour needs the whole number in 0..0xFFFFFF; anything else falls through to the
    // symbolic test.
    if (wert >= 0 && wert <= 0x00FFFFFF) {
        ergebnis = bgr(w);
        return true;
    }
    // The symbolic form is tested on the low 32 bits of wert: 0x800000nn with nn below
    // AnzahlSystemfarben, so 0x8000000D gives Highlight and 0x80000019 is refused.
    if ((w & 0xFFFFFF00u) == 0x80000000u && (w & 0xFFu) < AnzahlSystemfarben && qint64(w) == (wert & 0xFFFFFFFFll)) {
        ergebnis = Farbe(w);
        return true;
    }
    return false;
}

QColor Farbe::aufloesen() const
{
    // Unpacking mirrors ausQColor: 0x000080FF gives red 255, green 128, blue 0.
    if (!istSystemfarbe())
        return QColor(int(m_wert & 0xFF), int((m_wert >> 8) & 0xFF), int((m_wert >> 16) & 0xFF));

    // The desktop theme's counterpart of each symbolic colour.
    const QPalette p = QGuiApplication::palette();
    // Several indices share one palette role, for example Background and AppWorkSpace both give
    // Dark.
    switch (System(m_wert & 0xFF)) {
    case ScrollBar: return p.color(QPalette::Button);
    case Background: return p.color(QPalette::Dark);
    case ActiveCaption: return p.color(QPalette::Active, QPalette::Highlight);
    case InactiveCaption: return p.color(QPalette::Inactive, QPalette::Highlight);
    case Menu: return p.color(QPalette::Window);
    case Window: return p.color(QPalette::Base);
    case WindowFrame: return p.color(QPalette::Shadow);
    case MenuText: return p.color(QPalette::WindowText);
    case WindowText: return p.color(QPalette::WindowText);
    case CaptionText: return p.color(QPalette::Active, QPalette::HighlightedText);
    case ActiveBorder: return p.color(QPalette::Window);
    case InactiveBorder: return p.color(QPalette::Window);
    case AppWorkSpace: return p.color(QPalette::Dark);
    case Highlight: return p.color(QPalette::Highlight);
    case HighlightText: return p.color(QPalette::HighlightedText);
    case BtnFace: return p.color(QPalette::Button);
    case BtnShadow: return p.color(QPalette::Mid);
    case GrayText: return p.color(QPalette::Disabled, QPalette::Text);
    case BtnText: return p.color(QPalette::ButtonText);
    case InactiveCaptionText: return p.color(QPalette::Inactive, QPalette::HighlightedText);
    case BtnHighlight: return p.color(QPalette::Light);
    case DkShadow3D: return p.color(QPalette::Shadow);
    case Light3D: return p.color(QPalette::Midlight);
    case InfoText: return p.color(QPalette::ToolTipText);
    case InfoBk: return p.color(QPalette::ToolTipBase);
    // ausWert never yields this index; it and any value the switch misses end in black.
    case AnzahlSystemfarben: break;
    }
    return Qt::black;
}
