#include "oberflaeche/seiten/aufgaben/AufgabenListeSeite.h"

#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "logik/aufgaben/AufgabenArchiv.h"
#include "logik/aufgaben/AufgabenFilter.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/UmbruchReihe.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/aufgaben/AufgabenArchivTab.h"
#include "oberflaeche/seiten/belege/BelegListenSeite.h"
#include "plattform/Fortsetzung.h"
#include "provider/aufgaben/AufgabenSammelAktionen.h"
#include "provider/aufgaben/AufgabenStore.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace aufgabenliste {

namespace {

// The page's own controls and the rows of the last read, which the action buttons follow.
struct Zustand
{
    explicit Zustand(const AufgabenSeitenDienste &d)
        : dienste(d)
    {}

    AufgabenSeitenDienste dienste;
    bool archiv = false;
    QComboBox *sortierung = nullptr;
    QList<QPushButton *> prioritaeten;
    // the store's list as last read, shared rather than copied (a change in the store writes a
    // list of its own); what the search looks in, made again only when the list changed
    QList<AufgabeModel> alle;
    QList<QString> suchTexte;
    // the task chosen in the list, as it was read; none after every read
    std::optional<AufgabeModel> gewaehlt;

    [[nodiscard]] AufgabenFilter filter(const QString &chip, const QString &suche) const
    {
        AufgabenFilter f;
        f.suchbegriff = suche;
        f.sortierung = TodoSortierung(sortierung->currentData().toInt());
        for (QPushButton *k : prioritaeten)
            if (k->isChecked())
                f.prioritaeten.insert(TodoPrioritaet(k->property("prioritaet").toInt()));
        f.nurOffene = chip == u"offen"_s;
        f.faelligkeit = chip == u"heute"_s ? FaelligkeitFilter::heute
            : chip == u"ueberfaellig"_s    ? FaelligkeitFilter::ueberfaellig
            : chip == u"ohneDatum"_s       ? FaelligkeitFilter::ohneDatum
                                           : FaelligkeitFilter::keine;
        return f;
    }
};

Ton prioritaetsTon(TodoPrioritaet p)
{
    switch (p) {
    case TodoPrioritaet::hoch:
        return Ton::fehler;
    case TodoPrioritaet::mittel:
        return Ton::warnung;
    case TodoPrioritaet::niedrig:
        break;
    }
    return Ton::neutral;
}

QString unterpunkte(const AufgabeModel &a)
{
    if (a.unterpunkte.isEmpty())
        return {};
    qsizetype fertig = 0;
    for (const UnterpunktModel &u : a.unterpunkte)
        fertig += u.erledigt ? 1 : 0;
    return QString::number(fertig) + u'/' + QString::number(a.unterpunkte.size())
        + u" Unterpunkte"_s;
}

QString geteilt(const AufgabeModel &a, const QString &uid)
{
    if (aufgabe::istGeteiltErhalten(a, uid))
        return u"geteilt von "_s + aufgabe::geteiltVon(a);
    if (!a.vollzugriffUids.isEmpty() || !a.freigegebeneUids.isEmpty())
        return u"geteilt"_s;
    return {};
}

// "fällig 05.03.2026 14:30 · Hoch · 3/5 Unterpunkte · geteilt von …": what a screen reader
// reads after the title
QString unterzeile(const AufgabeModel &a, const QDateTime &jetzt, const QString &uid)
{
    QStringList teile;
    if (const QString f = faelligkeit(a, jetzt); !f.isEmpty())
        teile << f;
    teile << ::bezeichnung(a.prioritaet);
    if (const QString u = unterpunkte(a); !u.isEmpty())
        teile << u;
    if (a.wiederholungsTyp != WiederholungsTyp::kein)
        teile << ::bezeichnung(a.wiederholungsTyp);
    if (const QString g = geteilt(a, uid); !g.isEmpty())
        teile << g;
    return teile.join(u" · "_s);
}

// The done mark as the state's chip, in green when done, red when overdue, else in the
// priority's tone; the title in the number's place.
BelegListenModell::Kachel kachel(const AufgabeModel &a, const QDateTime &jetzt, const QString &uid)
{
    const bool ueberfaellig = aufgabe::istUeberfaellig(a, jetzt);
    BelegListenModell::Kachel k;
    k.nummer = a.titel;
    const Marke m = marke(a, jetzt);
    k.status = m.text;
    k.ton = m.ton;
    // who shared it, else the priority, so that no line stands empty
    k.partner = geteilt(a, uid);
    if (k.partner.isEmpty())
        k.partner = ::bezeichnung(a.prioritaet);
    else {
        k.partnerSymbol = u"group"_s;
        k.angaben << ::bezeichnung(a.prioritaet);
    }
    k.betrag = unterpunkte(a);
    k.datum = a.erledigt ? QString() : faelligkeit(a, jetzt);
    if (a.wiederholungsTyp != WiederholungsTyp::kein)
        k.angaben << ::bezeichnung(a.wiederholungsTyp);
    if (ueberfaellig)
        k.randIn = Ton::fehler;
    return k;
}

void meldeFehler(QWidget *seite, const QFuture<void> &zukunft, const QString &erfolg)
{
    (void)fortsetzung::wennFertig(zukunft, seite, [seite, erfolg](const QFuture<void> &f) {
        try {
            QFuture<void>(f).waitForFinished();
            if (!erfolg.isEmpty())
                Hinweisleiste::zeigeIn(seite, erfolg, Hinweisleiste::Art::erfolg);
        } catch (const std::exception &e) {
            Hinweisleiste::zeigeIn(seite, fehlerText(e), Hinweisleiste::Art::fehler);
        }
    });
}

void loeschen(QWidget *seite, AufgabenStore &store, const QString &id)
{
    const auto a = store.finde(id);
    if (!a)
        return;
    auto *frage = new QMessageBox(seite);
    frage->setObjectName(u"aufgabeLoeschenFrage"_s);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    frage->setWindowTitle(u"Aufgabe löschen?"_s);
    frage->setText(u"„"_s + a->titel + u"“ wird mit Unterpunkten und Anhängen gelöscht."_s);
    QPushButton *ja = frage->addButton(u"Löschen"_s, QMessageBox::DestructiveRole);
    ja->setObjectName(u"aufgabeLoeschenJa"_s);
    frage->addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    QObject::connect(ja, &QPushButton::clicked, seite, [seite, &store, id] {
        meldeFehler(seite, store.loeschen(id), u"Aufgabe gelöscht"_s);
    });
    frage->open();
}

void freieLoeschen(QWidget *seite, AufgabenSammelAktionen *sammel, bool nurErledigte)
{
    auto *frage = new QMessageBox(seite);
    frage->setObjectName(u"freieLoeschenFrage"_s);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    frage->setWindowTitle(nurErledigte ? u"Erledigte löschen?"_s : u"Alle löschen?"_s);
    frage->setText(nurErledigte
                       ? u"Alle erledigten freien Aufgaben (ohne Projektzuordnung) werden gelöscht."
                         "\n\nProjekt-gebundene Aufgaben bleiben erhalten bis das Projekt "
                         "abgeschlossen wird."_s
                       : u"Alle freien Aufgaben (ohne Projektzuordnung) werden gelöscht.\n\n"
                         "Projekt-gebundene Aufgaben bleiben erhalten."_s);
    QPushButton *ja = frage->addButton(nurErledigte ? u"Löschen"_s : u"Alle löschen"_s,
                                       QMessageBox::DestructiveRole);
    ja->setObjectName(u"freieLoeschenJa"_s);
    frage->addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    QObject::connect(ja, &QPushButton::clicked, seite, [seite, sammel, nurErledigte] {
        // a failure is told, never taken for done
        meldeFehler(seite,
                    nurErledigte ? sammel->erledigteStandaloneAufgabenLoeschen()
                                 : sammel->alleStandaloneAufgabenLoeschen(),
                    {});
    });
    frage->open();
}

void csvExportieren(QWidget *seite, AufgabenArchivTab *archiv, const QString &dokumente)
{
    archiv->neuLaden();
    const QList<AufgabenEreignis> &ereignisse = archiv->ereignisse();
    if (ereignisse.isEmpty()) {
        Hinweisleiste::zeigeIn(seite, u"Keine Ereignisse vorhanden."_s, Hinweisleiste::Art::info);
        return;
    }
    const auto g = aufgabenarchiv::speichereCsv(dokumente, ereignisse);
    if (!g.fehler.isEmpty())
        Hinweisleiste::zeigeIn(seite, u"Fehler: "_s + g.fehler, Hinweisleiste::Art::fehler);
    else
        Hinweisleiste::zeigeIn(seite, u"CSV gespeichert: "_s + g.pfad, Hinweisleiste::Art::erfolg);
}

QPushButton *knopf(const QString &text, const QString &name, const QString &symbol)
{
    auto *k = design::konturKnopf(text, nullptr, symbol);
    k->setObjectName(name);
    return k;
}

} // namespace

Marke marke(const AufgabeModel &a, const QDateTime &jetzt)
{
    if (a.erledigt)
        return {u"Erledigt"_s, Ton::erfolg};
    if (aufgabe::istUeberfaellig(a, jetzt))
        return {u"Überfällig"_s, Ton::fehler};
    return {u"Offen"_s, prioritaetsTon(a.prioritaet)};
}

QString faelligkeit(const AufgabeModel &a, const QDateTime &jetzt)
{
    if (a.erledigt)
        return u"erledigt"_s;
    if (!a.faelligkeitDatum)
        return {};
    return (aufgabe::istUeberfaellig(a, jetzt) ? u"überfällig seit "_s : u"fällig "_s)
        + datum::anzeigeMitUhrzeit(*a.faelligkeitDatum);
}

QWidget *seite(const AufgabenSeitenDienste &dienste, Router *router, QWidget *eltern)
{
    auto z = std::make_shared<Zustand>(dienste);
    AufgabenStore *store = &dienste.aufgaben;

    // the tabs rather than a chip: the history is no filter of the tasks but a page of its own
    auto *tabs = new QTabBar;
    tabs->setObjectName(u"aufgabenTabs"_s);
    tabs->setExpanding(false);
    tabs->addTab(u"Aufgaben"_s);
    tabs->addTab(u"Archiv"_s);
    z->sortierung = new QComboBox;
    z->sortierung->setObjectName(u"aufgabenSortierung"_s);
    z->sortierung->setAccessibleName(u"Sortierung"_s);
    for (const TodoSortierung s : aufgabenfilter::sortierungen())
        z->sortierung->addItem(aufgabenfilter::bezeichnung(s), int(s));
    QList<QWidget *> reihe {tabs, z->sortierung};
    for (const TodoPrioritaet p : aufgabe::prioritaeten()) {
        auto *k = design::segmentKnopf(bezeichnung(p), nullptr);
        k->setObjectName(u"aufgabenPrioritaet_"_s + namensTabelle(p).name(p));
        k->setCheckable(true);
        k->setProperty("prioritaet", int(p));
        z->prioritaeten << k;
        reihe << k;
    }

    // above the list: the chosen task's actions, or the history in the list's place
    auto *ueberListe = new QWidget;
    auto *spalte = design::spalte(ueberListe, {}, abstaende::normal);
    auto *aktionsFlaeche = new QWidget(ueberListe);
    auto *aktionen = new design::UmbruchReihe(abstaende::normal, aktionsFlaeche);
    aktionen->setContentsMargins(0, 0, 0, 0);
    QPushButton *erledigt = knopf(u"Erledigt"_s, u"aufgabeErledigt"_s, u"check"_s);
    QPushButton *bearbeiten = knopf(u"Bearbeiten"_s, u"aufgabeBearbeiten"_s, u"edit"_s);
    QPushButton *weg = knopf(u"Löschen"_s, u"aufgabeLoeschen"_s, u"delete"_s);
    for (QPushButton *k : {erledigt, bearbeiten, weg})
        aktionen->addWidget(k);
    QPushButton *erledigteWeg = nullptr;
    QPushButton *alleWeg = nullptr;
    if (dienste.sammel) {
        erledigteWeg = knopf(u"Erledigte löschen"_s, u"erledigteLoeschen"_s, u"done_all"_s);
        // filled in the danger tone, its symbol white as the label: a symbol in the accent
        // colour would hardly stand out against the red
        alleWeg = design::primaerKnopf(u"Alle löschen"_s, nullptr, u"delete_sweep"_s, Ton::fehler);
        alleWeg->setObjectName(u"alleLoeschen"_s);
        aktionen->addWidget(erledigteWeg);
        aktionen->addWidget(alleWeg);
    }
    spalte->addWidget(aktionsFlaeche);
    auto *archiv = new AufgabenArchivTab(dienste.aufgaben, ueberListe);
    archiv->hide();
    spalte->addWidget(archiv, 1);
    QPushButton *csv = design::konturKnopf(u"Als CSV exportieren"_s, nullptr, u"download"_s);
    csv->setObjectName(u"aufgabenCsv"_s);
    csv->setToolTip(u"Als CSV exportieren"_s);
    csv->hide();

    BelegListenTabelle<AufgabeModel> t;
    t.alle = [store]() -> const QList<AufgabeModel> & { return store->liste(); };
    t.stellen = [z, store](const QList<AufgabeModel> &alle, const QString &chip, const QString &s) {
        if (!z->alle.isSharedWith(alle) || z->suchTexte.size() != alle.size()) {
            z->alle = alle;
            z->suchTexte = aufgabenfilter::suchTexte(alle);
        }
        return aufgabenfilter::treffer(z->alle, z->suchTexte, z->filter(chip, s), store->jetzt());
    };
    t.kachel = [store](const AufgabeModel &a) {
        return kachel(a, store->jetzt(), store->akteur().uid);
    };
    // a task's tile has no lines beyond its three; told without building the tile, which the
    // list would otherwise do for every one of thousands of rows to learn its height
    t.zusatzZeilen = [](const AufgabeModel &) { return 0; };
    t.text = [store](const AufgabeModel &a) {
        return a.titel + u", "_s + unterzeile(a, store->jetzt(), store->akteur().uid);
    };
    t.route = [](const AufgabeModel &a) { return u"/todo/"_s + a.id; };
    t.ladenAus(store);
    t.gewaehlt = [z, store, erledigt, bearbeiten, weg](const AufgabeModel *a) {
        z->gewaehlt = a ? std::optional<AufgabeModel>(*a) : std::nullopt;
        const bool darf = a && aufgabe::darfAendern(*a, store->akteur().uid);
        erledigt->setEnabled(darf);
        weg->setEnabled(darf);
        bearbeiten->setEnabled(a != nullptr);
        erledigt->setText(a && a->erledigt ? u"Wieder öffnen"_s : u"Erledigt"_s);
    };

    BelegListenSeite::Optionen o;
    o.titel = u"Aufgaben"_s;
    o.symbol = u"checklist"_s;
    o.breite = 1200;
    o.name = u"aufgabenListeSeite"_s;
    o.liste = u"aufgaben"_s;
    o.leer = {u"checklist"_s,
              u"Keine Aufgaben."_s,
              u"Lege eine Aufgabe an, um den Überblick zu behalten."_s,
              u"Neue Aufgabe"_s};
    o.ladeText = u"Aufgaben werden geladen …"_s;
    o.suchHinweis = u"Aufgaben durchsuchen"_s;
    o.filter = {{u"alle"_s, u"Alle"_s},
                {u"offen"_s, u"Offen"_s},
                {u"heute"_s, u"Heute"_s},
                {u"ueberfaellig"_s, u"Überfällig"_s},
                {u"ohneDatum"_s, u"Ohne Datum"_s}};
    // the counts stand over the tasks only, not over their history
    o.zaehler = [z, store](qsizetype) {
        if (z->archiv)
            return QString();
        const auto n = aufgabenfilter::zaehle(store->liste(), store->jetzt());
        return QString::number(n.offen) + u" offen · "_s + QString::number(n.ueberfaellig)
            + u" überfällig · "_s + QString::number(n.heute) + u" heute fällig"_s;
    };
    o.zaehlerName = u"aufgabenZahlen"_s;
    const auto neu = [](BelegListenSeite &seite) {
        if (seite.router())
            seite.router()->push(u"/todo/neu"_s);
    };
    o.neu = {
        u"Neue Aufgabe"_s, u"neueAufgabe"_s, u"add"_s, true, [z] { return !z->archiv; }, neu, true};
    o.leiste = {csv};
    o.reihe = reihe;
    o.ueberListe = ueberListe;
    o.leerAktion = neu;
    auto *seite = new BelegListenSeite(o, belegliste::quelle(std::move(t)), router, eltern);
    QListView *liste = seite->ansicht()->liste();

    // a search or filter that hides every task says so; an empty list asks for the first
    QObject::connect(liste->model(), &QAbstractItemModel::modelReset, seite, [=, leer = o.leer] {
        if (liste->model()->rowCount() == 0 && !store->liste().isEmpty())
            seite->ansicht()->setzeLeer(
                {u"search_off"_s, u"Keine Aufgaben gefunden."_s, u"Passe Suche oder Filter an."_s});
        else if (store->liste().isEmpty())
            seite->ansicht()->setzeLeer(leer);
    });

    QObject::connect(tabs, &QTabBar::currentChanged, seite, [=](int i) {
        z->archiv = i == 1;
        // the history opens with the term the list was searched for
        if (z->archiv)
            archiv->setzeSuchbegriff(seite->suche());
        for (QWidget *w : reihe.mid(1))
            w->setVisible(!z->archiv);
        aktionsFlaeche->setVisible(!z->archiv);
        seite->ansicht()->setVisible(!z->archiv);
        archiv->setVisible(z->archiv);
        csv->setVisible(z->archiv);
        seite->aktualisiere();
    });
    QObject::connect(
        z->sortierung, &QComboBox::currentIndexChanged, seite, [seite] { seite->aktualisiere(); });
    for (QPushButton *k : std::as_const(z->prioritaeten))
        QObject::connect(k, &QPushButton::toggled, seite, [seite, k](bool an) {
            design::setzeGewaehlt(k, an);
            seite->aktualisiere();
        });
    QObject::connect(erledigt, &QPushButton::clicked, seite, [=] {
        if (z->gewaehlt)
            meldeFehler(seite, store->erledigenUmschalten(z->gewaehlt->id), {});
    });
    QObject::connect(bearbeiten, &QPushButton::clicked, seite, [=] {
        if (z->gewaehlt && seite->router())
            seite->router()->push(u"/todo/"_s + z->gewaehlt->id);
    });
    QObject::connect(weg, &QPushButton::clicked, seite, [=] {
        if (z->gewaehlt)
            loeschen(seite, *store, z->gewaehlt->id);
    });
    if (dienste.sammel) {
        AufgabenSammelAktionen *sammel = dienste.sammel;
        QObject::connect(erledigteWeg, &QPushButton::clicked, seite, [=] {
            freieLoeschen(seite, sammel, true);
        });
        QObject::connect(
            alleWeg, &QPushButton::clicked, seite, [=] { freieLoeschen(seite, sammel, false); });
    }
    QObject::connect(csv, &QPushButton::clicked, seite, [=, dokumente = dienste.dokumente] {
        csvExportieren(seite, archiv, dokumente);
    });
    seite->beobachte(store, &AufgabenStore::geaendert);
    seite->aktualisiere();
    return seite;
}

} // namespace aufgabenliste
