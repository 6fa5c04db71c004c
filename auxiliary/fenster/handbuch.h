#pragma once

#include <QWidget>

class QTextBrowser;

/// "Quadrimundo – Benutzerhandbuch": the German user guide with its pictures, read from the
/// program's resources, so it needs neither a network nor files beside the program. A window
/// of its own beside the main window; built and filled when first asked for.
class THandbuch : public QWidget
{
    Q_OBJECT
public:
    explicit THandbuch(QWidget *parent = nullptr);

    /// Shows the window (at the top of the guide the first time), raised and with the focus
    /// in the text, so the keys scroll it at once.
    void zeigen();

    QTextBrowser *text() const { return m_text; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void laden();
    /// Gives each heading the anchor its table of contents links to.
    void ankerSetzen();
    /// Pictures no wider than the text area; smaller ones keep their size.
    void bilderEinpassen();
    void bilderAufBreite(int breite);

    QTextBrowser *m_text = nullptr;
    int m_eingepassteBreite = -1;
    bool m_passtEin = false;
};
