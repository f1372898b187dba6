#include "provider/belege/FolgebelegSchritte.h"

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "logik/anfragen/AnfrageZuAngebot.h"
#include "logik/belege/AuftragZuLieferschein.h"
#include "models/belege/AnfrageModel.h"
#include "models/belege/AngebotModel.h"
#include "models/belege/AuftragModel.h"
#include "models/belege/AusgangsLieferscheinModel.h"
#include "models/belege/RechnungModel.h"
#include "models/belege/RechnungPosition.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/anfragen/AnfrageListeNotifier.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/angebote/AuftragsAblage.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/auftraege/FolgebelegAblagen.h"
#include "provider/belege/BelegListe.h"
#include "provider/belege/BelegStore.h"
#include "provider/belege/FolgebelegRegister.h"
#include "provider/lager/LieferscheinListeNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/rechnungen/RechnungAusAuftrag.h"
#include "provider/rechnungen/RechnungListeNotifier.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

template <typename T> QFuture<T> fsFehlschlag(const QString &meldung)
{
    return beleg::fehlschlag<T>(meldung);
}

QFuture<Folgebeleg> fsFertig(Folgebeleg b)
{
    return QtFuture::makeReadyFuture(std::move(b));
}

QString fsNummer(const QString &nummer)
{
    return nummer.isEmpty() ? u"(Entwurf)"_s : nummer;
}

// The quote's order, once: an order made from it already is opened instead.
QFuture<Folgebeleg> fsAuftragAusAngebot(AngebotListeNotifier &angebote, const Folgeauftrag &f)
{
    static const QString schritt = u"angebotZuAuftrag"_s;
    if (const auto da = angebote.auftragZuAngebot(f.quellId))
        return fsFertig(folgebelegregister::beleg(schritt, da->id, da->nummer, {}, false));
    return fortsetzung::wennFertig(
        angebote.inAuftragWandeln(f.quellId), &angebote, [](const AngelegterAuftrag &a) {
            return folgebelegregister::beleg(
                schritt, a.id, a.nummer, u"Auftrag "_s + a.nummer + u" angelegt"_s);
        });
}

// The invoice of an order: a new draft, or the draft the order has brought up to date from
// it; an issued invoice is a business record and only found, never written anew.
QFuture<Folgebeleg>
fsRechnungAusAuftrag(const FolgebelegQuellen &q, const QString &schritt, const Folgeauftrag &f)
{
    const auto a = q.auftraege->auftrag(f.quellId);
    if (!a)
        return fsFehlschlag<Folgebeleg>(u"Der Auftrag ist nicht mehr vorhanden."_s);
    const rechnungausauftrag::Wahl *wahl = f.rechnung.get();
    auto bestehend = rechnungausauftrag::bestehende(q.rechnungen->liste(), a->id);
    if (!bestehend && wahl && !wahl->rechnungId.isEmpty())
        bestehend = q.rechnungen->rechnung(wahl->rechnungId);
    if (bestehend && bestehend->status != RechnungStatus::entwurf)
        return fsFertig(folgebelegregister::beleg(
            u"auftragZuRechnung"_s, bestehend->id, bestehend->nummer, {}, false));
    if (a->status == AuftragStatus::storniert)
        return fsFehlschlag<Folgebeleg>(u"Ein stornierter Auftrag wird nicht abgerechnet."_s);
    if (a->status == AuftragStatus::entwurf && !bestehend)
        return fsFehlschlag<Folgebeleg>(
            u"Ein Auftragsentwurf wird erst abgerechnet, wenn der Kunde ihn bestätigt hat."_s);
    std::optional<ProjektModel> projekt;
    if (q.projekte && a->projektId)
        for (const ProjektModel &p : q.projekte->liste())
            if (p.id == *a->projektId)
                projekt = p;
    rechnungausauftrag::Kopf kopf =
        rechnungausauftrag::kopfFuer(*a, projekt, bestehend, q.kunden, wahl);
    QList<RechnungPosition> zeilen =
        rechnungausauftrag::zeilen(rechnungausauftrag::quellenFuer(*a, wahl));
    if (bestehend && !wahl) {
        // Brought up to date from the order page, which knows the order only: what the invoice
        // editor put on the draft (time and material, travel, surcharges, own lines, wording,
        // discount and service dates) is the user's work and stays.
        zeilen = rechnungausauftrag::abgleichen(bestehend->positionen, zeilen);
        kopf.skontoProzent = bestehend->skontoProzent;
        kopf.skontoTage = bestehend->skontoTage;
        kopf.leistungVon = bestehend->leistungsdatumVon;
        kopf.leistungBis = bestehend->leistungsdatumBis;
    }
    const RechnungModel rechnung =
        rechnungausauftrag::zuSpeichern(kopf, std::move(zeilen), bestehend, q.uhr.jetzt());
    const bool neu = !bestehend;
    return fortsetzung::wennFertig(q.rechnungen->speichern(rechnung),
                                   q.rechnungen,
                                   [schritt, neu](const BelegGespeichert<RechnungModel> &g) {
                                       return folgebelegregister::beleg(
                                           schritt,
                                           g.beleg.id,
                                           g.beleg.nummer,
                                           u"Rechnung "_s + fsNummer(g.beleg.nummer)
                                               + (neu ? u" erstellt"_s : u" aktualisiert"_s),
                                           neu);
                                   });
}

// A delivery note in draft with what of the order is still to deliver.
QFuture<Folgebeleg> fsLieferscheinAusAuftrag(const FolgebelegQuellen &q, const Folgeauftrag &f)
{
    const auto a = q.auftraege->auftrag(f.quellId);
    if (!a)
        return fsFehlschlag<Folgebeleg>(u"Der Auftrag ist nicht mehr vorhanden."_s);
    if (a->status != AuftragStatus::bestaetigt && a->status != AuftragStatus::inAusfuehrung)
        return fsFehlschlag<Folgebeleg>(
            u"Geliefert wird nur zu einem bestätigten Auftrag, der noch nicht geliefert ist."_s);
    const QHash<QString, double> geliefert = q.lieferscheine->geliefert(a->id);
    if (lieferschein::vollstaendigGeliefert(*a, geliefert))
        return fsFehlschlag<Folgebeleg>(
            u"Auftrag "_s + a->nummer
            + u" ist vollständig geliefert — es ist nichts mehr offen."_s);
    return fortsetzung::wennFertig(q.lieferscheine->speichern(lieferschein::ausAuftrag(
                                       *a, q.uhr.jetzt(), ids::uuid(), geliefert)),
                                   q.lieferscheine,
                                   [](const AusgangsLieferscheinModel &n) {
                                       return folgebelegregister::beleg(u"auftragZuLieferschein"_s,
                                                                        n.id,
                                                                        n.nummer,
                                                                        u"Lieferschein "_s
                                                                            + fsNummer(n.nummer)
                                                                            + u" angelegt"_s);
                                   });
}

// The invoice of the note's order, which the note then names; a note billed already opens
// its invoice.
QFuture<Folgebeleg> fsRechnungAusLieferschein(const FolgebelegQuellen &q, const Folgeauftrag &f)
{
    static const QString schritt = u"lieferscheinZuRechnung"_s;
    const auto n = q.lieferscheine->finde(f.quellId);
    if (!n)
        return fsFehlschlag<Folgebeleg>(u"Der Lieferschein ist nicht mehr vorhanden."_s);
    if (!n->rechnungId.isEmpty())
        return fsFertig(
            folgebelegregister::beleg(schritt, n->rechnungId, n->rechnungsnummer, {}, false));
    if (n->auftragId.isEmpty())
        return fsFehlschlag<Folgebeleg>(
            u"Der Lieferschein gehört zu keinem Auftrag, aus dem abgerechnet werden kann."_s);
    LieferscheinListeNotifier *notes = q.lieferscheine;
    const QString noteId = n->id;
    return fortsetzung::wennFertig(
               fsRechnungAusAuftrag(q, schritt, {n->auftragId}),
               notes,
               [notes, noteId](const Folgebeleg &r) {
                   return fortsetzung::wennFertig(
                       notes->rechnungSetzen(noteId, r.id, r.nummer), notes, [r] { return r; });
               })
        .unwrap();
}

// One quote of the inquiries taken together; each is marked as taken into it.
QFuture<Folgebeleg> fsAngebotAusAnfragen(const FolgebelegQuellen &q, const Folgeauftrag &f)
{
    QList<AnfrageModel> liste;
    for (const QString &id : QStringList {f.quellId} + f.weitereQuellen)
        if (const auto a = q.anfragen->anfrage(id);
            a && anfragezuangebot::istKonvertierungsbereit(*a))
            liste << *a;
    if (liste.isEmpty())
        return fsFehlschlag<Folgebeleg>(
            u"Die Anfrage ist noch nicht bereit, in ein Angebot übernommen zu werden."_s);
    const auto angebot =
        anfragezuangebot::angebot(liste, q.profil ? q.profil() : std::nullopt, q.uhr.jetzt());
    if (!angebot)
        return fsFehlschlag<Folgebeleg>(u"Aus der Anfrage ergibt sich kein Angebot."_s);
    QStringList ids;
    for (const AnfrageModel &a : liste)
        ids << a.id;
    AnfrageListeNotifier *anfragen = q.anfragen;
    return fortsetzung::wennFertig(q.angebote->angebotSpeichern(*angebot),
                                   anfragen,
                                   [anfragen, ids](const AngebotModel &neu) {
                                       QList<QFuture<void>> marken;
                                       for (const QString &id : ids)
                                           marken << anfragen->alsImAngebotMarkieren(id, neu.id);
                                       const Folgebeleg b = folgebelegregister::beleg(
                                           u"anfrageZuAngebot"_s,
                                           neu.id,
                                           neu.nummer,
                                           u"Angebot "_s + fsNummer(neu.nummer) + u" angelegt"_s);
                                       return fortsetzung::wennFertig(
                                           QtFuture::whenAll(marken.begin(), marken.end()),
                                           anfragen,
                                           [b](const QList<QFuture<void>> &fertig) {
                                               // a mark that failed fails the step: the inquiry
                                               // would be offered for a quote again
                                               for (QFuture<void> m : fertig)
                                                   m.waitForFinished();
                                               return b;
                                           });
                                   })
        .unwrap();
}

// The purchase order of the inquiry as stored; the inquiry then names it.
QFuture<Folgebeleg> fsBestellungAusAnfrage(const FolgebelegQuellen &q, const Folgeauftrag &f)
{
    const auto a = q.anfragen->anfrage(f.quellId);
    if (!a)
        return fsFehlschlag<Folgebeleg>(u"Die Anfrage ist nicht mehr vorhanden."_s);
    // a draft was never asked, a closed inquiry asks no more: the purchase order would be one
    // the inquiry could not name
    if (a->status == AnfrageStatus::entwurf || a->status == AnfrageStatus::storniert
        || a->status == AnfrageStatus::archiviert)
        return fsFehlschlag<Folgebeleg>(u"Bestellt wird aus einer versendeten Anfrage, die "
                                        "noch nicht abgeschlossen ist."_s);
    AnfrageListeNotifier *anfragen = q.anfragen;
    const QString id = a->id;
    return fortsetzung::wennFertig(q.bestellungen->erzeugeAusAnfrage(*a),
                                   anfragen,
                                   [anfragen, id](const QString &bestellungId) {
                                       return fortsetzung::wennFertig(
                                           anfragen->alsInBestellungMarkieren(id, bestellungId),
                                           anfragen,
                                           [bestellungId] {
                                               return folgebelegregister::beleg(
                                                   u"anfrageZuBestellung"_s,
                                                   bestellungId,
                                                   {},
                                                   u"Bestellung angelegt."_s);
                                           });
                                   })
        .unwrap();
}

} // namespace

namespace folgebelegschritte {

void trageEin(FolgebelegRegister &ziel, const FolgebelegQuellen &quellen)
{
    const auto q = std::make_shared<FolgebelegQuellen>(quellen);
    if (q->angebote)
        ziel.trageEin(u"angebotZuAuftrag"_s,
                      [q](const Folgeauftrag &f) { return fsAuftragAusAngebot(*q->angebote, f); });
    if (q->auftraege && q->rechnungen)
        ziel.trageEin(u"auftragZuRechnung"_s, [q](const Folgeauftrag &f) {
            return fsRechnungAusAuftrag(*q, u"auftragZuRechnung"_s, f);
        });
    if (q->auftraege && q->lieferscheine)
        ziel.trageEin(u"auftragZuLieferschein"_s,
                      [q](const Folgeauftrag &f) { return fsLieferscheinAusAuftrag(*q, f); });
    if (q->auftraege && q->rechnungen && q->lieferscheine)
        ziel.trageEin(u"lieferscheinZuRechnung"_s,
                      [q](const Folgeauftrag &f) { return fsRechnungAusLieferschein(*q, f); });
    if (q->anfragen && q->angebote)
        ziel.trageEin(u"anfrageZuAngebot"_s,
                      [q](const Folgeauftrag &f) { return fsAngebotAusAnfragen(*q, f); });
    if (q->anfragen && q->bestellungen)
        ziel.trageEin(u"anfrageZuBestellung"_s,
                      [q](const Folgeauftrag &f) { return fsBestellungAusAnfrage(*q, f); });
}

} // namespace folgebelegschritte
