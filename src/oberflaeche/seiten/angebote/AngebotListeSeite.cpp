#include "oberflaeche/seiten/angebote/AngebotListeSeite.h"

#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "models/belege/KopfUebernahme.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegListenSeite.h"
#include "oberflaeche/seiten/kunden/KundenPickerDialog.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenListeNotifier.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace angebotliste {

namespace {

// "alle", "offen" (draft or sent), or a state's name
bool agImFilter(const AngebotModel &a, const QString &filter)
{
    if (filter == u"offen"_s)
        return a.status == AngebotStatus::entwurf || a.status == AngebotStatus::versendet;
    return filter == u"alle"_s || namensTabelle(AngebotStatus {}).name(a.status) == filter;
}

BelegListenModell::Kachel agKachel(const AngebotModel &a)
{
    BelegListenModell::Kachel k;
    k.nummer = a.nummer.isEmpty() ? u"Entwurf ohne Nummer"_s : a.nummer;
    k.status = bezeichnung(a.status);
    k.ton = ton(a.status);
    k.partner = a.kundenname.isEmpty() ? u"— ohne Kunde —"_s : a.kundenname;
    k.betrag = geld::formatiere(a.bruttoSummeInCent());
    k.datum = datum::anzeige(a.erstelltAm.date());
    if (!a.kommission.isEmpty())
        k.angaben << a.kommission;
    // the blank row kept ready for entry is no line of the quote
    qsizetype zeilen = 0;
    for (const AngebotPosition &p : a.positionen)
        zeilen += (p.traegtBetrag() && !p.istLeerSkelett()) ? 1 : 0;
    if (zeilen > 0)
        k.angaben << zahl::anzahl(zeilen, u"Position"_s, u"Positionen"_s);
    return k;
}

// Stores the new quote and opens it; a quote without a number is said so.
void agLegeAn(BelegListenSeite &seite, AngebotListeNotifier &angebote, AngebotModel angebot)
{
    QPointer<BelegListenSeite> s = &seite;
    (void)fortsetzung::wennFertig(
        angebote.angebotSpeichern(std::move(angebot)), &seite, [s](const QFuture<AngebotModel> &f) {
            try {
                const AngebotModel a = f.result();
                if (a.nummer.isEmpty())
                    Hinweisleiste::zeigeIn(s,
                                           u"Keine Belegnummer verfügbar: Das Angebot wurde als "
                                           "Entwurf ohne Nummer gespeichert."_s,
                                           Hinweisleiste::Art::info);
                if (s->router())
                    s->router()->push(u"/angebot/"_s + a.id);
            } catch (const Fehler &e) {
                Hinweisleiste::zeigeIn(s, u"Fehler: "_s + e.meldung(), Hinweisleiste::Art::fehler);
            } catch (const std::exception &e) {
                Hinweisleiste::zeigeIn(
                    s, u"Fehler: "_s + QString::fromUtf8(e.what()), Hinweisleiste::Art::fehler);
            }
        });
}

// A new quote starts with its customer and one empty line.
void agNeu(BelegListenSeite &seite, const AngebotSeitenDienste &d)
{
    AngebotModel a = AngebotModel::entwurf(false, false, d.uhr.jetzt());
    a.positionen << AngebotPosition::neu({}, AngebotKategorie::sonstiges, 1);
    auto *picker =
        new KundenPickerDialog(d.kunden ? d.kunden->liste() : QList<KundeModel> {}, &seite);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    AngebotListeNotifier *angebote = &d.angebote;
    QObject::connect(picker,
                     &KundenPickerDialog::gewaehlt,
                     &seite,
                     [&seite, angebote, a](const KundenAuswahlErgebnis &k) mutable {
                         a.kundeId = k.kundeId;
                         belegkopf::setzePartner(a, k.partner());
                         agLegeAn(seite, *angebote, a);
                     });
    picker->open();
}

} // namespace

Ton ton(AngebotStatus status)
{
    switch (status) {
    case AngebotStatus::entwurf:
        return Ton::neutral;
    case AngebotStatus::versendet:
        return Ton::primaer;
    case AngebotStatus::angenommen:
        return Ton::erfolg;
    case AngebotStatus::abgelehnt:
    case AngebotStatus::storniert:
        return Ton::fehler;
    case AngebotStatus::archiviert:
        break;
    }
    return Ton::neutral;
}

QWidget *seite(const AngebotSeitenDienste &d, Router *router, QWidget *eltern)
{
    AngebotListeNotifier *angebote = &d.angebote;
    BelegListenTabelle<AngebotModel> t;
    t.alle = [angebote]() -> const QList<AngebotModel> & { return angebote->liste(); };
    t.waehle = [](const QList<AngebotModel> &alle, const QString &filter, const QString &q) {
        QList<AngebotModel> treffer;
        for (const AngebotModel &a : alle)
            if (agImFilter(a, filter)
                && belegliste::passt(q, {a.nummer, a.kundenname, a.kommission}))
                treffer << a;
        return treffer;
    };
    t.kachel = agKachel;
    t.text = [](const AngebotModel &a) { return a.nummer.isEmpty() ? u"Entwurf"_s : a.nummer; };
    t.route = [](const AngebotModel &a) { return u"/angebot/"_s + a.id; };
    t.ladenAus(angebote);

    BelegListenSeite::Optionen o;
    o.titel = u"Angebote"_s;
    o.symbol = u"description"_s;
    o.breite = 1100;
    o.name = u"angebotListeSeite"_s;
    o.liste = u"angebote"_s;
    o.leer = {u"description"_s,
              u"Noch keine Angebote."_s,
              u"Ein Angebot beginnt mit dem Kunden; Positionen, Preise und Texte folgen auf der "
              "Angebotsseite."_s};
    o.ladeText = u"Angebote werden geladen …"_s;
    o.suchHinweis = u"Suche nach Nummer, Kunde oder Kommission"_s;
    o.filter = {{u"alle"_s, u"Alle"_s},
                {u"offen"_s, u"Offen"_s},
                {u"angenommen"_s, u"Angenommen"_s},
                {u"abgelehnt"_s, u"Abgelehnt"_s},
                {u"storniert"_s, u"Storniert"_s}};
    RechteStore *rechte = &d.rechte;
    o.neu = {u"Neues Angebot"_s,
             u"neuesAngebot"_s,
             u"add"_s,
             false,
             [rechte] { return rechte->darf(Modul::angebote, Recht::anlegen); },
             [d](BelegListenSeite &s) { agNeu(s, d); }};
    auto *seite = new BelegListenSeite(o, belegliste::quelle(std::move(t)), router, eltern);
    seite->beobachte(angebote, &AngebotListeNotifier::geaendert);
    seite->beobachte(rechte, &RechteStore::geaendert);
    return seite;
}

} // namespace angebotliste
