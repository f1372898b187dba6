#include "oberflaeche/seiten/projekte/ErgebnisUebersichtPanel.h"

#include "kern/Speicher.h"
#include "kern/Zahl.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/seiten/projekte/ErgebnisZeilenListe.h"
#include "plattform/Fortsetzung.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Rows are built this many at a time: a project of thousands of rooms opens at once, and the
// rest follow a tap on "weitere".
constexpr int zeilenJeSchub = 100;
// Up to this many rooms the overview is judged as the card is built; beyond it behind the
// window, while the card says "Wird berechnet …": the 3,500 rooms of a 30 MB project held the
// opening of its page 20 ms.
constexpr qsizetype sofortBisRaeume = 200;

// Rows `zeile(0)` … `zeile(anzahl - 1)`, the first batch now, each further one on a tap of the
// button under them.
QWidget *schubweise(qsizetype anzahl,
                    std::function<ErgebnisZeilenListe::Zeile(qsizetype)> zeile,
                    QWidget *eltern)
{
    auto *liste = new QWidget(eltern);
    auto *l = design::spalte(liste, {}, abstaende::eng);
    auto *zeilen = new ErgebnisZeilenListe(liste);
    l->addWidget(zeilen);
    auto *mehr = design::textKnopf(QString(), liste);
    mehr->setObjectName(u"ergebnisWeitere"_s);
    l->addWidget(mehr, 0, Qt::AlignLeft);
    const auto schub = [=] {
        const qsizetype bis = std::min(anzahl, zeilen->anzahl() + zeilenJeSchub);
        QList<ErgebnisZeilenListe::Zeile> neu;
        neu.reserve(bis - zeilen->anzahl());
        for (qsizetype i = zeilen->anzahl(); i < bis; ++i)
            neu.append(zeile(i));
        zeilen->haengeAn(neu);
        const qsizetype rest = anzahl - zeilen->anzahl();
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
            [berechnet = u.berechnet](qsizetype i) {
                return ErgebnisZeilenListe::Zeile {berechnet[i], {}, TextStil::koerper};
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
            [ePlanung = u.ePlanung](qsizetype i) {
                const projektseiten::UebersichtZeile &z = ePlanung[i];
                return ErgebnisZeilenListe::Zeile {
                    std::nullopt,
                    z.gebBez + u" · "_s + z.etageBez + u" · "_s + z.bezeichnung + u" – "_s
                        + zahl::anzahl(z.wandauslaesse, u"Auslass"_s, u"Auslässe"_s) + u", "_s
                        + zahl::anzahl(z.sensoren, u"Sensor"_s, u"Sensoren"_s),
                    TextStil::koerper};
            },
            this));
    }
    if (!u.offen.isEmpty()) {
        anhaengen(design::text(u"Noch nicht berechnet"_s, TextStil::abschnitt, this));
        anhaengen(schubweise(
            u.offen.size(),
            [offen = u.offen](qsizetype i) {
                const projektseiten::UebersichtZeile &z = offen[i];
                return ErgebnisZeilenListe::Zeile {std::nullopt,
                                                   u"⌛ "_s + z.gebBez + u" · "_s + z.etageBez
                                                       + u" · "_s + z.bezeichnung,
                                                   TextStil::hinweis};
            },
            this));
    }
    Karte::fuegeHinzu(inhalt);
}
