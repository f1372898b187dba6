#include "provider/belege/BereichsBelegfluss.h"

#include "hilfen/TestHilfen.h"
#include "logik/belege/BelegflussArten.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "models/belege/AngebotModel.h"
#include "models/belege/AuftragModel.h"
#include "models/belege/RechnungModel.h"
#include "models/belege/ReklamationModel.h"
#include "models/belege/RetoureModel.h"
#include "models/belege/WartungsvertragModel.h"

#include <QSet>

#include <gtest/gtest.h>

namespace bereichsbelegflusstest {

using namespace Qt::StringLiterals;

// The areas' documents as the flow reads them: a maintenance contract is linked through the
// invoices of its periods, a credit note through the invoice it refers to, an order through its
// quote; the rows name the stored state and the gross amount; a change of an area is passed on.
TEST(BereichsBelegfluss, VertragGutschriftUndAngebotVerbunden)
{
    const QDateTime jetzt(QDate(2026, 3, 2), QTime(9, 0));
    AngebotModel angebot = AngebotModel::entwurf(false, false, jetzt);
    angebot.nummer = u"AN-1"_s;
    AuftragModel auftrag;
    auftrag.id = u"o1"_s;
    auftrag.nummer = u"AB-1"_s;
    auftrag.referenzAngebotId = angebot.id;
    auftrag.erstelltAm = jetzt;
    WartungsvertragModel vertrag =
        WartungsvertragModel::neu(u"Notbeleuchtung"_s,
                                  VertragsIntervall::jaehrlich,
                                  {},
                                  u"Huber GmbH"_s,
                                  {RechnungPosition::neu(u"Prüfung"_s, 1, u"psch"_s, 4990)},
                                  jetzt);
    vertrag.nummer = u"WV-1"_s;
    RechnungModel::Entwurf e;
    e.kundenname = u"Huber GmbH"_s;
    e.positionen = {RechnungPosition::neu(u"Prüfung"_s, 1, u"psch"_s, 4990)};
    RechnungModel periode = RechnungModel::entwurf(e, jetzt);
    periode.nummer = u"RE-1"_s;
    periode.status = RechnungStatus::versendet;
    periode.wartungsvertragId = vertrag.id;
    RechnungModel auftragsRechnung = RechnungModel::entwurf(e, jetzt);
    auftragsRechnung.nummer = u"RE-2"_s;
    auftragsRechnung.auftragId = auftrag.id;
    const RechnungModel gutschrift =
        rechnungsbuchung::gutschrift(periode, e, u"GU-1"_s, u"Kulanz"_s, {}, jetzt);

    QObject angebote, rechnungen;
    BereichsBelegfluss fluss;
    int geaendert = 0;
    QObject::connect(&fluss, &BelegflussQuelle::geaendert, [&] { ++geaendert; });
    fluss.nimmAuf(&rechnungen, &QObject::objectNameChanged, [&] {
        return belegflussknoten::alle(QList<RechnungModel> {periode, auftragsRechnung, gutschrift});
    });
    fluss.nimmAuf(&angebote, &QObject::objectNameChanged, [&] {
        return QList<BelegKnoten> {belegflussknoten::aus(angebot),
                                   belegflussknoten::aus(auftrag),
                                   belegflussknoten::aus(vertrag)};
    });
    rechnungen.setObjectName(u"neu"_s);
    EXPECT_EQ(geaendert, 1);

    const auto nummern = [&](const QString &art, const QString &id) {
        QSet<QString> s;
        for (const BelegKnoten &k :
             belegfluss::zusammenhang(belegfluss::arten(), fluss.belege(), art, id))
            s << k.nummer;
        return s;
    };
    EXPECT_EQ(nummern(u"wartungsvertrag"_s, vertrag.id),
              (QSet<QString> {vertrag.nummer, u"RE-1"_s, u"GU-1"_s}));
    EXPECT_EQ(nummern(u"rechnung"_s, auftragsRechnung.id),
              (QSet<QString> {u"RE-2"_s, u"AB-1"_s, u"AN-1"_s}));

    const BelegKnoten k = belegflussknoten::aus(periode);
    // the word the user reads, not the stored identifier
    EXPECT_EQ(k.status, u"Versendet"_s);
    EXPECT_EQ(k.betragInCent, rechnungsbetrag::brutto(periode));
    EXPECT_EQ(belegflussknoten::aus(gutschrift).variante, u"gutschrift"_s);
}

// A complaint about an order and the return its goods went back with stand in the order's
// flow, and the return's flow reaches the order over the complaint.
TEST(BereichsBelegfluss, ReklamationUndRetoureImFlussDesAuftrags)
{
    AuftragModel auftrag;
    auftrag.id = u"o1"_s;
    auftrag.nummer = u"AB-1"_s;
    ReklamationModel rek;
    rek.id = u"k1"_s;
    rek.nummer = u"REK-2026-0000001"_s;
    rek.bezugAuftragId = auftrag.id;
    rek.status = ReklamationStatus::inBearbeitung;
    RetoureModel ret;
    ret.id = u"t1"_s;
    ret.nummer = u"RET-2026-0000001"_s;
    ret.bezugReklamationId = rek.id;
    QObject belege;
    BereichsBelegfluss fluss;
    fluss.nimmAuf(&belege, &QObject::objectNameChanged, [&] {
        return QList<BelegKnoten> {
            belegflussknoten::aus(auftrag), belegflussknoten::aus(rek), belegflussknoten::aus(ret)};
    });
    belege.setObjectName(u"neu"_s);
    QSet<QString> nummern;
    for (const BelegKnoten &k :
         belegfluss::zusammenhang(belegfluss::arten(), fluss.belege(), u"retoure"_s, ret.id))
        nummern << k.nummer;
    EXPECT_EQ(nummern, (QSet<QString> {u"AB-1"_s, u"REK-2026-0000001"_s, u"RET-2026-0000001"_s}));
    EXPECT_EQ(belegflussknoten::aus(rek).status, u"inBearbeitung"_s);
}

} // namespace bereichsbelegflusstest
