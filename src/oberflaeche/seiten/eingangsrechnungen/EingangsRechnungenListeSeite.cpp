#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungenListeSeite.h"

#include "kern/Fehler.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/belege/DatevExport.h"
#include "logik/belege/EingangsBetraege.h"
#include "logik/belege/EingangsListe.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenAnsicht.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegListenSeite.h"
#include "plattform/Teilen.h"
#include "plattform/Uhr.h"
#include "provider/firma/RechteStore.h"
#include "provider/rechnungen/EingangsDatevExport.h"
#include "provider/rechnungen/EingangsRechnungListeNotifier.h"

#include <QDateEdit>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

QString elDatum(const QDateTime &d)
{
    return d.date().toString(u"dd.MM.yyyy"_s);
}

BelegListenModell::Kachel elKachel(const EingangsRechnungModel &r, const QDateTime &jetzt)
{
    BelegListenModell::Kachel k;
    k.nummer = r.nummer.isEmpty() ? u"ohne Nummer"_s : r.nummer;
    k.status = bezeichnung(r.status);
    k.ton = statusTon(r.status);
    k.partner = r.lieferantenname.isEmpty() ? u"— ohne Lieferant —"_s : r.lieferantenname;
    k.betrag = geld::formatiere(r.bruttoSummeInCent);
    k.datum = elDatum(r.rechnungsdatum);
    if (!r.lieferantenRechnungsnummer.isEmpty())
        k.angaben << u"Lief.-Nr "_s + r.lieferantenRechnungsnummer;
    if (eingangsbetrag::imSkontoFenster(r, jetzt))
        k.hinweise << BelegListenModell::Hinweis {u"› Skonto: bis "_s + elDatum(*r.skontoFristAm)
                                                      + u" ("_s + zahl::anzeige(r.skontoProzent, 1)
                                                      + u" %)"_s,
                                                  Ton::warnung};
    if (eingangsbetrag::ueberfaellig(r, jetzt)) {
        k.hinweise << BelegListenModell::Hinweis {u"› Überfällig seit "_s + elDatum(*r.faelligAm),
                                                  Ton::fehler};
        k.randIn = Ton::fehler;
    }
    return k;
}

void elExportiere(QWidget *seite,
                  const EingangsRechnungSeitenDienste &d,
                  const QDate &a,
                  const QDate &b)
{
    if (const auto problem = datev::zeitraumProblem(a, b)) {
        Hinweisleiste::zeigeIn(seite, *problem, Hinweisleiste::Art::warnung);
        return;
    }
    try {
        const QString pfad = d.datev->exportiere(d.rechnungen.rechnungen(), a, b);
        const QString text = u"DATEV-Eingangsrechnungen "_s + a.toString(u"dd.MM.yyyy"_s) + u" – "_s
            + b.toString(u"dd.MM.yyyy"_s);
        if (d.teilen)
            (void)d.teilen->teile(pfad, text, text);
        Hinweisleiste::zeigeIn(
            seite, u"DATEV-Export gespeichert: "_s + pfad, Hinweisleiste::Art::erfolg, 6000);
    } catch (const Fehler &f) {
        Hinweisleiste::zeigeIn(
            seite, u"DATEV-Export fehlgeschlagen: "_s + f.meldung(), Hinweisleiste::Art::fehler);
    }
}

// The period's booking batch for the accountant, after the period is chosen.
void elDatevExport(QWidget *seite, const EingangsRechnungSeitenDienste &d)
{
    // A list that failed to load would hand the accountant an empty batch as if there were
    // nothing to book.
    if (!d.rechnungen.ladeFehler().isEmpty() && d.rechnungen.rechnungen().isEmpty()) {
        Hinweisleiste::zeigeIn(seite,
                               u"DATEV-Export fehlgeschlagen: Die Eingangsrechnungen konnten nicht "
                               "geladen werden."_s,
                               Hinweisleiste::Art::fehler);
        return;
    }
    if (!d.datev) {
        Hinweisleiste::zeigeIn(seite,
                               u"Der DATEV-Export ist in dieser Version nicht eingerichtet."_s,
                               Hinweisleiste::Art::warnung);
        return;
    }
    const QDate heute = d.uhr.jetzt().date();
    auto *dialog = new QDialog(seite);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(u"eingangDatevZeitraum"_s);
    dialog->setWindowTitle(u"Zeitraum für DATEV-Export"_s);
    auto *form = new QFormLayout(dialog);
    auto *von = new QDateEdit(eingangsliste::quartalsBeginn(heute), dialog);
    auto *bis = new QDateEdit(heute, dialog);
    von->setObjectName(u"zeitraumVon"_s);
    bis->setObjectName(u"zeitraumBis"_s);
    for (QDateEdit *e : {von, bis}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(u"dd.MM.yyyy"_s);
        e->setDateRange(QDate(heute.year() - 5, 1, 1), QDate(heute.year() + 1, 1, 1));
    }
    form->addRow(u"Von"_s, von);
    form->addRow(u"Bis"_s, bis);
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    knoepfe->button(QDialogButtonBox::Ok)->setText(u"Exportieren"_s);
    knoepfe->button(QDialogButtonBox::Ok)->setObjectName(u"zeitraumExportieren"_s);
    form->addRow(knoepfe);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, dialog, [seite, d, dialog, von, bis] {
        QDate a = von->date();
        QDate b = bis->date();
        dialog->accept();
        if (b < a)
            std::swap(a, b);
        elExportiere(seite, d, a, b);
    });
    dialog->open();
}

} // namespace

namespace eingangsrechnungseiten {

QWidget *liste(const EingangsRechnungSeitenDienste &d, Router *router, QWidget *eltern)
{
    if (d.rechte && !d.rechte->modulSichtbar(Modul::rechnungen))
        return belegliste::keinZugriff(u"Eingangsrechnungen"_s,
                                       u"eingangsRechnungenListeSeite"_s,
                                       u"move_to_inbox"_s,
                                       u"Eingangsrechnungen"_s,
                                       router,
                                       eltern);
    EingangsRechnungListeNotifier *store = &d.rechnungen;
    Uhr *uhr = &d.uhr;
    auto *nurOffen = design::konturKnopf(u"nur offen"_s, eltern);
    nurOffen->setObjectName(u"eingangNurOffen"_s);
    nurOffen->setCheckable(true);
    const QPointer<QPushButton> offen(nurOffen);
    BelegListenTabelle<EingangsRechnungModel> t;
    t.alle = [store]() -> const QList<EingangsRechnungModel> & { return store->rechnungen(); };
    t.stellen =
        [offen](const QList<EingangsRechnungModel> &alle, const QString &, const QString &q) {
            return eingangsliste::filtere(alle, q, offen && offen->isChecked());
        };
    t.kachel = [uhr](const EingangsRechnungModel &r) { return elKachel(r, uhr->jetzt()); };
    t.text = [](const EingangsRechnungModel &r) {
        return (r.nummer.isEmpty() ? u"ohne Nummer"_s : r.nummer) + u", "_s + r.lieferantenname
            + u", "_s + bezeichnung(r.status);
    };
    t.route = [](const EingangsRechnungModel &r) { return u"/eingangsrechnung/"_s + r.id; };
    t.ladenAus(store, true);
    // a symbol with its tooltip, so the bar keeps room for "Neue Rechnung" in a narrow window
    auto *export_ = design::konturKnopf(QString(), eltern, u"download"_s);
    export_->setObjectName(u"eingangDatevExport"_s);
    export_->setToolTip(u"DATEV-Export (Buchungsstapel)"_s);
    export_->setAccessibleName(u"DATEV-Export (Buchungsstapel)"_s);
    design::setzeNurSymbol(export_, true);
    BelegListenSeite::Optionen o;
    o.titel = u"Eingangsrechnungen"_s;
    o.symbol = u"move_to_inbox"_s;
    o.name = u"eingangsRechnungenListeSeite"_s;
    o.liste = u"eingang"_s;
    o.leer = {u"move_to_inbox"_s, u"Noch keine Eingangsrechnungen."_s, {}};
    o.leerMitFilter = u"Keine Treffer mit aktuellem Filter."_s;
    o.ladeText = u"Eingangsrechnungen werden geladen …"_s;
    o.suchHinweis = u"Nummer, Lieferant suchen …"_s;
    o.nebenSuche = nurOffen;
    o.leiste = {export_};
    // the counts under the title, whatever the search and the filter hide
    o.zaehler = [store, uhr](qsizetype n) {
        const QDateTime jetzt = uhr->jetzt();
        return zahl::anzahl(n, u"Rechnung"_s, u"Rechnungen"_s) + u" · "_s
            + QString::number(store->ueberfaellig(jetzt).size()) + u" überfällig · "_s
            + QString::number(store->imSkontoFenster(jetzt).size()) + u" im Skonto-Fenster"_s;
    };
    o.neu = {u"Neue Rechnung"_s,
             u"eingangNeu"_s,
             u"add"_s,
             true,
             belegliste::darf(d.rechte, Modul::rechnungen, Recht::anlegen),
             belegliste::oeffne(u"/eingangsrechnung/neu"_s)};
    auto *seite = new BelegListenSeite(o, belegliste::quelle(std::move(t)), router, eltern);
    QObject::connect(nurOffen, &QPushButton::clicked, seite, [seite] { seite->aktualisiere(); });
    QObject::connect(
        export_, &QPushButton::clicked, seite, [seite, d] { elDatevExport(seite, d); });
    seite->beobachte(store, &EingangsRechnungListeNotifier::geaendert);
    return seite;
}

} // namespace eingangsrechnungseiten
