#pragma once

#include <QRect>

#include <cstdint>

/// Where the printed picture lies on the page, in printer pixels of the printable area
/// (origin at its top left, y down). Right and bottom are exclusive: the picture is
/// `Right - Left` pixels wide.
struct Druckrechteck
{
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;

    QRect alsQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    bool operator==(const Druckrechteck &o) const
    {
        return Left == o.Left && Top == o.Top && Right == o.Right && Bottom == o.Bottom;
    }
};

/// Printer pixels per picture pixel so that a `bildBreite` × `bildHoehe` picture is as large
/// as a `seitenBreite` × `seitenHoehe` page allows with its aspect ratio unchanged. Computed
/// in extended precision, returned as double. 0 when the picture or the page is empty, so no
/// division by zero reaches the rectangle.
double druckfaktor(int bildBreite, int bildHoehe, int seitenBreite, int seitenHoehe);

/// The picture scaled by `faktor`, centred on the page; every edge rounded to the nearest
/// printer pixel, halves to even. Sizes in pixels as for `druckfaktor`.
Druckrechteck druckrechteck(int bildBreite, int bildHoehe, int seitenBreite, int seitenHoehe, double faktor);
