#pragma once

#include "base/spielart.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
struct Ansicht;
struct Dateiergebnis;
struct Einstellungswerte;
struct Lauf;
struct Highscorezustand;

/// "Highscore Auswertung": evaluates a finished run and asks for the pupil's name when the
/// run reached one of the three places of its class.
class THighscore : public QDialog
{
    Q_OBJECT
public:
    /// `auswertungBeendet` for a run that got no score.
    static constexpr int Keine_Punkte = -1;

    /// Scores the runs of `lauf` in the range of `ansicht` with the tasks per run of `werte`.
    THighscore(Lauf &lauf, const Ansicht &ansicht, const Einstellungswerte &werte, Highscorezustand &highscore,
               QWidget *parent);

    /// End of a run: scores it, reads the highscore file and either asks for the name or
    /// tells the score and offers a new run.
    void Highscore_auswerten(Spielart art);
    /// Score of the run that has just ended, 0..999; resets the hit counter and time.
    int Punkte_berechnen();
    /// Stores the name at the place found, writes the file and closes the dialog.
    void OKClick();
    /// Closes the dialog without an entry.
    void AbbrechenClick();
    /// Rewrites the highscore file with 210 empty records.
    void clearh();
    /// Tells the pupil the file is unusable and renews it.
    void loeschen();
    void setVisible(bool visible) override;

    QLabel *Label3 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Eingabe = nullptr;
    QPushButton *OK = nullptr;
    QPushButton *Abbrechen = nullptr;

signals:
    /// The evaluation has begun: no more answers until the next run.
    void laufBeendet();
    /// The evaluation is over (the name entered or not, the score told, or the file renewed):
    /// `punkte` is the run's score, or `Keine_Punkte` when the run got none. Comes before
    /// `neuesSpielGewuenscht`.
    void auswertungBeendet(int punkte);
    /// "Ja" to "Wollen Sie ein neues Spiel starten?".
    void neuesSpielGewuenscht();

protected:
    void showEvent(QShowEvent *event) override;

private:
    /// The score and the offer of a new run; true for "Ja".
    bool glueckwunschZeigen(int punkte);
    void mittigStellen();
    void dateifehlerMelden(const Dateiergebnis &ergebnis);
    QWidget *meldungsbesitzer();

    Lauf &m_lauf;
    const Ansicht &m_ansicht;
    const Einstellungswerte &m_werte;
    Highscorezustand &m_highscore;
};
