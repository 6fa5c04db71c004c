/*
 * Keeps machine-wide settings as named values in one section of an ini file in the system folder.
 * The constructor reads the file once into m_datei, and reads look at the writes still queued in
 * m_ausstehend before that copy, while every write only queues a name and value pair. schliessen
 * applies the queue inside IniDatei::aendern on the file on disk; on success it takes the written
 * contents as the new copy and empties the queue. Names and values pass through kodieren on the
 * way in and dekodieren on the way out, so the file holds only percent-escaped UTF-8.
 */
#include "settings/einstellungsspeicher.h"

#include <QDir>

#include <cctype>

Dateizugriff::Schreibweise Einstellungsspeicher::schreibweise(const QString &systemordner, const QList<int> &modi)
{
    Dateizugriff::Schreibweise w;
    // Only a group folder gets the shared lock file and the per-file modes; any other folder gets
    // the default Schreibweise unchanged.
    if (Dateizugriff::gruppenordner(systemordner)) {
        w.sperrdatei = QDir(systemordner).filePath(QString::fromLatin1(Sperrdateiname));
        w.modi = modi;
    }
    return w;
}

Einstellungsspeicher::Einstellungsspeicher(const QString &systemordner)
    : m_pfad(QDir(systemordner).filePath(QString::fromLatin1(Dateiname))), m_systemordner(systemordner)
{
    // A failed load may leave m_datei partly filled, so it is reset to an empty file while
    // m_lesefehler keeps the reason.
    if (!IniDatei::laden(m_pfad, m_datei, &m_lesefehler))
        m_datei = IniDatei();
}

QByteArray Einstellungsspeicher::kodieren(const QString &text, bool alsName)
{
    const QByteArray roh = text.toUtf8();
    QByteArray aus;
    aus.reserve(roh.size());
    for (int i = 0; i < int(roh.size()); ++i) {
        const unsigned char c = static_cast<unsigned char>(roh.at(i));
        // Only a blank at the very first or last byte is escaped, so an outer blank reads back
        // unchanged, e.g. " a" is stored as "%20a".
        const bool rand = (i == 0 || i == int(roh.size()) - 1) && (c == ' ');
        const bool fuerName = alsName && (c == '=' || (i == 0 && (c == '[' || c == ';')));
        if (c < 32 || c == 127 || c == '%' || rand || fuerName) {
            aus += '%';
            // Two upper-case hex digits, zero-padded: a tab (9) becomes "%09", a "%" becomes
            // "%25".
            aus += QByteArray::number(c, 16).rightJustified(2, '0').toUpper();
        } else {
            aus += char(c);
        }
    }
    return aus;
}

QString Einstellungsspeicher::dekodieren(const QByteArray &bytes)
{
    QByteArray roh;
    roh.reserve(bytes.size());
    for (int i = 0; i < int(bytes.size()); ++i) {
        // A "%" is decoded only when two hex digits follow it; otherwise it is kept as a literal
        // byte.
        if (bytes.at(i) == '%' && i + 2 < int(bytes.size()) && std::isxdigit(static_cast<unsigned char>(bytes.at(i + 1)))
            && std::isxdigit(static_cast<unsigned char>(bytes.at(i + 2)))) {
            roh += char(bytes.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
            continue;
        }
        roh += bytes.at(i);
    }
    // Bytes are collected first and converted once, so a multi-byte UTF-8 character escaped as
    // several "%XX" joins again.
    return QString::fromUtf8(roh);
}

bool Einstellungsspeicher::existiert(const QString &name) const
{
    return liesText(name).has_value();
}

std::optional<QString> Einstellungsspeicher::liesText(const QString &name) const
{
    // A value written in this session but not yet closed reads as written.
    for (auto it = m_ausstehend.crbegin(); it != m_ausstehend.crend(); ++it) {
        // Scanning from the newest entry backwards makes the last queued write of a name win;
        // names are compared by their escaped forms.
        if (gleichOhneGrossKleinAZ(kodieren(it->first, true), kodieren(name, true)))
            return it->second;
    }
    return wertIn(m_datei, name);
}

std::optional<QString> Einstellungsspeicher::wertIn(const IniDatei &datei, const QString &name)
{
    const auto roh = datei.wert(QByteArray(Schluessel), kodieren(name, true));
    if (!roh)
        return std::nullopt;
    return dekodieren(*roh);
}

bool Einstellungsspeicher::setzeIn(IniDatei &datei, const QString &name, const QString &wert)
{
    return datei.setzen(QByteArray(Schluessel), kodieren(name, true), kodieren(wert, false));
}

bool Einstellungsspeicher::liesGanzzahl(const QString &name, qint32 &wert) const
{
    const auto text = liesText(name);
    if (!text)
        return false;
    bool ok = false;
    // Blanks around the number are ignored; on text that is not a decimal qint32, wert stays
    // untouched.
    const qint32 w = text->trimmed().toInt(&ok, 10);
    if (!ok)
        return false;
    wert = w;
    return true;
}

bool Einstellungsspeicher::liesWahrheitswert(const QString &name, bool &wert) const
{
    qint32 w = 0;
    if (!liesGanzzahl(name, w))
        return false;
    // Any nonzero integer reads as true, e.g. -1 or 2.
    wert = w != 0;
    return true;
}

void Einstellungsspeicher::schreibeText(const QString &name, const QString &wert)
{
    m_ausstehend.append({name, wert});
}

void Einstellungsspeicher::schreibeGanzzahl(const QString &name, qint32 wert)
{
    schreibeText(name, QString::number(wert));
}

void Einstellungsspeicher::schreibeWahrheitswert(const QString &name, bool wert)
{
    schreibeGanzzahl(name, wert ? 1 : 0);
}

bool Einstellungsspeicher::schliessen(QString *fehler)
{
    // An empty queue touches neither the file nor any lock.
    if (m_ausstehend.isEmpty())
        return true;
    IniDatei geschrieben;
    const bool ok = IniDatei::aendern(
        m_pfad,
        [&](IniDatei &datei) {
            for (const auto &[name, wert] : std::as_const(m_ausstehend)) {
                // The lambda returns false at the first value that cannot be set.
                if (!setzeIn(datei, name, wert))
                    return false;
            }
            // Keeps the file as written, so m_datei matches the disk without another read.
            geschrieben = datei;
            return true;
        },
        fehler, schreibweise(m_systemordner, {0664}));
    // On failure the queue and the old m_datei stay, so a later schliessen can try the same values
    // again.
    if (ok) {
        m_datei = geschrieben;
        m_ausstehend.clear();
    }
    return ok;
}
