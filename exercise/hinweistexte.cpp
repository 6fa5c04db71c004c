/*
 * Builds the German texts of the point-finding exercise: the title, prompt and explanation lines
 * of each mode, the attempt counters, the rows of the guess log and spoken forms of the hints and
 * the explanation. protokollzeile and hinweisansage both take dx, dy as target minus guess and
 * pass them to winkelfeld, radius or sektorfeld, so the log and the speech report the same value.
 * erklaerungsansage joins the lines from spielarttexte into one sentence. The functions share no
 * state and may be called in any order.
 */
#include "exercise/hinweistexte.h"

#include "base/runden.h"

#include <cmath>

namespace {

// Appended to every nonempty angle field; hinweisansage strips it again for speech.
const QChar Gradzeichen(0x00B0);

// Pads on the left only and never cuts a longer number: rechtsbuendig(7, 3) gives "  7", and
// rechtsbuendig(1234, 3) gives "1234".
QString rechtsbuendig(int wert, int breite)
{
    return QString::number(wert).rightJustified(breite, QLatin1Char(' '));
}

} // namespace

// The three search modes share the same prompt. Any other mode gets default-constructed texts, so
// erklaerungsansage returns an empty string for it.
Spielarttexte spielarttexte(Spielart spielart)
{
    const QString suchen = QStringLiteral("Versuche einen im Gitter\rversteckten Punkt zu finden:");
    switch (spielart) {
    case Spielart::Punkt_anklicken:
        return {QStringLiteral("Einen Punkt\ranklicken"), QStringLiteral("Bitte den Punkt mit\rden Koordinaten"),
                QStringLiteral("anklicken!"), QString(), {}};
    case Spielart::Koordinaten_eingeben:
        return {QStringLiteral("Koordinaten\reingeben"),
                QStringLiteral("Bitte die Koordinaten des\rmarkierten Punktes eingeben :"), QString(), QString(), {}};
    case Spielart::Punkt_suchen_Winkel:
        return {QStringLiteral("Punkt suchen\r- Winkel -"), suchen, QString(), QStringLiteral("Ist der ein-"),
                {QStringLiteral("gegebene Punkt"), QStringLiteral("falsch, dann"), QStringLiteral("wird der Winkel"),
                 QStringLiteral("vom eingegebenen"), QStringLiteral("zum versteckten"),
                 QStringLiteral("Punkt angezeigt."), QStringLiteral("( Von der posi-"),
                 QStringLiteral("tiven x-Achse"), QStringLiteral("aus gemessen! )")}};
    case Spielart::Punkt_suchen_Entfernung:
        return {QStringLiteral("Punkt suchen\r- Entfernung -"), suchen, QString(), QStringLiteral("Ist der ein-"),
                {QStringLiteral("gegebene Punkt"), QStringLiteral("falsch, dann "), QStringLiteral("wird der Radius"),
                 QStringLiteral("eines Kreises um"), QStringLiteral("den eingegebenen"),
                 QStringLiteral("Punkt angegezeigt,"), QStringLiteral("der den gesuchten"),
                 QStringLiteral("Punkt gerade"), QStringLiteral("noch enthält.")}};
    case Spielart::Punkt_suchen_Sektor:
        return {QStringLiteral("Punkt suchen\r- Sektor -"), suchen, QString(), QString(),
                {QStringLiteral("Ist der eingege-"), QStringLiteral("bene Punkt falsch,"),
                 QStringLiteral("dann wird mit"), QStringLiteral("links/rechts (li/re)"),
                 QStringLiteral("oben/unten   (ob/un)"), QStringLiteral("der Sektor des ge-"),
                 QStringLiteral("suchten Punktes"), QStringLiteral("angezeigt.")}};
    default:
        return {};
    }
}

QString leererPunkttext()
{
    return QStringLiteral("(          /          )");
}

QString punkttext(int x, int y)
{
    return QStringLiteral("( %1 / %2 )").arg(x).arg(y);
}

// versuche counts finished attempts, so aufgabenzeile shows the next one: versuche 0 gives "1.
// Versuch".
QStringList aufgabenzaehler(int versuche, int maxVersuche)
{
    return {QString(), aufgabenzeile(versuche), QString(), QStringLiteral("von insgesammt"), QString(),
            QString::number(maxVersuche) + QStringLiteral(" Versuchen!")};
}

QString aufgabenzeile(int versuche)
{
    return QString::number(versuche + 1) + QStringLiteral(". Versuch");
}

QString versuchstext(int versuche)
{
    // The plural "Versuche" is used for every count but 1, including 0.
    QString text = QString::number(versuche) + QStringLiteral(" Versuch");
    if (versuche != 1)
        text += QLatin1Char('e');
    return text;
}

QString treffertext(int treffer)
{
    return QString::number(treffer) + QStringLiteral(" Treffer");
}

// The headers line up with the columns that protokollzeile writes for the same mode.
QString spaltenkopf(Spielart spielart)
{
    switch (spielart) {
    case Spielart::Punkt_suchen_Winkel:
        return QStringLiteral("Nr   Punkt   Winkel");
    case Spielart::Punkt_suchen_Entfernung:
        return QStringLiteral(" Nr   Punkt  Radius");
    case Spielart::Punkt_suchen_Sektor:
        return QStringLiteral(" Nr   Punkt  Sektor");
    default:
        return QString();
    }
}

QString winkelfeld(int dx, int dy)
{
    if (dy == 0 && dx > 0)
        return QStringLiteral("  0") + Gradzeichen;
    if (dy > 0 && dx == 0)
        return QStringLiteral(" 90") + Gradzeichen;
    if (dy == 0 && dx < 0)
        return QStringLiteral("180") + Gradzeichen;
    if (dy < 0 && dx == 0)
        return QStringLiteral("270") + Gradzeichen;
    // Both axis tests failed, so at least one component is nonzero. This test therefore fails, and
    // the quadrant code below always has both dx and dy nonzero.
    if (dx == 0 && dy == 0)
        return QString();

    // The factor is 360 / 6.28, not 180 / pi; so a nearly flat direction to the lower
    // right can read 360.
    const long double grad = std::atan(static_cast<long double>(dy) / static_cast<long double>(dx)) * 360.0L / 6.28L;
    int a = 0;
    // The padding brings every angle to three characters before the degree sign. Example: dx = 1,
    // dy = 1 gives atan 0.7854 × 360 / 6.28 ≈ 45.02, shown as " 45°".
    QString vorsatz;
    if (dx > 0 && dy > 0) {
        a = rundenInt(grad);
        vorsatz = a < 10 ? QStringLiteral("  ") : QStringLiteral(" ");
    } else if (dx < 0 && dy > 0) {
        a = rundenInt(grad + 180.0L);
        if (a < 100)
            vorsatz = QStringLiteral(" ");
    } else if (dx < 0) {
        a = rundenInt(grad + 180.0L);
    } else {
        // Fourth quadrant (dx > 0, dy < 0): atan is negative, so adding 360 gives 270 to 360.
        a = rundenInt(grad + 360.0L);
    }
    return vorsatz + QString::number(a) + Gradzeichen;
}

// Returns the Euclidean distance rounded up. The squares are summed in long long so large
// components cannot overflow int. Example: 3, 4 gives exactly 5, while 1, 1 gives √2 ≈ 1.41,
// returned as 2; 0, 0 gives 0.
int radius(int dx, int dy)
{
    const long long d2 = static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy;
    const long double d = std::sqrt(static_cast<long double>(d2));
    const long double ganz = std::trunc(d);
    return ganz == d ? int(ganz) : int(ganz) + 1;
}

QString radiusfeld(int dx, int dy)
{
    return rechtsbuendig(radius(dx, dy), 3);
}

QString sektorfeld(int dx, int dy)
{
    // A zero component becomes two spaces so the field keeps its width: dx = 2, dy = 0 gives "|re
    // |". A positive dy reads "ob", so grid y grows upward.
    const QString waagrecht = dx > 0 ? QStringLiteral("re") : (dx < 0 ? QStringLiteral("li") : QStringLiteral("  "));
    const QString senkrecht = dy > 0 ? QStringLiteral("ob") : (dy < 0 ? QStringLiteral("un") : QStringLiteral("  "));
    return QLatin1Char('|') + waagrecht + QLatin1Char(' ') + senkrecht + QLatin1Char('|');
}

QString protokollzeile(Spielart spielart, int n, int x, int y, int zielX, int zielY)
{
    // Only 1 to 9 get a leading space to fill the two-character number column. 0 and numbers from
    // 10 up are written as they are.
    QString zeile = n >= 1 && n <= 9 ? QLatin1Char(' ') + QString::number(n) : QString::number(n);
    zeile += QStringLiteral(" (") + rechtsbuendig(x, 3) + QLatin1Char('/') + rechtsbuendig(y, 3);
    // The offset runs from the guess to the target, so each hint says where the target lies as
    // seen from the guess.
    const int dx = zielX - x;
    const int dy = zielY - y;
    switch (spielart) {
    case Spielart::Punkt_suchen_Winkel:
        return zeile + QStringLiteral(") a=") + winkelfeld(dx, dy);
    case Spielart::Punkt_suchen_Entfernung:
        return zeile + QStringLiteral(") r =") + radiusfeld(dx, dy);
    case Spielart::Punkt_suchen_Sektor:
        return zeile + QStringLiteral(") ") + sektorfeld(dx, dy);
    default:
        return zeile + QLatin1Char(')');
    }
}

// Returns an empty string for a hit and for any mode without hints.
QString hinweisansage(Spielart spielart, int n, int x, int y, int zielX, int zielY)
{
    const int dx = zielX - x;
    const int dy = zielY - y;
    if (dx == 0 && dy == 0)
        return QString(); // a hit has no hint
    const QString anfang = QStringLiteral("Versuch %1 bei ").arg(n) + punkttext(x, y) + QStringLiteral(": ");
    switch (spielart) {
    case Spielart::Punkt_suchen_Winkel: {
        // The same number as the log, without its padding and degree sign, which a reader
        // would spell out or skip.
        QString winkel = winkelfeld(dx, dy).trimmed();
        winkel.remove(Gradzeichen);
        return anfang + QStringLiteral("Winkel ") + winkel + QStringLiteral(" Grad");
    }
    case Spielart::Punkt_suchen_Entfernung:
        return anfang + QStringLiteral("Radius ") + QString::number(radius(dx, dy));
    case Spielart::Punkt_suchen_Sektor: {
        // A zero component is left out of the words: dx = −3, dy = 0 gives "der Punkt liegt
        // links".
        QStringList richtung;
        if (dx != 0)
            richtung << (dx > 0 ? QStringLiteral("rechts") : QStringLiteral("links"));
        if (dy != 0)
            richtung << (dy > 0 ? QStringLiteral("oben") : QStringLiteral("unten"));
        return anfang + QStringLiteral("der Punkt liegt ") + richtung.join(QLatin1Char(' '));
    }
    default:
        return QString();
    }
}

QString erklaerungsansage(Spielart spielart)
{
    const Spielarttexte texte = spielarttexte(spielart);
    // simplified() turns the carriage returns and runs of whitespace into single spaces. Empty
    // lines are skipped, so no double spaces appear.
    QString satz = texte.textTitel.simplified();
    for (const QString &zeile : texte.zeilen) {
        const QString teil = zeile.simplified();
        if (teil.isEmpty())
            continue;
        // "ein-" / "gegebene": a word split at the line's end.
        if (satz.endsWith(QLatin1Char('-')) && teil.front().isLower())
            satz.chop(1);
        else if (!satz.isEmpty())
            satz += QLatin1Char(' ');
        satz += teil;
    }
    return satz;
}
