#include "oberflaeche/seiten/aufgaben/AufgabenListeSeite.h"

#include "kern/Fehler.h"
#include "logik/aufgaben/AufgabenArchiv.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenAnsicht.h"
#include "oberflaeche/design/UmbruchReihe.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/aufgaben/AufgabenArchivTab.h"
#include "oberflaeche/seiten/aufgaben/AufgabenKachel.h"
#include "plattform/Fortsetzung.h"
#include "provider/aufgaben/AufgabenSammelAktionen.h"
#include "provider/aufgaben/AufgabenStore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr int aufgabenSeiteBreite = 1200;
const QString aufgabenListeTag = u"TodoListeSeite"_s;

void meldeAufgabenFehler(QWidget *seite, const QFuture<void> &zukunft, const QString &erfolg)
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

} // namespace

AufgabenListeSeite::AufgabenListeSeite(const AufgabenSeitenDienste &dienste,
                                       Router *router,
                                       QWidget *parent)
    : SeitenRahmen({u"Aufgaben"_s,
                    aufgabenSeiteBreite,
                    [router] {
                        if (router)
                            router->pop();
                    },
                    false},
                   parent)
    , m_dienste(dienste)
    , m_router(router)
    , m_modell(new AufgabenListenModell(dienste.aufgaben, this))
{
    setObjectName(u"aufgabenListeSeite"_s);
    setzeSymbol(u"checklist"_s, Ton::primaer);

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(u"aufgabenTabs"_s);
    m_tabs->setExpanding(false);
    m_tabs->addTab(u"Aufgaben"_s);
    m_tabs->addTab(u"Archiv"_s);
    inhalt()->addWidget(m_tabs);
    m_reiter = new QStackedWidget(this);
    inhalt()->addWidget(m_reiter, 1);
    auto *aufgabenReiter = new QWidget(m_reiter);
    auto *spalte = new QVBoxLayout(aufgabenReiter);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(abstaende::normal);
    m_reiter->addWidget(aufgabenReiter);
    m_archiv = new AufgabenArchivTab(dienste.aufgaben, m_reiter);
    m_reiter->addWidget(m_archiv);
    m_csv = design::konturKnopf(u"Als CSV exportieren"_s, this, u"download"_s);
    m_csv->setObjectName(u"aufgabenCsv"_s);
    m_csv->setToolTip(u"Als CSV exportieren"_s);
    m_csv->hide();
    fuegeAktionHinzu(m_csv);
    connect(m_csv, &QPushButton::clicked, this, &AufgabenListeSeite::csvExportieren);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int i) {
        m_reiter->setCurrentIndex(i);
        // the history opens with the term the list was searched for
        if (i == 1)
            m_archiv->setzeSuchbegriff(m_ansicht->suchText());
        m_csv->setVisible(i == 1);
    });

    auto *leistenFlaeche = new QWidget(this);
    auto *leiste = new design::UmbruchReihe(abstaende::normal, leistenFlaeche);
    leiste->setContentsMargins(0, 0, 0, 0);
    m_sortierung = new QComboBox(this);
    m_sortierung->setObjectName(u"aufgabenSortierung"_s);
    m_sortierung->setAccessibleName(u"Sortierung"_s);
    for (const TodoSortierung s : aufgabenfilter::sortierungen())
        m_sortierung->addItem(aufgabenfilter::bezeichnung(s), int(s));
    leiste->addWidget(m_sortierung);
    for (const TodoPrioritaet p : aufgabe::prioritaeten()) {
        auto *k = design::segmentKnopf(bezeichnung(p), this);
        k->setObjectName(u"aufgabenPrioritaet_"_s + namensTabelle(p).name(p));
        k->setCheckable(true);
        k->setProperty("prioritaet", int(p));
        connect(k, &QPushButton::toggled, this, [this, k](bool an) {
            design::setzeGewaehlt(k, an);
            filterNeu();
        });
        m_prioritaeten << k;
        leiste->addWidget(k);
    }
    spalte->addWidget(leistenFlaeche);
    connect(m_sortierung, &QComboBox::currentIndexChanged, this, [this] { filterNeu(); });

    m_zahlen = design::text(QString(), TextStil::hinweis, this);
    m_zahlen->setObjectName(u"aufgabenZahlen"_s);
    spalte->addWidget(m_zahlen);

    m_ansicht = new ListenAnsicht({u"aufgaben"_s,
                                   {u"checklist"_s,
                                    u"Keine Aufgaben."_s,
                                    u"Lege eine Aufgabe an, um den Überblick zu behalten."_s,
                                    u"Neue Aufgabe"_s},
                                   u"Aufgaben werden geladen …"_s,
                                   u"Aufgaben durchsuchen"_s,
                                   {{u"alle"_s, u"Alle"_s},
                                    {u"offen"_s, u"Offen"_s},
                                    {u"heute"_s, u"Heute"_s},
                                    {u"ueberfaellig"_s, u"Überfällig"_s},
                                    {u"ohneDatum"_s, u"Ohne Datum"_s}}},
                                  m_modell,
                                  new AufgabenKachel(this),
                                  this);
    connect(m_ansicht, &ListenAnsicht::suchtextGeaendert, this, [this] { filterNeu(); });
    connect(m_ansicht, &ListenAnsicht::filterGeaendert, this, [this] { filterNeu(); });
    connect(m_ansicht, &ListenAnsicht::aktiviert, this, [this](int zeile) {
        if (const AufgabeModel *a = m_modell->aufgabe(zeile); a && m_router)
            m_router->push(u"/todo/"_s + a->id);
    });
    connect(m_ansicht, &ListenAnsicht::leerAktion, this, [this] {
        if (m_router)
            m_router->push(u"/todo/neu"_s);
    });

    auto *aktionsFlaeche = new QWidget(this);
    auto *aktionen = new design::UmbruchReihe(abstaende::normal, aktionsFlaeche);
    aktionen->setContentsMargins(0, 0, 0, 0);
    m_erledigt = design::konturKnopf(u"Erledigt"_s, this, u"check"_s);
    m_erledigt->setObjectName(u"aufgabeErledigt"_s);
    m_bearbeiten = design::konturKnopf(u"Bearbeiten"_s, this, u"edit"_s);
    m_bearbeiten->setObjectName(u"aufgabeBearbeiten"_s);
    m_loeschen = design::konturKnopf(u"Löschen"_s, this, u"delete"_s);
    m_loeschen->setObjectName(u"aufgabeLoeschen"_s);
    auto *neu = design::primaerKnopf(u"Neue Aufgabe"_s, this, u"add"_s);
    neu->setObjectName(u"neueAufgabe"_s);
    for (QPushButton *k : {m_erledigt, m_bearbeiten, m_loeschen, neu})
        aktionen->addWidget(k);
    if (m_dienste.sammel) {
        auto *erledigteWeg = design::konturKnopf(u"Erledigte löschen"_s, this, u"done_all"_s);
        erledigteWeg->setObjectName(u"erledigteLoeschen"_s);
        auto *alleWeg = design::konturKnopf(u"Alle löschen"_s, this, u"delete_sweep"_s);
        alleWeg->setObjectName(u"alleLoeschen"_s);
        design::setzeTon(alleWeg, Ton::fehler);
        aktionen->addWidget(erledigteWeg);
        aktionen->addWidget(alleWeg);
        connect(erledigteWeg, &QPushButton::clicked, this, [this] { freieLoeschen(true); });
        connect(alleWeg, &QPushButton::clicked, this, [this] { freieLoeschen(false); });
    }
    spalte->addWidget(aktionsFlaeche);
    spalte->addWidget(m_ansicht, 1);
    connect(m_erledigt, &QPushButton::clicked, this, &AufgabenListeSeite::umschalten);
    connect(m_bearbeiten, &QPushButton::clicked, this, [this] {
        if (const QString id = gewaehlteId(); !id.isEmpty() && m_router)
            m_router->push(u"/todo/"_s + id);
    });
    connect(m_loeschen, &QPushButton::clicked, this, &AufgabenListeSeite::loeschen);
    connect(neu, &QPushButton::clicked, this, [this] {
        if (m_router)
            m_router->push(u"/todo/neu"_s);
    });
    connect(m_ansicht->liste()->selectionModel(),
            &QItemSelectionModel::currentChanged,
            this,
            &AufgabenListeSeite::auswahlNeu);
    connect(m_modell, &QAbstractItemModel::modelReset, this, &AufgabenListeSeite::aktualisiere);
    aktualisiere();
}

void AufgabenListeSeite::filterNeu()
{
    AufgabenFilter f = m_modell->filter();
    f.suchbegriff = m_ansicht->suchText();
    f.sortierung = TodoSortierung(m_sortierung->currentData().toInt());
    f.prioritaeten.clear();
    for (QPushButton *k : std::as_const(m_prioritaeten))
        if (k->isChecked())
            f.prioritaeten.insert(TodoPrioritaet(k->property("prioritaet").toInt()));
    const QString chip = m_ansicht->filter();
    f.nurOffene = chip == u"offen"_s;
    f.faelligkeit = chip == u"heute"_s ? FaelligkeitFilter::heute
        : chip == u"ueberfaellig"_s    ? FaelligkeitFilter::ueberfaellig
        : chip == u"ohneDatum"_s       ? FaelligkeitFilter::ohneDatum
                                       : FaelligkeitFilter::keine;
    m_modell->setzeFilter(f);
}

QString AufgabenListeSeite::gewaehlteId() const
{
    const AufgabeModel *a = m_modell->aufgabe(m_ansicht->liste()->currentIndex().row());
    return a ? a->id : QString();
}

void AufgabenListeSeite::auswahlNeu()
{
    const AufgabeModel *a = m_modell->aufgabe(m_ansicht->liste()->currentIndex().row());
    const bool darf = a && aufgabe::darfAendern(*a, m_modell->uid());
    m_erledigt->setEnabled(darf);
    m_loeschen->setEnabled(darf);
    m_bearbeiten->setEnabled(a != nullptr);
    m_erledigt->setText(a && a->erledigt ? u"Wieder öffnen"_s : u"Erledigt"_s);
}

void AufgabenListeSeite::aktualisiere()
{
    const auto z = aufgabenfilter::zaehle(m_dienste.aufgaben.liste(), m_dienste.aufgaben.jetzt());
    m_zahlen->setText(QString::number(z.offen) + u" offen · "_s + QString::number(z.ueberfaellig)
                      + u" überfällig · "_s + QString::number(z.heute) + u" heute fällig"_s);
    m_ansicht->setzeZustand(m_dienste.aufgaben.laedt(), m_dienste.aufgaben.ladeFehler());
    if (m_modell->rowCount() == 0 && !m_dienste.aufgaben.liste().isEmpty())
        m_ansicht->setzeLeer(
            {u"search_off"_s, u"Keine Aufgaben gefunden."_s, u"Passe Suche oder Filter an."_s});
    auswahlNeu();
}

void AufgabenListeSeite::umschalten()
{
    const QString id = gewaehlteId();
    if (id.isEmpty())
        return;
    meldeAufgabenFehler(this, m_dienste.aufgaben.erledigenUmschalten(id), {});
}

void AufgabenListeSeite::loeschen()
{
    const QString id = gewaehlteId();
    const auto a = m_dienste.aufgaben.finde(id);
    if (!a)
        return;
    auto *frage = new QMessageBox(this);
    frage->setObjectName(u"aufgabeLoeschenFrage"_s);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    frage->setWindowTitle(u"Aufgabe löschen?"_s);
    frage->setText(u"„"_s + a->titel + u"“ wird mit Unterpunkten und Anhängen gelöscht."_s);
    QPushButton *ja = frage->addButton(u"Löschen"_s, QMessageBox::DestructiveRole);
    ja->setObjectName(u"aufgabeLoeschenJa"_s);
    frage->addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    connect(ja, &QPushButton::clicked, this, [this, id] {
        meldeAufgabenFehler(this, m_dienste.aufgaben.loeschen(id), u"Aufgabe gelöscht"_s);
    });
    frage->open();
}

void AufgabenListeSeite::freieLoeschen(bool nurErledigte)
{
    auto *frage = new QMessageBox(this);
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
    connect(ja, &QPushButton::clicked, this, [this, nurErledigte] {
        if (!m_dienste.sammel)
            return;
        // a failure is told, never taken for done
        meldeAufgabenFehler(this,
                            nurErledigte ? m_dienste.sammel->erledigteStandaloneAufgabenLoeschen()
                                         : m_dienste.sammel->alleStandaloneAufgabenLoeschen(),
                            {});
    });
    frage->open();
}

void AufgabenListeSeite::csvExportieren()
{
    m_archiv->neuLaden();
    const QList<AufgabenEreignis> &ereignisse = m_archiv->ereignisse();
    if (ereignisse.isEmpty()) {
        Hinweisleiste::zeigeIn(this, u"Keine Ereignisse vorhanden."_s, Hinweisleiste::Art::info);
        return;
    }
    const auto g = aufgabenarchiv::speichereCsv(m_dienste.dokumente, ereignisse);
    if (!g.fehler.isEmpty())
        Hinweisleiste::zeigeIn(this, u"Fehler: "_s + g.fehler, Hinweisleiste::Art::fehler);
    else
        Hinweisleiste::zeigeIn(this, u"CSV gespeichert: "_s + g.pfad, Hinweisleiste::Art::erfolg);
}
