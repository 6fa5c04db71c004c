#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

/// Speaks to screen readers what the pupil would otherwise only see change: the verdict on an
/// answer, each new log line, each new task. A label changing its text is not read out unless
/// it has the focus; a notification being shown is. So this invisible widget presents itself
/// as a notification and is "shown" anew for every announcement. What is said within a few
/// milliseconds goes out as one announcement, since a reader cuts off one notification for
/// the next.
class TAnsage : public QWidget
{
    Q_OBJECT
public:
    explicit TAnsage(QWidget *parent = nullptr);

    /// Announces `text` (one sentence, no line breaks needed).
    void ansagen(const QString &text);
    /// The text of the latest announcement.
    QString text() const { return m_text; }

signals:
    /// An announcement has gone out to the screen readers.
    void angesagt(const QString &text);

private:
    void senden();

    QString m_text;
    QStringList m_ausstehend;
    QTimer m_sammler;
};
