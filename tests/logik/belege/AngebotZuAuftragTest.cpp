#include "logik/belege/AngebotZuAuftrag.h"

#include "hilfen/TestHilfen.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace angebotzuauftragtest {

namespace {

AngebotModel azaAngebot()
{
    const QDateTime jetzt(QDate(2026, 3, 5), QTime(9, 0));
    AngebotModel q = AngebotModel::entwurf(false, false, jetzt);
    q.id = u"Q1"_s;
    q.nummer = u"AN-2026-0000007"_s;
    q.projektId = u"P-Q"_s;
    q.kundenname = u"Quote-Kunde"_s;
    q.kundenAdresse = u"Quote-Str. 1"_s;
    q.kommission = u"Halle 3"_s;
    q.mehrwertsteuerProzent = 7;
    q.zahlungszielTage = 30;
    q.skontoProzent = 2;
    q.skontoTage = 10;
    q.lieferadresseAbweichend = true;
    q.lieferadresseName = u"Baustelle Nord"_s;
    AngebotPosition kopf = AngebotPosition::ueberschrift(u"Beleuchtung"_s);
    kopf.id = u"q-kopf"_s;
    AngebotPosition panel = AngebotPosition::neu(u"Panel"_s, AngebotKategorie::leuchten, 4);
    panel.id = u"q-panel"_s;
    panel.ekProEinheitInCent = 8000;
    panel.aufschlagProzent = 50;
    AngebotPosition leer = AngebotPosition::neu({}, AngebotKategorie::sonstiges, 1);
    leer.id = u"q-leer"_s;
    AngebotPosition montage = AngebotPosition::neu(
        u"Montage"_s, AngebotKategorie::service, 2, AngebotPositionsTyp::dienstleistung);
    montage.id = u"q-montage"_s;
    montage.vkProEinheitInCentOverride = 6500;
    q.positionen = {kopf, panel, leer, montage};
    return q;
}

} // namespace

// Heading, parts-list line, blank line and service line become 10 heading, 20 taken over, 30
// service, with ids of their own and the sale price the customer accepted; the order's lines
// before are gone.
TEST(AngebotZuAuftrag, UebernahmeErsetztDieZeilen)
{
    AuftragModel a;
    a.id = u"A1"_s;
    AuftragPosition alt;
    alt.id = u"alt"_s;
    alt.bezeichnung = u"Vorher"_s;
    a.positionen = {alt};
    const AuftragModel o =
        auftrag::angebotUebernehmen(a, azaAngebot(), QDateTime(QDate(2026, 3, 6), QTime(8, 0)));
    ASSERT_EQ(o.positionen.size(), 3);
    const struct
    {
        qint64 nummer;
        AuftragPositionsTyp typ;
        QString bezeichnung;
        qint64 vk;
    } erwartet[] = {{10, AuftragPositionsTyp::ueberschrift, u"Beleuchtung"_s, 0},
                    {20, AuftragPositionsTyp::uebernommen, u"Panel"_s, 12000},
                    {30, AuftragPositionsTyp::dienstleistung, u"Montage"_s, 6500}};
    QSet<QString> ids;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const AuftragPosition &p = o.positionen[i];
        EXPECT_EQ(p.positionsNummer, erwartet[i].nummer);
        EXPECT_EQ(p.typ, erwartet[i].typ);
        EXPECT_EQ(p.bezeichnung, erwartet[i].bezeichnung);
        if (p.traegtBetrag()) {
            EXPECT_EQ(p.vkProEinheitInCent, erwartet[i].vk);
        }
        EXPECT_FALSE(p.id.startsWith(u"q-"_s)) << p.id.toStdString();
        ids.insert(p.id);
    }
    EXPECT_EQ(ids.size(), 3);
    EXPECT_EQ(o.referenzAngebotId, u"Q1"_s);
    EXPECT_EQ(o.referenzAngebotsnummer, u"AN-2026-0000007"_s);
}

// An order that has a customer keeps its customer, project and commission, yet takes the
// quote's VAT rate, terms and address roles; an order without them takes the quote's. Status,
// texts and notes stay the order's.
TEST(AngebotZuAuftrag, UebernahmeBehaeltDenEigenenKunden)
{
    const QDateTime jetzt(QDate(2026, 3, 6), QTime(8, 0));
    AuftragModel mit;
    mit.id = u"A1"_s;
    mit.projektId = QString();
    mit.kundenname = u"Eigener Kunde"_s;
    mit.kundenAdresse = u"Eigene Str. 2"_s;
    mit.kommission = u"Eigene Kommission"_s;
    mit.interneNotiz = u"intern"_s;
    mit.status = AuftragStatus::entwurf;
    const AuftragModel o = auftrag::angebotUebernehmen(mit, azaAngebot(), jetzt);
    EXPECT_EQ(o.kundenname, u"Eigener Kunde"_s);
    EXPECT_EQ(o.kundenAdresse, u"Eigene Str. 2"_s);
    EXPECT_EQ(o.kommission, u"Eigene Kommission"_s);
    // an empty project id is one the order has
    EXPECT_EQ(o.projektId, std::optional<QString>(QString()));
    EXPECT_EQ(o.mehrwertsteuerProzent, 7);
    EXPECT_EQ(o.zahlungszielTage, 30);
    EXPECT_EQ(o.skontoProzent, 2);
    EXPECT_EQ(o.skontoTage, 10);
    EXPECT_TRUE(o.lieferadresseAbweichend);
    EXPECT_EQ(o.lieferadresseName, u"Baustelle Nord"_s);
    EXPECT_EQ(o.interneNotiz, u"intern"_s);
    EXPECT_EQ(o.status, AuftragStatus::entwurf);

    AuftragModel ohne;
    ohne.id = u"A2"_s;
    const AuftragModel p = auftrag::angebotUebernehmen(ohne, azaAngebot(), jetzt);
    EXPECT_EQ(p.kundenname, u"Quote-Kunde"_s);
    EXPECT_EQ(p.kommission, u"Halle 3"_s);
    EXPECT_EQ(p.projektId, std::optional<QString>(u"P-Q"_s));
}

} // namespace angebotzuauftragtest
