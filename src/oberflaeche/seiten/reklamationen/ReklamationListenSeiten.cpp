#include "oberflaeche/seiten/reklamationen/ReklamationListenSeiten.h"

#include "logik/reklamation/ReklamationRegeln.h"
#include "models/belege/KopfUebernahme.h"
#include "models/belege/ReklamationModel.h"
#include "models/belege/RetoureModel.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegListenSeite.h"
#include "oberflaeche/seiten/kunden/KundenPickerDialog.h"
#include "oberflaeche/seiten/reklamationen/ReklamationDialoge.h"
#include "plattform/Fortsetzung.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/lieferanten/LieferantenStore.h"
#include "provider/reklamationen/ReklamationListeNotifier.h"
#include "provider/reklamationen/RetoureListeNotifier.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace reklamationseiten {

namespace {

QString rekListenPositionen(qsizetype n)
{
    return n > 0 ? QString::number(n) + u" Pos."_s : QString();
}

// the chip's state; none for "Alle"
template <typename S> std::optional<S> rekStatus(const QString &filter, S beliebig)
{
    return filter == u"alle"_s ? std::nullopt : namensTabelle(beliebig).finde(filter);
}

template <typename S> QList<ListenAnsicht::Filter> rekChips(const QList<S> &alle)
{
    QList<ListenAnsicht::Filter> chips {{u"alle"_s, u"Alle"_s}};
    for (S s : alle)
        chips << ListenAnsicht::Filter {namensTabelle(s).name(s), bezeichnung(s)};
    return chips;
}

// A new document through the store, its page opened once it is stored.
template <typename T>
void rekAnlegen(BelegListenSeite &seite,
                QFuture<T> zukunft,
                const QString &route,
                const QString &fehlerText)
{
    (void)fortsetzung::wennFertig(
        std::move(zukunft), &seite, [s = &seite, route, fehlerText](const QFuture<T> &f) {
            try {
                const T neu = f.result();
                if (s->router())
                    s->router()->push(route + neu.id);
            } catch (...) {
                Hinweisleiste::zeigeIn(s,
                                       fehlerText
                                           + fortsetzung::fehlerTextVon(std::current_exception()),
                                       Hinweisleiste::Art::fehler);
            }
        });
}

// The list of complaints or returns from the kind's notifier: each tile with its number,
// state, partner (`partner` of the document, "— ohne <ohne> —" without one), lines and what
// `angaben` adds; searched by number, partner and state, opened at `route` and the id.
template <typename A, typename N>
BelegListenTabelle<A>
rekTabelle(N *store,
           QString A::*partner,
           const QString &ohne,
           const QString &route,
           std::function<void(const A &, BelegListenModell::Kachel &)> angaben)
{
    BelegListenTabelle<A> t;
    t.alle = [store]() -> const QList<A> & { return store->liste(); };
    t.kachel = [partner, ohne, angaben](const A &r) {
        BelegListenModell::Kachel k;
        k.nummer = r.nummer.isEmpty() ? u"(ohne Nummer)"_s : r.nummer;
        k.status = bezeichnung(r.status);
        k.ton = statusTon(r.status);
        k.partner = (r.*partner).isEmpty() ? u"— ohne "_s + ohne + u" —"_s : r.*partner;
        k.betrag = rekListenPositionen(r.positionen.size());
        angaben(r, k);
        return k;
    };
    t.text = [partner](const A &r) {
        return r.nummer + u" "_s + r.*partner + u" "_s + bezeichnung(r.status);
    };
    t.route = [route](const A &r) { return route + r.id; };
    t.ladenAus(store);
    return t;
}

// What both lists' options share: the title in red beside `symbol`, the empty list's notices
// by the kind's plural `mehrzahl`, a chip per state of `alle`, and "Neue …" asking the right to
// create in `modul`.
template <typename S>
BelegListenSeite::Optionen rekOptionen(const QString &titel,
                                       const QString &symbol,
                                       const QString &liste,
                                       const QString &mehrzahl,
                                       const QList<S> &alle,
                                       const RechteStore *rechte,
                                       Modul modul)
{
    BelegListenSeite::Optionen o;
    o.titel = titel;
    o.symbol = symbol;
    o.ton = Ton::fehler;
    o.name = liste + u"ListeSeite"_s;
    o.liste = liste;
    o.leer = {symbol, u"Noch keine "_s + mehrzahl + u'.', {}};
    o.leerMitFilter = u"Keine "_s + mehrzahl + u" mit diesem Filter."_s;
    o.filter = rekChips(alle);
    o.neu.inLeiste = false;
    o.neu.darf = belegliste::darf(rechte, modul, Recht::anlegen);
    return o;
}

// The list page on `t` and `o`, redrawn as the kind's notifier or the rights change.
template <typename A, typename N>
QWidget *rekSeite(const BelegListenSeite::Optionen &o,
                  BelegListenTabelle<A> t,
                  N *store,
                  const RechteStore *rechte,
                  Router *router,
                  QWidget *eltern)
{
    auto *seite = new BelegListenSeite(o, belegliste::quelle(std::move(t)), router, eltern);
    seite->beobachte(store, &N::geaendert);
    seite->beobachte(rechte, &RechteStore::geaendert);
    return seite;
}

void neueReklamation(BelegListenSeite &seite, const ReklamationSeitenDienste &d)
{
    auto *picker =
        new KundenPickerDialog(d.kunden ? d.kunden->liste() : QList<KundeModel> {}, &seite);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    ReklamationListeNotifier *reklamationen = &d.reklamationen;
    QObject::connect(picker,
                     &KundenPickerDialog::gewaehlt,
                     &seite,
                     [s = &seite, reklamationen](const KundenAuswahlErgebnis &k) {
                         ReklamationModel r;
                         r.kundeId = k.kundeId;
                         r.kundennummer = k.kundennummer;
                         belegkopf::setzePartner(r, k.partner());
                         rekAnlegen(*s,
                                    reklamationen->erstellen(r),
                                    u"/reklamation/"_s,
                                    u"Reklamation nicht angelegt: "_s);
                     });
    picker->open();
}

void neueRetoure(BelegListenSeite &seite, const ReklamationSeitenDienste &d)
{
    const QList<LieferantModel> angebot = retoure::lieferantenFuer(
        d.lieferanten ? d.lieferanten->liste() : QList<LieferantModel> {}, {});
    if (angebot.isEmpty()) {
        Hinweisleiste::zeigeIn(
            &seite,
            u"Bitte zuerst einen Lieferanten anlegen (Hub Einkauf → Lieferanten)."_s,
            Hinweisleiste::Art::warnung);
        return;
    }
    RetoureLieferantDialog dialog(angebot, u"Lieferant auswählen"_s, &seite);
    if (dialog.exec() != QDialog::Accepted || !dialog.gewaehlt())
        return;
    rekAnlegen(seite,
               d.retouren.erstellen(retoure::fuerLieferant(*dialog.gewaehlt())),
               u"/retoure/"_s,
               u"Retoure nicht angelegt: "_s);
}

} // namespace

QWidget *reklamationenListe(const ReklamationSeitenDienste &d, Router *router, QWidget *eltern)
{
    ReklamationListeNotifier *store = &d.reklamationen;
    BelegListenTabelle<ReklamationModel> t = rekTabelle<ReklamationModel>(
        store,
        &ReklamationModel::kundenname,
        u"Kunde"_s,
        u"/reklamation/"_s,
        [](const ReklamationModel &r, BelegListenModell::Kachel &k) {
            k.datum = reklamation::datumText(r.eingegangenAm.value_or(r.erstelltAm));
            k.angaben << bezeichnung(r.hauptgrund);
            if (const QString bezug = reklamation::bezugText(r); !bezug.isEmpty())
                k.angaben << bezug;
        });
    t.waehle = [](const QList<ReklamationModel> &alle, const QString &filter, const QString &q) {
        return reklamation::filtere(alle, rekStatus(filter, ReklamationStatus::eingegangen), q);
    };
    BelegListenSeite::Optionen o = rekOptionen(u"Reklamationen"_s,
                                               u"report_problem"_s,
                                               u"reklamationen"_s,
                                               u"Reklamationen"_s,
                                               alleWerte<ReklamationStatus>(),
                                               d.rechte,
                                               Modul::auftraege);
    o.suchHinweis = u"Suche (Reklamations-Nr, Kunde, Bezug) …"_s;
    o.neu.text = u"Neue Reklamation"_s;
    o.neu.name = u"neueReklamation"_s;
    o.neu.aktion = [d](BelegListenSeite &s) { neueReklamation(s, d); };
    return rekSeite(o, std::move(t), store, d.rechte, router, eltern);
}

QWidget *retourenListe(const ReklamationSeitenDienste &d, Router *router, QWidget *eltern)
{
    RetoureListeNotifier *store = &d.retouren;
    BelegListenTabelle<RetoureModel> t = rekTabelle<RetoureModel>(
        store,
        &RetoureModel::lieferantenname,
        u"Lieferant"_s,
        u"/retoure/"_s,
        [](const RetoureModel &r, BelegListenModell::Kachel &k) {
            if (const qint64 erwartet = r.gesamtGutschriftInCent(); erwartet > 0)
                k.betragZusatz = reklamation::betragText(erwartet) + u" erwartet"_s;
            k.datum = reklamation::datumText(r.erstelltAm);
            if (!r.bezugBestellnummer.isEmpty())
                k.angaben << u"BE: "_s + r.bezugBestellnummer;
        });
    t.waehle = [](const QList<RetoureModel> &alle, const QString &filter, const QString &q) {
        return retoure::filtere(alle, rekStatus(filter, RetoureStatus::entwurf), q);
    };
    BelegListenSeite::Optionen o = rekOptionen(u"Retouren an Lieferant"_s,
                                               u"assignment_return"_s,
                                               u"retouren"_s,
                                               u"Retouren"_s,
                                               alleWerte<RetoureStatus>(),
                                               d.rechte,
                                               Modul::bestellungen);
    o.suchHinweis = u"Suche (Retoure-Nr, Lieferant, Bezug) …"_s;
    o.neu.text = u"Neue Retoure"_s;
    o.neu.name = u"neueRetoure"_s;
    o.neu.aktion = [d](BelegListenSeite &s) { neueRetoure(s, d); };
    return rekSeite(o, std::move(t), store, d.rechte, router, eltern);
}

} // namespace reklamationseiten
