// Writes our exports of a priced tender and of a supplier's articles into a folder, each with
// what the exporter was given, for the checker of the formats' layouts
// (scripts/austausch-pruefen.py) to read with nothing of our reader.
//
// Usage: austausch_beispiele <folder> <tender to price (.x83)>

#include "logik/datanorm/DatanormWriter.h"
#include "logik/datanorm/DatanormZeichen.h"
#include "logik/gaeb/GaebLeser.h"
#include "logik/gaeb/GaebSchreiber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

bool schreibe(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

QByteArray json(const QJsonArray &a)
{
    return QJsonDocument(a).toJson();
}

// The tender priced line by line, the items whose quantity the planner left open as well.
bool gebot(const QDir &ordner, const QString &ausschreibung)
{
    QFile f(ausschreibung);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QDateTime jetzt(QDate(2026, 3, 5), QTime(10, 0));
    GaebLeistungsverzeichnis lv = gaeb::lies(u"lv.x83"_s, u"p1"_s, f.readAll(), jetzt).lv;
    QJsonArray erwartet;
    int n = 0;
    for (LvGliederung &k : lv.gliederung) {
        if (k.typ != LvGliederungsTyp::position)
            continue;
        ++n;
        k.einheitsPreis = 12.5 + 3.33 * n;
        // the bid holds the bidder's numbers; texts and units stay the tender's
        QJsonObject o {{u"oz"_s, k.ordnungszahl}};
        if (k.menge)
            o.insert(u"Qty"_s, QString::number(*k.menge, 'f', 3));
        o.insert(u"UP"_s, QString::number(*k.einheitsPreis, 'f', 2));
        erwartet.append(o);
    }
    const auto e = gaeb::exportieren(
        lv, {u"Elektro Müller GmbH"_s, u"Hauptstraße 3"_s, u"12345"_s, u"Nord"_s}, jetzt);
    return schreibe(ordner.filePath(u"gebot.x84"_s), e.xml)
        && schreibe(ordner.filePath(u"gebot-erwartet.json"_s), json(erwartet));
}

DatanormExportArtikel
artikel(const QString &nummer, const QString &bezeichnung, double vpe, double preis)
{
    DatanormExportArtikel a;
    a.artikelnummer = nummer;
    a.bezeichnung = bezeichnung;
    a.einheit = u"ST"_s;
    a.verpackungseinheit = vpe;
    a.einkaufspreisEur = preis;
    return a;
}

bool katalog(const QDir &ordner)
{
    QList<DatanormExportArtikel> liste;
    DatanormExportArtikel leuchte =
        artikel(u"LED-4711"_s, u"LED-Einbauleuchte Ø 68 mm, 4000 K"_s, 1, 23.45);
    leuchte.ean = u"4006381333931"_s;
    leuchte.hbnNummer = u"EB-68-840"_s;
    leuchte.rabattGruppe = u"R12"_s;
    leuchte.warenGruppe = u"404"_s;
    leuchte.beschreibung = u"Für Decken ab 12 mm Stärke\nSchutzart IP44"_s;
    liste << leuchte;
    // the price of a piece below a cent: written for a hundred pieces
    DatanormExportArtikel klemme =
        artikel(u"WAGO;221"_s, u"Verbindungsklemme 3-fach"_s, 100, 0.1234);
    klemme.einheit = u"ST"_s;
    liste << klemme;
    liste << artikel(
        u"NYM-J-3x1,5"_s, u"Mantelleitung NYM-J 3x1,5 mm² grau, Ring 100 m"_s, 1, 61.2);
    const DatanormExportErgebnis e = datanorm::exportieren(
        liste, u"4012345000009"_s, u"Großhandel Süd"_s, QDateTime(QDate(2026, 3, 5), QTime(10, 0)));

    QJsonArray erwartet;
    const auto soll = [&](const QString &nummer,
                          const QString &kurz1,
                          const QString &kurz2,
                          double cent,
                          const QString &ean,
                          const QString &alternativ) {
        erwartet.append(QJsonObject {{u"artikelnummer"_s, nummer},
                                     {u"kurztext1"_s, kurz1},
                                     {u"kurztext2"_s, kurz2},
                                     {u"einheit"_s, u"ST"_s},
                                     {u"centJeStueck"_s, cent},
                                     {u"ean"_s, ean},
                                     {u"alternativNummer"_s, alternativ}});
    };
    soll(u"LED-4711"_s, leuchte.bezeichnung, {}, 2345, leuchte.ean, leuchte.hbnNummer);
    erwartet[0] = [&] {
        QJsonObject o = erwartet[0].toObject();
        o.insert(u"rabattGruppe"_s, u"R12"_s);
        o.insert(u"warenGruppe"_s, u"404"_s);
        o.insert(u"langtext"_s, u"Für Decken ab 12 mm Stärke\nSchutzart IP44"_s);
        return o;
    }();
    // the separator inside a number is no field boundary
    soll(u"WAGO,221"_s, klemme.bezeichnung, {}, 12.34, {}, {});
    soll(u"NYM-J-3x1,5"_s, u"Mantelleitung NYM-J 3x1,5 mm² grau, Ring"_s, u"100 m"_s, 6120, {}, {});
    return schreibe(ordner.filePath(u"katalog.001"_s), datanormzeichen::alsCp850(e.inhalt))
        && schreibe(ordner.filePath(u"katalog-erwartet.json"_s), json(erwartet));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("Aufruf: austausch_beispiele <Ordner> <Ausschreibung .x83>\n", stderr);
        return 2;
    }
    try {
        const QDir ordner(QString::fromLocal8Bit(argv[1]));
        if (!gebot(ordner, QString::fromLocal8Bit(argv[2])) || !katalog(ordner)) {
            std::fputs("Beispiele nicht geschrieben\n", stderr);
            return 1;
        }
    } catch (const std::exception &f) {
        std::fprintf(stderr, "%s\n", f.what());
        return 1;
    }
    return 0;
}
