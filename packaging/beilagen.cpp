// Build-time helper for installation: renders the program icon as PNG at the hicolor sizes
// and turns the Markdown user guide into an HTML page a browser shows as it is.
//
//   quadrimundo_beilagen symbol <Kantenlänge> <ausgabe.png>
//   quadrimundo_beilagen handbuch <eingabe.md> <ausgabe.html>
#include "app/werkzeugbilder.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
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
    QString html = dokument.toHtml();
    // Screenshots at most as wide as the window, so the page reads on a small screen too.
    html.replace(QStringLiteral("</head>"),
                 QStringLiteral("<meta name=\"viewport\" content=\"width=device-width\" />"
                                "<style>body { max-width: 50em; margin: 1em auto; padding: 0 1em; }"
                                " img { max-width: 100%; height: auto; }</style></head>"));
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
