#include "oberflaeche/seiten/projekte/BimBaumAnsicht.h"

#include "kern/Speicher.h"
#include "logik/projektseiten/BaumAnsicht.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/leinwand/BestaetigungsDialog.h"
#include "oberflaeche/seiten/projekte/BaumKnoepfe.h"
#include "oberflaeche/seiten/projekte/GebaeudeSheets.h"
#include "oberflaeche/seiten/projekte/RaumBearbeitenSheet.h"
#include "oberflaeche/seiten/projekte/RaumErgebnisZeile.h"
#include "plattform/Fortsetzung.h"
#include "provider/firma/RechteStore.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/material/MaterialBibliothek.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/projekte/RaumOperationen.h"
#include "provider/projekte/StrukturOperationen.h"
#include "provider/zeichnen/EntfernenOperationen.h"
#include "provider/zeichnen/ErgebnisPanelInhalt.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"
#include "provider/zeichnen/ZeichenZustandRegister.h"

#include <QFuture>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>
#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// how far each level sits in from the one above it; a narrow window keeps the width for the
// head lines' actions
constexpr int ebenenEinzug = 16;
constexpr int ebenenEinzugSchmal = 8;

struct Kopf
{
    QString praefix;
    QString id;
    QString symbolName;
    QString titel;
    QString untertitel;
    Ton ton;
    QString zeigenTipp;
    QString ausblendenTipp;
    // the edit symbol's tooltip, which names its sheet
    QString bearbeitenTipp;
};

QToolButton *kleinerKnopf(const QString &name,
                          const QString &symbolName,
                          const QString &tipp,
                          const QColor &farbe,
                          QWidget *eltern)
{
    auto *k = new QToolButton(eltern);
    k->setObjectName(name);
    k->setAutoRaise(true);
    k->setIcon(symbol::icon(symbolName, farbe, 20));
    k->setToolTip(tipp);
    k->setAccessibleName(tipp);
    return k;
}

// A small outlined pill of a head line; beside the results the tree column is narrow, so there
// the pill shows its symbol only and names itself in its tooltip. A pill that chooses what
// shows beside the tree stays filled while its node shows there.
QToolButton *chip(const QString &name,
                  const QString &text,
                  const QString &symbolName,
                  const QString &tipp,
                  bool nurSymbol,
                  QWidget *eltern)
{
    auto *k = new QToolButton(eltern);
    k->setObjectName(name);
    k->setText(text);
    k->setToolTip(tipp);
    k->setAccessibleName(text);
    const QColor farbe = AppDesign::tonFarbe(Ton::akzent, AppDesign::istDunkel(eltern));
    k->setIcon(symbol::icon(symbolName, farbe, 16));
    k->setToolButtonStyle(nurSymbol ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    k->setFont(AppDesign::schrift(TextStil::klein, k->font()));
    k->setCursor(Qt::PointingHandCursor);
    // outline, fill when chosen: the theme's rule for the tree's pills
    k->setProperty("baumChip", true);
    return k;
}

// A head line's symbol button, drawn with its row's others.
BaumKnoepfe::Knopf symbolKnopf(const QString &name,
                               const QString &symbolName,
                               const QString &tipp,
                               const QColor &farbe,
                               std::function<void()> gedrueckt)
{
    BaumKnoepfe::Knopf k;
    k.name = name;
    k.symbol = symbol::icon(symbolName, farbe, 20);
    k.tipp = tipp;
    k.gedrueckt = std::move(gedrueckt);
    return k;
}

// A head line's pill as `chip` makes it, drawn with its row's other buttons.
BaumKnoepfe::Knopf pill(const QString &name,
                        const QString &text,
                        const QString &symbolName,
                        const QString &tipp,
                        bool nurSymbol,
                        const QWidget *kontext,
                        std::function<void()> gedrueckt)
{
    BaumKnoepfe::Knopf k;
    k.name = name;
    k.art = BaumKnoepfe::Art::pill;
    k.text = text;
    k.nurSymbol = nurSymbol;
    k.tipp = tipp;
    k.symbol = symbol::icon(
        symbolName, AppDesign::tonFarbe(Ton::akzent, AppDesign::istDunkel(kontext)), 16);
    k.gedrueckt = std::move(gedrueckt);
    return k;
}

// The open drawing's last anti-panic result of the room; the drawing holds it, the project not.
projektseiten::AntipanikWerte antipanik(const ZeichenZustandNotifier *zeichnung,
                                        const QString &raumId)
{
    if (!zeichnung)
        return {};
    return ergebnispanel::antipanikWerte(zeichnung->zustand(), raumId);
}

QString aenderungsFehler(const Aenderung &a)
{
    switch (a.ausgang) {
    case Ausgang::angewendet:
        return {};
    case Ausgang::konflikt:
        return u"In der Cloud liegt eine neuere Fassung des Projekts. Bitte erst abgleichen."_s;
    case Ausgang::keinZiel:
        return u"Der Eintrag ist nicht mehr im Projekt."_s;
    case Ausgang::fehlgeschlagen:
        break;
    }
    return a.fehler.isEmpty() ? u"Das Speichern ist fehlgeschlagen."_s : a.fehler;
}

} // namespace

namespace projektbaum {

RaumErgebnisZeile *raumZeile(const ProjektSeitenDienste &dienste,
                             const QString &projektId,
                             const EtageModel &etage,
                             const RaumModel &raum,
                             QWidget *parent)
{
    return raumZeile(dienste, projektId, etage.rettungswege, raum, parent);
}

RaumErgebnisZeile *raumZeile(const ProjektSeitenDienste &dienste,
                             const QString &projektId,
                             const QList<RettungswegModel> &rettungswege,
                             const RaumModel &raum,
                             QWidget *parent)
{
    const ZeichenZustandNotifier *zeichnung =
        dienste.zeichnungen ? dienste.zeichnungen->notifier(projektId) : nullptr;
    // a result the open drawing has outdated is not shown as valid, stored or not
    return new RaumErgebnisZeile(
        raum,
        raum.ergebnisVeraltet
            || (zeichnung && zeichnung->zustand().veralteteRaumIds.contains(raum.id)),
        parent,
        rettungswege,
        dienste.leuchten ? dienste.leuchten->liste() : QList<LeuchteModel> {},
        antipanik(zeichnung, raum.id));
}

QToolButton *ergebnisPill(const QString &raumId, bool gewaehlt, QWidget *parent)
{
    QToolButton *k = chip(u"ergebnisse_raum_"_s + raumId,
                          u"Ergebnisse"_s,
                          u"bar_chart"_s,
                          u"Ergebnisse des Raums daneben zeigen"_s,
                          true,
                          parent);
    k->setCheckable(true);
    k->setChecked(gewaehlt);
    return k;
}

RaumBearbeitenSheet *raumBearbeiten(QWidget *seite,
                                    const ProjektSeitenDienste &dienste,
                                    const projekte::KnotenPfad &pfad)
{
    // a row drawn from a list the store has changed since: only a room still stored is edited
    if (!seite || !pfad.raumId || !projekte::findeRaum(dienste.operationen.projekte(), pfad))
        return nullptr;
    auto *sheet = new RaumBearbeitenSheet(
        dienste.operationen,
        dienste.zeichnungen ? dienste.zeichnungen->notifier(pfad.projektId) : nullptr,
        pfad,
        dienste.leuchten ? dienste.leuchten->liste() : QList<LeuchteModel> {},
        seite,
        dienste.bibliothek ? &dienste.bibliothek->materialien() : nullptr);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(sheet, &QDialog::accepted, seite, [seite] {
        Hinweisleiste::zeigeIn(seite, u"Raum gespeichert."_s, Hinweisleiste::Art::erfolg);
    });
    sheet->open();
    return sheet;
}

QToolButton *bearbeitenKnopf(QWidget *seite,
                             const ProjektSeitenDienste &dienste,
                             const projekte::KnotenPfad &pfad,
                             QWidget *parent)
{
    QToolButton *k = kleinerKnopf(u"raumBearbeiten_"_s + pfad.raumId.value_or(QString {}),
                                  u"edit"_s,
                                  u"Raum bearbeiten"_s,
                                  AppDesign::textSekundaer(parent),
                                  parent);
    QObject::connect(k, &QToolButton::clicked, k, [seite = QPointer(seite), dienste, pfad] {
        if (seite)
            raumBearbeiten(seite, dienste, pfad);
    });
    return k;
}

void loeschen(QWidget *seite,
              const ProjektSeitenDienste &dienste,
              const projekte::KnotenPfad &pfad,
              const QString &bezeichnung)
{
    // the undo history goes with it, so Enter does not confirm: only a click on "Löschen"
    BestaetigungsDialog::Text frage = BestaetigungsDialog::textFuer(bezeichnung);
    frage.enterBestaetigt = false;
    auto *dialog = new BestaetigungsDialog(
        frage,
        [seite = QPointer(seite), dienste, pfad, bezeichnung](bool ja) {
            if (!ja || !seite)
                return;
            if (dienste.zeichnungen)
                if (ZeichenZustandNotifier *n = dienste.zeichnungen->notifier(pfad.projektId))
                    EntfernenOperationen {*n}.baumKnotenEntfernen(pfad);
            QFuture<Aenderung> fertig;
            if (pfad.raumId)
                fertig = RaumOperationen(dienste.operationen).raumLoeschen(pfad);
            else if (pfad.etageId)
                fertig = StrukturOperationen(dienste.operationen).etageLoeschen(pfad);
            else if (pfad.gebaeudeId)
                fertig = StrukturOperationen(dienste.operationen).gebaeudeLoeschen(pfad);
            else
                fertig = StrukturOperationen(dienste.operationen).grundstueckLoeschen(pfad);
            (void)fortsetzung::wennFertig(
                std::move(fertig), seite.data(), [seite, bezeichnung](const Aenderung &a) {
                    const QString grund = aenderungsFehler(a);
                    if (grund.isEmpty() || !seite)
                        return;
                    QMessageBox::warning(
                        seite,
                        u"Löschen fehlgeschlagen"_s,
                        u"„%1“ wurde nicht gelöscht. %2"_s.arg(bezeichnung, grund));
                });
        },
        seite);
    dialog->open();
}

} // namespace projektbaum

BimBaumAnsicht::BimBaumAnsicht(const ProjektSeitenDienste &dienste,
                               const ProjektModel &projekt,
                               Zustand &zustand,
                               bool mitAuswahl,
                               bool schmal,
                               QWidget *seite,
                               std::function<void()> neuZeichnen,
                               QWidget *parent,
                               const QString &gewaehlterRaum)
    : QWidget(parent)
    , m_dienste(dienste)
    , m_seite(seite)
    , m_vorlagen(this)
{
    setObjectName(u"bimBaum"_s);
    // The rows are built from a copy the steps share: those past the first are built after
    // the page is shown, while the page may already hold a newer project.
    m_projekt = std::make_shared<const ProjektModel>(projekt);
    const ProjektModel &p = *m_projekt;
    // a large project opens with its floors closed: thousands of room rows would hold up the
    // page
    const QSet<QString> standard = projektseiten::baumStartOffen(p, 100);
    const auto istOffen = [z = &zustand, standard](const QString &id) {
        return z->gewaehlt.value(id, standard.contains(id));
    };
    auto *spalte = design::spalte(this, {}, abstaende::eng);
    m_ziel = spalte;
    const bool darfAendern = dienste.rechte.darf(Modul::projekte, Recht::bearbeiten);
    const QColor sekundaer = AppDesign::textSekundaer(this);

    const int einzug = schmal ? ebenenEinzugSchmal : ebenenEinzug;
    const auto eingerueckt = [this, einzug](QWidget *teil, int ebene, bool links = false) {
        auto *huelle = new QWidget(this);
        auto *l = new QHBoxLayout(huelle);
        l->setContentsMargins(ebene * einzug, 0, 0, 0);
        if (links)
            l->addWidget(teil, 0, Qt::AlignLeft);
        else
            l->addWidget(teil);
        m_ziel->addWidget(huelle);
    };
    const auto hinweis = [this, eingerueckt](const QString &text, int ebene) {
        QLabel *h = design::text(text, TextStil::hinweis, this);
        h->setWordWrap(true);
        eingerueckt(h, ebene);
    };
    // A created node opens at once: the user goes on below it.
    const auto weiter = [neuZeichnen, seite = QPointer(seite)] {
        if (seite && neuZeichnen)
            neuZeichnen();
    };
    const auto angelegt = [weiter, z = &zustand, seite = QPointer(seite)](const QString &oben) {
        return [weiter, z, seite, oben](const QString &id) {
            if (!seite)
                return;
            z->gewaehlt.insert(oben, true);
            z->gewaehlt.insert(id, true);
            weiter();
        };
    };
    const auto kopfZeile =
        [this, istOffen, darfAendern, sekundaer, einzug, weiter, z = &zustand, mitAuswahl](
            const Kopf &k,
            int ebene,
            const std::function<void(BaumKnoepfe *)> &chips,
            const projekte::KnotenPfad &pfad,
            std::optional<Ebene> waehlt = std::nullopt) -> ListenZeile * {
        const bool offen = istOffen(k.id);
        // the row and its buttons side by side in a layout of the tree's, not in a widget of
        // their own: one widget more for each of a large project's hundreds of head lines
        auto *l = new QHBoxLayout;
        l->setSpacing(abstaende::eng);
        m_ziel->addLayout(l);
        QWidget *zeile = m_ziel->parentWidget();
        auto *titel =
            new ListenZeile({k.symbolName, k.titel, k.untertitel, k.ton, true, true}, zeile);
        titel->setObjectName(k.praefix + u"_"_s + k.id);
        l->addWidget(titel, 1);
        // the head line's buttons, drawn by one widget: hundreds of floors' rows hold them
        auto *knoepfe = new BaumKnoepfe(m_vorlagen, zeile);
        knoepfe->setObjectName(u"knoepfe_"_s + k.praefix + u"_"_s + k.id);
        if (chips)
            chips(knoepfe);
        if (darfAendern) {
            knoepfe->fuegeHinzu(symbolKnopf(
                u"bearbeiten_"_s + k.praefix + u"_"_s + k.id,
                u"edit"_s,
                k.bearbeitenTipp,
                sekundaer,
                [this, pfad] {
                    QWidget *oben = m_seite ? m_seite.data() : this;
                    if (pfad.etageId)
                        gebaeudesheets::etageBearbeiten(oben, m_dienste.operationen, pfad);
                    else if (pfad.gebaeudeId)
                        gebaeudesheets::gebaeudeBearbeiten(oben, m_dienste.operationen, pfad);
                    else
                        gebaeudesheets::grundstueckBearbeiten(oben, m_dienste.operationen, pfad);
                }));
            knoepfe->fuegeHinzu(symbolKnopf(
                u"loeschen_"_s + k.praefix + u"_"_s + k.id,
                u"delete_outline"_s,
                u"Löschen"_s,
                AppDesign::tonFarbe(Ton::fehler, AppDesign::istDunkel(this)),
                [this, pfad, titel = k.titel] {
                    projektbaum::loeschen(m_seite ? m_seite.data() : this, m_dienste, pfad, titel);
                }));
        }
        knoepfe->fuegeHinzu(symbolKnopf(
            k.praefix + u"Klappe_"_s + k.id,
            offen ? u"expand_less"_s : u"expand_more"_s,
            offen ? k.ausblendenTipp : k.zeigenTipp,
            sekundaer,
            [this, weiter, z, id = k.id, offen, waehlt = mitAuswahl ? waehlt : std::nullopt] {
                z->gewaehlt.insert(id, !offen);
                if (waehlt)
                    emit gewaehlt(*waehlt, id);
                weiter();
            }));
        l->addWidget(knoepfe);
        // indented by its own margin: a wrapper for the indent would be one more widget for
        // each of a large project's hundreds of head lines
        l->setContentsMargins(ebene * einzug, 0, 0, 0);
        return titel;
    };
    // Each step builds one head line, or a floor's head line with its rooms, in the order of
    // the tree; `zeilen` is what the step builds.
    const auto schritt = [this](qsizetype zeilen, std::function<void()> bauen) {
        m_schritte.push_back({zeilen, std::move(bauen)});
    };

    if (p.grundstuecke.isEmpty())
        hinweis(u"Noch keine Gebäude – über „1 · Räume zeichnen“ im Planungsmenü anlegen."_s, 0);
    for (const GrundstueckModel &g : p.grundstuecke) {
        const projekte::KnotenPfad gPfad {p.id, g.id};
        schritt(1, [this, kopfZeile, istOffen, weiter, z = &zustand, mitAuswahl, gPfad, g = &g] {
            ListenZeile *gz = kopfZeile(
                {u"grundstueck"_s,
                 g->id,
                 u"terrain"_s,
                 g->bezeichnung,
                 projektseiten::grundstueckUntertitel(*g),
                 Ton::erfolg,
                 u"Gebäude zeigen"_s,
                 u"Gebäude ausblenden"_s,
                 u"Grundstück bearbeiten"_s},
                0,
                mitAuswahl
                    ? std::function<void(BaumKnoepfe *)>([this, id = g->id](BaumKnoepfe *knoepfe) {
                          knoepfe->fuegeHinzu(
                              pill(u"ergebnisse_"_s + id,
                                   u"Ergebnisse"_s,
                                   u"bar_chart"_s,
                                   u"Ergebnisse des Grundstücks zeigen"_s,
                                   true,
                                   this,
                                   [this, id] { emit gewaehlt(Ebene::grundstueck, id); }));
                      })
                    : std::function<void(BaumKnoepfe *)> {},
                gPfad);
            connect(
                gz, &ListenZeile::geklickt, this, [weiter, z, id = g->id, offen = istOffen(g->id)] {
                    z->gewaehlt.insert(id, !offen);
                    weiter();
                });
        });
        if (!istOffen(g.id))
            continue;
        if (g.gebaeude.isEmpty())
            schritt(1, [hinweis] {
                hinweis(u"Noch keine Gebäude – FAB „Gebäude anlegen\" nutzen."_s, 1);
            });
        for (const GebaeudeModel &b : g.gebaeude) {
            const projekte::KnotenPfad bPfad {p.id, g.id, b.id};
            schritt(1,
                    [this, kopfZeile, istOffen, weiter, z = &zustand, mitAuswahl, bPfad, b = &b] {
                        ListenZeile *bz = kopfZeile({u"gebaeude"_s,
                                                     b->id,
                                                     u"apartment"_s,
                                                     b->bezeichnung,
                                                     projektseiten::gebaeudeUntertitel(*b),
                                                     Ton::primaer,
                                                     u"Etagen zeigen"_s,
                                                     u"Etagen ausblenden"_s,
                                                     u"Gebäude bearbeiten"_s},
                                                    1,
                                                    {},
                                                    bPfad,
                                                    Ebene::gebaeude);
                        connect(bz,
                                &ListenZeile::geklickt,
                                this,
                                [this, weiter, z, id = b->id, mitAuswahl, offen = istOffen(b->id)] {
                                    z->gewaehlt.insert(id, !offen);
                                    if (mitAuswahl)
                                        emit gewaehlt(Ebene::gebaeude, id);
                                    weiter();
                                });
                    });
            if (!istOffen(b.id))
                continue;
            if (b.etagen.isEmpty())
                schritt(1, [hinweis] {
                    hinweis(u"Noch keine Etagen – FAB „Etage anlegen\" nutzen."_s, 2);
                });
            for (const EtageModel &e : b.etagen) {
                const projekte::KnotenPfad ePfad {p.id, g.id, b.id, e.id};
                const bool etageOffen = istOffen(e.id);
                schritt(1 + (etageOffen ? e.raeume.size() : 0),
                        [this,
                         kopfZeile,
                         hinweis,
                         eingerueckt,
                         angelegt,
                         darfAendern,
                         mitAuswahl,
                         schmal,
                         etageOffen,
                         gewaehlterRaum,
                         ePfad,
                         e = &e] {
                            ListenZeile *ez = kopfZeile(
                                {u"etage"_s,
                                 e->id,
                                 u"layers"_s,
                                 e->bezeichnung,
                                 projektseiten::etageUntertitel(*e),
                                 Ton::akzent,
                                 u"Räume zeigen"_s,
                                 u"Räume ausblenden"_s,
                                 u"Etage bearbeiten"_s},
                                2,
                                [this, darfAendern, mitAuswahl, schmal, angelegt, ePfad](
                                    BaumKnoepfe *knoepfe) {
                                    etagenChips(knoepfe,
                                                ePfad,
                                                darfAendern,
                                                mitAuswahl || schmal,
                                                angelegt(ePfad.gebaeudeId.value_or(QString {})));
                                },
                                ePfad,
                                Ebene::etage);
                            ez->setToolTip(u"Zeichnung öffnen"_s);
                            connect(ez, &ListenZeile::geklickt, this, [this, id = e->id] {
                                emit etageOeffnen(id);
                            });
                            if (!etageOffen)
                                return;
                            const QList<RaumModel> raeume = projektseiten::gelisteteRaeume(*e);
                            if (raeume.isEmpty())
                                hinweis(u"Noch keine Räume – Editor öffnen und zeichnen."_s, 3);
                            for (const RaumModel &r : raeume)
                                eingerueckt(
                                    raumMitKnoepfen(
                                        *e, ePfad, r, darfAendern, mitAuswahl, gewaehlterRaum),
                                    3);
                        });
            }
            if (darfAendern)
                schritt(1, [this, eingerueckt, angelegt, bPfad, id = b.id] {
                    auto *neu = design::textKnopf(u"Etage anlegen"_s, this);
                    neu->setObjectName(u"etageAnlegen_"_s + id);
                    connect(neu, &QPushButton::clicked, this, [this, bPfad, angelegt, id] {
                        gebaeudesheets::etageAnlegen(m_seite ? m_seite.data() : this,
                                                     m_dienste.operationen,
                                                     bPfad,
                                                     angelegt(id));
                    });
                    eingerueckt(neu, 2, true);
                });
        }
        if (darfAendern)
            schritt(1, [this, eingerueckt, angelegt, gPfad, id = g.id] {
                auto *neu = design::textKnopf(u"Gebäude anlegen"_s, this);
                neu->setObjectName(u"gebaeudeAnlegen_"_s + id);
                connect(neu, &QPushButton::clicked, this, [this, gPfad, angelegt, id] {
                    gebaeudesheets::gebaeudeAnlegen(m_seite ? m_seite.data() : this,
                                                    m_dienste.operationen,
                                                    gPfad,
                                                    angelegt(id));
                });
                eingerueckt(neu, 1, true);
            });
    }
    // Built again on a page on screen (a node opened, a change stored), the tree comes whole:
    // growing row by row, the page would lose the place the user had scrolled to.
    weiterBauen(seite && seite->isVisible() ? std::numeric_limits<qsizetype>::max() : sofortZeilen);
}

void BimBaumAnsicht::weiterBauen(qsizetype zeilen)
{
    // A later turn's rows go into a part of their own, shown once with all of them: shown one
    // by one, each would lay out the whole page again. The part then takes its place in the tab
    // order, which puts what is made last at the end of the window's.
    auto *spalte = qobject_cast<QVBoxLayout *>(layout());
    QWidget *teil = nullptr;
    if (m_takt) {
        teil = new QWidget(this);
        m_ziel = design::spalte(teil, {}, spalte->spacing());
    }
    qsizetype gebaut = 0;
    while (!m_schritte.empty() && gebaut < zeilen) {
        Schritt s = std::move(m_schritte.front());
        m_schritte.pop_front();
        s.bauen();
        gebaut += s.zeilen;
    }
    if (teil) {
        spalte->addWidget(teil);
        m_ziel = spalte;
        inDieTabReihe(teil);
    }
    if (m_schritte.empty()) {
        // the rows' copy of the project goes with the last of them, and what the turns built
        // and freed on the way goes back once the window is quiet
        m_projekt.reset();
        speicher::freiesZurueckgeben();
        return;
    }
    // The rest after what the event loop has waiting, a paint of what is built included: a
    // timer's turn, as a queued call would run in the same pass as the events queued before.
    if (!m_takt) {
        m_takt = new QTimer(this);
        m_takt->setSingleShot(true);
        m_takt->setInterval(0);
        connect(m_takt, &QTimer::timeout, this, [this] { weiterBauen(zeilenJeSchub); });
    }
    m_takt->start();
}

void BimBaumAnsicht::inDieTabReihe(QWidget *teil)
{
    // Made after the rest of the page, the part's rows came last in the window's tab order,
    // after everything below the tree: each goes back behind the rows above it. The tree's
    // children are found in the order of their rows, `teil` last.
    QWidget *vorher = this;
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w == teil)
            break;
        if (w->focusPolicy() & Qt::TabFocus)
            vorher = w;
    }
    for (QWidget *w : teil->findChildren<QWidget *>())
        if (w->focusPolicy() & Qt::TabFocus) {
            QWidget::setTabOrder(vorher, w);
            vorher = w;
        }
}

void BimBaumAnsicht::etagenChips(BaumKnoepfe *knoepfe,
                                 const projekte::KnotenPfad &ePfad,
                                 bool darfAendern,
                                 bool nurSymbol,
                                 const std::function<void(const QString &)> &angelegt)
{
    const QString id = ePfad.etageId.value_or(QString {});
    if (darfAendern)
        knoepfe->fuegeHinzu(
            pill(u"etageKopie_"_s + id,
                 u"Kopie"_s,
                 u"content_copy"_s,
                 u"Etage duplizieren"_s,
                 nurSymbol,
                 this,
                 [this, ePfad, angelegt] {
                     gebaeudesheets::etageDuplizieren(
                         m_seite ? m_seite.data() : this, m_dienste.operationen, ePfad, angelegt);
                 }));
    if (m_dienste.zeichnungen)
        knoepfe->fuegeHinzu(pill(u"etageEditor_"_s + id,
                                 u"Editor"_s,
                                 u"draw"_s,
                                 u"Etage im Zeichen-Editor öffnen"_s,
                                 nurSymbol,
                                 this,
                                 [this, id] { emit etageOeffnen(id); }));
}

QWidget *BimBaumAnsicht::raumMitKnoepfen(const EtageModel &e,
                                         const projekte::KnotenPfad &ePfad,
                                         const RaumModel &r,
                                         bool darfAendern,
                                         bool mitAuswahl,
                                         const QString &gewaehlterRaum)
{
    auto *zeile = new QWidget(this);
    auto *l = design::reihe(zeile, {}, abstaende::eng);
    RaumErgebnisZeile *rz = projektbaum::raumZeile(m_dienste, ePfad.projektId, e, r, zeile);
    connect(rz, &RaumErgebnisZeile::geklickt, this, [this, id = r.id] { emit raumOeffnen(id); });
    l->addWidget(rz, 1);
    // beside the results a room's pill shows it there; the row opens its page
    if (mitAuswahl) {
        QToolButton *k = projektbaum::ergebnisPill(r.id, r.id == gewaehlterRaum, zeile);
        connect(
            k, &QToolButton::clicked, this, [this, id = r.id] { emit gewaehlt(Ebene::raum, id); });
        l->addWidget(k, 0, Qt::AlignTop);
    }
    if (darfAendern) {
        projekte::KnotenPfad pfad = ePfad;
        pfad.raumId = r.id;
        l->addWidget(
            projektbaum::bearbeitenKnopf(m_seite ? m_seite.data() : this, m_dienste, pfad, zeile),
            0,
            Qt::AlignTop);
        auto *weg = kleinerKnopf(u"loeschen_raum_"_s + r.id,
                                 u"delete_outline"_s,
                                 u"Löschen"_s,
                                 AppDesign::tonFarbe(Ton::fehler, AppDesign::istDunkel(this)),
                                 zeile);
        connect(weg, &QToolButton::clicked, this, [this, pfad, titel = r.bezeichnung] {
            projektbaum::loeschen(m_seite ? m_seite.data() : this, m_dienste, pfad, titel);
        });
        l->addWidget(weg, 0, Qt::AlignTop);
    }
    return zeile;
}
