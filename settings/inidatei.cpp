#include "settings/inidatei.h"

#include "base/dateizugriff.h"

#include <QDir>
#include <QLockFile>

namespace {

bool istLeer(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray beschnitten(const QByteArray &b)
{
    int anfang = 0;
    int ende = int(b.size());
    while (anfang < ende && istLeer(b.at(anfang)))
        ++anfang;
    while (ende > anfang && istLeer(b.at(ende - 1)))
        --ende;
    return b.mid(anfang, ende - anfang);
}

/// The section name of a header line, or nothing for other lines.
std::optional<QByteArray> abschnittsname(const QByteArray &zeile)
{
    const QByteArray z = beschnitten(zeile);
    if (!z.startsWith('['))
        return std::nullopt;
    const int zu = int(z.lastIndexOf(']'));
    if (zu < 1)
        return std::nullopt;
    return beschnitten(z.mid(1, zu - 1));
}

bool ohneZeilenbruch(const QByteArray &b)
{
    return !b.contains('\n') && !b.contains('\r') && !b.contains('\0');
}

bool ohneRandleer(const QByteArray &b)
{
    return b.isEmpty() || (!istLeer(b.front()) && !istLeer(b.back()));
}

/// The reason sentence about the file itself ("Sie ist ...").
QString satz(const QString &untauglichkeit)
{
    return QStringLiteral("Sie %1.").arg(untauglichkeit);
}

} // namespace

bool gleichOhneGrossKleinAZ(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    const auto gross = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; };
    for (int i = 0; i < int(a.size()); ++i) {
        if (gross(a.at(i)) != gross(b.at(i)))
            return false;
    }
    return true;
}

IniDatei IniDatei::ausBytes(const QByteArray &bytes)
{
    IniDatei d;
    if (bytes.isEmpty())
        return d;
    d.m_zeilen = bytes.split('\n');
    if (bytes.endsWith('\n'))
        d.m_zeilen.removeLast();
    for (QByteArray &z : d.m_zeilen) {
        if (z.endsWith('\r'))
            z.chop(1);
    }
    return d;
}

QByteArray IniDatei::bytes() const
{
    QByteArray b;
    for (const QByteArray &z : m_zeilen) {
        b += z;
        b += '\n';
    }
    return b;
}

int IniDatei::abschnittsZeile(const QByteArray &abschnitt) const
{
    for (int i = 0; i < int(m_zeilen.size()); ++i) {
        const auto name = abschnittsname(m_zeilen.at(i));
        if (name && gleichOhneGrossKleinAZ(*name, abschnitt))
            return i;
    }
    return -1;
}

int IniDatei::schluesselZeile(int kopf, const QByteArray &schluessel) const
{
    for (int i = kopf + 1; i < int(m_zeilen.size()); ++i) {
        const QByteArray &z = m_zeilen.at(i);
        if (abschnittsname(z))
            break;
        const int gleich = int(z.indexOf('='));
        if (gleich >= 0 && gleichOhneGrossKleinAZ(beschnitten(z.left(gleich)), schluessel))
            return i;
    }
    return -1;
}

std::optional<QByteArray> IniDatei::wert(const QByteArray &abschnitt, const QByteArray &schluessel) const
{
    const int kopf = abschnittsZeile(abschnitt);
    if (kopf < 0)
        return std::nullopt;
    const int zeile = schluesselZeile(kopf, schluessel);
    if (zeile < 0)
        return std::nullopt;
    const QByteArray &z = m_zeilen.at(zeile);
    return beschnitten(z.mid(z.indexOf('=') + 1));
}

bool IniDatei::abschnittZulaessig(const QByteArray &abschnitt)
{
    return !abschnitt.isEmpty() && ohneZeilenbruch(abschnitt) && ohneRandleer(abschnitt);
}

bool IniDatei::schluesselZulaessig(const QByteArray &schluessel)
{
    return !schluessel.isEmpty() && ohneZeilenbruch(schluessel) && ohneRandleer(schluessel)
           && !schluessel.contains('=') && !schluessel.startsWith('[');
}

bool IniDatei::wertZulaessig(const QByteArray &wert)
{
    return ohneZeilenbruch(wert) && ohneRandleer(wert);
}

bool IniDatei::setzen(const QByteArray &abschnitt, const QByteArray &schluessel, const QByteArray &wert)
{
    if (!abschnittZulaessig(abschnitt) || !schluesselZulaessig(schluessel) || !wertZulaessig(wert))
        return false;
    const QByteArray neu = schluessel + '=' + wert;
    int kopf = abschnittsZeile(abschnitt);
    if (kopf < 0) {
        m_zeilen.append('[' + abschnitt + ']');
        m_zeilen.append(neu);
        return true;
    }
    const int zeile = schluesselZeile(kopf, schluessel);
    if (zeile >= 0) {
        // The key keeps the spelling it has in the file.
        QByteArray &z = m_zeilen[zeile];
        z = z.left(z.indexOf('=') + 1) + wert;
        return true;
    }
    // After the section's last non-empty line, so a blank line before the next section stays.
    int ende = kopf + 1;
    while (ende < int(m_zeilen.size()) && !abschnittsname(m_zeilen.at(ende)))
        ++ende;
    while (ende > kopf + 1 && beschnitten(m_zeilen.at(ende - 1)).isEmpty())
        --ende;
    m_zeilen.insert(ende, neu);
    return true;
}

bool IniDatei::rohLaden(const QString &pfad, IniDatei &ziel, QString &grund)
{
    // The files live in a folder that every user of a classroom PC may write.
    const Dateizugriff::Lesung l = Dateizugriff::lesen(pfad);
    switch (l.status) {
    case Dateizugriff::Lesung::Gelesen:
        ziel = ausBytes(l.bytes);
        return true;
    case Dateizugriff::Lesung::Fehlt:
        ziel = IniDatei();
        return true;
    case Dateizugriff::Lesung::Verweis:
        grund = satz(Dateizugriff::untauglichkeit(Dateizugriff::Eintragsart::Verweis));
        return false;
    case Dateizugriff::Lesung::KeineDatei:
        grund = satz(Dateizugriff::untauglichkeit(Dateizugriff::Eintragsart::Anderes));
        return false;
    case Dateizugriff::Lesung::Fehler:
        break;
    }
    grund = l.grund;
    return false;
}

bool IniDatei::laden(const QString &pfad, IniDatei &ziel, QString *fehler)
{
    QString grund;
    if (rohLaden(pfad, ziel, grund))
        return true;
    if (fehler)
        *fehler = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2")
                      .arg(QDir::toNativeSeparators(pfad), grund);
    return false;
}

bool IniDatei::aendern(const QString &pfad, const std::function<bool(IniDatei &)> &aendern, QString *fehler)
{
    const auto gescheitert = [&](const QString &grund) {
        if (fehler)
            *fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                          .arg(QDir::toNativeSeparators(pfad), grund);
        return false;
    };

    // Nothing is written through a link or into anything but a plain file, the lock included.
    if (const QString warum = Dateizugriff::untauglich(pfad); !warum.isEmpty())
        return gescheitert(satz(warum));
    const QString sperrpfad = pfad + QStringLiteral(".lock");
    if (const QString warum = Dateizugriff::untauglich(sperrpfad); !warum.isEmpty())
        return gescheitert(QStringLiteral("Die Sperrdatei \"%1\" %2.").arg(QDir::toNativeSeparators(sperrpfad), warum));

    // Several programs (or several pupils' sessions) may write the same file.
    QLockFile sperre(sperrpfad);
    if (!Dateizugriff::sperren(sperre, 3000))
        return gescheitert(sperre.error() == QLockFile::LockFailedError
                               ? QStringLiteral("Sie ist von einem anderen Programm gesperrt.")
                               : QStringLiteral("Die Sperrdatei kann nicht angelegt werden."));

    IniDatei datei;
    QString grund;
    if (!rohLaden(pfad, datei, grund))
        return gescheitert(grund);
    if (!aendern(datei))
        return gescheitert(QStringLiteral("Der Name oder der Wert ist nicht speicherbar."));
    if (const Dateizugriff::Ersetzung e = Dateizugriff::ersetzen(pfad, datei.bytes()); !e.ok())
        return gescheitert(e.grund);
    return true;
}

bool IniDatei::wertSchreiben(const QString &pfad, const QByteArray &abschnitt, const QByteArray &schluessel,
                             const QByteArray &wert, QString *fehler)
{
    return aendern(pfad, [&](IniDatei &d) { return d.setzen(abschnitt, schluessel, wert); }, fehler);
}
