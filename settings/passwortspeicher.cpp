#include "settings/passwortspeicher.h"

#include "settings/code.h"
#include "settings/einstellungsspeicher.h"
#include "settings/inidatei.h"

#include <QDir>

QString grossAZ(const QString &text)
{
    QString ergebnis = text;
    for (QChar &c : ergebnis) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    }
    return ergebnis;
}

int passwortSchluessel(Passwortort ort)
{
    switch (ort) {
    case Passwortort::Registry: return 7094;
    case Passwortort::WinIni: return 7203;
    case Passwortort::QuadrimundoIni: return 7550;
    }
    return 0;
}

Passwortladung LoadPass(Passwortablage &ablage)
{
    const auto entschluesselt = [&ablage](Passwortort ort) {
        return QString::fromLatin1(Code::D(ablage.lesen(ort), passwortSchluessel(ort)));
    };
    const QString r = entschluesselt(Passwortort::Registry);
    const QString w = entschluesselt(Passwortort::WinIni);
    const QString i = entschluesselt(Passwortort::QuadrimundoIni);

    Passwortladung ergebnis;
    if (r == w && w == i) {
        ergebnis.passwort = r;
        return ergebnis;
    }
    if (r == w)
        ergebnis.passwort = r;
    else if (w == i)
        ergebnis.passwort = w;
    else if (r == i)
        ergebnis.passwort = r;
    ergebnis.manipuliert = true;
    ergebnis.reparaturGescheitert = !SavePass(ablage, ergebnis.passwort);
    return ergebnis;
}

bool SavePass(Passwortablage &ablage, const QString &p)
{
    const QByteArray roh = p.toLatin1();
    bool ok = true;
    for (Passwortort ort : {Passwortort::Registry, Passwortort::WinIni, Passwortort::QuadrimundoIni})
        ok = ablage.schreiben(ort, Code::T(roh, passwortSchluessel(ort))) && ok;
    return ok;
}

Passworteignung passwortSpeicherbar(const QString &p)
{
    for (const QChar c : p) {
        if (c.unicode() > 0xFF || c.unicode() == 0)
            return Passworteignung::UnzulaessigesZeichen;
    }
    if (p.size() > Code::MaxLaenge)
        return Passworteignung::ZuLang;
    const QByteArray roh = p.toLatin1();
    for (Passwortort ort : {Passwortort::Registry, Passwortort::WinIni, Passwortort::QuadrimundoIni}) {
        const int k = passwortSchluessel(ort);
        if (Code::D(Code::T(roh, k), k) != roh)
            return Passworteignung::ZuLang;
    }
    return Passworteignung::Ok;
}

namespace {

struct Eintrag
{
    const char *datei; // nullptr: the settings store
    QByteArray abschnitt;
    QByteArray schluessel;
};

/// Section and key of each place; even these names are stored scrambled.
Eintrag eintrag(Passwortort ort)
{
    switch (ort) {
    case Passwortort::Registry: return {nullptr, {}, Code::T("Passwort", 3805)};
    case Passwortort::WinIni: return {"Win.ini", Code::T("Quadrimundo", 9797), Code::T("Passwort", 7975)};
    case Passwortort::QuadrimundoIni:
        return {"Quadrimundo.ini", Code::T("Quadrimundo", 3650), Code::T("Passwort", 7090)};
    }
    return {};
}

} // namespace

Passwortdateien::Passwortdateien(const QString &systemordner) : m_systemordner(systemordner) {}

QString Passwortdateien::pfad(Passwortort ort) const
{
    const Eintrag e = eintrag(ort);
    return QDir(m_systemordner).filePath(QString::fromLatin1(e.datei ? e.datei : Einstellungsspeicher::Dateiname));
}

QByteArray Passwortdateien::lesen(Passwortort ort)
{
    const Eintrag e = eintrag(ort);
    if (!e.datei) {
        Einstellungsspeicher speicher(m_systemordner);
        if (!speicher.lesefehler().isEmpty())
            fehler << speicher.lesefehler();
        return speicher.liesText(QString::fromLatin1(e.schluessel)).value_or(QString()).toLatin1();
    }
    IniDatei datei;
    QString grund;
    if (!IniDatei::laden(pfad(ort), datei, &grund)) {
        fehler << grund;
        return {};
    }
    return datei.wert(e.abschnitt, e.schluessel).value_or(QByteArray());
}

bool Passwortdateien::schreiben(Passwortort ort, const QByteArray &text)
{
    const Eintrag e = eintrag(ort);
    QString grund;
    bool ok = false;
    if (!e.datei) {
        Einstellungsspeicher speicher(m_systemordner);
        speicher.schreibeText(QString::fromLatin1(e.schluessel), QString::fromLatin1(text));
        ok = speicher.schliessen(&grund);
    } else {
        ok = IniDatei::wertSchreiben(pfad(ort), e.abschnitt, e.schluessel, text, &grund);
    }
    if (!ok)
        fehler << grund;
    return ok;
}
