#include "provider/reklamationen/ReklamationDefinition.h"

#include "models/belege/KopfUebernahme.h"
#include "provider/lager/LagerAbgaenge.h"

#include <QList>
#include <QString>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

const QUuid retoureNamensraum {u"3c9d7e21-5b8a-4f06-8d2e-71a4c0b95f38"_s};

// A complaint and a return alike: the company's own document without a cancelled state the
// store sets. The page numbers its lines (the highest plus 10) and keeps the numbers of the
// others when one goes, so the frame does not renumber them.
template <typename A, typename P> BelegDefinition<A, P> rueckgabeBeleg(const QString &fluss)
{
    BelegDefinition<A, P> d = belegdefinition::eigenerBeleg<A, P>(fluss);
    d.felder = {&A::nummer, nullptr, nullptr, nullptr, nullptr};
    return d;
}

} // namespace

namespace reklamation {

const BelegDefinition<ReklamationModel, ReklamationPosition> &definition()
{
    using A = ReklamationModel;
    static const BelegDefinition<A, ReklamationPosition> d = [] {
        BelegDefinition<A, ReklamationPosition> d =
            rueckgabeBeleg<A, ReklamationPosition>(u"reklamation"_s);
        // What is fixed when the complaint comes in, and the follow-up documents that only
        // the settlement writes: a page's working copy must not rewind them.
        d.behalten = [](A &neu, const A &gespeichert) {
            neu.erstelltAm = gespeichert.erstelltAm;
            neu.eingegangenAm = gespeichert.eingegangenAm;
            neu.bezugAuftragId = gespeichert.bezugAuftragId;
            neu.bezugAuftragsnummer = gespeichert.bezugAuftragsnummer;
            neu.bezugLieferscheinId = gespeichert.bezugLieferscheinId;
            neu.bezugLieferscheinnummer = gespeichert.bezugLieferscheinnummer;
            neu.bezugRechnungId = gespeichert.bezugRechnungId;
            neu.bezugRechnungsnummer = gespeichert.bezugRechnungsnummer;
            neu.bezugRechnungBezahltSnapshot = gespeichert.bezugRechnungBezahltSnapshot;
            neu.kundeId = gespeichert.kundeId;
            neu.kundennummer = gespeichert.kundennummer;
            belegkopf::uebernimm(neu, gespeichert, belegkopf::Teil::partner);
            neu.projektId = gespeichert.projektId;
            belegdefinition::behalteBesitz(neu, gespeichert);
            // a date once set stays set
            if (!neu.bearbeitetAm)
                neu.bearbeitetAm = gespeichert.bearbeitetAm;
            if (!neu.erledigtAm)
                neu.erledigtAm = gespeichert.erledigtAm;
            // a follow-up document once made stays linked
            const auto behalte = [](QString &n, const QString &g) {
                if (n.isEmpty())
                    n = g;
            };
            behalte(neu.folgeGutschriftId, gespeichert.folgeGutschriftId);
            behalte(neu.folgeStornoRechnungId, gespeichert.folgeStornoRechnungId);
            behalte(neu.folgeKorrekturRechnungId, gespeichert.folgeKorrekturRechnungId);
            behalte(neu.folgeLieferscheinId, gespeichert.folgeLieferscheinId);
            behalte(neu.folgeRetoureId, gespeichert.folgeRetoureId);
        };
        return d;
    }();
    return d;
}

} // namespace reklamation

namespace retoure {

QString buchungsId(const QString &retoureId, const QString &positionId)
{
    return QUuid::createUuidV5(retoureNamensraum, u"retoure:"_s + retoureId + u':' + positionId)
        .toString(QUuid::WithoutBraces);
}

const BelegDefinition<RetoureModel, RetourePosition> &definition()
{
    using A = RetoureModel;
    static const BelegDefinition<A, RetourePosition> d = [] {
        BelegDefinition<A, RetourePosition> d = rueckgabeBeleg<A, RetourePosition>(u"retoure"_s);
        // Another device's copy may not know which lines it already took off the stock: a
        // sync keeps every booked line.
        d.bereich.vereinige = [](A &satz, const A &andere) {
            const qsizetype vorher = satz.gebuchtePositionIds.size();
            lagerabgaenge::vermerke(satz.gebuchtePositionIds, andere.gebuchtePositionIds);
            return satz.gebuchtePositionIds.size() != vorher;
        };
        d.behalten = [](A &neu, const A &gespeichert) {
            neu.erstelltAm = gespeichert.erstelltAm;
            neu.bezugBestellungId = gespeichert.bezugBestellungId;
            neu.bezugBestellnummer = gespeichert.bezugBestellnummer;
            neu.bezugWareneingangId = gespeichert.bezugWareneingangId;
            neu.bezugWareneingangsnummer = gespeichert.bezugWareneingangsnummer;
            neu.bezugReklamationId = gespeichert.bezugReklamationId;
            neu.bezugReklamationsnummer = gespeichert.bezugReklamationsnummer;
            neu.lieferantId = gespeichert.lieferantId;
            neu.lieferantenname = gespeichert.lieferantenname;
            neu.lieferantenAdresse = gespeichert.lieferantenAdresse;
            neu.lieferantenAnsprechpartner = gespeichert.lieferantenAnsprechpartner;
            neu.lieferantenEmail = gespeichert.lieferantenEmail;
            neu.lieferantenKundennummer = gespeichert.lieferantenKundennummer;
            neu.projektId = gespeichert.projektId;
            belegdefinition::behalteBesitz(neu, gespeichert);
            const auto behalteDatum = [](std::optional<QDateTime> &n,
                                         const std::optional<QDateTime> &g) {
                if (!n)
                    n = g;
            };
            behalteDatum(neu.versendetAm, gespeichert.versendetAm);
            behalteDatum(neu.bestaetigtAm, gespeichert.bestaetigtAm);
            behalteDatum(neu.gutschriftErhaltenAm, gespeichert.gutschriftErhaltenAm);
            behalteDatum(neu.erledigtAm, gespeichert.erledigtAm);
            // a sent return never turns back into a draft, and booked stays booked
            if (neu.status == RetoureStatus::entwurf
                && gespeichert.status != RetoureStatus::entwurf)
                neu.status = gespeichert.status;
            QList<QString> gebucht = gespeichert.gebuchtePositionIds;
            lagerabgaenge::vermerke(gebucht, neu.gebuchtePositionIds);
            neu.gebuchtePositionIds = gebucht;
        };
        return d;
    }();
    return d;
}

} // namespace retoure
