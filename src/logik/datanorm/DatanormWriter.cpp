#include "logik/datanorm/DatanormWriter.h"

#include "kern/Runden.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace datanorm {

namespace {

constexpr qsizetype textBreite = 40;

// a field never carries the separator or a line break
QString esc(const QString &t)
{
    QString s = t;
    s.replace(u';', u',').replace(u'\r', u' ').replace(u'\n', u' ');
    return s.trimmed();
}

// Cuts at the last blank at or before index `breite`, at `breite` when there is none from
// index 1 on: the part before and the trimmed rest.
std::pair<QString, QString> schneide(const QString &text, qsizetype breite)
{
    qsizetype schnitt = text.left(breite + 1).lastIndexOf(u' ');
    if (schnitt < 1)
        return {text.left(breite), text.mid(breite)};
    return {text.left(schnitt), text.mid(schnitt + 1)};
}

QStringList textZeilen(const QString &beschreibung)
{
    QStringList zeilen;
    for (const QString &roh : beschreibung.trimmed().split(u'\n')) {
        QString rest = roh.trimmed();
        while (rest.size() > textBreite) {
            const auto [vorn, hinten] = schneide(rest, textBreite);
            if (!vorn.trimmed().isEmpty())
                zeilen << vorn.trimmed();
            rest = hinten.trimmed();
        }
        if (!rest.isEmpty())
            zeilen << rest;
    }
    return zeilen;
}

// The price code says how many pieces the price is for: the power of ten up to the packing
// unit, and the price is the one for that many pieces, so the reader's price per piece is the
// catalogue's.
std::pair<int, qint64> preis(double vpe, double euroJeStueck)
{
    const int code = vpe < 10 ? 0 : vpe < 100 ? 1 : vpe < 1000 ? 2 : 3;
    const double stueck = std::pow(10.0, code);
    const double cent = std::isfinite(euroJeStueck) ? euroJeStueck * stueck * 100.0 : 0.0;
    return {code, runden::ganz(runden::aufStellen(cent, 6))};
}

} // namespace

QString exportDateiname(const QString &lieferantName, const QDate &datum)
{
    QString name = lieferantName;
    name.replace(QRegularExpression(u"[^A-Za-z0-9_-]+"_s), u"_"_s);
    name.replace(QRegularExpression(u"_+"_s), u"_"_s);
    if (name.startsWith(u'_'))
        name.remove(0, 1);
    if (name.endsWith(u'_'))
        name.chop(1);
    if (name.isEmpty())
        name = u"DATANORM"_s;
    return name.left(12) + u'_' + datum.toString(u"yyyyMMdd"_s) + u".001"_s;
}

DatanormExportErgebnis exportieren(const QList<DatanormExportArtikel> &artikel,
                                   const QString &iln,
                                   const QString &lieferantName,
                                   const QDateTime &jetzt)
{
    const QString crlf = u"\r\n"_s;
    // the head record of version 4 by position: date, three info texts of 40, 40 and 35
    // characters, the version "04" and the currency, 128 characters in all
    const QString info3 = iln.isEmpty() ? QString() : u"ILN "_s + iln;
    QString text = u"V "_s + jetzt.date().toString(u"ddMMyy"_s)
        + esc(lieferantName).left(40).leftJustified(40, u' ')
        + u"Quorvane Export"_s.leftJustified(40, u' ') + esc(info3).left(35).leftJustified(35, u' ')
        + u"04EUR"_s + crlf;
    int zaehler = 1;
    for (const DatanormExportArtikel &a : artikel) {
        const QString beschreibung = a.beschreibung.trimmed();
        QString schluessel;
        if (!beschreibung.isEmpty())
            schluessel = QString::number(zaehler++).rightJustified(8, u'0');
        const QString bez = a.bezeichnung.trimmed();
        QString kurz1 = bez;
        QString kurz2;
        if (bez.size() > textBreite) {
            const auto [vorn, hinten] = schneide(bez, textBreite);
            kurz1 = vorn;
            kurz2 = hinten.left(textBreite);
        }
        const auto [code, cent] = preis(a.verpackungseinheit, a.einkaufspreisEur);
        text += QStringList {u"A"_s,
                             u"N"_s,
                             esc(a.artikelnummer),
                             QString(),
                             esc(kurz1),
                             esc(kurz2),
                             u"2"_s,
                             QString::number(code),
                             esc(a.einheit),
                             QString::number(cent),
                             esc(a.rabattGruppe),
                             esc(a.warenGruppe),
                             schluessel}
                    .join(u';')
            + crlf;
        if (!a.ean.isEmpty() || !a.hbnNummer.isEmpty())
            // the maker's number where the reader takes the alternative number, the EAN in its
            // field 10
            text += QStringList {u"B"_s,
                                 u"N"_s,
                                 esc(a.artikelnummer),
                                 QString(),
                                 esc(a.hbnNummer),
                                 u"0"_s,
                                 QString(),
                                 QString(),
                                 u"0"_s,
                                 esc(a.ean)}
                        .join(u';')
                + crlf;
        if (schluessel.isEmpty())
            continue;
        // two numbered lines a record, in fields 7 and 10 where the reader takes them
        const QStringList zeilen = textZeilen(beschreibung);
        for (qsizetype i = 0; i < zeilen.size(); i += 2) {
            const QString zweite = i + 1 < zeilen.size() ? esc(zeilen[i + 1]) : QString();
            text += QStringList {u"T"_s,
                                 u"N"_s,
                                 schluessel,
                                 QString(),
                                 QString::number(i + 1),
                                 QString(),
                                 esc(zeilen[i]),
                                 QString::number(i + 2),
                                 QString(),
                                 zweite}
                        .join(u';')
                + crlf;
        }
    }
    return {text, exportDateiname(lieferantName, jetzt.date()), artikel.size()};
}

} // namespace datanorm
