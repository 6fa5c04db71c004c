#include "auxiliary/fenster/aboutbox.h"

#include "base/fenster/meldung.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

#include <QStyle>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace {

/// Where a label draws its text, in its parent's coordinates.
QRect textflaeche(const QLabel *label)
{
    return QFontMetrics(label->font()).boundingRect(label->geometry(), int(label->alignment()), label->text());
}

/// The banner: a coordinate grid with a few marked points, in the highlight colour behind the
/// name (written in the highlighted-text colour) and pale from `hellAb` down, behind the
/// version. Grid and axes leave out `frei`, so no line runs through the texts.
QPixmap banner(const QSize &groesse, qreal dpr, const QPalette &farben, int hellAb, const QRegion &frei)
{
    QPixmap pm(groesse * dpr);
    pm.setDevicePixelRatio(dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor markiert = farben.color(QPalette::Highlight);
    const QColor hell = farben.color(QPalette::Base);
    const qreal grenze = qreal(hellAb) / groesse.height();
    QLinearGradient verlauf(0, 0, 0, groesse.height());
    verlauf.setColorAt(0, markiert.lighter(125));
    verlauf.setColorAt(std::max<qreal>(0, grenze - 0.08), markiert);
    verlauf.setColorAt(std::min<qreal>(1, grenze + 0.02), hell);
    verlauf.setColorAt(1, hell);
    p.fillRect(QRect(QPoint(0, 0), groesse), verlauf);

    // The grid as filled one-pixel rectangles, light by their colour alone. Qt draws
    // translucent lines, and anything clipped to a region with holes, through helper
    // threads it starts for them: a cost at every start-up that rectangles do not have.
    QColor gitter = farben.color(QPalette::Mid);
    gitter.setAlpha(70);
    for (int x = 6; x < groesse.width(); x += 12)
        p.fillRect(QRect(x, 0, 1, groesse.height()), gitter);
    for (int y = 5; y < groesse.height(); y += 12)
        p.fillRect(QRect(0, y, groesse.width(), 1), gitter);
    const int achseY = groesse.height() - 4;
    p.setPen(QPen(farben.color(QPalette::WindowText), 1.2));
    p.drawLine(18, 0, 18, achseY);
    p.drawLine(12, achseY, groesse.width(), achseY);
    p.setPen(QPen(QColor(200, 40, 40), 1.5));
    for (const QPoint &m : {QPoint(258, 13), QPoint(226, 61), QPoint(58, 60)}) {
        p.drawEllipse(m, 4, 4);
        p.drawLine(m - QPoint(7, 0), m + QPoint(7, 0));
        p.drawLine(m - QPoint(0, 7), m + QPoint(0, 7));
    }
    // The texts' places get their background back, so no line runs through them.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect &r : frei)
        p.fillRect(r, verlauf);
    return pm;
}

/// The splash's bar, drawn flat: a frame and the part done in the highlight colour. It is
/// repainted at every step of the start-up, and the style's bar costs more per paint than a
/// step's own work (it starts helper threads for its translucent lines, too).
class Fortschrittsbalken : public QProgressBar
{
public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(r, palette().color(QPalette::Base));
        const qint64 spanne = qint64(maximum()) - minimum();
        const qint64 erreicht = std::clamp<qint64>(qint64(value()) - minimum(), 0, spanne);
        const int breite = spanne > 0 ? int((r.width() - 2) * erreicht / spanne) : 0;
        p.fillRect(QRect(1, 1, breite, r.height() - 2), palette().color(QPalette::Highlight));
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
};

/// `Panel1`: an outer lowered and an inner raised bevel, one pixel each.
class Doppelrahmen : public QFrame
{
public:
    explicit Doppelrahmen(QWidget *parent) : QFrame(parent)
    {
        // Room for both bevels; the frame itself is drawn below.
        setFrameStyle(QFrame::NoFrame);
        setContentsMargins(2, 2, 2, 2);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        qDrawShadePanel(&p, rect(), palette(), true, 1);
        qDrawShadePanel(&p, rect().adjusted(1, 1, -1, -1), palette(), false, 1);
    }
};

/// Whether text in `vorne` reads on `hinten`: a luminance contrast of at least 3 : 1.
bool lesbar(const QColor &vorne, const QColor &hinten)
{
    auto leuchtdichte = [](const QColor &c) {
        auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
    };
    const double a = leuchtdichte(vorne), b = leuchtdichte(hinten);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= 3.0;
}

QLabel *platziert(QWidget *parent, const QString &name, const QRect &ort)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(ort);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Quadrimundo"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);

    // Fixed places in a fixed-size box; the banner's texts lie over the banner.
    auto *panel1 = new Doppelrahmen(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setGeometry(8, 8, 281, 153);
    auto *innen = new QVBoxLayout(panel1);
    innen->setContentsMargins(2, 2, 2, 2); // with the two bevels, the banner at (4, 4)
    innen->setSpacing(2);

    ProgramIcon = new QLabel(panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setFixedSize(270, 71);
    innen->addWidget(ProgramIcon, 0, Qt::AlignHCenter);

    ProductName = platziert(ProgramIcon, QStringLiteral("ProductName"), QRect(24, 14, 225, 41));
    ProductName->setText(QStringLiteral("Quadrimundo"));
    ProductName->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    ProductName->setForegroundRole(QPalette::HighlightedText);
    QFont versionSchrift = font();
    versionSchrift.setPixelSize(16);
    versionSchrift.setBold(true);
    QFont bannerSchrift = versionSchrift;
    // 35 pixels high, or as large as the banner allows for the name. Each size measured
    // loads a font, so the name is measured in the version's font, which is loaded anyway;
    // the size that width predicts is checked, and downwards from there.
    const int breite16 = QFontMetrics(versionSchrift).horizontalAdvance(ProductName->text());
    int px = breite16 > 0 ? std::clamp(16 * 220 / breite16, 12, 35) : 35;
    for (; px >= 12; --px) {
        bannerSchrift.setPixelSize(px);
        if (QFontMetrics(bannerSchrift).horizontalAdvance(ProductName->text()) <= 220)
            break;
    }
    ProductName->setFont(bannerSchrift);

    Version = platziert(ProgramIcon, QStringLiteral("Version"), QRect(28, 48, 225, 25));
    Version->setText(QStringLiteral("Version 0.01"));
    Version->setFont(versionSchrift);

    auto *hersteller = new QLabel(QStringLiteral("Das Quadrimundo-Team, 2026"), panel1);
    hersteller->setObjectName(QStringLiteral("Herstellerzeile"));
    hersteller->setAlignment(Qt::AlignCenter);
    innen->addWidget(hersteller);

    Label1 = new QLabel(QStringLiteral("Velmora Lernsoftware"), panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setCursor(Qt::PointingHandCursor);
    QFont link = Label1->font();
    link.setUnderline(true);
    Label1->setFont(link);
    // The highlighted-text colour on the button face; where a palette makes the two
    // nearly alike (white on a light grey), on the highlight colour it is paired with.
    Label1->setForegroundRole(QPalette::HighlightedText);
    Label1->setBackgroundRole(lesbar(palette().color(QPalette::HighlightedText), palette().color(QPalette::Button))
                                  ? QPalette::Button
                                  : QPalette::Highlight);
    Label1->setAutoFillBackground(true);
    Label1->setToolTip(QStringLiteral("Öffnet das Benutzerhandbuch"));
    Label1->installEventFilter(this);
    innen->addWidget(Label1);

    Comments = new QLabel(QStringLiteral("Quadrimundo ist ein Programm zum Einüben des Umgangs mit dem Koordinatensystems"),
                          panel1);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setAlignment(Qt::AlignCenter);
    Comments->setWordWrap(true);
    innen->addStretch();
    innen->addWidget(Comments);

    // OK and, in splash mode, the progress bar in its place.
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    OKButton->setGeometry(111, 172, 75, 25);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    ProgressBar = new Fortschrittsbalken(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    ProgressBar->setGeometry(8, 176, 281, 13);
    ProgressBar->hide();

    setFixedSize(298, 204);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TAboutBox::FormShow()
{
    Version->setText(QStringLiteral("Version 1.00"));
    // Drawn for the texts as they are now, in the colours of the current palette.
    const QRect name = textflaeche(ProductName);
    const QRect version = textflaeche(Version);
    QRegion frei;
    for (const QRect &r : {name, version})
        frei += r.adjusted(-3, -1, 3, 1);
    ProgramIcon->setPixmap(banner(ProgramIcon->size(), devicePixelRatioF(), palette(),
                                  version.top() - 1, frei));
}

void TAboutBox::OKButtonClick()
{
    accept();
}

void TAboutBox::splashZeigen()
{
    OKButton->hide();
    ProgressBar->show();
    show();
    QCoreApplication::processEvents();
}

void TAboutBox::schritt()
{
    ProgressBar->setValue(std::min(ProgressBar->maximum(), ProgressBar->value() + 1));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TAboutBox::splashSchliessen()
{
    close();
    OKButton->show();
    ProgressBar->hide();
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Label1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QString TAboutBox::urlAusVerknuepfung(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream ein(&datei);
    bool imAbschnitt = false;
    while (!ein.atEnd()) {
        const QString zeile = ein.readLine().trimmed();
        if (zeile.startsWith(QLatin1Char('['))) {
            imAbschnitt = zeile.compare(QLatin1String("[InternetShortcut]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (imAbschnitt && zeile.startsWith(QLatin1String("URL="), Qt::CaseInsensitive))
            return zeile.mid(4).trimmed();
    }
    return {};
}

void TAboutBox::Label1Click()
{
    // Looked up beside the program file, not in the working folder.
    const QString verknuepfung = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("velmora.url"));
    const QString adresse = urlAusVerknuepfung(verknuepfung);
    const QUrl url(adresse);
    if (adresse.isEmpty() || !url.isValid() || !QDesktopServices::openUrl(url))
        meldungZeigen(nullptr, QMessageBox::NoIcon, QStringLiteral("Fehler"),
                      QStringLiteral("Internet Browser kann nicht gestarten werden!"));
}
