#include "auxiliary/fenster/handbuch.h"

#include "auxiliary/handbuchtext.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QUrl Handbuchadresse(QStringLiteral("qrc:/handbuch/benutzerhandbuch.md"));

} // namespace

// Outside any namespace, as Qt's resource macro requires; the guide and its pictures are
// compiled into the program (see the top-level CMakeLists).
static void handbuchressourcen()
{
    Q_INIT_RESOURCE(handbuch);
}

THandbuch::THandbuch(QWidget *parent) : QWidget(parent, Qt::Window)
{
    handbuchressourcen();
    setObjectName(QStringLiteral("Handbuch"));
    setWindowTitle(QStringLiteral("Quadrimundo – Benutzerhandbuch"));
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("Handbuchtext"));
    m_text->setAccessibleName(QStringLiteral("Benutzerhandbuch"));
    m_text->setOpenExternalLinks(true);
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(m_text);
    m_text->viewport()->installEventFilter(this);
    // The scroll bar coming or going narrows or widens the text area after the layout has
    // run, not always with a resize of its own that reaches here: fit once it has settled.
    connect(m_text->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this]() { QTimer::singleShot(0, this, &THandbuch::bilderEinpassen); });
    auto *schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(schliessen, &QShortcut::activated, this, &QWidget::close);

    QSize groesse(820, 640);
    if (const QScreen *bildschirm = parent ? parent->screen() : QGuiApplication::primaryScreen())
        groesse = groesse.boundedTo(bildschirm->availableGeometry().size() * 9 / 10);
    resize(groesse);
    laden();
}

void THandbuch::laden()
{
    m_text->setSource(Handbuchadresse, QTextDocument::MarkdownResource);
    ankerSetzen();
    m_eingepassteBreite = -1;
    bilderEinpassen();
}

void THandbuch::ankerSetzen()
{
    QTextDocument *dokument = m_text->document();
    for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        QTextCharFormat anker;
        anker.setAnchor(true);
        anker.setAnchorNames({ueberschriftsanker(block.text())});
        cursor.mergeCharFormat(anker);
    }
}

void THandbuch::bilderEinpassen()
{
    // Fitting the pictures can bring up the scroll bar, which narrows the text area again:
    // fit until the width holds.
    if (m_passtEin)
        return;
    m_passtEin = true;
    for (;;) {
        const int breite =
            std::max(100, m_text->viewport()->width() - 2 * int(m_text->document()->documentMargin()) - 4);
        if (breite == m_eingepassteBreite)
            break;
        m_eingepassteBreite = breite;
        bilderAufBreite(breite);
    }
    m_passtEin = false;
}

void THandbuch::bilderAufBreite(int breite)
{
    QTextDocument *dokument = m_text->document();
    for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment teil = it.fragment();
            if (!teil.isValid() || !teil.charFormat().isImageFormat())
                continue;
            QTextImageFormat bild = teil.charFormat().toImageFormat();
            const QVariant daten = dokument->resource(QTextDocument::ImageResource, QUrl(bild.name()));
            const QImage original = daten.value<QImage>();
            if (original.isNull())
                continue;
            const double echt = original.width() / original.devicePixelRatio();
            const double w = std::min(echt, double(breite));
            if (qFuzzyCompare(bild.width(), w))
                continue;
            bild.setWidth(w);
            bild.setHeight(w * original.height() / original.width());
            QTextCursor cursor(dokument);
            cursor.setPosition(teil.position());
            cursor.setPosition(teil.position() + teil.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(bild);
        }
    }
}

void THandbuch::zeigen()
{
    show();
    raise();
    activateWindow();
    m_text->setFocus(Qt::OtherFocusReason);
}

bool THandbuch::eventFilter(QObject *watched, QEvent *event)
{
    // The text area's own size, which the layout sets after this window's resize.
    if (watched == m_text->viewport() && event->type() == QEvent::Resize)
        bilderEinpassen();
    return QWidget::eventFilter(watched, event);
}
