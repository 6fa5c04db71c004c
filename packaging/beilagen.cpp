// Build-time helper for installation: renders the program icon as PNG at the hicolor sizes
// and turns the Markdown user guide into an HTML page a browser shows as it is.
//
//   quadrimundo_beilagen symbol <Kantenlänge> <ausgabe.png>
//   quadrimundo_beilagen handbuch <eingabe.md> <ausgabe.html>
#include "base/fenster/werkzeugbilder.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QRegularExpression>
#include <QTextDocument>

#include <cstdio>

namespace {

int symbolSchreiben(int kante, const QString &ziel)
{
    const QImage bild = Werkzeugbilder::programmsymbol().pixmap(QSize(kante, kante), 1.0).toImage();
    if (bild.size() != QSize(kante, kante) || !bild.save(ziel, "PNG")) {
        std::fprintf(stderr, "Symbol %d px nach %s: fehlgeschlagen\n", kante, qPrintable(ziel));
        return 1;
    }
    return 0;
}

// Qt's HTML has no ids on headings; give each the id GitHub gives it, so the table of
// contents links work in the browser just as they do on the Markdown page.
QString ueberschriftenVerankern(const QString &html)
{
    static const QRegularExpression ueberschrift(QStringLiteral("<h([1-6])([^>]*)>(.*?)</h\\1>"),
                                                 QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression auszeichnung(QStringLiteral("<[^>]*>"));
    QString aus;
    qsizetype bisher = 0;
    for (auto treffer = ueberschrift.globalMatch(html); treffer.hasNext();) {
        const QRegularExpressionMatch m = treffer.next();
        QString text = m.captured(3);
        text.remove(auszeichnung);
        text.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">")).replace(QLatin1String("&amp;"), QLatin1String("&"));
        QString anker;
        for (const QChar c : text.toLower()) {
            if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
                anker += c;
            else if (c == QLatin1Char(' '))
                anker += QLatin1Char('-');
        }
        aus += html.mid(bisher, m.capturedStart() - bisher);
        aus += QStringLiteral("<h%1 id=\"%2\"%3>%4</h%1>").arg(m.captured(1), anker, m.captured(2), m.captured(3));
        bisher = m.capturedEnd();
    }
    return aus + html.mid(bisher);
}

int handbuchSchreiben(const QString &quelle, const QString &ziel)
{
    QFile md(quelle);
    if (!md.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(quelle), qPrintable(md.errorString()));
        return 1;
    }
    QTextDocument dokument;
    dokument.setMarkdown(QString::fromUtf8(md.readAll()), QTextDocument::MarkdownDialectGitHub);
    dokument.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Quadrimundo – Benutzerhandbuch"));
    QString html = ueberschriftenVerankern(dokument.toHtml());
    // The browser's own font and size instead of the 9 pt of a widget; screenshots at most as
    // wide as the window, so the page reads on a small screen too.
    html.replace(QRegularExpression(QStringLiteral("<body[^>]*>")), QStringLiteral("<body>"));
    html.replace(QStringLiteral("</head>"),
                 QStringLiteral("<meta name=\"viewport\" content=\"width=device-width\" />"
                                "<style>body { font-family: sans-serif; line-height: 1.4; max-width: 50em;"
                                " margin: 1em auto; padding: 0 1em; }"
                                " img { max-width: 100%; height: auto; }"
                                " td { padding: 0.2em 0.5em; vertical-align: top; }</style></head>"));
    QFile aus(ziel);
    if (!aus.open(QIODevice::WriteOnly | QIODevice::Truncate) || aus.write(html.toUtf8()) < 0) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(ziel), qPrintable(aus.errorString()));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // A build machine has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    const QStringList a = anwendung.arguments();
    if (a.size() == 4 && a[1] == QLatin1String("symbol"))
        return symbolSchreiben(a[2].toInt(), a[3]);
    if (a.size() == 4 && a[1] == QLatin1String("handbuch"))
        return handbuchSchreiben(a[2], a[3]);
    std::fprintf(stderr, "Aufruf: %s symbol <Kante> <png> | handbuch <md> <html>\n", argv[0]);
    return 2;
}
