#include "oberflaeche/seiten/lieferscheine/LieferscheinListeSeite.h"

#include "kern/Datum.h"
#include "kern/Zahl.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegListenSeite.h"
#include "plattform/Fortsetzung.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/firma/RechteStore.h"
#include "provider/lager/LieferscheinListeNotifier.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace lieferscheinseiten {

namespace {

BelegListenModell::Kachel lsKachel(const AusgangsLieferscheinModel &n)
{
    BelegListenModell::Kachel k;
    k.nummer = n.nummer.isEmpty() ? u"ohne Nummer"_s : n.nummer;
    k.status = bezeichnung(n.status);
    k.ton = ton(n.status);
    k.partner = n.kundenname.isEmpty() ? u"— ohne Kunde —"_s : n.kundenname;
    k.betrag = QString::number(n.anzahlPositionen()) + u" Pos."_s;
    k.datum = datum::anzeige(n.lieferdatum.date());
    k.angaben << bezeichnung(n.versandart);
    if (!n.versandTrackingNummer.isEmpty())
        k.angaben << u"Tracking "_s + n.versandTrackingNummer;
    k.randImTon = n.status != AusgangsLieferscheinStatus::entwurf;
    return k;
}

// The drafts of the orders whose delivery date has come, once per page: only once both lists
// are known, as a list still loading would make drafts twice.
void lsAutoEntwuerfe(QWidget *seite,
                     LieferscheinListeNotifier &notes,
                     const AuftragListeNotifier &auftraege,
                     bool &gestartet)
{
    if (gestartet || notes.laedt() || auftraege.laedt())
        return;
    gestartet = true;
    const QList<AuftragModel> liste = auftraege.liste();
    QTimer::singleShot(0, seite, [seite, &notes, liste] {
        fortsetzung::wennFertig(notes.autoEntwuerfe(liste), seite, [seite](QFuture<int> f) {
            int anzahl = 0;
            try {
                anzahl = f.result();
            } catch (...) {
                return;
            }
            if (anzahl == 1)
                Hinweisleiste::zeigeIn(
                    seite,
                    u"1 Lieferschein-Entwurf automatisch erstellt (Liefertermin erreicht)."_s,
                    Hinweisleiste::Art::info);
            else if (anzahl > 1)
                Hinweisleiste::zeigeIn(seite,
                                       QString::number(anzahl)
                                           + u" Lieferschein-Entwürfe automatisch erstellt "
                                             u"(Liefertermin erreicht)."_s,
                                       Hinweisleiste::Art::info);
        });
    });
}

} // namespace

QWidget *liste(const LieferscheinSeitenDienste &d, Router *router, QWidget *eltern)
{
    LieferscheinListeNotifier *notes = &d.lieferscheine;
    BelegListenTabelle<AusgangsLieferscheinModel> t;
    t.alle = [notes]() -> const QList<AusgangsLieferscheinModel> & { return notes->liste(); };
    t.waehle = [](const QList<AusgangsLieferscheinModel> &alle, const QString &, const QString &q) {
        QList<AusgangsLieferscheinModel> treffer;
        for (const AusgangsLieferscheinModel &n : alle)
            if (belegliste::passt(q, {n.nummer, n.kundenname, n.versandTrackingNummer}))
                treffer << n;
        std::stable_sort(treffer.begin(), treffer.end(), [](const auto &x, const auto &y) {
            return x.lieferdatum > y.lieferdatum;
        });
        return treffer;
    };
    t.kachel = lsKachel;
    t.text = [](const AusgangsLieferscheinModel &n) {
        return (n.nummer.isEmpty() ? u"ohne Nummer"_s : n.nummer) + u", "_s + n.kundenname;
    };
    t.route = [](const AusgangsLieferscheinModel &n) { return u"/ausgangslieferschein/"_s + n.id; };
    t.ladenAus(notes, true);

    BelegListenSeite::Optionen o;
    o.titel = u"Ausgangslieferscheine"_s;
    o.symbol = u"local_shipping"_s;
    o.name = u"lieferscheinListeSeite"_s;
    o.liste = u"lieferschein"_s;
    o.leer = {u"local_shipping"_s,
              u"Noch keine Ausgangslieferscheine."_s,
              u"Lieferscheine entstehen aus Aufträgen."_s};
    o.ladeText = u"Lieferscheine werden geladen …"_s;
    o.suchHinweis = u"Nummer, Kunde, Tracking-Nr suchen …"_s;
    o.zaehler = [](qsizetype n) { return zahl::anzahl(n, u"Lieferschein"_s, u"Lieferscheine"_s); };
    o.zaehlerName = u"lieferscheinUntertitel"_s;
    const RechteStore *rechte = d.rechte;
    o.neu = {u"Neuer Lieferschein"_s,
             u"lieferscheinNeu"_s,
             u"add"_s,
             true,
             belegliste::darf(rechte, Modul::auftraege, Recht::anlegen),
             belegliste::oeffne(u"/ausgangslieferschein/neu"_s)};
    auto *seite = new BelegListenSeite(o, belegliste::quelle(std::move(t)), router, eltern);
    seite->beobachte(notes, &LieferscheinListeNotifier::geaendert);
    seite->beobachte(&d.auftraege, &AuftragListeNotifier::geaendert);
    seite->beobachte(rechte, &RechteStore::geaendert);
    const AuftragListeNotifier *auftraege = &d.auftraege;
    auto gestartet = std::make_shared<bool>(false);
    const auto entwuerfe = [seite, notes, auftraege, gestartet] {
        lsAutoEntwuerfe(seite, *notes, *auftraege, *gestartet);
    };
    QObject::connect(notes, &LieferscheinListeNotifier::geaendert, seite, entwuerfe);
    QObject::connect(auftraege, &AuftragListeNotifier::geaendert, seite, entwuerfe);
    entwuerfe();
    return seite;
}

} // namespace lieferscheinseiten
