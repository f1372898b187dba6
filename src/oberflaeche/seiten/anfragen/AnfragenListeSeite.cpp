#include "oberflaeche/seiten/anfragen/AnfragenListeSeite.h"

#include "kern/Datum.h"
#include "kern/Zahl.h"
#include "logik/anfragen/AnfrageRegeln.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/anfragen/AnfrageDialoge.h"
#include "oberflaeche/seiten/anfragen/AnfrageSeiten.h"
#include "oberflaeche/seiten/belege/BelegListenSeite.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/anfragen/AnfrageListeNotifier.h"
#include "provider/firma/RechteStore.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace anfragenliste {

namespace {

BelegListenModell::Kachel afKachel(const AnfrageModel &a)
{
    BelegListenModell::Kachel k;
    k.nummer = a.nummer.isEmpty() ? u"(ohne Nummer)"_s : a.nummer;
    k.status = bezeichnung(a.status);
    k.ton = anfrageseiten::ton(a.status);
    k.partner = a.lieferantenname.isEmpty() ? u"— ohne Lieferant —"_s : a.lieferantenname;
    // a purchase sum only once a price came back
    if (a.nettoSummeInCent() >= 1) {
        k.betrag = anfragen::betragText(a.nettoSummeInCent());
        k.betragZusatz = u"EK netto"_s;
    }
    k.datum = datum::anzeige(a.erstelltAm.date());
    k.angaben << zahl::anzahl(a.anzahlEchterPositionen(), u"Position"_s, u"Positionen"_s);
    if (!a.kommission.isEmpty())
        k.angaben << u"BV: "_s + a.kommission;
    if (a.status != AnfrageStatus::entwurf && a.anzahlOffenerPreise() > 0)
        k.warnung = u"⚠ "_s + zahl::anzahl(a.anzahlOffenerPreise(), u"Position"_s, u"Positionen"_s)
            + u" ohne Preisantwort"_s;
    return k;
}

// An inquiry always goes to one wholesaler: without one the way leads to the suppliers.
void afNeu(BelegListenSeite &seite, const AnfrageSeitenDienste &d)
{
    Router *router = seite.router();
    const QList<LieferantModel> lieferanten = d.lieferanten.liste();
    if (lieferanten.isEmpty()) {
        QMessageBox m(QMessageBox::Information,
                      u"Kein Großhändler angelegt"_s,
                      u"Eine Anfrage geht immer an einen konkreten Großhändler. Lege zuerst "
                      "mindestens einen Lieferanten an, dann kannst du Anfragen erstellen."_s,
                      QMessageBox::Cancel,
                      &seite);
        auto *anlegen = m.addButton(u"Lieferanten anlegen"_s, QMessageBox::AcceptRole);
        m.exec();
        if (m.clickedButton() == anlegen && router)
            router->push(u"/lieferanten"_s);
        return;
    }
    LieferantWahlDialog w(lieferanten, &seite);
    w.exec();
    if (w.neuAnlegen() && router) {
        router->push(u"/lieferanten"_s);
        return;
    }
    if (!w.gewaehlt())
        return;
    AnfrageModel a = anfragen::entwurf(*w.gewaehlt(), d.uhr.jetzt());
    if (d.profil)
        if (const auto p = d.profil())
            a.incoterms = p->incotermsStandard;
    QPointer<BelegListenSeite> s = &seite;
    fortsetzung::wennFertig(
        d.anfragen.anfrageAnlegen(a), &seite, [s](const QFuture<AnfrageModel> &f) {
            try {
                const AnfrageModel neu = f.result();
                if (s->router())
                    s->router()->push(u"/anfrage/"_s + neu.id);
            } catch (...) {
                Hinweisleiste::zeigeIn(s,
                                       u"Anlegen fehlgeschlagen: "_s
                                           + fortsetzung::fehlerTextVon(std::current_exception()),
                                       Hinweisleiste::Art::fehler);
            }
        });
}

} // namespace

QWidget *seite(const AnfrageSeitenDienste &d, Router *router, QWidget *eltern)
{
    AnfrageListeNotifier *store = &d.anfragen;
    // owner and period; state and search come from the frame's chips and field
    auto filter = std::make_shared<anfragen::ListenFilter>();
    const std::function<QString()> nutzer = d.nutzerId;
    const auto uid = [nutzer] { return nutzer ? nutzer() : QString(); };

    // a plain row: a chosen segment's bold label takes its width at once
    auto *reihe = new QWidget(eltern);
    auto *reiheLayout = design::reihe(reihe, {});
    auto *nurMeine = design::segmentKnopf(u"Nur meine"_s, reihe);
    nurMeine->setObjectName(u"anfragenNurMeine"_s);
    auto *datum = design::segmentKnopf(u"Datum"_s, reihe);
    datum->setObjectName(u"anfragenDatum"_s);
    auto *datumWeg = design::textKnopf(u"✕"_s, reihe);
    datumWeg->setObjectName(u"anfragenDatumWeg"_s);
    datumWeg->setToolTip(u"Zeitraum entfernen"_s);
    reiheLayout->addWidget(nurMeine);
    reiheLayout->addWidget(datum);
    reiheLayout->addWidget(datumWeg);
    reiheLayout->addStretch();

    BelegListenTabelle<AnfrageModel> t;
    t.alle = [store]() -> const QList<AnfrageModel> & { return store->liste(); };
    t.waehle = [filter,
                uid](const QList<AnfrageModel> &alle, const QString &chip, const QString &suche) {
        filter->status =
            chip == u"alle"_s ? std::nullopt : namensTabelle(AnfrageStatus::entwurf).finde(chip);
        filter->suche = suche;
        // "only mine" ends with the sign-in
        if (uid().isEmpty())
            filter->nurVon.clear();
        return anfragen::filtere(alle, *filter);
    };
    t.kachel = afKachel;
    t.text = [](const AnfrageModel &a) {
        return a.nummer + u" "_s + a.lieferantenname + u" "_s + bezeichnung(a.status);
    };
    t.route = [](const AnfrageModel &a) { return u"/anfrage/"_s + a.id; };
    t.ladenAus(store);

    BelegListenSeite::Optionen o;
    o.titel = u"Anfragen"_s;
    o.symbol = u"outgoing_mail"_s;
    o.name = u"anfragenListeSeite"_s;
    o.liste = u"anfragen"_s;
    o.leer = {u"outgoing_mail"_s,
              u"Noch keine Anfragen."_s,
              u"Tipp: Aus einem Projekt heraus → „Anfragen erstellen\", oder unten rechts manuell "
              "anlegen."_s};
    o.leerMitFilter = u"Keine Treffer mit aktuellem Filter."_s;
    o.suchHinweis = u"Nummer, Lieferant oder Kommission"_s;
    o.filter << ListenAnsicht::Filter {u"alle"_s, u"Alle"_s};
    for (AnfrageStatus s : alleWerte<AnfrageStatus>())
        o.filter << ListenAnsicht::Filter {namensTabelle(s).name(s), bezeichnung(s)};
    o.zaehler = [](qsizetype n) { return QString::number(n) + u" insgesamt"_s; };
    o.zaehlerName = u"anfragenAnzahl"_s;
    o.ueberListe = reihe;
    const RechteStore *rechte = d.rechte;
    o.neu = {u"Neue Anfrage"_s,
             u"neueAnfrage"_s,
             u"add"_s,
             false,
             belegliste::darf(rechte, Modul::anfragen, Recht::anlegen),
             [d](BelegListenSeite &s) { afNeu(s, d); }};
    o.nachLesen = [filter, uid, nurMeine, datum, datumWeg] {
        nurMeine->setVisible(!uid().isEmpty());
        design::setzeGewaehlt(nurMeine, !filter->nurVon.isEmpty());
        datum->setText(anfragen::zeitraumText(filter->von, filter->bis));
        design::setzeGewaehlt(datum, filter->von.has_value());
        datumWeg->setVisible(filter->von.has_value());
    };
    auto *seite = new BelegListenSeite(o, belegliste::quelle(std::move(t)), router, eltern);
    QObject::connect(nurMeine, &QPushButton::clicked, seite, [seite, filter, uid] {
        filter->nurVon = filter->nurVon.isEmpty() ? uid() : QString();
        seite->aktualisiere();
    });
    Uhr *uhr = &d.uhr;
    QObject::connect(datum, &QPushButton::clicked, seite, [seite, filter, uhr] {
        const QDate heute = uhr->jetzt().date();
        belegliste::waehleZeitraum(
            seite, u"anfragenZeitraum"_s, heute, heute.addMonths(-1), filter->von, filter->bis);
        seite->aktualisiere();
    });
    QObject::connect(datumWeg, &QPushButton::clicked, seite, [seite, filter] {
        filter->von.reset();
        filter->bis.reset();
        seite->aktualisiere();
    });
    seite->beobachte(store, &AnfrageListeNotifier::geaendert);
    seite->beobachte(rechte, &RechteStore::geaendert);
    return seite;
}

} // namespace anfragenliste
