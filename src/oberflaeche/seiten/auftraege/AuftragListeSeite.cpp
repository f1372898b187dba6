#include "oberflaeche/seiten/auftraege/AuftragListeSeite.h"

#include "kern/Datum.h"
#include "kern/Geld.h"
#include "kern/Id.h"
#include "kern/Zahl.h"
#include "models/belege/KopfUebernahme.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "models/kunden/KundeModel.h"
#include "models/kunden/KundenAuswahl.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/auftraege/AuftragSeiten.h"
#include "oberflaeche/seiten/belege/BelegListenSeite.h"
#include "oberflaeche/seiten/kunden/KundenPickerDialog.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTime>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace auftragliste {

namespace {

// `passt` for a search trimmed once for all orders: a keystroke over thousands asks it for each
bool alPasstGetrimmt(const AuftragModel &a, const Filter &f)
{
    if (f.status && a.status != *f.status)
        return false;
    if (f.nurMeine && !f.uid.isEmpty() && a.eigentuemerId != f.uid)
        return false;
    if (f.von && f.bis) {
        const QDateTime start(*f.von, QTime(0, 0));
        const QDateTime ende(f.bis->addDays(1), QTime(0, 0));
        if (!(a.erstelltAm > start && a.erstelltAm < ende))
            return false;
    }
    return f.suche.isEmpty() || a.nummer.contains(f.suche, Qt::CaseInsensitive)
        || a.kundenname.contains(f.suche, Qt::CaseInsensitive)
        || a.kundenBestellnummer.contains(f.suche, Qt::CaseInsensitive);
}

} // namespace

bool passt(const AuftragModel &a, const Filter &f)
{
    Filter getrimmt = f;
    getrimmt.suche = f.suche.trimmed();
    return alPasstGetrimmt(a, getrimmt);
}

Spanne spanne(const QDate &heute)
{
    return {QDate(heute.year() - 5, 1, 1), QDate(heute.year() + 1, 1, 1)};
}

QDate eingepasst(const QDate &tag, const Spanne &s)
{
    if (!tag.isValid() || tag < s.frueheste)
        return s.frueheste;
    return tag > s.spaeteste ? s.spaeteste : tag;
}

QString betrag(const AuftragModel &a)
{
    return geld::formatiere(a.bruttoSummeInCent());
}

namespace {

BelegListenModell::Kachel alKachel(const AuftragModel &a)
{
    BelegListenModell::Kachel k;
    k.nummer = a.nummer.isEmpty() ? u"— neu —"_s : a.nummer;
    k.status = bezeichnung(a.status);
    k.ton = auftragseiten::ton(a.status);
    k.partner = a.kundenname.isEmpty() ? u"— ohne Kunde —"_s : a.kundenname;
    k.betrag = betrag(a);
    k.betragZusatz = a.kleinunternehmer ? u"inkl."_s : u"brutto"_s;
    k.datum = datum::anzeige(a.erstelltAm.date());
    k.angaben << zahl::anzahl(a.positionen.size(), u"Position"_s, u"Positionen"_s);
    if (!a.kundenBestellnummer.isEmpty())
        k.angaben << u"Best.-Nr. "_s + a.kundenBestellnummer;
    if (const qint64 offen = a.anzahlOffenerZuordnungen(); offen > 0)
        k.warnung =
            u"⚠ "_s + zahl::anzahl(offen, u"Position"_s, u"Positionen"_s) + u" ohne Artikel"_s;
    return k;
}

// The order's own controls: "Nur meine", "Datum" and the two days it shows.
struct AlFilterKnoepfe
{
    QPushButton *nurMeine;
    QPushButton *datum;
    QWidget *zeitraum;
    QDateEdit *von;
    QDateEdit *bis;
};

// The days offered follow today's date, and a chosen day is kept inside them, so the fields
// work in every year.
AlFilterKnoepfe alKnoepfe(const QDate &heute, QWidget *eltern)
{
    AlFilterKnoepfe k {};
    k.nurMeine = design::konturKnopf(u"Nur meine"_s, eltern, u"person"_s);
    k.nurMeine->setObjectName(u"auftraegeNurMeine"_s);
    k.nurMeine->setCheckable(true);
    k.datum = design::konturKnopf(u"Datum"_s, eltern, u"calendar_today"_s);
    k.datum->setObjectName(u"auftraegeDatum"_s);
    k.datum->setCheckable(true);
    k.zeitraum = new QWidget(eltern);
    k.zeitraum->setObjectName(u"auftraegeZeitraum"_s);
    auto *zeile = design::reihe(k.zeitraum, {}, abstaende::normal);
    const Spanne s = spanne(heute);
    const auto datumsFeld = [&](const QString &name, const QDate &tag) {
        auto *feld = new QDateEdit(k.zeitraum);
        feld->setObjectName(name);
        feld->setCalendarPopup(true);
        feld->setDisplayFormat(u"dd.MM.yyyy"_s);
        feld->setDateRange(s.frueheste, s.spaeteste);
        feld->setDate(eingepasst(tag, s));
        return feld;
    };
    k.von = datumsFeld(u"auftraegeVon"_s, heute.addMonths(-1));
    k.bis = datumsFeld(u"auftraegeBis"_s, heute);
    zeile->addWidget(design::text(u"Von"_s, TextStil::hinweis, k.zeitraum));
    zeile->addWidget(k.von, 1);
    zeile->addWidget(design::text(u"bis"_s, TextStil::hinweis, k.zeitraum));
    zeile->addWidget(k.bis, 1);
    k.zeitraum->hide();
    return k;
}

// Stores an empty draft with the profile's defaults and opens it; the button waits meanwhile.
void alLegeAn(BelegListenSeite &seite,
              const AuftragSeitenDienste &d,
              bool &legtAn,
              const KundenAuswahlErgebnis &kunde)
{
    if (legtAn)
        return;
    AuftragModel a;
    a.kundeId = kunde.kundeId;
    belegkopf::setzePartner(a, kunde.partner());
    a.id = ids::uuid();
    a.erstelltAm = d.uhr.jetzt();
    a.geaendertAm = a.erstelltAm;
    a.status = AuftragStatus::entwurf;
    if (d.profil)
        if (const auto &p = d.profil->profil()) {
            a.incoterms = p->incotermsStandard;
            a.kleinunternehmer = p->kleinunternehmer;
            a.reverseCharge = p->reverseChargeStandard;
        }
    legtAn = true;
    seite.aktualisiere();
    QPointer<BelegListenSeite> s = &seite;
    fortsetzung::wennFertig(d.auftraege.auftragSpeichern(std::move(a)),
                            &seite,
                            [s, &legtAn](const QFuture<AuftragModel> &f) {
                                legtAn = false;
                                s->aktualisiere();
                                try {
                                    const AuftragModel neu = f.result();
                                    if (s->router())
                                        s->router()->push(u"/auftrag/"_s + neu.id);
                                } catch (...) {
                                    Hinweisleiste::zeigeIn(
                                        s,
                                        u"Auftrag nicht angelegt: "_s
                                            + fortsetzung::fehlerTextVon(std::current_exception()),
                                        Hinweisleiste::Art::fehler);
                                }
                            });
}

// An order without a quote starts with its customer, so that its papers have a recipient.
void alNeu(BelegListenSeite &seite, const AuftragSeitenDienste &d, bool &legtAn)
{
    if (legtAn)
        return;
    auto *picker =
        new KundenPickerDialog(d.kunden ? d.kunden->liste() : QList<KundeModel> {}, &seite);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(
        picker,
        &KundenPickerDialog::gewaehlt,
        &seite,
        [&seite, d, &legtAn](const KundenAuswahlErgebnis &k) { alLegeAn(seite, d, legtAn, k); });
    picker->open();
}

} // namespace

QWidget *seite(const AuftragSeitenDienste &d, Router *router, QWidget *eltern)
{
    AuftragListeNotifier *auftraege = &d.auftraege;
    const AlFilterKnoepfe k = alKnoepfe(d.uhr.jetzt().date(), eltern);
    auto legtAn = std::make_shared<bool>(false);

    BelegListenTabelle<AuftragModel> t;
    t.alle = [auftraege]() -> const QList<AuftragModel> & { return auftraege->liste(); };
    // places, not copies: a keystroke over thousands of orders copies none
    t.stellen = [auftraege,
                 k](const QList<AuftragModel> &alle, const QString &chip, const QString &suche) {
        Filter f;
        if (chip != u"alle"_s && !chip.isEmpty())
            f.status = namensTabelle(AuftragStatus {}).finde(chip);
        f.uid = auftraege->nutzerUid();
        f.nurMeine = k.nurMeine->isChecked();
        if (k.datum->isChecked()) {
            f.von = std::min(k.von->date(), k.bis->date());
            f.bis = std::max(k.von->date(), k.bis->date());
        }
        f.suche = suche.trimmed();
        QList<qsizetype> stellen;
        for (qsizetype i = 0; i < alle.size(); ++i)
            if (alPasstGetrimmt(alle[i], f))
                stellen << i;
        return stellen;
    };
    t.kachel = alKachel;
    t.zusatzZeilen = [](const AuftragModel &a) { return a.anzahlOffenerZuordnungen() > 0 ? 1 : 0; };
    t.text = [](const AuftragModel &a) { return a.nummer.isEmpty() ? u"— neu —"_s : a.nummer; };
    t.route = [](const AuftragModel &a) { return u"/auftrag/"_s + a.id; };
    t.laedt = [auftraege](const auto &) { return auftraege->laedt(); };
    t.fehler = [auftraege](const auto &) {
        return auftraege->ladeFehler().isEmpty() ? QString()
                                                 : u"Fehler: "_s + auftraege->ladeFehler();
    };

    BelegListenSeite::Optionen o;
    o.titel = u"Aufträge"_s;
    o.symbol = u"assignment_turned_in"_s;
    o.name = u"auftragListeSeite"_s;
    o.liste = u"auftraege"_s;
    o.leer = {u"assignment_turned_in"_s,
              u"Noch keine Aufträge."_s,
              u"Tipp: Aus einem angenommenen Angebot heraus → „In Auftrag wandeln\" — oder hier "
              "direkt einen leeren Auftrag erstellen."_s};
    o.leerMitFilter = u"Keine Treffer mit aktuellem Filter."_s;
    o.ladeText = u"Aufträge werden geladen …"_s;
    o.suchHinweis = u"Nummer, Kunde oder Bestell-Nr …"_s;
    o.filter << ListenAnsicht::Filter {u"alle"_s, u"Alle"_s};
    for (const AuftragStatus s : {AuftragStatus::entwurf,
                                  AuftragStatus::bestaetigt,
                                  AuftragStatus::inAusfuehrung,
                                  AuftragStatus::geliefert,
                                  AuftragStatus::abgerechnet,
                                  AuftragStatus::storniert,
                                  AuftragStatus::archiviert})
        o.filter << ListenAnsicht::Filter {namensTabelle(s).name(s), bezeichnung(s)};
    // nothing while the orders load or failed to
    o.zaehler = [auftraege](qsizetype n) {
        return auftraege->laedt() || !auftraege->ladeFehler().isEmpty()
            ? QString()
            : QString::number(n) + u" insgesamt"_s;
    };
    o.zaehlerName = u"auftraegeAnzahl"_s;
    o.reihe = {k.nurMeine, k.datum};
    o.ueberListe = k.zeitraum;
    const RechteStore *rechte = d.rechte;
    o.neu = {u"Neuer Auftrag"_s,
             u"neuerAuftrag"_s,
             u"add"_s,
             false,
             belegliste::darf(rechte, Modul::auftraege, Recht::anlegen),
             [d, legtAn](BelegListenSeite &s) { alNeu(s, d, *legtAn); },
             true};
    // the page is known once it is built; its first read comes before
    auto seite = std::make_shared<QPointer<BelegListenSeite>>();
    o.nachLesen = [auftraege, nurMeine = k.nurMeine, legtAn, seite] {
        nurMeine->setVisible(!auftraege->nutzerUid().isEmpty());
        if (*seite && (*seite)->neuKnopf())
            (*seite)->neuKnopf()->setEnabled(!*legtAn);
    };
    auto *s = new BelegListenSeite(o, belegliste::quelle(std::move(t)), router, eltern);
    *seite = s;
    s->beobachte(auftraege, &AuftragListeNotifier::geaendert);
    s->beobachte(rechte, &RechteStore::geaendert);
    QObject::connect(k.nurMeine, &QPushButton::toggled, s, [s] { s->aktualisiere(); });
    QObject::connect(k.datum, &QPushButton::toggled, s, [s, zeitraum = k.zeitraum](bool an) {
        zeitraum->setVisible(an);
        s->aktualisiere();
    });
    QObject::connect(k.von, &QDateEdit::dateChanged, s, [s] { s->aktualisiere(); });
    QObject::connect(k.bis, &QDateEdit::dateChanged, s, [s] { s->aktualisiere(); });
    return s;
}

} // namespace auftragliste
