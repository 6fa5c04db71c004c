#include "auxiliary/fenster/aboutbox.h"

#include "base/fenster/meldung.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

namespace {

/// The banner: a light coordinate grid with a few marked points.
QPixmap banner(const QSize &groesse, qreal dpr)
{
    QPixmap pm(groesse * dpr);
    pm.setDevicePixelRatio(dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient verlauf(0, 0, groesse.width(), groesse.height());
    verlauf.setColorAt(0, QColor(232, 240, 255));
    verlauf.setColorAt(1, QColor(205, 220, 248));
    p.fillRect(QRect(QPoint(0, 0), groesse), verlauf);
    p.setPen(QPen(QColor(170, 185, 215), 0.6));
    for (int x = 6; x < groesse.width(); x += 12)
        p.drawLine(x, 0, x, groesse.height());
    for (int y = 5; y < groesse.height(); y += 12)
        p.drawLine(0, y, groesse.width(), y);
    p.setPen(QPen(QColor(60, 70, 100), 1.2));
    p.drawLine(18, 0, 18, groesse.height());
    p.drawLine(0, groesse.height() - 12, groesse.width(), groesse.height() - 12);
    p.setPen(QPen(QColor(200, 40, 40), 1.5));
    for (const QPoint &m : {QPoint(246, 17), QPoint(234, 53), QPoint(34, 60)}) {
        p.drawEllipse(m, 4, 4);
        p.drawLine(m - QPoint(7, 0), m + QPoint(7, 0));
        p.drawLine(m - QPoint(0, 7), m + QPoint(0, 7));
    }
    return pm;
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

    auto *aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(8, 8, 8, 8);
    aussen->setSpacing(10);

    auto *panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFrameShape(QFrame::Panel);
    panel1->setFrameShadow(QFrame::Sunken);
    auto *innen = new QVBoxLayout(panel1);
    innen->setContentsMargins(4, 4, 4, 6);
    innen->setSpacing(3);
    aussen->addWidget(panel1);

    // Banner with name and version drawn over it.
    const QSize bannergroesse(270, 71);
    ProgramIcon = new QLabel(panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setFixedSize(bannergroesse);
    ProgramIcon->setPixmap(banner(bannergroesse, 2.0));
    innen->addWidget(ProgramIcon, 0, Qt::AlignHCenter);

    ProductName = platziert(ProgramIcon, QStringLiteral("ProductName"), QRect(22, 0, 226, 44));
    ProductName->setText(QStringLiteral("Quadrimundo"));
    ProductName->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    QFont bannerSchrift = font();
    bannerSchrift.setBold(true);
    // As large as the banner allows for the name.
    for (int px = 34; px >= 12; --px) {
        bannerSchrift.setPixelSize(px);
        if (QFontMetrics(bannerSchrift).horizontalAdvance(ProductName->text()) <= 220)
            break;
    }
    ProductName->setFont(bannerSchrift);
    ProductName->setStyleSheet(QStringLiteral("color: #1d3f8c; background: transparent;"));

    Version = platziert(ProgramIcon, QStringLiteral("Version"), QRect(22, 44, 226, 24));
    Version->setText(QStringLiteral("Version 0.01"));
    QFont versionSchrift = font();
    versionSchrift.setPixelSize(14);
    versionSchrift.setBold(true);
    Version->setFont(versionSchrift);
    Version->setStyleSheet(QStringLiteral("background: transparent;"));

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
    Label1->setForegroundRole(QPalette::Link);
    Label1->setToolTip(QStringLiteral("Öffnet das Benutzerhandbuch"));
    Label1->installEventFilter(this);
    innen->addWidget(Label1);

    Comments = new QLabel(QStringLiteral("Quadrimundo ist ein Programm zum Einüben des Umgangs mit dem Koordinatensystems"),
                          panel1);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setAlignment(Qt::AlignCenter);
    Comments->setWordWrap(true);
    innen->addSpacing(6);
    innen->addWidget(Comments);

    // OK and, in splash mode, the progress bar in its place.
    auto *unten = new QHBoxLayout;
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    OKButton->setMinimumWidth(75);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    ProgressBar->setFixedHeight(13);
    ProgressBar->hide();
    unten->addStretch();
    unten->addWidget(OKButton);
    unten->addWidget(ProgressBar, 10);
    unten->addStretch();
    aussen->addLayout(unten);

    // Fixed size: the height the OK row needs, whichever of the two is shown.
    setFixedWidth(std::max(298, panel1->sizeHint().width() + 16));
    setFixedHeight(sizeHint().height());
}

void TAboutBox::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TAboutBox::FormShow()
{
    Version->setText(QStringLiteral("Version 1.00"));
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
        meldungZeigen(nullptr, QMessageBox::Critical, QStringLiteral("Fehler"),
                      QStringLiteral("Internet Browser kann nicht gestarten werden!"));
}
