#include "provider/reklamationen/RetoureListeNotifier.h"

#include "kern/Log.h"
#include "plattform/Fortsetzung.h"
#include "provider/belege/BelegListe.h"
#include "provider/lager/LagerAbgaenge.h"
#include "provider/lager/LagerBereich.h"
#include "provider/reklamationen/ReklamationDefinition.h"

#include <QPromise>
#include <QSet>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

const QString retoureBuchungsTag = u"RetoureLager"_s;

bool bucht(RetoureStatus s)
{
    // once sent, the goods have left, whatever the supplier answers
    return s != RetoureStatus::entwurf;
}

} // namespace

BereichsArt<RetoureModel> RetoureListeNotifier::art()
{
    return retoure::definition().bereich;
}

RetoureListeNotifier::RetoureListeNotifier(Dienste dienste, LagerBereich *lager, QObject *parent)
    : QObject(parent)
    , BelegNotifierKern(retoure::definition(), Modul::bestellungen, u"Die Retoure"_s, dienste)
    , m_lager(lager)
{
    connect(&store(), &BereichsStoreBasis::geaendert, this, &RetoureListeNotifier::geaendert);
}

RetoureListeNotifier::~RetoureListeNotifier() = default;

QList<RetoureModel> RetoureListeNotifier::offene() const
{
    QList<RetoureModel> l;
    for (const RetoureModel &r : liste())
        if (retoure::istOffen(r.status))
            l << r;
    return l;
}

QFuture<RetoureModel> RetoureListeNotifier::erstellen(RetoureModel r)
{
    if (const auto nein = legeNeuAn(r))
        return beleg::fehlschlag<RetoureModel>(*nein);
    r.status = RetoureStatus::entwurf;
    r.versendetAm.reset();
    r.bestaetigtAm.reset();
    r.gutschriftErhaltenAm.reset();
    r.erledigtAm.reset();
    r.gebuchtePositionIds.clear();
    return speichere(std::move(r));
}

QFuture<RetoureModel> RetoureListeNotifier::aktualisieren(RetoureModel r)
{
    if (const auto nein = aenderungVerweigert(r.id))
        return beleg::fehlschlag<RetoureModel>(*nein);
    return speichereUndBuche(std::move(r));
}

QFuture<RetoureModel> RetoureListeNotifier::schritt(RetoureModel r, RetoureStatus nach)
{
    if (const auto nein = aenderungVerweigert(r.id))
        return beleg::fehlschlag<RetoureModel>(*nein);
    const auto gespeichert = finde(r.id);
    const QDateTime jetzt = this->jetzt();
    if (nach == RetoureStatus::archiviert) {
        r.status = nach;
        return speichereUndBuche(std::move(r));
    }
    // the step is taken from the state as stored, not as an older copy remembers it
    for (const RetoureSchritt &s : retoure::schritteAb(gespeichert->status))
        if (s.nach == nach) {
            r.status = nach;
            if (s.datum)
                r.*(s.datum) = jetzt;
            return speichereUndBuche(std::move(r));
        }
    return beleg::fehlschlag<RetoureModel>(u"Kein Status-Wechsel von diesem Status möglich."_s);
}

QFuture<RetoureModel> RetoureListeNotifier::speichereUndBuche(RetoureModel r)
{
    const QFuture<RetoureModel> gespeichert = speichere(std::move(r));
    return fortsetzung::wennFertig(
               gespeichert,
               this,
               [this](const QFuture<RetoureModel> &f) {
                   const RetoureModel r = f.result();
                   if (!bucht(r.status) || !m_lager)
                       return QtFuture::makeReadyFuture(r);
                   // the save stands whatever becomes of the bookings; a failed one is tried again
                   // at the next save
                   return fortsetzung::wennFertig(
                       lagerAbgangBuchen(r.id), this, [this, r](const QFuture<int> &) {
                           return finde(r.id).value_or(r);
                       });
               })
        .unwrap();
}

QFuture<void> RetoureListeNotifier::loeschen(const QString &id)
{
    return loescheAusser(
        id, u"Retoure nicht gefunden — es wurde nichts gelöscht."_s, [](const RetoureModel &r) {
            return r.status == RetoureStatus::entwurf
                ? std::nullopt
                : std::optional<QString>(u"Retoure "_s + r.nummer
                                         + u" kann nicht gelöscht werden — Aufbewahrungspflicht "
                                           "6 Jahre als Geschäftsbrief (§147 AO + §257 HGB)."_s);
        });
}

QFuture<int> RetoureListeNotifier::lagerAbgangBuchen(const QString &id)
{
    const QFuture<int> vorher =
        m_buchungen.contains(id) ? m_buchungen.value(id) : QtFuture::makeReadyFuture(0);
    QFuture<int> diese = fortsetzung::wennFertig(vorher, this, [this, id](const QFuture<int> &) {
                             return bucheRetoure(id);
                         }).unwrap();
    m_buchungen.insert(id, diese);
    return diese;
}

QFuture<int> RetoureListeNotifier::bucheRetoure(const QString &id)
{
    // the return as stored now, not as some caller last held it
    const std::optional<RetoureModel> r = finde(id);
    if (!r || !bucht(r->status) || !m_lager)
        return QtFuture::makeReadyFuture(0);
    const QSet<QString> schon(r->gebuchtePositionIds.cbegin(), r->gebuchtePositionIds.cend());
    QList<LagerAbgang> abgaenge;
    for (const RetourePosition &p : r->positionen) {
        if (p.appArtikelId.isEmpty() || p.menge <= 0 || schon.contains(p.id))
            continue;
        LagerAbgang a {p.id, p.appArtikelId, u"Auto-angelegt durch Retoure "_s + r->nummer, {}};
        a.wunsch.typ = LagerBuchungTyp::abgang;
        a.wunsch.menge = p.menge;
        a.wunsch.quelle = LagerBuchungQuelle::retoure;
        a.wunsch.id = retoure::buchungsId(r->id, p.id);
        a.wunsch.quelleId = r->id;
        a.wunsch.quelleText = r->nummer;
        a.wunsch.notiz = u"Retoure an "_s + r->lieferantenname;
        abgaenge << a;
    }
    const QString retoureId = r->id;
    return lagerabgaenge::buche(
        this, *m_lager, abgaenge, retoureBuchungsTag, [this, retoureId](const QList<QString> &neu) {
            return store().aendere(retoureId, [neu](RetoureModel &x) {
                lagerabgaenge::vermerke(x.gebuchtePositionIds, neu);
            });
        });
}
