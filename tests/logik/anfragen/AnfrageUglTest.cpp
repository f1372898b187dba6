#include "logik/anfragen/AnfrageUgl.h"

#include "hilfen/TestHilfen.h"
#include "logik/anfragen/AnfrageRegeln.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A supplier quote holds item lines only: of a heading, two asked-for lines, a line not asked
// for and the blank row, the two lines come over, numbered in steps of ten and pointing back.
TEST(AnfrageUgl, LieferantAngebotNimmtDieAngefragtenZeilen)
{
    AnfrageModel a;
    a.id = u"A1"_s;
    a.nummer = u"AF-2026-0000005"_s;
    a.projektId = u"P1"_s;
    a.lieferantId = u"L1"_s;
    a.lieferantenname = u"Elektro Nord"_s;
    a.lieferantenEmail = u"nord@x.de"_s;
    AnfragePosition kopf = AnfragePosition::neu(u"Leuchten"_s, AnfragePositionsTyp::ueberschrift);
    AnfragePosition panel = AnfragePosition::neu(u"Panel"_s);
    panel.appArtikelId = u"QV-00001"_s;
    panel.menge = 12;
    panel.ekProEinheitInCent = 8900;
    panel.ean = u"4012345678901"_s;
    panel.bestellEinheit = BestellEinheit::karton;
    panel.verpackungsmenge = 4;
    AnfragePosition kabel = AnfragePosition::neu(u"Kabel"_s);
    AnfragePosition ohne = AnfragePosition::neu(u"Dübel"_s);
    ohne.wirdAngefragt = false;
    const AnfragePosition leer = AnfragePosition::neu(QString(), AnfragePositionsTyp::manuell);
    a.positionen = {kopf, panel, kabel, ohne, leer};

    LieferantModel l;
    l.id = u"L1"_s;
    l.skontoProzent = 2;
    l.skontoFristTage = 10;
    const LieferantAngebotEntwurf e = anfrageugl::lieferantAngebot(a, l);
    EXPECT_EQ(e.anfrageId, u"A1"_s);
    EXPECT_EQ(e.anfrageNummer, u"AF-2026-0000005"_s);
    EXPECT_EQ(e.projektId, u"P1"_s);
    EXPECT_EQ(e.lieferantenEmail, u"nord@x.de"_s);
    EXPECT_EQ(e.skontoProzent, 2);
    EXPECT_EQ(e.skontoFristTage, 10);
    ASSERT_EQ(e.positionen.size(), 2);
    EXPECT_EQ(e.positionen[0].positionsNummer, 10);
    EXPECT_EQ(e.positionen[1].positionsNummer, 20);
    EXPECT_EQ(e.positionen[0].quellAnfragePositionId, panel.id);
    EXPECT_EQ(e.positionen[1].quellAnfragePositionId, kabel.id);
    EXPECT_NE(e.positionen[0].id, panel.id);
    const LieferantAngebotPosition &p = e.positionen[0];
    EXPECT_EQ(p.appArtikelId, u"QV-00001"_s);
    EXPECT_EQ(p.menge, 12);
    EXPECT_EQ(p.ekProEinheitInCent, 8900);
    EXPECT_EQ(p.ean, u"4012345678901"_s);
    EXPECT_EQ(p.bestellEinheit, BestellEinheit::karton);
    EXPECT_EQ(p.verpackungsmenge, 4);

    // without a known supplier there are no terms of payment, and no project stays empty
    a.projektId.reset();
    const LieferantAngebotEntwurf ohneLieferant = anfrageugl::lieferantAngebot(a, std::nullopt);
    EXPECT_EQ(ohneLieferant.skontoProzent, 0);
    EXPECT_EQ(ohneLieferant.skontoFristTage, 0);
    EXPECT_EQ(ohneLieferant.projektId, QString());
}

TEST(AnfrageUgl, ErgebnisTexte)
{
    UglImportErgebnis e;
    e.hinweise = {u"h1"_s, u"h2"_s, u"h3"_s, u"h4"_s, u"h5"_s, u"h6"_s, u"h7"_s};
    EXPECT_EQ(anfrageugl::importTitel(e), u"UGL-Import ohne Treffer"_s);
    EXPECT_EQ(anfrageugl::gezeigteHinweise(e.hinweise),
              (QStringList {
                  u"• h1"_s, u"• h2"_s, u"• h3"_s, u"• h4"_s, u"• h5"_s, u"… und 2 weitere"_s}));
    EXPECT_EQ(anfrageugl::gezeigteHinweise({u"h1"_s}), QStringList {u"• h1"_s});
    e.preiseUebernommen = 1;
    EXPECT_EQ(anfrageugl::importTitel(e), u"UGL-Import erfolgreich"_s);
    // the parts without a count to report stay out
    e.gesamt = 3;
    EXPECT_EQ(anfrageugl::zusammenfassung(e), u"1 / 3 Positionen mit EK befüllt"_s);

    const std::pair<QString, QString> pfade[] = {
        {u"C:\\Export\\Anfrage_X.UGL"_s, u"Anfrage_X.UGL"_s},
        {u"/home/anna/ugl/Anfrage_X.UGL"_s, u"Anfrage_X.UGL"_s},
        {u"Anfrage_X.UGL"_s, u"Anfrage_X.UGL"_s},
    };
    for (const auto &[pfad, name] : pfade) {
        SCOPED_TRACE(pfad.toStdString());
        EXPECT_EQ(anfrageugl::dateiname(pfad), name);
    }
}

// The header card's two lines: each part only when present, in a fixed order.
TEST(AnfrageUgl, KopfkartenZeilen)
{
    AnfrageModel a;
    EXPECT_EQ(anfragen::geschaeftsZeile(a), u"Geschäftsdaten / Termine / Texte"_s);
    EXPECT_EQ(anfragen::kundenZeile(a), QString());
    a.kommission = u"Halle 3"_s;
    a.lieferadresseAbweichend = true;
    a.gueltigBis = QDateTime(QDate(2026, 3, 5), QTime(9, 30));
    EXPECT_EQ(anfragen::geschaeftsZeile(a),
              u"BV Halle 3 · abw. Lieferadr. · gültig bis 05.03.2026"_s);
    a.unsereReferenz = u"R-7"_s;
    a.lieferadresseAbweichend = false;
    a.gueltigBis.reset();
    EXPECT_EQ(anfragen::geschaeftsZeile(a), u"BV Halle 3 · Ref. R-7"_s);
    a.kundenname = u"Bauhaus GmbH"_s;
    EXPECT_EQ(anfragen::kundenZeile(a), u"für Bauhaus GmbH"_s);
    a.kundennummer = u"K-12"_s;
    a.kundenAnsprechpartner = u"Frau Roth"_s;
    EXPECT_EQ(anfragen::kundenZeile(a), u"für Bauhaus GmbH · Kundennr. K-12 · z.Hd. Frau Roth"_s);
}

} // namespace
