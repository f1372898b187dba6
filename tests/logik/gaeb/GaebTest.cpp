#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "logik/gaeb/GaebLeser.h"
#include "logik/gaeb/GaebSchreiber.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QDateTime gaebJetzt(QDate(2024, 3, 5), QTime(9, 30, 15));

QByteArray gaebText(const QByteArray &innen)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<GAEB xmlns=\"http://www.gaeb.de/GAEB_DA_XML/DA81/3.3\">"
        + innen + "</GAEB>";
}

gaeb::ImportErgebnis liesLv(const QByteArray &innen)
{
    return gaeb::lies(u"lv.x81"_s, u"p1"_s, gaebText(innen), gaebJetzt);
}

QStringList gaebZahlen(const GaebLeistungsverzeichnis &lv)
{
    QStringList aus;
    for (const auto &n : lv.gliederung)
        aus << n.ordnungszahl + u' ' + namensTabelle(LvGliederungsTyp {}).name(n.typ);
    return aus;
}

LvGliederung gaebKnoten(const QString &oz,
                        LvGliederungsTyp typ,
                        std::optional<double> menge = {},
                        std::optional<double> preis = {})
{
    return lvgliederung::neu(u"Text "_s + oz,
                             oz,
                             typ,
                             {},
                             menge,
                             menge ? std::optional<QString>(u"Stk"_s) : std::nullopt,
                             preis);
}

GaebLeistungsverzeichnis lvMit(QList<LvGliederung> g)
{
    GaebLeistungsverzeichnis lv;
    lv.id = u"lv1"_s;
    lv.massnahme = u"Schule Nord 2. BA"_s;
    lv.gliederung = std::move(g);
    return lv;
}

} // namespace

// A tender as a planner's program writes it: number parts as attributes, pretty-printed, the
// texts in paragraphs, header values inside the award.
TEST(GaebLeser, LiestAusschreibungMitAbschnittenUndPositionen)
{
    QFile f(testDatei(u"gaeb/schule-nord.X83"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto e = gaeb::lies(u"schule-nord.X83"_s, u"p7"_s, f.readAll(), gaebJetzt);
    const auto &lv = e.lv;
    EXPECT_EQ(lv.phase, GaebPhase::da83);
    EXPECT_EQ(lv.massnahme, u"Schule Nord 2. BA"_s);
    EXPECT_EQ(lv.auftraggeber, u"Stadt Musterhausen"_s);
    EXPECT_EQ(lv.vergabeNummer, u"V-2026/117"_s);
    EXPECT_EQ(lv.kostengruppe, u"440"_s);
    EXPECT_EQ(lv.waehrung, u"EUR"_s);
    EXPECT_EQ(lv.projektId, u"p7"_s);
    EXPECT_EQ(lv.importDateiName, u"schule-nord.X83"_s);
    EXPECT_EQ(lv.importiertAm, gaebJetzt);
    EXPECT_EQ(gaebZahlen(lv),
              (QStringList {u"01 titel"_s,
                            u"01.01 untertitel"_s,
                            u"01.01.0010 position"_s,
                            u"01.01.0020 position"_s,
                            u"02 titel"_s,
                            u"02.0010 position"_s,
                            u"02.0030 position"_s}));
    EXPECT_EQ(lv.gliederung[1].kurztext, u"Klassenräume"_s);
    EXPECT_EQ(lv.gliederung[4].kurztext, u"Installation & Leitungen"_s);
    const LvGliederung &leuchte = lv.gliederung[2];
    // the short text where the format keeps it
    EXPECT_EQ(leuchte.kurztext, u"LED-Pendelleuchte 4000 K"_s);
    EXPECT_EQ(leuchte.menge, 48.0);
    EXPECT_EQ(leuchte.einheit, u"Stk"_s);
    EXPECT_FALSE(leuchte.einheitsPreis);
    // the long text holds every piece inside the complete text, the short text too
    // without the file's indentation
    EXPECT_EQ(
        leuchte.langtext,
        u"LED-Pendelleuchte, direkt/indirekt,4000 K, UGR < 19, DALI\nLED-Pendelleuchte 4000 K"_s);
    EXPECT_EQ(lv.gliederung[3].menge, 12.5);
    EXPECT_TRUE(lv.gliederung[6].bedarfsPosition);
    EXPECT_EQ(e.warnungen,
              QStringList {u"Position 02.0020: Menge oder Einheit fehlt — Position ignoriert"_s});
}

// A tender from the test fixtures of an open-source GAEB reader (tests/daten/gaeb/
// LICENSE-pygaeb.md). Counted from the file with a generic XML parser: three BoQCtgy, six Item,
// two of them with QtyTBD instead of Qty, one Remark at body level.
TEST(GaebLeser, FremdeAusschreibungMitOffenenMengen)
{
    QFile f(testDatei(u"gaeb/pygaeb-gaebxml.x83"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto e = gaeb::lies(u"gaebxml.x83"_s, u"p1"_s, f.readAll(), gaebJetzt);
    const auto &lv = e.lv;
    EXPECT_EQ(lv.phase, GaebPhase::da83);
    EXPECT_EQ(lv.massnahme, u"Neubau Lagerhalle"_s);
    EXPECT_EQ(lv.auftraggeber, u"Musterbau GmbH"_s);
    EXPECT_EQ(lv.waehrung, u"EUR"_s);
    EXPECT_EQ(gaebZahlen(lv),
              (QStringList {u"01 titel"_s,
                            u"01.01 untertitel"_s,
                            u"01.01.001 position"_s,
                            u"01.02 untertitel"_s,
                            u"01.02.001 position"_s,
                            u"01.02.002 position"_s,
                            u"01.02.003 position"_s,
                            u"01.02.004 position"_s,
                            u"01.02.005 position"_s}));
    EXPECT_TRUE(e.warnungen.isEmpty()) << e.warnungen.join(u'|').toStdString();
    EXPECT_EQ(lv.gliederung[3].kurztext, u"Rohbau"_s);
    const LvGliederung &aushub = lv.gliederung[4];
    EXPECT_EQ(aushub.kurztext, u"Bodenaushub"_s);
    // the quantity is left open for the bidder, the unit stands
    EXPECT_FALSE(aushub.menge);
    EXPECT_EQ(aushub.einheit, u"m³"_s);
    EXPECT_EQ(lv.gliederung[5].menge, 600.0);
    EXPECT_EQ(lv.gliederung[8].menge, 240.0);
    EXPECT_EQ(lv.gliederung[2].einheit, u"psch"_s);
}

TEST(GaebLeser, KopfwerteUndPhase)
{
    struct Fall
    {
        const char *innen;
        GaebPhase phase;
        bool dpWarnung;
    };
    const Fall faelle[] = {
        {"<Award><BoQ><BoQBody/></BoQ></Award>", GaebPhase::da81, true},
        {"<Award><DP>85</DP><BoQ><BoQBody/></BoQ></Award>", GaebPhase::da85, false},
        {"<Award><DP>084</DP><BoQ><BoQBody/></BoQ></Award>", GaebPhase::da81, false},
        {"<Award><DP>  </DP><DP>82</DP><BoQ><BoQBody/></BoQ></Award>", GaebPhase::da82, false},
    };
    for (const Fall &f : faelle) {
        const auto e = liesLv(f.innen);
        EXPECT_EQ(e.lv.phase, f.phase) << f.innen;
        EXPECT_EQ(!e.warnungen.isEmpty()
                      && e.warnungen.first()
                          == u"Datenphase-Code (DP) nicht gefunden — angenommen: DA81"_s,
                  f.dpWarnung)
            << f.innen;
    }
    // where the writer of the bid puts them, and the fallbacks
    const auto e = liesLv("<PrjInfo><LblPrj>Halle</LblPrj></PrjInfo><Award><DP>81</DP>"
                          "<Cstr>Bauherr <b>GmbH</b></Cstr><CostUnit>KS-4</CostUnit></Award>");
    EXPECT_EQ(e.lv.massnahme, u"Halle"_s);
    EXPECT_EQ(e.lv.auftraggeber, u"Bauherr GmbH"_s);
    EXPECT_EQ(e.lv.kostengruppe, u"KS-4"_s);
    EXPECT_EQ(e.lv.waehrung, u"EUR"_s);
    EXPECT_EQ(e.warnungen, QStringList {u"Kein <BoQBody> gefunden — LV ist leer"_s});
    EXPECT_TRUE(e.lv.gliederung.isEmpty());
}

TEST(GaebLeser, NummernTexteUndMengen)
{
    const auto e = liesLv(
        "<Award><DP>81</DP><BoQ><BoQBody>"
        "<BoQCtgy><RNoPart>01</RNoPart><LblTx> </LblTx>"
        "<BoQBody><BoQCtgy RNoPart=\"02\"><LblTx>Innen</LblTx></BoQCtgy>"
        "<BoQCtgy RNoPart=\"03\"><LblTx>Außen</LblTx></BoQCtgy>"
        "<Itemlist><Item><Qty>2</Qty><QU>St</QU></Item>"
        "<Item RNoPart=\"0020\"><Qty>1,5</Qty><QU>m</QU><UP>12,50</UP>"
        "<DemandPos>yes</DemandPos><Description><CompleteText><OutlineSpec>Kurz</OutlineSpec>"
        "<DetailTxt>Lang</DetailTxt></CompleteText></Description></Item>"
        "<Item RNoPart=\"0030\"><QU>m</QU></Item>"
        "<Item RNoPart=\"0040\"><Qty>3</Qty><QU>m</QU><UP>nan</UP><BiddersInfo>1</BiddersInfo>"
        "</Item></Itemlist></BoQBody></BoQCtgy>"
        "<Item RNoPart=\"9\"><Qty>1</Qty><QU>m</QU></Item>"
        "<BoQCtgy><LblTx>Ohne Nummer</LblTx><BoQBody><Itemlist>"
        "<Item RNoPart=\"0010\"><Qty>1</Qty><QU>m</QU></Item></Itemlist></BoQBody></BoQCtgy>"
        "</BoQBody></BoQ><BoQ><BoQBody><Itemlist><Item RNoPart=\"7\"><Qty>1</Qty><QU>m</QU>"
        "</Item></Itemlist></BoQBody></BoQ></Award>");
    EXPECT_EQ(gaebZahlen(e.lv),
              (QStringList {u"01 titel"_s,
                            u"01.02 untertitel"_s,
                            u"01.03 untertitel"_s,
                            u"01. position"_s,
                            u"01.0020 position"_s,
                            u"01.0040 position"_s,
                            u" titel"_s,
                            u"0010 position"_s}));
    // an empty label takes the labels of what the section holds, one per line
    EXPECT_EQ(e.lv.gliederung[0].kurztext, u"Innen\nAußen"_s);
    const LvGliederung &p = e.lv.gliederung[4];
    EXPECT_FALSE(p.menge) << "a decimal comma is no quantity in the format";
    EXPECT_EQ(p.einheitsPreis, 12.5);
    EXPECT_EQ(p.kurztext, u"Kurz"_s);
    // every piece of the complete text, joined as the file holds them
    EXPECT_EQ(p.langtext, u"KurzLang"_s);
    EXPECT_FALSE(p.bedarfsPosition);
    EXPECT_EQ(e.lv.gliederung[3].kurztext, u"(ohne Beschreibung)"_s);
    EXPECT_EQ(e.lv.gliederung[3].langtext, QString());
    EXPECT_FALSE(e.lv.gliederung[5].einheitsPreis);
    EXPECT_TRUE(e.lv.gliederung[5].bedarfsPosition);
    EXPECT_EQ(e.warnungen,
              QStringList {u"Position 01.0030: Menge oder Einheit fehlt — Position ignoriert"_s});
}

TEST(GaebLeser, UnlesbareDateienGebenDieMeldungUndNichts)
{
    struct Fall
    {
        QByteArray daten;
        QString meldungBeginn;
    };
    const Fall faelle[] = {
        {"<GAEB><Award>", u"Ungültiges XML: "_s},
        {"kein xml", u"Ungültiges XML: "_s},
        {"<gaeb><Award/></gaeb>", u"Kein GAEB-Dokument (Root-Element != <GAEB>)"_s},
        {"<BMECAT/>", u"Kein GAEB-Dokument (Root-Element != <GAEB>)"_s},
        {"<GAEB><NamePrj>Stra\xdf"
         "e</NamePrj></GAEB>",
         u"Die Datei ist kein UTF-8-Text"_s},
        {"<GAEB>" + QByteArray(100, 'x').replace('x', "<a>") + "</GAEB>",
         u"Ungültiges XML: Elemente tiefer als 64"_s},
    };
    for (const Fall &f : faelle) {
        try {
            (void)gaeb::lies(u"x.x81"_s, u"p"_s, f.daten, gaebJetzt);
            ADD_FAILURE() << f.daten.toStdString();
        } catch (const Fehler &e) {
            EXPECT_TRUE(e.meldung().startsWith(f.meldungBeginn)) << e.meldung().toStdString();
        }
    }
    // more nodes than the bounds allow end the import instead of filling the memory
    gaeb::LeseGrenzen g;
    g.knoten = 2;
    EXPECT_THROW(
        (void)gaeb::lies(u"x"_s,
                         u"p"_s,
                         gaebText("<BoQBody><Itemlist><Item RNoPart=\"1\"><Qty>1</Qty><QU>m"
                                  "</QU></Item><Item RNoPart=\"2\"><Qty>1</Qty><QU>m</QU>"
                                  "</Item><Item RNoPart=\"3\"><Qty>1</Qty><QU>m</QU></Item>"
                                  "</Itemlist></BoQBody>"),
                         gaebJetzt,
                         g),
        Fehler);
}

TEST(GaebModell, ZaehlerSummenUndTiefe)
{
    auto lv = lvMit({gaebKnoten(u"01"_s, LvGliederungsTyp::titel),
                     gaebKnoten(u"01.0010"_s, LvGliederungsTyp::position, 2.0, 0.0),
                     gaebKnoten(u"01.0020"_s, LvGliederungsTyp::position, 3.0, 0.01),
                     gaebKnoten(u"01.0030"_s, LvGliederungsTyp::position, std::nullopt, 5.0),
                     gaebKnoten(u"01.02.0030"_s, LvGliederungsTyp::hinweis, 2.0, 10.0)});
    EXPECT_EQ(gaeblv::anzahlPositionen(lv), 3);
    EXPECT_EQ(gaeblv::anzahlBepreisterPositionen(lv), 2) << "0 is unpriced, 0.01 priced";
    EXPECT_FALSE(gaeblv::istVollstaendigBepreist(lv));
    EXPECT_DOUBLE_EQ(gaeblv::bepreisungsFortschritt(lv), 2.0 / 3.0);
    // the note counts with quantity and price; the position without quantity adds nothing
    EXPECT_DOUBLE_EQ(gaeblv::gesamtSummeNetto(lv), 0.03 + 20.0);
    EXPECT_EQ(lvgliederung::tiefe(lv.gliederung[0]), 0);
    EXPECT_EQ(lvgliederung::tiefe(lv.gliederung[4]), 2);
    const auto leer = lvMit({gaebKnoten(u"01"_s, LvGliederungsTyp::titel)});
    EXPECT_EQ(gaeblv::anzahlPositionen(leer), 0);
    EXPECT_FALSE(gaeblv::istVollstaendigBepreist(leer));
    EXPECT_EQ(gaeblv::bepreisungsFortschritt(leer), 0.0);
    EXPECT_EQ(gaeblv::phaseAusCode(u"84"_s), GaebPhase::da84);
    EXPECT_EQ(gaeblv::phaseAusCode({}), GaebPhase::da81);
    EXPECT_EQ(gaeblv::phasenLabel(GaebPhase::da86), u"DA86 — Schlussrechnung"_s);
}

TEST(GaebModell, KnotenImJsonMitNullUndNachsicht)
{
    auto n = gaebKnoten(u"01.0010"_s, LvGliederungsTyp::position, 2.5);
    const json::Json j = json::schreibe(n);
    EXPECT_EQ(QString::fromUtf8(json::schreibe(j)),
              u"{\"id\":\"%1\",\"ordnungszahl\":\"01.0010\",\"typ\":\"position\",\"kurztext\":"
              "\"Text 01.0010\",\"langtext\":\"\",\"menge\":2.5,\"einheit\":\"Stk\","
              "\"einheitsPreis\":null,\"leuchteRef\":null,\"artNrLieferant\":null,"
              "\"bepreisungsHinweis\":null,\"bedarfsPosition\":false}"_s.arg(n.id));
    EXPECT_EQ(json::lese<LvGliederung>(j), n);
    // the kinds it does not know are items to price; a missing id gets a new one
    for (const char *text : {R"({"typ":"gruppe","menge":3})", R"({"menge":3})"}) {
        const auto m = json::lese<LvGliederung>(json::lies(text));
        EXPECT_EQ(m.typ, LvGliederungsTyp::position) << text;
        EXPECT_EQ(m.menge, 3.0);
        EXPECT_EQ(m.id.size(), 36);
        EXPECT_FALSE(m.bedarfsPosition);
    }
}

// What the published schema of the bid phase lets each element hold, in its order (GAEB DA XML
// 3.3, "GAEB_DA_XML_84_3.3_2021-05.xsd", which restricts the common library for phase 84; the
// address and breakdown elements as the library orders them in the tenders of tests/daten/gaeb).
// A receiving program validates a bid against it and refuses what it does not name, such as the
// owner's element, texts, units or a total outside Totals.
const QList<std::pair<QString, QStringList>> gebotsSchema {
    {u"GAEB"_s, {u"GAEBInfo"_s, u"PrjInfo"_s, u"Award"_s}},
    {u"GAEBInfo"_s,
     {u"Version"_s, u"VersDate"_s, u"Date"_s, u"Time"_s, u"ProgSystem"_s, u"ProgName"_s}},
    {u"PrjInfo"_s, {u"NamePrj"_s, u"PrjID"_s, u"LblPrj"_s}},
    {u"Award"_s, {u"DP"_s, u"AwardInfo"_s, u"CTR"_s, u"BoQ"_s, u"WgChange"_s}},
    {u"AwardInfo"_s, {u"BoQID"_s, u"Cur"_s, u"CurLbl"_s, u"BidDate"_s, u"CashDiscount"_s}},
    {u"CTR"_s, {u"Address"_s, u"DPNo"_s, u"AwardNo"_s, u"AcctsPayNo"_s}},
    {u"Address"_s, {u"Name1"_s, u"Name2"_s, u"Street"_s, u"PCode"_s, u"City"_s}},
    {u"BoQ"_s, {u"BoQInfo"_s, u"BoQBody"_s}},
    {u"BoQInfo"_s, {u"Name"_s, u"BoQBkdn"_s, u"Totals"_s, u"QtyDetermInfo"_s}},
    {u"BoQBkdn"_s, {u"Type"_s, u"Length"_s}},
    {u"Totals"_s, {u"Total"_s}},
    {u"BoQBody"_s, {u"BoQCtgy"_s, u"Itemlist"_s}},
    {u"BoQCtgy"_s, {u"BoQBody"_s, u"Totals"_s}},
    {u"Itemlist"_s, {u"Remark"_s, u"PerfDescr"_s, u"Item"_s, u"MarkupItem"_s}},
    {u"Item"_s, {u"NotOffered"_s, u"Qty"_s, u"UP"_s, u"IT"_s, u"VAT"_s, u"Description"_s}},
};
// elements the schema requires, with the attributes it requires
const QList<std::pair<QString, QStringList>> gebotsPflicht {
    {u"Award"_s, {u"DP"_s, u"CTR"_s, u"BoQ"_s}},
    {u"CTR"_s, {u"Address"_s}},
    {u"BoQInfo"_s, {u"Name"_s, u"BoQBkdn"_s}},
    {u"BoQCtgy"_s, {u"Totals"_s}},
};

// Every element of the bid against the schema's lists: a named child in the schema's order, the
// required children there, an ID on every BoQ, section and item.
QStringList nachDemSchema(const QByteArray &xml)
{
    QStringList befunde;
    struct Ebene
    {
        QString name;
        qsizetype stelle = 0;
        QStringList kinder;
    };
    QList<Ebene> stapel;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const QString name = r.name().toString();
            if (!stapel.isEmpty()) {
                Ebene &eltern = stapel.last();
                eltern.kinder << name;
                const auto regel =
                    std::find_if(gebotsSchema.begin(), gebotsSchema.end(), [&](const auto &e) {
                        return e.first == eltern.name;
                    });
                if (regel == gebotsSchema.end()) {
                    befunde << eltern.name + u" hat keine Kinder, aber "_s + name;
                } else {
                    const qsizetype stelle = regel->second.indexOf(name);
                    if (stelle < 0)
                        befunde << name + u" ist in "_s + eltern.name + u" nicht erlaubt"_s;
                    else if (stelle < eltern.stelle && eltern.name != u"BoQBody"_s
                             && eltern.name != u"Itemlist"_s)
                        befunde << name + u" steht in "_s + eltern.name + u" zu spät"_s;
                    else
                        eltern.stelle = std::max(eltern.stelle, stelle);
                }
            }
            if ((name == u"BoQ"_s || name == u"BoQCtgy"_s || name == u"Item"_s)
                && r.attributes().value(u"ID"_s).isEmpty())
                befunde << name + u" ohne ID"_s;
            stapel.append({name, 0, {}});
        } else if (r.isEndElement()) {
            const Ebene e = stapel.takeLast();
            for (const auto &[eltern, pflicht] : gebotsPflicht)
                if (eltern == e.name)
                    for (const QString &p : pflicht)
                        if (!e.kinder.contains(p))
                            befunde << e.name + u" ohne "_s + p;
        }
    }
    if (r.hasError())
        befunde << r.errorString();
    return befunde;
}

TEST(GaebSchreiber, DateiNameUndWarnungen)
{
    const QDate tag(2024, 3, 5);
    EXPECT_EQ(gaeb::dateiNameVorschlag(u"Schule Nord 2. BA"_s, tag),
              u"DA84_2024-03-05_Schule_Nord_2_BA.X84"_s);
    EXPECT_EQ(gaeb::dateiNameVorschlag(u"ÄÖ Ü"_s, tag), u"DA84_2024-03-05__.X84"_s);
    EXPECT_EQ(gaeb::dateiNameVorschlag({}, tag), u"DA84_2024-03-05_LV.X84"_s);
    EXPECT_EQ(gaeb::dateiNameVorschlag(QString(40, u'a'), tag),
              u"DA84_2024-03-05_"_s + QString(30, u'a') + u".X84"_s);
    // a name from outside never leaves the documents folder
    EXPECT_EQ(gaeb::dateiNameVorschlag(u"../../etc/passwd"_s, tag),
              u"DA84_2024-03-05__etc_passwd.X84"_s);

    auto lv = lvMit({gaebKnoten(u"0010"_s, LvGliederungsTyp::position, 1.0, 2.0),
                     gaebKnoten(u"0020"_s, LvGliederungsTyp::position, 1.0),
                     gaebKnoten(u"0030"_s, LvGliederungsTyp::position, 1.0)});
    EXPECT_EQ(gaeb::exportieren(lv, {u"Elektro Meier"_s, {}, {}, {}}, gaebJetzt).warnungen,
              QStringList {u"2 Positionen noch nicht bepreist — DA84 ist unvollständig"_s});
    const auto ohne = gaeb::exportieren(lvMit({}), {}, gaebJetzt);
    EXPECT_EQ(ohne.warnungen,
              (QStringList {u"0 Positionen noch nicht bepreist — DA84 ist unvollständig"_s,
                            u"Bieter-Name leer — Empfänger kann Angebot nicht zuordnen"_s}));
    EXPECT_TRUE(QString::fromUtf8(ohne.xml).contains(QRegularExpression(
        u"<CTR>\\s*<Address>\\s*<Name1>\\(unbekannt\\)</Name1>\\s*</Address>"_s)));
    // an empty bill is still a bid the schema takes
    EXPECT_EQ(nachDemSchema(ohne.xml), QStringList {});
}

// The structure of the bid, checked element by element with an XML reader of its own: the
// nesting rebuilt from the ordinal numbers, number parts as the format's attribute, amounts as
// the recipient recomputes them, sums under Totals, and nothing the schema of the phase refuses.
TEST(GaebSchreiber, BaumAusOrdnungszahlenUndBetraege)
{
    auto lv = lvMit({gaebKnoten(u"01"_s, LvGliederungsTyp::titel),
                     gaebKnoten(u"01.0020"_s, LvGliederungsTyp::position, 1.5, 0.99),
                     gaebKnoten(u"01.0030"_s, LvGliederungsTyp::position, 1.5, 0.99),
                     gaebKnoten(u"01.02"_s, LvGliederungsTyp::untertitel),
                     gaebKnoten(u"01.02.0020"_s, LvGliederungsTyp::position, 12.0),
                     gaebKnoten(u"01.02.0025"_s, LvGliederungsTyp::hinweis),
                     gaebKnoten(u"03.0020"_s, LvGliederungsTyp::position, 2.0, 1.0)});
    lv.gliederung[2].bedarfsPosition = true;
    lv.gliederung[1].langtext = u"Lang <&>"_s;
    lv.auftraggeber = u"Stadt"_s;
    lv.kostengruppe = u"440"_s;
    lv.vergabeNummer = u"V-2026/117"_s;
    const auto e = gaeb::exportieren(
        lv, {u"Elektro Meier & Söhne"_s, u"Weg 1"_s, u"12345"_s, u"Ort"_s}, gaebJetzt);
    EXPECT_TRUE(e.xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GAEB xmlns=\"http"
                                 "://www.gaeb.de/GAEB_DA_XML/DA84/3.3\">\n  <GAEBInfo>\n"));
    EXPECT_EQ(nachDemSchema(e.xml), QStringList {});

    QStringList pfade;
    QXmlStreamReader r(e.xml);
    QStringList stapel;
    const QStringList mitWert {u"Qty"_s, u"UP"_s, u"IT"_s, u"Total"_s, u"Type"_s, u"Length"_s};
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            QString eintrag = r.name().toString();
            if (r.attributes().hasAttribute(u"RNoPart"_s))
                eintrag += u'[' + r.attributes().value(u"RNoPart"_s).toString() + u']';
            stapel << eintrag;
            if (QStringList {u"BoQCtgy"_s, u"Item"_s}.contains(r.name().toString())
                || mitWert.contains(r.name().toString()))
                pfade << stapel.mid(stapel.indexOf(u"BoQ"_s) + 1).join(u'/');
        } else if (r.isCharacters() && !r.isWhitespace()
                   && mitWert.contains(stapel.last().section(u'[', 0, 0))) {
            pfade.last() += u'=' + r.text().toString();
        } else if (r.isEndElement()) {
            stapel.removeLast();
        }
    }
    ASSERT_FALSE(r.hasError()) << r.errorString().toStdString();
    const QString c = u"BoQBody/BoQCtgy[01]/BoQBody/"_s;
    EXPECT_EQ(pfade,
              (QStringList {
                  // two section levels of two digits, items of four
                  u"BoQInfo/BoQBkdn/Type=BoQLevel"_s,
                  u"BoQInfo/BoQBkdn/Length=2"_s,
                  u"BoQInfo/BoQBkdn/Type=BoQLevel"_s,
                  u"BoQInfo/BoQBkdn/Length=2"_s,
                  u"BoQInfo/BoQBkdn/Type=Item"_s,
                  u"BoQInfo/BoQBkdn/Length=4"_s,
                  // the sum of the lines as written
                  u"BoQInfo/Totals/Total=4.98"_s,
                  u"BoQBody/BoQCtgy[01]"_s,
                  c + u"BoQCtgy[02]"_s,
                  c + u"BoQCtgy[02]/BoQBody/Itemlist/Item[0020]"_s,
                  c + u"BoQCtgy[02]/BoQBody/Itemlist/Item[0020]/Qty=12.000"_s,
                  // a section without priced lines still states its sum
                  c + u"BoQCtgy[02]/Totals/Total=0.00"_s,
                  c + u"Itemlist/Item[0020]"_s,
                  c + u"Itemlist/Item[0020]/Qty=1.500"_s,
                  c + u"Itemlist/Item[0020]/UP=0.99"_s,
                  // 1.5 × 0.99 = 1.485 is 1.49 in cents, as the recipient computes it
                  c + u"Itemlist/Item[0020]/IT=1.49"_s,
                  c + u"Itemlist/Item[0030]"_s,
                  c + u"Itemlist/Item[0030]/Qty=1.500"_s,
                  c + u"Itemlist/Item[0030]/UP=0.99"_s,
                  c + u"Itemlist/Item[0030]/IT=1.49"_s,
                  u"BoQBody/BoQCtgy[01]/Totals/Total=2.98"_s,
                  // its section is missing: at the top
                  u"BoQBody/Itemlist/Item[0020]"_s,
                  u"BoQBody/Itemlist/Item[0020]/Qty=2.000"_s,
                  u"BoQBody/Itemlist/Item[0020]/UP=1.00"_s,
                  u"BoQBody/Itemlist/Item[0020]/IT=2.00"_s,
              }));
    const QString text = QString::fromUtf8(e.xml);
    EXPECT_TRUE(text.contains(u"<LblPrj>KG 440</LblPrj>"_s));
    EXPECT_TRUE(text.contains(u"<VersDate>2021-05</VersDate>"_s));
    EXPECT_TRUE(text.contains(QRegularExpression(
        u"<CTR>\\s*<Address>\\s*<Name1>Elektro Meier &amp; Söhne</Name1>\\s*<Street>Weg 1</Street>"
        "\\s*<PCode>12345</PCode>\\s*<City>Ort</City>\\s*</Address>\\s*"
        "<AwardNo>V-2026/117</AwardNo>\\s*</CTR>"_s)));
    EXPECT_TRUE(text.contains(
        QRegularExpression(u"<AwardInfo>\\s*<Cur>EUR</Cur>\\s*<BidDate>2024-03-05</BidDate>"_s)));
    // every ID an XML name, also for the ids that begin with a digit
    static const QRegularExpression id(u"ID=\"([^\"]*)\""_s);
    for (auto it = id.globalMatch(text); it.hasNext();)
        EXPECT_FALSE(it.next().captured(1).front().isDigit());
}

// The writer's checks on a table of shapes the schema limits: name lengths of its fields and
// bills without sections.
TEST(GaebSchreiber, FeldlaengenUndFlacheVerzeichnisse)
{
    auto lv = lvMit({gaebKnoten(u"0020"_s, LvGliederungsTyp::position, 1.0, 5.0),
                     gaebKnoten(u"0030"_s, LvGliederungsTyp::position, 2.0, 5.0)});
    lv.massnahme = QString(80, u'M');
    const auto e = gaeb::exportieren(lv, {u"Bieter"_s, {}, {}, {}}, gaebJetzt);
    EXPECT_EQ(nachDemSchema(e.xml), QStringList {});
    const QString text = QString::fromUtf8(e.xml);
    // NamePrj holds 60 characters in the schema
    EXPECT_TRUE(text.contains(u"<NamePrj>"_s + QString(60, u'M') + u"</NamePrj>"_s));
    EXPECT_TRUE(text.contains(QRegularExpression(
        u"<BoQBkdn>\\s*<Type>Item</Type>\\s*<Length>4</Length>\\s*</BoQBkdn>\\s*<Totals>"_s)));
    EXPECT_TRUE(text.contains(u"<Total>15.00</Total>"_s));
}

TEST(GaebSchreiber, UnserGebotLiestUnserLeserZurueck)
{
    QFile f(testDatei(u"gaeb/schule-nord.X83"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    auto lv = gaeb::lies(u"schule-nord.X83"_s, u"p7"_s, f.readAll(), gaebJetzt).lv;
    for (auto &n : lv.gliederung)
        if (n.typ == LvGliederungsTyp::position)
            n.einheitsPreis = 12.5;
    const auto e = gaeb::exportieren(lv, {u"Elektro Meier"_s, {}, {}, {}}, gaebJetzt);
    EXPECT_EQ(nachDemSchema(e.xml), QStringList {});
    const auto zurueck = gaeb::lies(e.dateiName, u"p7"_s, e.xml, gaebJetzt);
    EXPECT_EQ(zurueck.lv.phase, GaebPhase::da84);
    EXPECT_EQ(zurueck.lv.massnahme, lv.massnahme);
    EXPECT_EQ(zurueck.lv.vergabeNummer, lv.vergabeNummer);
    EXPECT_EQ(zurueck.lv.waehrung, lv.waehrung);
    // the bid's positions with their numbers, quantities and prices; texts and units are the
    // tender's and not in the bid
    QStringList gelesen;
    QStringList geschrieben;
    for (const auto &n : zurueck.lv.gliederung)
        if (n.typ == LvGliederungsTyp::position)
            gelesen << n.ordnungszahl + u' ' + QString::number(n.menge.value_or(-1)) + u' '
                    + QString::number(n.einheitsPreis.value_or(-1));
    for (const auto &n : lv.gliederung)
        if (n.typ == LvGliederungsTyp::position)
            geschrieben << n.ordnungszahl + u' ' + QString::number(n.menge.value_or(-1)) + u' '
                    + QString::number(n.einheitsPreis.value_or(-1));
    EXPECT_EQ(gelesen, geschrieben);
    EXPECT_FALSE(geschrieben.isEmpty());
}
