/*
 * Builds three password dialogs: a prompt in front of the settings, a form for changing the
 * password, and a repetition prompt that the form calls. None of them holds the password; each
 * reads it through the Passwortabfrage callback, and only the change form stores a new one,
 * through the Passwortspeicherung callback. Input and stored password are both passed through
 * grossAZ before they are compared. A change runs in steps: the old password unlocks the
 * new-password field, OK checks that the new one can be stored, and then
 * TNewPassRepeat::RepeatPassword opens modally for the repetition before anything is saved.
 */
#include "settings/fenster/passworddlg.h"

#include "base/fenster/meldung.h"
#include "settings/passwortspeicher.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Creates a masked line edit owned by parent through Qt's parent-child ownership. The minimum
// width keeps short or empty fields a usable size.
QLineEdit *verdecktesFeld(const QString &name, QWidget *parent)
{
    auto *feld = new QLineEdit(parent);
    feld->setObjectName(name);
    feld->setEchoMode(QLineEdit::Password);
    // "*" for each character, whatever the desktop style would show.
    feld->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    feld->setMinimumWidth(200);
    return feld;
}

// Creates a push button owned by parent. The object name lets it be found by name, like the other
// controls.
QPushButton *knopf(const QString &name, const QString &text, QWidget *parent)
{
    auto *k = new QPushButton(text, parent);
    k->setObjectName(name);
    return k;
}

// Returns a row with the buttons pushed to the right by the leading stretch. The row has no
// parent; it is owned by the layout it is added to with addLayout.
QHBoxLayout *knopfzeile(std::initializer_list<QPushButton *> knoepfe)
{
    auto *zeile = new QHBoxLayout;
    zeile->addStretch();
    for (QPushButton *k : knoepfe)
        zeile->addWidget(k);
    return zeile;
}

} // namespace

// ---- TPasswordDlg ----------------------------------------------------------------

TPasswordDlg::TPasswordDlg(Passwortabfrage passwort, QWidget *parent)
    : QDialog(parent), m_passwort(std::move(passwort))
{
    setObjectName(QStringLiteral("PasswordDlg"));
    setWindowTitle(QStringLiteral(" "));
    auto *spalte = new QVBoxLayout(this);
    Password = verdecktesFeld(QStringLiteral("Password"), this);
    auto *label = new QLabel(QStringLiteral("Password eingeben:"), this);
    label->setBuddy(Password);
    spalte->addWidget(label);
    spalte->addWidget(Password);
    OKBtn = knopf(QStringLiteral("OKBtn"), QStringLiteral("OK"), this);
    // OK is the default button and Cancel never becomes one, so Enter in the field runs OKBtnClick
    // even while Cancel has the focus.
    OKBtn->setDefault(true);
    CancelBtn = knopf(QStringLiteral("CancelBtn"), QStringLiteral("Abbrechen"), this);
    CancelBtn->setAutoDefault(false);
    spalte->addLayout(knopfzeile({OKBtn, CancelBtn}));
    // The dialog takes the size of its layout and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(OKBtn, &QPushButton::clicked, this, &TPasswordDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Each showing starts with an empty field that has the focus, so an earlier entry is never offered
// again.
void TPasswordDlg::showEvent(QShowEvent *event)
{
    Password->clear();
    Password->setFocus();
    QDialog::showEvent(event);
}

void TPasswordDlg::OKBtnClick()
{
    // Without a password callback, the password counts as empty.
    const QString passwort = m_passwort ? m_passwort() : QString();
    const QString eingabe = grossAZ(Password->text());
    // Either the program's password or Masterpasswort accepts. Both sides go through grossAZ, so
    // differences in the case of a to z do not count.
    if (eingabe == grossAZ(passwort) || eingabe == grossAZ(Masterpasswort)) {
        accept();
        return;
    }
    meldungZeigen(this, QMessageBox::NoIcon, QStringLiteral("Warnung!"), QStringLiteral("Ungültiges Passwort!"));
    // A wrong entry rejects after the warning, so the caller gets the same result as from Cancel.
    reject();
}

// ---- TNewPassForm ----------------------------------------------------------------

TNewPassForm::TNewPassForm(Passwortabfrage passwort, Passwortspeicherung speichern, TNewPassRepeat *wiederholung,
                           QWidget *parent)
    : QDialog(parent), m_passwort(std::move(passwort)), m_speichern(std::move(speichern)), m_wiederholung(wiederholung)
{
    setObjectName(QStringLiteral("NewPassForm"));
    setWindowTitle(QStringLiteral("Neues Passwort"));
    auto *spalte = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Geben Sie das alte Passwort ein!"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    OldPass = verdecktesFeld(QStringLiteral("OldPass"), this);
    Label2 = new QLabel(QStringLiteral("Geben Sie das neue Passwort ein!"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    NewPass = verdecktesFeld(QStringLiteral("NewPass"), this);
    Label1->setBuddy(OldPass);
    Label2->setBuddy(NewPass);
    spalte->addWidget(Label1);
    spalte->addWidget(OldPass);
    spalte->addSpacing(6);
    spalte->addWidget(Label2);
    spalte->addWidget(NewPass);
    OKButton = knopf(QStringLiteral("OKButton"), QStringLiteral("OK"), this);
    OKButton->setDefault(true);
    CancelButton = knopf(QStringLiteral("CancelButton"), QStringLiteral("Abbrechen"), this);
    CancelButton->setAutoDefault(false);
    spalte->addLayout(knopfzeile({OKButton, CancelButton}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Every edit of the old-password field checks it again, so the new-password part unlocks as
    // soon as the old password matches.
    connect(OldPass, &QLineEdit::textChanged, this, &TNewPassForm::OldPassChange);
    // eventFilter then sees OldPass's key presses before the line edit does.
    OldPass->installEventFilter(this);
    connect(OKButton, &QPushButton::clicked, this, &TNewPassForm::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString TNewPassForm::passwort() const
{
    return m_passwort ? m_passwort() : QString();
}

// The label, field and OK change together, so OK stays unusable while the old password is
// unconfirmed.
void TNewPassForm::neuesFreigeben(bool frei)
{
    Label2->setEnabled(frei);
    NewPass->setEnabled(frei);
    OKButton->setEnabled(frei);
}

void TNewPassForm::showEvent(QShowEvent *event)
{
    // Clearing OldPass can emit textChanged and run OldPassChange, which locks the new part.
    // neuesFreigeben runs after the clearing so that its result is the one that stays.
    OldPass->clear();
    NewPass->clear();
    const bool gesetzt = !passwort().isEmpty();
    Label1->setEnabled(gesetzt);
    OldPass->setEnabled(gesetzt);
    // With no password set there is nothing old to type: the old part is disabled and the new part
    // is open at once. With a password set it is the other way round, until OldPassChange unlocks
    // the new part.
    neuesFreigeben(!gesetzt);
    if (gesetzt)
        OldPass->setFocus();
    else
        NewPass->setFocus();
    QDialog::showEvent(event);
}

void TNewPassForm::OldPassChange()
{
    // Only the real password unlocks a change, never the master password.
    neuesFreigeben(!passwort().isEmpty() && grossAZ(OldPass->text()) == grossAZ(passwort()));
}

bool TNewPassForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == OldPass && event->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent *>(event)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            // Enter leads on to the new password instead of confirming the dialog.
            if (NewPass->isEnabled())
                NewPass->setFocus();
            // The key is swallowed even while NewPass is disabled, so Enter in this field never
            // reaches the default OK button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TNewPassForm::OKButtonClick()
{
    // Without a way to store the password or to ask for the repetition, OK does nothing and the
    // form stays open.
    if (!m_speichern || !m_wiederholung)
        return;
    const QString neu = grossAZ(NewPass->text());

    // A password that would not read back at the next start would leave the settings open.
    const Passworteignung eignung = passwortSpeicherbar(neu);
    if (eignung != Passworteignung::Ok) {
        const QString grund = eignung == Passworteignung::ZuLang
                                  ? QStringLiteral("Grund: Das Passwort ist zu lang!")
                                  : QStringLiteral("Grund: Das Passwort enthält ein unzulässiges Zeichen!");
        meldungZeigen(this, QMessageBox::NoIcon, QStringLiteral("Falsche Eingabe!"),
                      QStringLiteral("Das Passwort wurde nicht geändert!\r") + grund);
        // The form closes with accept even though the password was refused; the message is the
        // only sign of it.
        accept();
        return;
    }

    // The raw text is passed on; RepeatPassword applies grossAZ to both sides itself.
    if (m_wiederholung->RepeatPassword(NewPass->text())) {
        // A failed write has been reported already; success is told only when stored.
        if (m_speichern(neu))
            meldungZeigen(this, QMessageBox::NoIcon, QString(), QStringLiteral("Das Passwort erfolgreich geändert!"));
    } else {
        meldungZeigen(this, QMessageBox::NoIcon, QStringLiteral("Falsche Eingabe!"),
                      QStringLiteral("Das Passwort wurde nicht geändert!\rGrund: Falsche Passwortwiederholung!"));
    }
    // Every path that reaches the repetition ends here with accept, whether or not the password
    // was stored.
    accept();
}

// ---- TNewPassRepeat --------------------------------------------------------------

TNewPassRepeat::TNewPassRepeat(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NewPassRepeat"));
    setWindowTitle(QStringLiteral("Neues Passwort"));
    auto *spalte = new QVBoxLayout(this);
    NewPass = verdecktesFeld(QStringLiteral("NewPass"), this);
    auto *label = new QLabel(QStringLiteral("Bitte wiederholen Sie das Passwort :"), this);
    label->setBuddy(NewPass);
    spalte->addWidget(label);
    spalte->addWidget(NewPass);
    OKButton = knopf(QStringLiteral("OKButton"), QStringLiteral("OK"), this);
    OKButton->setDefault(true);
    spalte->addLayout(knopfzeile({OKButton}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // OK only accepts; the comparison happens in RepeatPassword after exec returns. With no Cancel
    // button, closing by Escape or by the window frame rejects, and RepeatPassword then returns
    // false.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TNewPassRepeat::showEvent(QShowEvent *event)
{
    NewPass->clear();
    NewPass->setFocus();
    QDialog::showEvent(event);
}

bool TNewPassRepeat::RepeatPassword(const QString &p)
{
    // exec blocks until the dialog closes, and showEvent has already emptied the field, so only
    // what was typed in this showing is compared. On rejection the comparison is skipped.
    return exec() == QDialog::Accepted && grossAZ(NewPass->text()) == grossAZ(p);
}
