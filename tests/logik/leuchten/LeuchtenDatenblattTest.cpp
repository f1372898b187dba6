#include "logik/leuchten/LeuchtenDatenblatt.h"

#include "hilfen/TestHilfen.h"
#include "models/leuchte/LeuchteModel.h"

#include <gtest/gtest.h>

namespace leuchtendatenblatttest {

using namespace Qt::StringLiterals;

namespace {

QString wert(const datenblatt::Datenblatt &d, const QString &label)
{
    for (const auto &s : d.sektionen)
        for (const auto &z : s.zeilen)
            if (z.label == label)
                return z.wert;
    return u"<fehlt>"_s;
}

QStringList titel(const datenblatt::Datenblatt &d)
{
    QStringList t;
    for (const auto &s : d.sektionen)
        t << s.titel;
    return t;
}

} // namespace

TEST(LeuchtenDatenblatt, WerteUndRundung)
{
    LeuchteModel l;
    l.modellName = u"Panel"_s;
    l.leistungW = 31.25;
    l.lichtstromLm = 3999.5;
    l.effizienzLmW = 127.98;
    l.dimmTyp = DimmTyp::einsZehnV;
    l.lorl = 0.853;
    l.wartungsfaktor = 0.8;
    l.lebensdauerLxx = 80;
    l.lebensdauerStunden = 54600;
    l.laengeM = 1.2;
    l.breiteM = 0.3;
    l.hoeheM = 0.05;
    const auto d = datenblatt::aus(l);
    EXPECT_EQ(d.titel, u"Panel"_s);
    EXPECT_EQ(d.artikelZeile, QString());
    EXPECT_EQ(wert(d, u"Systemleistung"_s), u"31,3 W"_s);
    EXPECT_EQ(wert(d, u"Lichtstrom"_s), u"4.000 lm"_s);
    EXPECT_EQ(wert(d, u"Lichtausbeute"_s), u"128,0 lm/W"_s);
    EXPECT_EQ(wert(d, u"Dimmprofil"_s), u"1-10V"_s);
    EXPECT_EQ(wert(d, u"Schienensystem"_s), u"<fehlt>"_s);
    EXPECT_EQ(wert(d, u"LORL"_s), u"85,3 %"_s);
    EXPECT_EQ(wert(d, u"Wartungsfaktor"_s), u"0,80"_s);
    EXPECT_EQ(wert(d, u"Lebensdauer"_s), u"L80 / 55.000 h"_s);
    EXPECT_EQ(wert(d, u"Form"_s), u"Rechteckig"_s);
    EXPECT_EQ(wert(d, u"Maße (L × B × H)"_s), u"1.200 × 300 × 50 mm"_s);
    EXPECT_EQ(wert(d, u"Blendung"_s), u"nicht berechnet"_s);
    EXPECT_EQ(
        titel(d),
        (QStringList {u"Elektrotechnik"_s, u"Lichttechnik"_s, u"Geometrie"_s, u"UGR-Bewertung"_s}));

    l.modellName.clear();
    l.artikelNummer = u"A-1"_s;
    l.form = LeuchteForm::rund;
    l.durchmesserM = 0.15;
    l.bauart = Bauart::lichtbandeinsatz;
    const auto rund = datenblatt::aus(l);
    EXPECT_EQ(rund.titel, u"Unbekanntes Modell"_s);
    EXPECT_EQ(rund.artikelZeile, u"Art.-Nr. A-1"_s);
    EXPECT_EQ(wert(rund, u"Form"_s), u"Rund (Ø 150 mm)"_s);
    EXPECT_EQ(wert(rund, u"Maße (L × B × H)"_s), u"<fehlt>"_s);
    EXPECT_EQ(wert(rund, u"Schienensystem"_s), u"– nicht gesetzt –"_s);
    l.schienensystem = Schienensystem::zumtobelTecton2;
    EXPECT_EQ(wert(datenblatt::aus(l), u"Schienensystem"_s), u"Zumtobel – TECTON II"_s);
}

TEST(LeuchtenDatenblatt, BlendungSymmetrieUndHandelsdaten)
{
    LeuchteModel l;
    const std::pair<double, QString> blendung[] = {{19, u"UGR < 19  ✓"_s}, {19.1, u"UGR ≥ 19"_s}};
    for (const auto &[ugr, text] : blendung) {
        l.manuellUgr = ugr;
        EXPECT_EQ(wert(datenblatt::aus(l), u"Blendung"_s), text);
    }
    EXPECT_EQ(datenblatt::isymBeschreibung(4), u"ISYM 4 – Quadrantsymmetrie"_s);
    EXPECT_EQ(datenblatt::isymBeschreibung(7), u"ISYM 7"_s);

    EXPECT_FALSE(titel(datenblatt::aus(l)).contains(u"Handelsdaten"_s));
    l.ean = u"4012345678901"_s;
    l.preisAbfragedatum = QDateTime(QDate(2024, 3, 5), QTime(10, 0));
    auto d = datenblatt::aus(l);
    ASSERT_EQ(d.sektionen.last().titel, u"Handelsdaten"_s);
    EXPECT_EQ(d.sektionen.last().zeilen,
              (QList<datenblatt::Zeile> {{u"EAN"_s, u"4012345678901"_s},
                                         {u"Preis vom"_s, u"05.03.2024"_s}}));
    l.listenpreisEur = 12.5;
    EXPECT_EQ(wert(datenblatt::aus(l), u"Listenpreis"_s), u"12,50 €"_s);
    l.parserWarnungen = {u"W1"_s, u"W2"_s};
    EXPECT_EQ(datenblatt::aus(l).warnungen, l.parserWarnungen);
}

} // namespace leuchtendatenblatttest
