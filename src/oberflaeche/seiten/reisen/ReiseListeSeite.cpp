/*
 * Builds the trip list page by filling a generic list frame with callbacks over the trip store.
 * One shared tab value ties the pieces together: a click on a tab writes it and refreshes the
 * page, while the row choice, the tiles and the tab highlighting read it through one function that
 * also checks the right to approve. Changes in the store are watched too, so the page follows
 * edits made elsewhere.
 */
#include "oberflaeche/seiten/reisen/ReiseListeSeite.h"

#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegListenSeite.h"
#include "oberflaeche/seiten/reisen/ReiseTexte.h"
#include "provider/reisen/ReiseStore.h"

#include <QPushButton>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace reiseliste {

namespace {

enum class Reiter { meine, genehmigen, alle };

QString tag(const QDateTime &d)
{
    return d.toString(u"dd.MM.yyyy"_s);
}

// The uid stands in for a name and is cut to keep the line short: one of 12 characters shows its
// first 8 and an ellipsis, one of exactly 8 shows whole. Empty destination, uid or customer adds
// no line.
BelegListenModell::Kachel kachel(const Geschaeftsreise &r, bool mitMitarbeiter)
{
    BelegListenModell::Kachel k;
    k.nummer = r.nummer;
    k.status = reisetexte::statusLabel(r.status);
    k.ton = reisetexte::statusTon(r.status);
    // A trip without a purpose is headed by its number, so the heading does not stay blank.
    k.partner = r.zweck.isEmpty() ? r.nummer : r.zweck;
    k.betrag = reisetexte::betrag(r.gesamtBetragInCent);
    k.datum = tag(r.vonDatum) + u" – "_s + tag(r.bisDatum);
    if (!r.zielOrt.isEmpty())
        k.angaben << r.zielOrt;
    // whose trip only where the list holds others' trips too
    if (mitMitarbeiter && !r.mitarbeiterUid.isEmpty())
        k.symbolZeilen.append(
            {u"person"_s,
             u"MA: "_s
                 + (r.mitarbeiterUid.size() > 8 ? r.mitarbeiterUid.left(8) + u"…"_s
                                                : r.mitarbeiterUid)});
    if (!r.kundeName.isEmpty())
        k.symbolZeilen.append({u"business"_s, u"Kunde: "_s + r.kundeName});
    return k;
}

} // namespace

QWidget *seite(ReiseStore &store, Router *router, QWidget *eltern)
{
    // The callbacks below keep this bare pointer, so the store must outlive the page.
    ReiseStore *s = &store;
    // the tab chosen; a user who lost the right to approve is back on his own trips
    auto reiter = std::make_shared<Reiter>(Reiter::meine);
    // Asked anew on each call and never written back: if the right is lost and later returns, the
    // tab chosen before is in force again.
    const auto gewaehlt = [s, reiter] { return s->darfFreigeben() ? *reiter : Reiter::meine; };

    // the tabs rather than the frame's chips: which stand depends on the right, and one
    // counts what waits
    auto *meine = design::segmentKnopf(u"Meine"_s, nullptr);
    meine->setObjectName(u"reiseReiterMeine"_s);
    // Starts without text because its label carries a count, which nachLesen sets.
    auto *genehmigen = design::segmentKnopf(QString(), nullptr);
    genehmigen->setObjectName(u"reiseReiterGenehmigen"_s);
    auto *alle = design::segmentKnopf(u"Alle"_s, nullptr);
    alle->setObjectName(u"reiseReiterAlle"_s);

    BelegListenTabelle<Geschaeftsreise> t;
    // the store's whole list; the tab chooses from it
    t.alle = [s]() -> const QList<Geschaeftsreise> & { return s->liste(); };
    // The arguments are ignored, as the store already offers a list for each tab; meine leaves the
    // switch and takes the last return.
    t.waehle = [s, gewaehlt](const QList<Geschaeftsreise> &, const QString &, const QString &) {
        switch (gewaehlt()) {
        case Reiter::genehmigen:
            return s->offeneGenehmigungen();
        case Reiter::alle:
            return s->liste();
        case Reiter::meine:
            break;
        }
        return s->eigene();
    };
    t.kachel = [gewaehlt](const Geschaeftsreise &r) {
        return kachel(r, gewaehlt() != Reiter::meine);
    };
    t.text = [](const Geschaeftsreise &r) {
        return r.nummer + (r.zweck.isEmpty() ? QString() : u", "_s + r.zweck) + u", "_s
            + reisetexte::statusLabel(r.status);
    };
    t.route = [](const Geschaeftsreise &r) { return u"/reise/"_s + r.id; };

    BelegListenSeite::Optionen o;
    o.titel = u"Geschäftsreisen"_s;
    o.symbol = u"flight"_s;
    o.name = u"reiseListeSeite"_s;
    o.liste = u"reise"_s;
    o.leer = {u"flight"_s, u"Keine Reisen vorhanden."_s, {}};
    o.zaehler = [](qsizetype) { return u"Spesen · Belege · Abrechnung"_s; };
    o.reihe = {meine, genehmigen, alle};
    o.neu = {u"Neue Reise"_s,
             u"reiseNeu"_s,
             u"add"_s,
             true,
             {},
             [](BelegListenSeite &seite) {
                 if (seite.router())
                     seite.router()->push(u"/reise/neu"_s);
             },
             true};
    // Highlights the tab in force, not the stored one: with genehmigen stored but the right gone,
    // meine is marked and the other two are hidden.
    o.nachLesen = [s, gewaehlt, meine, genehmigen, alle] {
        const bool freigeber = s->darfFreigeben();
        const Reiter r = gewaehlt();
        genehmigen->setText(u"Genehmigen ("_s + QString::number(s->offeneGenehmigungen().size())
                            + u')');
        genehmigen->setVisible(freigeber);
        alle->setVisible(freigeber);
        design::setzeGewaehlt(meine, r == Reiter::meine);
        design::setzeGewaehlt(genehmigen, r == Reiter::genehmigen);
        design::setzeGewaehlt(alle, r == Reiter::alle);
    };
    auto *seite = new BelegListenSeite(o, belegliste::quelle(std::move(t)), router, eltern);
    const auto waehle = [seite, reiter](QPushButton *knopf, Reiter r) {
        // The tab is set before the refresh, which would otherwise still pick rows for the old
        // one. With the page as context, the connection ends when the page is destroyed.
        QObject::connect(knopf, &QPushButton::clicked, seite, [seite, reiter, r] {
            *reiter = r;
            seite->aktualisiere();
        });
    };
    waehle(meine, Reiter::meine);
    waehle(genehmigen, Reiter::genehmigen);
    waehle(alle, Reiter::alle);
    seite->beobachte(s, &ReiseStore::geaendert);
    return seite;
}

} // namespace reiseliste
