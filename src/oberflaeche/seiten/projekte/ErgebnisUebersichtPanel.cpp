#include "oberflaeche/seiten/projekte/ErgebnisUebersichtPanel.h"

#include "kern/Speicher.h"
#include "kern/Zahl.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "plattform/Fortsetzung.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int statusBalkenBreite = 4;
// Rows are built this many at a time: a project of thousands of rooms opens at once, and the
// rest follow a tap on "weitere".
constexpr int zeilenJeSchub = 100;
// Up to this many rooms the overview is judged as the card is built; beyond it behind the
// window, while the card says "Wird berechnet …": the 3,500 rooms of a 30 MB project held the
// opening of its page 20 ms.
constexpr qsizetype sofortBisRaeume = 200;

// Rows `zeile(0)` … `zeile(anzahl - 1)`, the first batch now, each further one on a tap of the
// button under them.
QWidget *
schubweise(qsizetype anzahl, std::function<QWidget *(qsizetype, QWidget *)> zeile, QWidget *eltern)
{
    auto *liste = new QWidget(eltern);
    auto *l = design::spalte(liste, {}, abstaende::eng);
    auto *mehr = design::textKnopf(QString(), liste);
    mehr->setObjectName(u"ergebnisWeitere"_s);
    l->addWidget(mehr, 0, Qt::AlignLeft);
    auto gezeigt = std::make_shared<qsizetype>(0);
    const auto schub = [=] {
        const qsizetype bis = std::min(anzahl, *gezeigt + zeilenJeSchub);
        // a batch of rows shown at once, as a part of its own: shown one by one in a list on
        // screen, each row laid out the whole page again
        auto *teil = new QWidget(liste);
        auto *tl = design::spalte(teil, {}, abstaende::eng);
        for (; *gezeigt < bis; ++*gezeigt)
            tl->addWidget(zeile(*gezeigt, teil));
        l->insertWidget(l->count() - 1, teil);
        const qsizetype rest = anzahl - *gezeigt;
        mehr->setText(u"Weitere %1 von %2 anzeigen"_s.arg(std::min<qsizetype>(rest, zeilenJeSchub))
                          .arg(rest));
        mehr->setVisible(rest > 0);
    };
    schub();
    QObject::connect(mehr, &QPushButton::clicked, liste, schub);
    return liste;
}

QLabel *farbText(const QString &text, Ton ton, TextStil stil, QWidget *eltern)
{
    auto *l = design::text(text, stil, eltern);
    design::setzeTon(l, ton);
    return l;
}

QWidget *chip(const projektseiten::WertChip &c, QWidget *eltern)
{
    auto *w = farbText(c.label + u"  "_s + c.wert,
                       !c.erfuellt       ? Ton::neutral
                           : *c.erfuellt ? Ton::erfolg
                                         : Ton::fehler,
                       TextStil::abschnitt,
                       eltern);
    w->setObjectName(u"ergebnisChip"_s);
    w->setAlignment(Qt::AlignRight);
    return w;
}

QWidget *ergebnisZeile(const projektseiten::UebersichtZeile &z, QWidget *eltern)
{
    auto *zeile = new QWidget(eltern);
    zeile->setObjectName(u"ergebnis_"_s + z.raumId);
    auto *l = new QHBoxLayout(zeile);
    l->setContentsMargins(0, abstaende::eng, 0, abstaende::eng);
    l->setSpacing(abstaende::weit);
    auto *balken = new QFrame(zeile);
    balken->setFixedWidth(statusBalkenBreite);
    balken->setObjectName(u"ergebnisStatus"_s);
    // a room without a target gets no verdict: grey, as the room page shows it; the colour
    // comes from the theme's rule for the verdict, as a sheet of each row's own cost a large
    // project's hundred rows a parse and a cache of their own
    const std::optional<bool> ok = z.erfuellt;
    balken->setProperty("urteil",
                        z.veraltet ? u"veraltet"_s
                            : !ok  ? u"ohne"_s
                            : *ok  ? u"ok"_s
                                   : u"verfehlt"_s);
    l->addWidget(balken);
    auto *namen = new QVBoxLayout;
    namen->setSpacing(0);
    namen->addWidget(design::text(z.gebBez + u" · "_s + z.etageBez, TextStil::klein, zeile));
    namen->addWidget(design::text(z.bezeichnung, TextStil::abschnitt, zeile));
    l->addLayout(namen, 1);
    auto *werte = new QVBoxLayout;
    werte->setSpacing(abstaende::haar);
    if (z.veraltet) {
        auto *hinweis = farbText(
            u"Änderungen seit letzter Berechnung"_s, Ton::warnung, TextStil::hinweis, zeile);
        hinweis->setObjectName(u"ergebnisVeraltet"_s);
        werte->addWidget(hinweis, 0, Qt::AlignRight);
    } else {
        for (const projektseiten::WertChip &c : z.chips)
            werte->addWidget(chip(c, zeile), 0, Qt::AlignRight);
    }
    l->addLayout(werte);
    return zeile;
}

} // namespace

ErgebnisUebersichtPanel::ErgebnisUebersichtPanel(const QList<projektseiten::ErgebnisZeile> &zeilen,
                                                 const QString &titel,
                                                 QWidget *parent,
                                                 const QString &werteHinweis)
    : ErgebnisUebersichtPanel(titel, parent, werteHinweis)
{
    zeige(projektseiten::uebersicht(zeilen));
}

ErgebnisUebersichtPanel::ErgebnisUebersichtPanel(const QString &titel,
                                                 QWidget *parent,
                                                 const QString &werteHinweis)
    : Karte({titel, u"insert_chart"_s, Ton::primaer, Karte::Grund::flaeche}, parent)
    , m_werteHinweis(werteHinweis)
    , m_zaehler(design::text(u"Wird berechnet …"_s, TextStil::hinweis, this))
{
    setObjectName(u"ergebnisUebersicht"_s);
    m_zaehler->setObjectName(u"ergebnisZaehler"_s);
    fuegeHinzu(m_zaehler);
}

void ErgebnisUebersichtPanel::berechne(qsizetype raeume,
                                       std::function<projektseiten::Uebersicht()> rechnung,
                                       Weg weg)
{
    if (weg == Weg::sofort || raeume <= sofortBisRaeume) {
        zeige(rechnung());
        return;
    }
    (void)fortsetzung::beiFehler(
        fortsetzung::wennFertig(QtConcurrent::run(std::move(rechnung)),
                                this,
                                [this](const projektseiten::Uebersicht &u) {
                                    // Queued for the event loop's next pass of posted events,
                                    // after the page's first paint: judged within a few
                                    // milliseconds, the rows came before that paint and made
                                    // the opening's stall 8 ms longer. A timer of its own made
                                    // it worse: its turn fell together with the tree's next
                                    // rows, laid out and painted as one step of 44 ms.
                                    QTimer::singleShot(0, this, [this, u] {
                                        zeige(u);
                                        // the worker's judging of thousands of rooms is freed
                                        speicher::freiesZurueckgeben();
                                    });
                                }),
        this,
        [this] { zeigeFehler(); });
}

void ErgebnisUebersichtPanel::zeigeFehler()
{
    m_zaehler->setText(u"Die Ergebnisse konnten nicht berechnet werden."_s);
}

void ErgebnisUebersichtPanel::zeige(const projektseiten::Uebersicht &u)
{
    m_zaehler->setText(u"%1/%2 berechnet"_s.arg(u.berechnet.size()).arg(u.raeume));
    // Rows added one by one to a card on screen would each lay out the page again: they come
    // in one part, shown once.
    auto *inhalt = new QWidget;
    auto *teile = design::spalte(inhalt, {}, spalte()->spacing());
    const auto anhaengen = [inhalt, teile](QWidget *teil) {
        teil->setParent(inhalt);
        teile->addWidget(teil);
    };
    if (u.raeume == 0)
        anhaengen(design::text(u"Keine Räume vorhanden."_s, TextStil::hinweis, this));
    if (!u.berechnet.isEmpty())
        anhaengen(schubweise(
            u.berechnet.size(),
            [berechnet = u.berechnet](qsizetype i, QWidget *in) {
                return ergebnisZeile(berechnet[i], in);
            },
            this));
    if (!u.berechnet.isEmpty() && !m_werteHinweis.isEmpty()) {
        auto *hinweis = design::text(m_werteHinweis, TextStil::klein, this);
        hinweis->setObjectName(u"ergebnisWerteHinweis"_s);
        anhaengen(hinweis);
    }
    if (!u.ePlanung.isEmpty()) {
        anhaengen(farbText(
            u"E-Planung (keine Lichtberechnung)"_s, Ton::akzent, TextStil::abschnitt, this));
        anhaengen(schubweise(
            u.ePlanung.size(),
            [ePlanung = u.ePlanung](qsizetype i, QWidget *in) -> QWidget * {
                const projektseiten::UebersichtZeile &z = ePlanung[i];
                return design::text(
                    z.gebBez + u" · "_s + z.etageBez + u" · "_s + z.bezeichnung + u" – "_s
                        + zahl::anzahl(z.wandauslaesse, u"Auslass"_s, u"Auslässe"_s) + u", "_s
                        + zahl::anzahl(z.sensoren, u"Sensor"_s, u"Sensoren"_s),
                    TextStil::koerper,
                    in);
            },
            this));
    }
    if (!u.offen.isEmpty()) {
        anhaengen(design::text(u"Noch nicht berechnet"_s, TextStil::abschnitt, this));
        anhaengen(schubweise(
            u.offen.size(),
            [offen = u.offen](qsizetype i, QWidget *in) -> QWidget * {
                const projektseiten::UebersichtZeile &z = offen[i];
                return design::text(u"⌛ "_s + z.gebBez + u" · "_s + z.etageBez + u" · "_s
                                        + z.bezeichnung,
                                    TextStil::hinweis,
                                    in);
            },
            this));
    }
    Karte::fuegeHinzu(inhalt);
}
