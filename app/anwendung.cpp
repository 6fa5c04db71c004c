#include "app/anwendung.h"

#include "app/hauptfenster.h"
#include "base/fenster/werkzeugbilder.h"

#include <QProxyStyle>

#include <stdexcept>

namespace {

/// The desktop's style, with the arrow of the tool bar's and the menu bar's overflow button
/// drawn like the program's tool pictures. The style's own arrow comes from image files, and
/// the menu bar asks for it when it is made: that alone had start-up look through the
/// image-format and icon-engine plug-ins, a few per cent of the whole start.
class TStil : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap bild, const QStyleOption *option, const QWidget *widget) const override
    {
        const Qt::LayoutDirection schreibrichtung = widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
        if (bild == SP_ToolBarHorizontalExtensionButton)
            return Werkzeugbilder::weiterpfeil(Qt::Horizontal, schreibrichtung);
        if (bild == SP_ToolBarVerticalExtensionButton)
            return Werkzeugbilder::weiterpfeil(Qt::Vertical, schreibrichtung);
        return QProxyStyle::standardIcon(bild, option, widget);
    }
};

} // namespace

TAnwendung::TAnwendung(int &argc, char **argv) : QApplication(argc, argv)
{
    // Without a base the proxy builds the style QApplication would (desktop, -style, override).
    setStyle(new TStil);
}

void TAnwendung::setzeHauptfenster(THauptfenster *hauptfenster)
{
    m_hauptfenster = hauptfenster;
}

bool TAnwendung::notify(QObject *empfaenger, QEvent *ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const std::exception &fehler) {
        m_hatteFehler = true;
        if (m_hauptfenster)
            m_hauptfenster->AppException(fehler);
        else
            exit(1);
    } catch (...) {
        m_hatteFehler = true;
        const std::runtime_error unbekannt("Unbekannter Fehler");
        if (m_hauptfenster)
            m_hauptfenster->AppException(unbekannt);
        else
            exit(1);
    }
    return false;
}
