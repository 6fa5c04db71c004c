#pragma once

#include <QColor>
#include <QtGlobal>

/// A colour as the settings store it: either a plain colour 0x00BBGGRR or one of the
/// desktop's symbolic colours (high bit set, low byte = index), resolved through the
/// application palette only when drawn, so a changed desktop theme shows at once.
class Farbe
{
public:
    /// Indices of the symbolic colours (the order of the classic system colour table).
    enum System : quint8 {
        ScrollBar = 0, Background = 1, ActiveCaption = 2, InactiveCaption = 3, Menu = 4,
        Window = 5, WindowFrame = 6, MenuText = 7, WindowText = 8, CaptionText = 9,
        ActiveBorder = 10, InactiveBorder = 11, AppWorkSpace = 12, Highlight = 13,
        HighlightText = 14, BtnFace = 15, BtnShadow = 16, GrayText = 17, BtnText = 18,
        InactiveCaptionText = 19, BtnHighlight = 20, DkShadow3D = 21, Light3D = 22,
        InfoText = 23, InfoBk = 24,
        AnzahlSystemfarben = 25
    };

    constexpr Farbe() = default;
    /// Plain colour from its 0x00BBGGRR value.
    static constexpr Farbe bgr(quint32 wert) { return Farbe(wert & 0x00FFFFFFu); }
    static constexpr Farbe system(System s) { return Farbe(0x80000000u | s); }
    static Farbe ausQColor(const QColor &c);

    constexpr bool istSystemfarbe() const { return (m_wert & 0xFF000000u) == 0x80000000u; }
    /// The stored 32-bit value (0x00BBGGRR, or 0x800000nn for a symbolic colour).
    constexpr quint32 wert() const { return m_wert; }
    /// Builds a colour from a stored 32-bit value; false when it is neither form.
    static bool ausWert(qint64 wert, Farbe &ergebnis);

    /// The colour to draw with now.
    QColor aufloesen() const;

    constexpr bool operator==(const Farbe &o) const { return m_wert == o.m_wert; }
    constexpr bool operator!=(const Farbe &o) const { return m_wert != o.m_wert; }

private:
    constexpr explicit Farbe(quint32 wert) : m_wert(wert) {}
    quint32 m_wert = 0; // black
};
