#include "oberflaeche/seiten/bestellungen/BestellListeSeite.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/belege/BestellListenFilter.h"
#include "models/firma/Modul.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/ListenAnsicht.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegListenSeite.h"
#include "plattform/Uhr.h"
#include "provider/firma/RechteStore.h"
#include "provider/lager/BestellungListeNotifier.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

BelegListenModell::Kachel blKachel(const BestellungModel &b)
{
    BelegListenModell::Kachel k;
    k.nummer = b.nummer.isEmpty() ? u"— ohne Nr —"_s : b.nummer;
    k.status = bezeichnung(b.status);
    k.ton = bestellungseiten::ton(b.status);
    // border and badge in the state's colour
    k.randImTon = true;
    k.partner = b.lieferantenname.isEmpty() ? u"— Lieferant unbekannt —"_s : b.lieferantenname;
    k.partnerSymbol = u"warehouse"_s;
    // the net sum
    k.betrag = geld::formatiere(b.nettoSummeInCent());
    if (!b.auftragNummer.isEmpty())
        k.symbolZeilen.append({u"link"_s, u"aus Auftrag "_s + b.auftragNummer});
    // the count before the date: "3 Positionen · 14.01.2027"
    k.angaben << zahl::anzahl(b.positionen.size(), u"Position"_s, u"Positionen"_s)
              << b.datum.date().toString(u"dd.MM.yyyy"_s);
    return k;
}

} // namespace

namespace bestellungseiten {

QWidget *liste(const BestellungSeitenDienste &d, Router *router, QWidget *eltern)
{
    if (d.rechte && !d.rechte->modulSichtbar(Modul::bestellungen))
        return belegliste::keinZugriff(u"Bestellungen"_s,
                                       u"bestellListeSeite"_s,
                                       u"shopping_cart"_s,
                                       u"Bestellungen"_s,
                                       router,
                                       eltern);
    BestellungListeNotifier *store = &d.bestellungen;
    // owner and period; state and search come from the frame's chips and field
    auto filter = std::make_shared<bestellung::ListenFilter>();
    const std::function<QString()> nutzer = d.nutzerId;
    const auto uid = [nutzer] { return nutzer ? nutzer() : QString(); };

    auto *reihe = new QWidget(eltern);
    auto *reiheLayout = design::reihe(reihe, {});
    auto *nurMeine = design::konturKnopf(u"Nur meine"_s, reihe, u"person"_s);
    nurMeine->setObjectName(u"bestellungenNurMeine"_s);
    // a chosen outline button is drawn by its checked state: the primary tone would paint the
    // label in the colour of its own background
    nurMeine->setCheckable(true);
    auto *datum = design::konturKnopf(u"Datum"_s, reihe, u"calendar_today"_s);
    datum->setObjectName(u"bestellungenDatum"_s);
    datum->setCheckable(true);
    for (const auto &[knopf, name] :
         {std::pair {nurMeine, u"person"_s}, std::pair {datum, u"calendar_today"_s}}) {
        QIcon bild = knopf->icon();
        bild.addPixmap(symbol::bild(name, Qt::white, 18), QIcon::Normal, QIcon::On);
        knopf->setIcon(bild);
    }
    auto *datumWeg = design::textKnopf(u"✕"_s, reihe);
    datumWeg->setObjectName(u"bestellungenDatumWeg"_s);
    datumWeg->setToolTip(u"Zeitraum entfernen"_s);
    datumWeg->setAccessibleName(u"Zeitraum entfernen"_s);
    reiheLayout->addWidget(nurMeine);
    reiheLayout->addWidget(datum);
    reiheLayout->addWidget(datumWeg);
    reiheLayout->addStretch();

    BelegListenTabelle<BestellungModel> t;
    t.alle = [store]() -> const QList<BestellungModel> & { return store->liste(); };
    t.stellen = [filter, uid](
                    const QList<BestellungModel> &alle, const QString &chip, const QString &suche) {
        filter->status =
            chip == u"alle"_s ? std::nullopt : namensTabelle(BestellungStatus::entwurf).finde(chip);
        filter->suche = suche;
        return bestellung::filtere(alle, *filter, uid());
    };
    t.kachel = blKachel;
    // the customer order's line, the only one a tile may add
    t.zusatzZeilen = [](const BestellungModel &b) { return b.auftragNummer.isEmpty() ? 0 : 1; };
    t.text = [](const BestellungModel &b) {
        return (b.nummer.isEmpty() ? u"ohne Nummer"_s : b.nummer) + u", "_s + b.lieferantenname
            + u", "_s + bezeichnung(b.status);
    };
    t.route = [](const BestellungModel &b) { return u"/bestellung/"_s + b.id; };
    t.ladenAus(store, true);

    BelegListenSeite::Optionen o;
    o.titel = u"Bestellungen"_s;
    o.symbol = u"shopping_cart"_s;
    o.name = u"bestellListeSeite"_s;
    o.liste = u"bestellung"_s;
    // none is made here: they come out of customer orders and inquiries, so an empty list
    // points to the orders
    o.leer = {u"warehouse"_s,
              u"Noch keine Bestellungen."_s,
              u"Bestellungen entstehen aus einem Auftrag heraus — öffne einen Auftrag und "
              "nutze „Bestellungen erzeugen\"."_s,
              u"Zu den Aufträgen"_s};
    o.leerMitFilter = u"Keine Treffer mit aktuellem Filter."_s;
    o.ladeText = u"Bestellungen werden geladen …"_s;
    o.suchHinweis = u"Nummer, Lieferant oder AB-Nr …"_s;
    o.filter << ListenAnsicht::Filter {u"alle"_s, u"Alle"_s};
    for (BestellungStatus s : bestellung::alleStatus())
        o.filter << ListenAnsicht::Filter {namensTabelle(s).name(s), bezeichnung(s)};
    o.zaehler = [](qsizetype n) { return QString::number(n) + u" insgesamt"_s; };
    o.zaehlerName = u"bestellungenUntertitel"_s;
    o.ueberListe = reihe;
    o.leerAktion = belegliste::oeffne(u"/auftraege"_s);
    o.nachLesen = [filter, uid, nurMeine, datum, datumWeg] {
        const bool angemeldet = !uid().isEmpty();
        nurMeine->setVisible(angemeldet);
        nurMeine->setChecked(filter->nurMeine && angemeldet);
        datum->setText(bestellung::zeitraumText(filter->von, filter->bis));
        datum->setChecked(filter->von.has_value());
        datumWeg->setVisible(filter->von.has_value());
    };
    auto *seite = new BelegListenSeite(o, belegliste::quelle(std::move(t)), router, eltern);
    QObject::connect(nurMeine, &QPushButton::clicked, seite, [seite, filter] {
        filter->nurMeine = !filter->nurMeine;
        seite->aktualisiere();
    });
    Uhr *uhr = &d.uhr;
    QObject::connect(datum, &QPushButton::clicked, seite, [seite, filter, uhr] {
        const QDate heute = uhr->jetzt().date();
        belegliste::waehleZeitraum(seite,
                                   u"bestellungenZeitraum"_s,
                                   heute,
                                   bestellung::zeitraumVorschlagVon(heute),
                                   filter->von,
                                   filter->bis);
        seite->aktualisiere();
    });
    QObject::connect(datumWeg, &QPushButton::clicked, seite, [seite, filter] {
        filter->von.reset();
        filter->bis.reset();
        seite->aktualisiere();
    });
    seite->beobachte(store, &BestellungListeNotifier::geaendert);
    return seite;
}

} // namespace bestellungseiten
