#include "ProjektTestHilfen.h"
#include "kern/Zeitpunkt.h"
#include "kern/json/Schema.h"
#include "models/projekt/Gitter.h"
#include "models/projekt/ProjektModel.h"

#include <QByteArray>
#include <QHash>

#include <bit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace Qt::StringLiterals;
using projekttest::datei;

namespace {

const EtageModel &erdgeschoss(const ProjektModel &p)
{
    return p.grundstuecke.at(0).gebaeude.at(0).etagen.at(0);
}

QHash<QString, WandModel> waendeNachId(const EtageModel &e)
{
    QHash<QString, WandModel> h;
    for (const WandModel &w : e.waende)
        h.insert(w.id, w);
    return h;
}

} // namespace

TEST(ProjektDokument, VollesProjektRundreise)
{
    const json::Json gespeichert = datei(u"projekt_voll.json"_s);
    const ProjektModel eins = json::lese<ProjektModel>(gespeichert);
    const json::Json geschrieben = json::schreibe(eins);
    const ProjektModel zwei = json::lese<ProjektModel>(geschrieben);
    EXPECT_EQ(zwei, eins);
    EXPECT_EQ(json::schreibe(zwei), geschrieben);

    // Keys this build does not know stay where they were.
    EXPECT_EQ(geschrieben["zukunftsFeld"], gespeichert["zukunftsFeld"]);
    const json::Json &raumA =
        geschrieben["grundstuecke"][0]["gebaeude"][0]["etagen"][0]["raeume"][0];
    EXPECT_EQ(raumA["zukunftRaum"]["a"], 1);
    // The key order of the stored document is the written one, unknown keys last.
    EXPECT_EQ(projekttest::schluessel(geschrieben), projekttest::schluessel(gespeichert));
    EXPECT_EQ(geschrieben["grundstuecke"][0]["gebaeude"][0]["etagen"][0]["schemaVersion"], 2);
}

TEST(ProjektDokument, WandIdsUndEinstellungenUeberlebenZweiZyklen)
{
    const ProjektModel eins = json::lese<ProjektModel>(datei(u"projekt_voll.json"_s));
    const ProjektModel zwei = json::lese<ProjektModel>(json::schreibe(eins));
    const ProjektModel drei = json::lese<ProjektModel>(json::schreibe(zwei));
    const auto w = waendeNachId(erdgeschoss(eins));
    EXPECT_EQ(QSet<QString>(w.keyBegin(), w.keyEnd()),
              (QSet<QString> {
                  u"wand-west"_s, u"wand-innen"_s, u"wand-ost"_s, u"wand-sued"_s, u"wand-nord"_s}));
    EXPECT_EQ(erdgeschoss(drei).waende, erdgeschoss(eins).waende);

    // The merged façade keeps its stored id and settings, keys of newer builds included.
    const WandModel &sued = w.value(u"wand-sued"_s);
    EXPECT_EQ(sued.bezeichnung, u"Südfassade"_s);
    EXPECT_EQ(sued.ifcGuid, u"1xS3BCk291UvhgP2dvNsgp"_s);
    EXPECT_DOUBLE_EQ(sued.sockelhoeheM, 0.3);
    EXPECT_EQ(sued.raumIds, (QStringList {u"raum-a"_s, u"raum-b"_s}));
    EXPECT_EQ(sued.oeffnungenIds, QStringList {u"fenster-a"_s});
    EXPECT_EQ(sued.extras.wert()["zukunftWand"], json::Json::array({1}));
    EXPECT_EQ(w.value(u"wand-nord"_s).hoeheM, 3.1);
    // A separating wall keeps its type; an exterior wall follows the geometry.
    EXPECT_EQ(w.value(u"wand-innen"_s).typ, WandTyp::trennwand);
    EXPECT_EQ(w.value(u"wand-innen"_s).material, WandMaterial::leichtbau);
    EXPECT_EQ(w.value(u"wand-west"_s).material, WandMaterial::beton);
}

TEST(ProjektDokument, AbgeleiteteWerteWerdenNeuBerechnet)
{
    json::Json j = datei(u"projekt_voll.json"_s);
    json::Json &etage = j["grundstuecke"][0]["gebaeude"][0]["etagen"][0];
    // Stale links and areas in storage are not trusted.
    etage["raeume"][0]["oeffnungen"][1]["wandId"] = "wand-ost";
    etage["raeume"][0]["flaeche"] = 99.0;
    etage["waende"][0]["oeffnungenIds"] = json::Json::array({"tuer-b"});
    const ProjektModel p = json::lese<ProjektModel>(j);
    const EtageModel &e = erdgeschoss(p);
    EXPECT_EQ(e.raeume[0].oeffnungen[1].wandId, u"wand-sued"_s);
    EXPECT_EQ(e.raeume[0].oeffnungen[0].wandId, u"wand-innen"_s);
    EXPECT_EQ(e.raeume[1].oeffnungen[0].wandId, u"wand-innen"_s);
    EXPECT_DOUBLE_EQ(e.raeume[0].flaeche, 12.0);
    // a room sized by its dimensions keeps their product
    EXPECT_DOUBLE_EQ(e.raeume[2].flaeche, 6.0);
    EXPECT_TRUE(waendeNachId(e).value(u"wand-west"_s).oeffnungenIds.isEmpty());
    EXPECT_EQ(waendeNachId(e).value(u"wand-innen"_s).oeffnungenIds,
              (QStringList {u"tuer-a"_s, u"tuer-b"_s}));
}

TEST(ProjektDokument, AlteEbenen)
{
    const json::Json alt = datei(u"alt_ebenen_projekt.json"_s);
    const ProjektModel p = json::lese<ProjektModel>(alt);
    const GrundstueckModel &g = p.grundstuecke.at(0);
    // The topology of the project goes to buildings without their own.
    EXPECT_EQ(p.daliTopologie, DaliTopologie::zentral);
    EXPECT_EQ(g.gebaeude[0].daliTopologie, DaliTopologie::zentral);
    EXPECT_EQ(g.gebaeude[1].daliTopologie, DaliTopologie::daliMitKnxGateway);
    // Outlines move up from the first floor that has some.
    EXPECT_EQ(g.gelaendePolygone[0].id, u"gelaende"_s);
    EXPECT_TRUE(g.gebaeude[0].gebaeudePolygone.empty());
    EXPECT_EQ(g.gebaeude[1].gebaeudePolygone[0].id, u"haus-2"_s);
    // The order of an earlier version is held once and not written again.
    ASSERT_TRUE(p.legacyAuftragSnapshotJson);
    EXPECT_EQ((*p.legacyAuftragSnapshotJson)["nummer"], "A-1");

    const json::Json neu = json::schreibe(p);
    EXPECT_FALSE(neu.contains("auftragSnapshot"));
    EXPECT_EQ(neu["erstelltAm"], "2019-05-01T10:00:00.000");
    const json::Json &gj = neu["grundstuecke"][0];
    EXPECT_EQ(gj["gelaendePolygone"][0]["id"], "gelaende");
    EXPECT_EQ(gj["gebaeude"][1]["gebaeudePolygone"][0]["id"], "haus-2");
    for (const json::Json &b : gj["gebaeude"])
        for (const json::Json &e : b["etagen"]) {
            EXPECT_FALSE(e.contains("gebaeudePolygone"));
            EXPECT_FALSE(e.contains("gelaendePolygone"));
        }
    const ProjektModel wieder = json::lese<ProjektModel>(neu);
    EXPECT_EQ(wieder.grundstuecke, p.grundstuecke);
}

TEST(ProjektDokument, MinimalesDokument)
{
    const ProjektModel p = projekttest::lies<ProjektModel>(
        R"({"id":"p","name":"N","status":"inBearbeitung","wartungsfaktor":0.8,)"
        R"("erstelltAm":"2026-01-01T00:00:00","geaendertAm":"2026-01-02T00:00:00","grundstuecke":[]})");
    EXPECT_TRUE(p.strasse.isEmpty());
    EXPECT_FALSE(p.hatZaeherschrank);
    EXPECT_EQ(p.serverVersion, 0);
    const json::Json j = json::schreibe(p);
    EXPECT_EQ(projekttest::schluessel(j),
              (std::vector<std::string> {"id",
                                         "name",
                                         "status",
                                         "wartungsfaktor",
                                         "erstelltAm",
                                         "geaendertAm",
                                         "strasse",
                                         "plz",
                                         "ort",
                                         "breitengrad",
                                         "laengengrad",
                                         "kundennummer",
                                         "kundenname",
                                         "kundenAnsprechpartner",
                                         "kundenEmail",
                                         "kundenTelefon",
                                         "bearbeiterName",
                                         "bearbeiterFirma",
                                         "bearbeiterTelefon",
                                         "bearbeiterEmail",
                                         "notizen",
                                         "titelbildPfad",
                                         "titelbildStorageUrl",
                                         "hatZaeherschrank",
                                         "zaehlerKastBesteckung",
                                         "besprechungsNotizen",
                                         "grundstuecke",
                                         "eigentuemerId",
                                         "freigegebeneUids",
                                         "vollzugriffUids",
                                         "lizenzSchluessel"}));
    EXPECT_TRUE(j["breitengrad"].is_null());
    EXPECT_TRUE(j["titelbildPfad"].is_null());
    EXPECT_EQ(j["zaehlerKastBesteckung"], json::Json::array());
}

TEST(ProjektDokument, NamenUndFehler)
{
    const auto mit = [](const std::string &zusatz) {
        return R"({"id":"p","name":"N","status":"inBearbeitung","wartungsfaktor":0.8,)"
               R"("erstelltAm":"2026-01-01T00:00:00","geaendertAm":"2026-01-02T00:00:00",)"
               R"("grundstuecke":[])"
            + zusatz + "}";
    };
    const auto p = json::lese<ProjektModel>(json::Json::parse(mit(
        R"(,"daliControllerTyp":"gibtsNicht","gebaeudeKlasse":"gk9","schallschutzStufe":"laut",)"
        R"("letzteServerAktualisierung":"gestern","auftragSnapshot":"kein Objekt","serverVersion":5)")));
    EXPECT_EQ(p.daliControllerTyp, DaliControllerTyp::keiner);
    EXPECT_EQ(p.gebaeudeKlasse, GebaeudeKlasse::gk3);
    EXPECT_EQ(p.schallschutzStufe, u"din4109Mindest"_s);
    EXPECT_FALSE(p.letzteServerAktualisierung);
    EXPECT_FALSE(p.legacyAuftragSnapshotJson);
    EXPECT_EQ(json::schreibe(p)["serverVersion"], 5);

    struct Fall
    {
        std::string zusatz;
        QString pfad;
    };
    const Fall faelle[] = {
        {R"(,"daliTopologie":"Zentral")", u"$.daliTopologie"_s},
        {R"(,"planungsAbschluss":"irgendwann")", u"$.planungsAbschluss"_s},
        {R"(,"freigegebeneUids":[1])", u"$.freigegebeneUids[0]"_s},
        {R"(,"letzteServerAktualisierung":7)", u"$.letzteServerAktualisierung"_s},
        {R"(,"serverVersion":1.5)", u"$.serverVersion"_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.zusatz);
        try {
            (void)json::lese<ProjektModel>(json::Json::parse(mit(fall.zusatz)));
            ADD_FAILURE() << "kein Fehler";
        } catch (const json::LeseFehler &f) {
            EXPECT_EQ(f.pfad(), fall.pfad);
        }
    }
    EXPECT_EQ(projekttest::fehlerPfad<ProjektModel>(R"({"id":"p"})"), u"$.name"_s);
}

TEST(ProjektDokument, StempelAdresseUndStatus)
{
    const QDateTime t0(QDate(2026, 3, 1), QTime(9, 0));
    ProjektModel p = neuesProjekt(u"Neu"_s, t0);
    EXPECT_EQ(p.erstelltAm, t0);
    EXPECT_EQ(p.id.size(), 36);
    ProjektModel kopie = p;
    aenderungStempeln(kopie, t0.addSecs(60));
    EXPECT_EQ(kopie.geaendertAm, t0.addSecs(60));
    EXPECT_EQ(kopie.erstelltAm, t0);
    // A second edit in the same tick, or with the clock set back, still comes later: another
    // machine holding the first edit takes only a later copy.
    const Zeitpunkt erste = kopie.geaendertAm;
    aenderungStempeln(kopie, t0.addSecs(60));
    EXPECT_EQ(kopie.geaendertAm, erste.plusMikrosekunden(1));
    aenderungStempeln(kopie, t0);
    EXPECT_EQ(kopie.geaendertAm, erste.plusMikrosekunden(2));

    struct Fall
    {
        QString strasse, plz, ort, text;
    };
    const Fall faelle[] = {
        {{}, u"10115"_s, {}, {}},
        {{}, u"10115"_s, u"Berlin"_s, u"Berlin"_s},
        {u"Weg 1"_s, u"10115"_s, {}, u"Weg 1"_s},
        {u"Weg 1"_s, {}, u"Berlin"_s, u"Weg 1, Berlin"_s},
        {u"Weg 1"_s, u"10115"_s, u"Berlin"_s, u"Weg 1, 10115 Berlin"_s},
    };
    for (const auto &f : faelle) {
        p.strasse = f.strasse;
        p.plz = f.plz;
        p.ort = f.ort;
        EXPECT_EQ(adresseKurz(p), f.text);
    }
    EXPECT_EQ(statusBezeichnung(ProjektStatus::inAusfuehrung), u"Ausführung"_s);
    EXPECT_EQ(statusFarbe(ProjektStatus::inAusfuehrung), statusFarbe(ProjektStatus::inBearbeitung));
    EXPECT_EQ(statusFarbe(ProjektStatus::archiviert), 0xFF95A5B5u);
}

TEST(ProjektDokument, Brandabschnitt)
{
    const auto b = projekttest::lies<Brandabschnitt>(R"({"bezeichnung":"BA"})");
    EXPECT_EQ(b.id.size(), 36);
    EXPECT_EQ(projekttest::schluessel(json::schreibe(b)),
              (std::vector<std::string> {"id", "bezeichnung"}));
    EXPECT_EQ(projekttest::fehlerPfad<Brandabschnitt>(R"({"id":"x"})"), u"$.bezeichnung"_s);
}

namespace {

// A calculated room's lux grid: short decimals that pack small, or values of full precision
// that pack by their bit patterns.
projekt::Gitter luxGitter(int zeilen, int spalten, bool voll)
{
    projekt::Gitter g(zeilen, spalten);
    for (int i = 0; i < zeilen; ++i)
        for (int j = 0; j < spalten; ++j)
            g.beschreibbareZeile(i)[j] =
                300 + i * 1.5 + j * 0.25 + (voll ? 0.1 * std::sin(i * 7.1 + j * 3.3) : 0.0);
    return g;
}

// A project of `etagen` floors of calculated rooms side by side, a few megabytes as text: read
// from the tape with its floors side by side, its grids packed and put aside, and its walls
// generated from the rooms.
ProjektModel grossesProjekt(int etagen)
{
    ProjektModel p = neuesProjekt(u"Großprojekt"_s, Zeitpunkt::ausMikrosekunden(1767254400000000));
    GrundstueckModel g;
    g.id = p.id + u"-g"_s;
    g.parentId = p.id;
    GebaeudeModel b;
    b.id = p.id + u"-b"_s;
    b.parentId = g.id;
    b.bezeichnung = u"Halle"_s;
    for (int e = 0; e < etagen; ++e) {
        EtageModel etage;
        etage.id = u"%1-e%2"_s.arg(b.id).arg(e);
        etage.parentId = b.id;
        etage.bezeichnung = u"Ebene %1"_s.arg(e);
        etage.deckenhoehe = 2.8 + e * 0.05;
        for (int i = 0; i < 30; ++i) {
            RaumModel r;
            r.id = u"%1-r%2"_s.arg(etage.id).arg(i);
            r.parentId = etage.id;
            r.bezeichnung = u"Raum %1 · Büro"_s.arg(i);
            r.deckenhoehe = 2.8;
            const double x = (i % 6) * 212.0;
            const double y = (i / 6) * 162.0;
            r.polygon = {{x, y}, {x, y + 150}, {x + 200, y + 150}, {x + 200, y}};
            r.emMittelwert = 512 + i;
            const bool voll = (e + i) % 3 == 0;
            r.luxGitterDaten = luxGitter(24, 32, voll);
            r.bodenLuxGitter = luxGitter(12, 16, voll);
            if (i % 4 != 0)
                r.deckenLuxGitter = luxGitter(12, 16, !voll);
            etage.raeume.append(r);
        }
        b.etagen.append(etage);
    }
    g.gebaeude.append(b);
    p.grundstuecke.append(g);
    return p;
}

} // namespace

// A large project read straight from its text is the project the value tree gives, and written
// and read again it gives the same bytes: packing, putting aside and reading floors side by side
// lose nothing.
TEST(ProjektDokument, GrossesProjektRundreiseAufDenByte)
{
    const QByteArray erster = json::schreibe(json::schreibe(grossesProjekt(12)));
    ASSERT_GT(erster.size(), 2'000'000);
    const ProjektModel eins = json::leseText<ProjektModel>(erster);
    const ProjektModel ausBaum = json::lese<ProjektModel>(json::lies(erster));
    EXPECT_EQ(eins, ausBaum);
    const RaumModel &raum = erdgeschoss(eins).raeume.at(1);
    ASSERT_TRUE(raum.luxGitterDaten.has_value());
    EXPECT_TRUE(raum.luxGitterDaten->verdichtet());
    EXPECT_FALSE(erdgeschoss(eins).waende.isEmpty());

    const QByteArray zweiter = json::schreibe(json::schreibe(eins));
    std::string kompakt;
    json::Art<ProjektModel>::schreibeText(eins, kompakt);
    EXPECT_EQ(QByteArray::fromStdString(kompakt), zweiter);
    const ProjektModel zwei = json::leseText<ProjektModel>(zweiter);
    EXPECT_EQ(zwei, eins);
    const QByteArray dritter = json::schreibe(json::schreibe(zwei));
    EXPECT_EQ(dritter.size(), zweiter.size());
    EXPECT_TRUE(dritter == zweiter);
    // the lux values come back bit for bit, not only as equal grids
    const projekt::Gitter soll = luxGitter(24, 32, true);
    const projekt::Gitter &gelesen = *erdgeschoss(zwei).raeume.at(0).luxGitterDaten;
    ASSERT_EQ(gelesen.size(), soll.size());
    for (qsizetype i = 0; i < soll.size(); ++i)
        for (std::size_t j = 0; j < soll[i].size(); ++j)
            ASSERT_EQ(std::bit_cast<quint64>(gelesen[i][j]), std::bit_cast<quint64>(soll[i][j]));
}

// A bad value deep in one floor of a large project, read from the text in parts: the strict read
// fails at the same place, the lenient one gives the same project and the same warnings as the
// value tree.
TEST(ProjektDokument, GrossesProjektFehlerUndWarnungenWieDerBaum)
{
    QByteArray text = json::schreibe(json::schreibe(grossesProjekt(12)));
    // a room's ceiling height on the seventh floor
    const QByteArray wert = "\"deckenhoehe\":2.8,";
    qsizetype stelle = -1;
    for (int i = 0; i < 6 * 30 + 5; ++i)
        stelle = text.indexOf(wert, stelle + 1);
    ASSERT_GT(stelle, text.size() / 2);
    text.replace(stelle, wert.size(), "\"deckenhoehe\":\"hoch\",");

    const auto fehlerOrt = [](const std::function<void()> &lesen) {
        try {
            lesen();
        } catch (const json::LeseFehler &f) {
            return f.meldung();
        }
        return u"(kein Fehler)"_s;
    };
    const QString ort = fehlerOrt([&] { (void)json::leseText<ProjektModel>(text); });
    EXPECT_TRUE(ort.contains(u"etagen[6].raeume["_s)) << ort.toStdString();
    EXPECT_EQ(ort, fehlerOrt([&] { (void)json::lese<ProjektModel>(json::lies(text)); }));

    Warnungen ausBand;
    Warnungen ausBaum;
    const ProjektModel band = json::leseTextNachsichtig<ProjektModel>(text, ausBand);
    const ProjektModel baum = json::leseNachsichtig<ProjektModel>(json::lies(text), ausBaum);
    EXPECT_EQ(band, baum);
    ASSERT_EQ(ausBand.size(), 1);
    EXPECT_EQ(ausBand, ausBaum);
}
