#pragma once

#include "base/spielart.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TFarbfeld;
struct Einstellungswerte;
struct Highscorezustand;

/// "Einstellungen": the teacher's settings. `FormCreate` reads them from the store into the
/// settings in force and tells the controllers, which then start a run of the default kind.
class TEinstellungen : public QDialog
{
    Q_OBJECT
public:
    /// `werte`: the settings in force; `systemordner`: where the settings store and the two
    /// initialisation files live.
    TEinstellungen(Einstellungswerte &werte, Highscorezustand &highscore, const QString &systemordner,
                   QWidget *parent);

    /// The program's password (upper case); empty means none.
    QString Passwort() const { return m_passwort; }
    /// Sets the password in memory (stored by `SavePass`).
    void setzePasswort(const QString &passwort) { m_passwort = passwort; }
    /// Stores `p` in its three places; a place that cannot be written is reported. False then.
    bool SavePass(const QString &p);

    /// The exercise kind started at program start and after OK, 1..5; 0: none.
    int Standartspielart() const { return m_standartspielart; }
    /// The dialog's copy of the highscore path: what OK stores.
    QString highscoredateiKopie() const { return m_highscoredatei; }

    /// Reads every setting from the store into the settings in force, warns about what it
    /// could not read and emits `einstellungenUebernommen`; also run by OK.
    void FormCreate();
    /// Loads the controls from the settings.
    void FormShow();
    /// Shows the dialog modally; to a user who may not change the settings only the message
    /// saying so.
    int exec() override;
    /// Whether this user may change the settings; if not, says so.
    bool aenderbar();

    void Image1DblClick();
    void Image2DblClick();
    void Image3DblClick();
    void Image4DblClick();
    void Image5DblClick();
    void Image6DblClick();
    void Button1Click();
    void Button2Click();
    void StandartClick();
    void Button3Click();
    void HighLoeschenClick();
    void PassButtonClick();

    // Controls; the object names are the same.
    TFarbfeld *Image1 = nullptr; ///< Hilfslinienfarbe
    TFarbfeld *Image2 = nullptr; ///< Hintergrundfarbe
    TFarbfeld *Image3 = nullptr; ///< Markierungsfarbe
    TFarbfeld *Image4 = nullptr; ///< Achsenfarbe
    TFarbfeld *Image5 = nullptr; ///< Achsenbeschriftungsfarbe
    TFarbfeld *Image6 = nullptr; ///< Gitterpunktfarbe
    QSpinBox *maxDurchgaenge = nullptr;
    QComboBox *Standartspiel = nullptr;
    QCheckBox *Gitteranzeige = nullptr;
    QCheckBox *Achsenskalierung = nullptr;
    QLabel *Highscoredatei = nullptr;
    QPushButton *Button1 = nullptr; ///< OK
    QPushButton *Button2 = nullptr; ///< Abbrechen
    QPushButton *Standart = nullptr;
    QPushButton *Button3 = nullptr; ///< chooses the highscore file
    QPushButton *HighLoeschen = nullptr;
    QPushButton *PassButton = nullptr;

signals:
    /// The settings in force have been (re)loaded; `standartspielart` is the kind to start
    /// (`Spielart{}` for none).
    void einstellungenUebernommen(Spielart standartspielart);
    /// "Löschen" was confirmed: the hall of fame is to be emptied.
    void highscoresLoeschenGewuenscht();
    /// "Passwort": the password is to be changed.
    void passwortAendernGewuenscht();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void steuerelementeAnlegen();
    void farbeWaehlen(TFarbfeld *feld);
    void steuerelementeSetzen(const Einstellungswerte &werte);
    /// The settings as the controls show them (and the highscore file chosen).
    Einstellungswerte werteDerSteuerelemente() const;
    void highscoredateiAnzeigen(const QString &pfad);
    /// Owner of message boxes: this dialog while shown, else the main window once visible.
    QWidget *besitzer();
    void dateifehlerMelden(const QStringList &fehler);

    Einstellungswerte &m_werte;
    Highscorezustand &m_highscore;
    QString m_systemordner;
    QString m_passwort;
    int m_standartspielart = 0;
    QString m_highscoredatei;
};
