#include "oberflaeche/seiten/rechnungen/RechnungenListeSeite.h"

#include "kern/Datum.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/belege/DatevExport.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegListenSeite.h"
#include "plattform/BelegAblage.h"
#include "plattform/Teilen.h"
#include "plattform/Uhr.h"
#include "plattform/UrlOeffner.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/rechnungen/RechnungListeNotifier.h"

#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace rechnungsseiten {

namespace {

Ton rlTon(RechnungStatus s)
{
    switch (s) {
    case RechnungStatus::bezahlt:
        return Ton::erfolg;
    case RechnungStatus::ueberfaellig:
    case RechnungStatus::storniert:
        return Ton::fehler;
    case RechnungStatus::teilbezahlt:
        return Ton::warnung;
    case RechnungStatus::entwurf:
        return Ton::neutral;
    case RechnungStatus::erstellt:
    case RechnungStatus::versendet:
        break;
    }
    return Ton::primaer;
}

BelegListenModell::Kachel rlKachel(const RechnungModel &r, const QDateTime &jetzt)
{
    const RechnungStatus status = rechnungsbetrag::effektiverStatus(r, jetzt);
    BelegListenModell::Kachel k;
    k.nummer = r.nummer.isEmpty() ? u"Entwurf"_s : r.nummer;
    if (r.belegArt != RechnungBelegart::rechnung)
        k.nummer = bezeichnung(r.belegArt) + u' ' + k.nummer;
    k.status = rechnungsbetrag::statusText(r, jetzt);
    k.ton = rlTon(status);
    k.partner = r.kundenname.isEmpty() ? u"— ohne Kunde —"_s : r.kundenname;
    k.betrag = geld::formatiere(rechnungsbetrag::brutto(r));
    const qint64 offen = rechnungsbetrag::offen(r);
    if (offen > 0 && status != RechnungStatus::entwurf && status != RechnungStatus::storniert
        && r.belegArt == RechnungBelegart::rechnung)
        k.betragZusatz = u"offen "_s + geld::formatiere(offen);
    k.datum = u"vom "_s + datum::anzeige(r.erstelltAm.date());
    if (r.faelligAm && r.belegArt == RechnungBelegart::rechnung)
        k.angaben << u"fällig "_s + datum::anzeige(r.faelligAm->date());
    if (r.mahnstufe > 0)
        k.angaben << u"Mahnstufe "_s + QString::number(r.mahnstufe);
    k.randImTon = true;
    return k;
}

// "3 Belege · offen 1.190,00 € · 1 überfällig", over every document whatever the list hides
QString rlUntertitel(const QList<RechnungModel> &liste, const QDateTime &jetzt)
{
    qint64 offen = 0;
    int ueberfaellig = 0;
    for (const RechnungModel &r : liste) {
        const RechnungStatus s = rechnungsbetrag::effektiverStatus(r, jetzt);
        if (r.belegArt == RechnungBelegart::rechnung && s != RechnungStatus::entwurf
            && s != RechnungStatus::storniert)
            offen += std::max<qint64>(0, rechnungsbetrag::offen(r));
        ueberfaellig += s == RechnungStatus::ueberfaellig;
    }
    return u"%1  ·  offen %2  ·  %3 überfällig"_s
        .arg(zahl::anzahl(liste.size(), u"Beleg"_s, u"Belege"_s))
        .arg(geld::formatiere(offen))
        .arg(ueberfaellig);
}

// The booking journal of a chosen period, written to the documents and handed on.
void rlDatevExport(QWidget *seite, const RechnungsSeitenDienste &d)
{
    const auto &liste = d.rechnungen.liste();
    if (liste.isEmpty()) {
        Hinweisleiste::zeigeIn(seite, u"Keine Rechnungen vorhanden"_s, Hinweisleiste::Art::info);
        return;
    }
    const QDate heute = d.uhr.jetzt().date();
    // from the first day of the running quarter to today
    const QDate quartal(heute.year(), (heute.month() - 1) / 3 * 3 + 1, 1);
    DialogRahmen dialog({u"Zeitraum für DATEV-Export"_s, u"Exportieren"_s, 380}, seite);
    dialog.setObjectName(u"datevZeitraum"_s);
    const auto datumsfeld = [&](const QString &name, const QDate &wert) {
        auto *feld = new QDateEdit(wert, &dialog);
        feld->setObjectName(name);
        feld->setCalendarPopup(true);
        feld->setDisplayFormat(u"dd.MM.yyyy"_s);
        feld->setDateRange(QDate(2020, 1, 1), heute.addYears(1));
        return feld;
    };
    auto *von = datumsfeld(u"datevVon"_s, quartal);
    auto *bis = datumsfeld(u"datevBis"_s, heute);
    auto *form = new QFormLayout;
    form->addRow(u"Von"_s, von);
    form->addRow(u"Bis"_s, bis);
    dialog.koerper()->addLayout(form);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QDate anfang = std::min(von->date(), bis->date());
    const QDate ende = std::max(von->date(), bis->date());
    if (const auto problem = datev::zeitraumProblem(anfang, ende)) {
        Hinweisleiste::zeigeIn(seite, *problem, Hinweisleiste::Art::warnung);
        return;
    }
    const NutzerprofilModel *profil =
        d.profil && d.profil->profil() ? &*d.profil->profil() : nullptr;
    const datev::Stapel stapel = datev::stapelAus(profil, d.uhr.jetzt());
    if (const auto problem = datev::stapelProblem(stapel)) {
        Hinweisleiste::zeigeIn(seite, *problem, Hinweisleiste::Art::fehler);
        return;
    }
    const QByteArray csv =
        datev::ausgangsJournal(liste, anfang, ende, datev::kontenAus(profil), stapel);
    const QString pfad = QDir(d.dokumentenOrdner).filePath(datev::dateiname(anfang, ende));
    // owner-only: the journal names customers and amounts
    const QString fehler = !QDir().mkpath(d.dokumentenOrdner)
        ? u"Ordner „"_s + d.dokumentenOrdner + u"\" kann nicht angelegt werden."_s
        : belegablage::schreibe(pfad, csv).fehler;
    if (!fehler.isEmpty()) {
        Hinweisleiste::zeigeIn(seite, u"Export-Fehler: "_s + fehler, Hinweisleiste::Art::fehler);
        return;
    }
    const QString betreff =
        u"DATEV-Export "_s + anfang.toString(u"dd.MM.yy"_s) + u"–"_s + ende.toString(u"dd.MM.yy"_s);
    const Teilen::Ausgang ausgang =
        d.teilen ? d.teilen->teile(pfad, betreff, {}) : Teilen::Ausgang::nichtGeoeffnet;
    const bool gereicht = d.teilen
        ? ausgang != Teilen::Ausgang::abgelehnt && ausgang != Teilen::Ausgang::nichtGeoeffnet
        : d.oeffner.oeffne(QUrl::fromLocalFile(pfad));
    Hinweisleiste::zeigeIn(seite,
                           gereicht ? betreff + u" erstellt"_s
                                    : u"DATEV-Export gespeichert: "_s + pfad,
                           Hinweisleiste::Art::erfolg);
}

} // namespace

QWidget *liste(const RechnungsSeitenDienste &d, Router *router, QWidget *eltern)
{
    RechnungListeNotifier *rechnungen = &d.rechnungen;
    Uhr *uhr = &d.uhr;
    BelegListenTabelle<RechnungModel> t;
    t.alle = [rechnungen]() -> const QList<RechnungModel> & { return rechnungen->liste(); };
    // in the store's order, newest first, and without search: every place as it stands
    t.stellen = [](const QList<RechnungModel> &alle, const QString &, const QString &) {
        QList<qsizetype> stellen(alle.size());
        std::iota(stellen.begin(), stellen.end(), qsizetype(0));
        return stellen;
    };
    t.kachel = [uhr](const RechnungModel &r) { return rlKachel(r, uhr->jetzt()); };
    t.zusatzZeilen = [](const RechnungModel &) { return 0; };
    t.text = [](const RechnungModel &r) {
        return (r.nummer.isEmpty() ? u"Entwurf"_s : r.nummer) + u", "_s + r.kundenname;
    };
    t.route = [](const RechnungModel &r) { return u"/rechnung/"_s + r.id; };
    t.laedt = [rechnungen](const auto &) { return rechnungen->laedt(); };
    t.fehler = [rechnungen](const auto &) { return rechnungen->store().ladeFehler(); };

    BelegListenSeite::Optionen o;
    o.titel = u"Rechnungen"_s;
    o.symbol = u"receipt_long"_s;
    o.breite = 1200;
    o.name = u"rechnungenListeSeite"_s;
    o.liste = u"rechnungs"_s;
    o.leer = {u"receipt_long"_s,
              u"Noch keine Rechnungen."_s,
              u"Rechnungen entstehen aus Aufträgen und fälligen Wartungsverträgen."_s};
    o.ladeText = u"Rechnungen werden geladen …"_s;
    o.zaehler = [rechnungen, uhr](qsizetype) {
        return rlUntertitel(rechnungen->liste(), uhr->jetzt());
    };
    o.zaehlerName = u"rechnungenUntertitel"_s;
    auto *mahnwesen = new QPushButton(u"Mahnwesen"_s, eltern);
    mahnwesen->setObjectName(u"zumMahnwesen"_s);
    mahnwesen->setIcon(symbol::icon(u"gavel"_s, QColor(farbe::textAufDunkel)));
    // a symbol only: the bar keeps room for the dunning overview on a narrow window
    auto *datev = new QPushButton(eltern);
    datev->setObjectName(u"datevExport"_s);
    datev->setToolTip(u"DATEV-Export (CSV)"_s);
    datev->setAccessibleName(u"DATEV-Export (CSV)"_s);
    datev->setIcon(symbol::icon(u"download"_s, QColor(farbe::textAufDunkel)));
    o.leiste = {mahnwesen, datev};
    auto *seite = new BelegListenSeite(o, belegliste::quelle(std::move(t)), router, eltern);
    QObject::connect(mahnwesen, &QPushButton::clicked, seite, [seite] {
        if (seite->router())
            seite->router()->push(u"/mahnwesen"_s);
    });
    QObject::connect(datev, &QPushButton::clicked, seite, [seite, d] { rlDatevExport(seite, d); });
    seite->beobachte(rechnungen, &RechnungListeNotifier::geaendert);
    return seite;
}

} // namespace rechnungsseiten
