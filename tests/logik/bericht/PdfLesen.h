#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPointF>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// Independent readers of a written PDF: poppler's text and font lists, qpdf's check.
namespace pdflesen {

struct Ausgabe
{
    int code = -1;
    QString text;
};

// Runs `programm` over the PDF; none when the program is missing.
inline std::optional<Ausgabe> lauf(const QString &programm,
                                   const QStringList &vorDatei,
                                   const QStringList &nachDatei,
                                   const QByteArray &pdf)
{
    const QString pfad = QStandardPaths::findExecutable(programm);
    if (pfad.isEmpty())
        return std::nullopt;
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bericht.pdf"));
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
        return std::nullopt;
    f.close();
    QProcess prozess;
    prozess.start(pfad, vorDatei + QStringList {datei} + nachDatei);
    if (!prozess.waitForFinished(120000))
        return std::nullopt;
    return Ausgabe {prozess.exitCode(), QString::fromUtf8(prozess.readAllStandardOutput())};
}

// pdftotext's pages, split at its form feeds.
inline std::optional<QStringList> seiten(const QByteArray &pdf)
{
    const auto a =
        lauf(QStringLiteral("pdftotext"), {QStringLiteral("-layout")}, {QStringLiteral("-")}, pdf);
    if (!a || a->code != 0)
        return std::nullopt;
    QStringList s = a->text.split(QChar(u'\f'));
    if (!s.isEmpty() && s.last().trimmed().isEmpty())
        s.removeLast();
    return s;
}

// The font rows of pdffonts, after its two head lines.
inline std::optional<QStringList> schriften(const QByteArray &pdf)
{
    const auto a = lauf(QStringLiteral("pdffonts"), {}, {}, pdf);
    if (!a || a->code != 0)
        return std::nullopt;
    QStringList zeilen = a->text.split(QChar(u'\n'), Qt::SkipEmptyParts);
    return zeilen.mid(2);
}

inline std::optional<int> qpdfCheck(const QByteArray &pdf)
{
    const auto a = lauf(QStringLiteral("qpdf"), {QStringLiteral("--check")}, {}, pdf);
    if (!a)
        return std::nullopt;
    return a->code;
}

// A word of `pdftotext -bbox` with its box in points, y downwards.
struct Wort
{
    QString text;
    QRectF box;
};

// The words of one page (counted from 1); none when pdftotext is missing or fails.
inline std::optional<QList<Wort>> woerter(const QByteArray &pdf, int seite)
{
    const auto a = lauf(QStringLiteral("pdftotext"),
                        {QStringLiteral("-bbox"),
                         QStringLiteral("-f"),
                         QString::number(seite),
                         QStringLiteral("-l"),
                         QString::number(seite)},
                        {QStringLiteral("-")},
                        pdf);
    if (!a || a->code != 0)
        return std::nullopt;
    static const QRegularExpression wort(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Wort> liste;
    for (auto it = wort.globalMatch(a->text); it.hasNext();) {
        const auto m = it.next();
        liste.append({m.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&")),
                      QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return liste;
}

} // namespace pdflesen
