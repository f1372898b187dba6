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

#include <optional>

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
    const LieferantModel &l = *dialog.gewaehlt();
    RetoureModel r;
    r.lieferantId = l.id;
    r.lieferantenname = l.name;
    r.lieferantenAdresse = l.adresseFreitext;
    r.lieferantenEmail = l.kontaktEmail;
    r.lieferantenKundennummer = l.kundennummer;
    rekAnlegen(seite, d.retouren.erstellen(r), u"/retoure/"_s, u"Retoure nicht angelegt: "_s);
}

} // namespace

QWidget *reklamationenListe(const ReklamationSeitenDienste &d, Router *router, QWidget *eltern)
{
    ReklamationListeNotifier *store = &d.reklamationen;
    BelegListenTabelle<ReklamationModel> t;
    t.alle = [store]() -> const QList<ReklamationModel> & { return store->liste(); };
    t.waehle = [](const QList<ReklamationModel> &alle, const QString &filter, const QString &q) {
        return reklamation::filtere(alle, rekStatus(filter, ReklamationStatus::eingegangen), q);
    };
    t.kachel = [](const ReklamationModel &r) {
        BelegListenModell::Kachel k;
        k.nummer = r.nummer.isEmpty() ? u"(ohne Nummer)"_s : r.nummer;
        k.status = bezeichnung(r.status);
        k.ton = statusTon(r.status);
        k.partner = r.kundenname.isEmpty() ? u"— ohne Kunde —"_s : r.kundenname;
        k.betrag = rekListenPositionen(r.positionen.size());
        k.datum = reklamation::datumText(r.eingegangenAm.value_or(r.erstelltAm));
        k.angaben << bezeichnung(r.hauptgrund);
        if (const QString bezug = reklamation::bezugText(r); !bezug.isEmpty())
            k.angaben << bezug;
        return k;
    };
    t.text = [](const ReklamationModel &r) {
        return r.nummer + u" "_s + r.kundenname + u" "_s + bezeichnung(r.status);
    };
    t.route = [](const ReklamationModel &r) { return u"/reklamation/"_s + r.id; };
    t.laedt = [store](const auto &) { return store->laedt(); };
    t.fehler = [store](const auto &) { return store->ladeFehler(); };
    BelegListenSeite::Optionen o;
    o.titel = u"Reklamationen"_s;
    o.symbol = u"report_problem"_s;
    o.ton = Ton::fehler;
    o.name = u"reklamationenListeSeite"_s;
    o.liste = u"reklamationen"_s;
    o.leer = {u"report_problem"_s, u"Noch keine Reklamationen."_s, {}};
    o.leerMitFilter = u"Keine Reklamationen mit diesem Filter."_s;
    o.suchHinweis = u"Suche (Reklamations-Nr, Kunde, Bezug) …"_s;
    o.filter = rekChips(reklamation::alleStatus());
    const RechteStore *rechte = d.rechte;
    o.neu = {u"Neue Reklamation"_s,
             u"neueReklamation"_s,
             u"add"_s,
             false,
             [rechte] { return !rechte || rechte->darf(Modul::auftraege, Recht::anlegen); },
             [d](BelegListenSeite &s) { neueReklamation(s, d); }};
    auto *seite = new BelegListenSeite(o, belegliste::quelle(std::move(t)), router, eltern);
    seite->beobachte(store, &ReklamationListeNotifier::geaendert);
    seite->beobachte(rechte, &RechteStore::geaendert);
    return seite;
}

QWidget *retourenListe(const ReklamationSeitenDienste &d, Router *router, QWidget *eltern)
{
    RetoureListeNotifier *store = &d.retouren;
    BelegListenTabelle<RetoureModel> t;
    t.alle = [store]() -> const QList<RetoureModel> & { return store->liste(); };
    t.waehle = [](const QList<RetoureModel> &alle, const QString &filter, const QString &q) {
        return retoure::filtere(alle, rekStatus(filter, RetoureStatus::entwurf), q);
    };
    t.kachel = [](const RetoureModel &r) {
        BelegListenModell::Kachel k;
        k.nummer = r.nummer.isEmpty() ? u"(ohne Nummer)"_s : r.nummer;
        k.status = bezeichnung(r.status);
        k.ton = statusTon(r.status);
        k.partner = r.lieferantenname.isEmpty() ? u"— ohne Lieferant —"_s : r.lieferantenname;
        k.betrag = rekListenPositionen(r.positionen.size());
        if (const qint64 erwartet = r.erwarteteGutschriftInCent(); erwartet > 0)
            k.betragZusatz = reklamation::betragText(erwartet) + u" erwartet"_s;
        k.datum = reklamation::datumText(r.erstelltAm);
        if (!r.bezugBestellnummer.isEmpty())
            k.angaben << u"BE: "_s + r.bezugBestellnummer;
        return k;
    };
    t.text = [](const RetoureModel &r) {
        return r.nummer + u" "_s + r.lieferantenname + u" "_s + bezeichnung(r.status);
    };
    t.route = [](const RetoureModel &r) { return u"/retoure/"_s + r.id; };
    t.laedt = [store](const auto &) { return store->laedt(); };
    t.fehler = [store](const auto &) { return store->ladeFehler(); };
    BelegListenSeite::Optionen o;
    o.titel = u"Retouren an Lieferant"_s;
    o.symbol = u"assignment_return"_s;
    o.ton = Ton::fehler;
    o.name = u"retourenListeSeite"_s;
    o.liste = u"retouren"_s;
    o.leer = {u"assignment_return"_s, u"Noch keine Retouren."_s, {}};
    o.leerMitFilter = u"Keine Retouren mit diesem Filter."_s;
    o.suchHinweis = u"Suche (Retoure-Nr, Lieferant, Bezug) …"_s;
    o.filter = rekChips(retoure::alleStatus());
    const RechteStore *rechte = d.rechte;
    o.neu = {u"Neue Retoure"_s,
             u"neueRetoure"_s,
             u"add"_s,
             false,
             [rechte] { return !rechte || rechte->darf(Modul::bestellungen, Recht::anlegen); },
             [d](BelegListenSeite &s) { neueRetoure(s, d); }};
    auto *seite = new BelegListenSeite(o, belegliste::quelle(std::move(t)), router, eltern);
    seite->beobachte(store, &RetoureListeNotifier::geaendert);
    seite->beobachte(rechte, &RechteStore::geaendert);
    return seite;
}

} // namespace reklamationseiten
