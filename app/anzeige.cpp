#include "app/anzeige.h"

#include "app/hauptfenster.h"
#include "exercise/hinweistexte.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

/// A picture says nothing to a screen reader: it describes itself by the point under the focus
/// cross and the current task, read when asked, since both change at any time. The point comes
/// first, as it is what changes with every arrow key.
class TAnzeigeZugang : public QAccessibleWidget
{
public:
    TAnzeigeZugang(TAnzeige *anzeige, THauptfenster &hauptfenster)
        : QAccessibleWidget(anzeige, QAccessible::Graphic), m_hauptfenster(hauptfenster)
    {
    }
    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Description) {
            const QString aufgabe = static_cast<const TAnzeige *>(widget())->aufgabe();
            const QString punkt = m_hauptfenster.zustand().bereichGesetzt()
                                      ? fokusText(m_hauptfenster.Fokuspunkt())
                                      : QString();
            return aufgabe.isEmpty() ? punkt : punkt + QStringLiteral(". ") + aufgabe;
        }
        return QAccessibleWidget::text(art);
    }

private:
    THauptfenster &m_hauptfenster;
};

} // namespace

TAnzeige::TAnzeige(THauptfenster &hauptfenster, QWidget *parent)
    : QWidget(parent), m_hauptfenster(hauptfenster)
{
    static const bool zugangAngemeldet = [] {
        QAccessible::installFactory([](const QString &, QObject *objekt) -> QAccessibleInterface * {
            if (auto *anzeige = qobject_cast<TAnzeige *>(objekt))
                return new TAnzeigeZugang(anzeige, anzeige->m_hauptfenster);
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(zugangAngemeldet);
    setObjectName(QStringLiteral("Anzeige"));
    setAccessibleName(QStringLiteral("Koordinatensystem"));
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel comes from `Anzeigebild`
    setMouseTracking(true);
    setCursor(Qt::ForbiddenCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void TAnzeige::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_hauptfenster.AnzeigeZeigen(painter);
}

void TAnzeige::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        m_hauptfenster.fokusAufPixel(p.x(), p.y()); // the keys go on from the clicked point
    m_hauptfenster.AnzeigeMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TAnzeige::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    m_hauptfenster.AnzeigeMouseMove(event->buttons(), event->modifiers(), p.x(), p.y());
}

void TAnzeige::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    m_hauptfenster.AnzeigeMouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

void TAnzeige::keyPressEvent(QKeyEvent *event)
{
    if (!m_hauptfenster.AnzeigeKeyDown(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

void TAnzeige::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update(); // the focus cross appears
}

void TAnzeige::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TAnzeige::resizeEvent(QResizeEvent *event)
{
    // The main window's `FormResize` sized this area and rebuilt its pictures already.
    QWidget::resizeEvent(event);
}

void TAnzeige::fokuspunktGeaendert()
{
    QAccessibleEvent beschreibung(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&beschreibung);
}

QString TAnzeige::aufgabe(bool mitTitel) const
{
    QStringList teile;
    for (const QLabel *l : {m_hauptfenster.Titel, m_hauptfenster.Anweisung, m_hauptfenster.Punkt,
                            m_hauptfenster.Anweisung2})
        // The blank point of the typing kinds is nothing to read out.
        if (l && (mitTitel || l != m_hauptfenster.Titel) && !l->text().simplified().isEmpty()
            && l->text() != leererPunkttext())
            teile << l->text().simplified();
    return teile.join(QLatin1Char(' '));
}
