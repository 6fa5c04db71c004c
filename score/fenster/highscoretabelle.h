#pragma once

#include "score/highscorezustand.h"

#include <QDialog>

class QLabel;
class QPushButton;
struct Dateiergebnis;

/// "Highscore Tabelle": the hall of fame, one page per exercise kind without and with help
/// (pages 1..10), each with the three places of all seven range blocks.
class THighscoreTabelle : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Seitenzahl = 10;
    static constexpr int Bloecke = 7;

    /// Reads the highscore file at once, so a missing one is reported during start-up.
    THighscoreTabelle(Highscorezustand &highscore, QWidget *parent);

    /// Current page 1..10; it stays while the program runs.
    int Seite() const { return m_seite; }

    /// Writes the captions of the current page.
    void Spiel();
    /// Fills the 21 name and score labels of the current page from the dialog's own copy.
    void Felder();
    /// Next page, 10 wraps to 1.
    void WeiterClick();
    /// Previous page, 1 wraps to 10.
    void Button1Click();
    /// "Ok": closes the dialog.
    void Button2Click();
    /// Rewrites the highscore file with 210 empty records.
    void clearhi();
    /// Tells the pupil the file is unusable and renews it.
    void loeschen();

    /// Name label of `block` (0..6) and `platz` (1..3): `a1` … `g3`.
    QLabel *namenslabel(int block, int platz) const { return m_namen[block][platz - 1]; }
    /// Score label of `block` and `platz`: `a11` … `g13`.
    QLabel *punktelabel(int block, int platz) const { return m_punkte[block][platz - 1]; }

    /// The page in words, as a screen reader says it: "Punkt suchen (Winkel), mit Hilfe".
    QString seitentext() const;

    QLabel *Titel = nullptr;
    QLabel *SpielLabel = nullptr;
    QLabel *mitohne = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Weiter = nullptr;
    QPushButton *Button2 = nullptr;

signals:
    /// The dialog was shown or turned to another page: `text` is to be announced.
    void ansageGewuenscht(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    /// Reads the file into the dialog's own copy; on failure reports it and renews the file.
    bool lesen();
    void seiteZeigen();
    void dateifehlerMelden(const Dateiergebnis &ergebnis);

    Highscorezustand &m_highscore;
    Highscoreeintraege m_daten = leereHighscoreeintraege();
    int m_seite = 1;
    QLabel *m_namen[Bloecke][3] = {};
    QLabel *m_punkte[Bloecke][3] = {};
};
