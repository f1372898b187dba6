#include "oberflaeche/seiten/projekte/BimBaumAnsicht.h"

#include "logik/projektseiten/BaumAnsicht.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/leinwand/BestaetigungsDialog.h"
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
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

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
// the pill shows its symbol only and names itself in its tooltip.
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
    QColor rand = farbe;
    rand.setAlphaF(0.5);
    const auto getoent = [&farbe](double deckkraft) {
        QColor h = farbe;
        h.setAlphaF(deckkraft);
        return h.name(QColor::HexArgb);
    };
    // a pill that chooses what shows beside the tree stays filled while its node shows there
    k->setStyleSheet(u"QToolButton { color: %1; background: transparent; border: 1px solid %2;"
                     " border-radius: 11px; padding: 2px 6px; }"
                     " QToolButton:hover { background: %3; }"
                     " QToolButton:checked { background: %4; border-color: %1; }"_s.arg(
                         farbe.name(), rand.name(QColor::HexArgb), getoent(0.12), getoent(0.3)));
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
                               const ProjektModel &p,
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
{
    setObjectName(u"bimBaum"_s);
    // a large project opens with its floors closed: thousands of room rows would hold up the
    // page
    const QSet<QString> standard = projektseiten::baumStartOffen(p, 100);
    const auto istOffen = [&zustand, &standard](const QString &id) {
        return zustand.gewaehlt.value(id, standard.contains(id));
    };
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(abstaende::eng);
    const bool darfAendern = dienste.rechte.darf(Modul::projekte, Recht::bearbeiten);
    const QColor sekundaer = AppDesign::textSekundaer(this);

    const int einzug = schmal ? ebenenEinzugSchmal : ebenenEinzug;
    const auto eingerueckt = [this, spalte, einzug](QWidget *teil, int ebene, bool links = false) {
        auto *huelle = new QWidget(this);
        auto *l = new QHBoxLayout(huelle);
        l->setContentsMargins(ebene * einzug, 0, 0, 0);
        if (links)
            l->addWidget(teil, 0, Qt::AlignLeft);
        else
            l->addWidget(teil);
        spalte->addWidget(huelle);
    };
    const auto hinweis = [&](const QString &text, int ebene) {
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
    const auto kopfZeile = [&](const Kopf &k,
                               int ebene,
                               const std::function<void(QHBoxLayout *, QWidget *)> &chips,
                               const projekte::KnotenPfad &pfad,
                               std::optional<Ebene> waehlt = std::nullopt) -> ListenZeile * {
        const bool offen = istOffen(k.id);
        auto *zeile = new QWidget(this);
        auto *l = new QHBoxLayout(zeile);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(abstaende::eng);
        auto *titel = new ListenZeile({k.symbolName, k.titel, k.untertitel, k.ton, true}, zeile);
        titel->setObjectName(k.praefix + u"_"_s + k.id);
        l->addWidget(titel, 1);
        if (chips)
            chips(l, zeile);
        if (darfAendern) {
            auto *bearbeiten = kleinerKnopf(u"bearbeiten_"_s + k.praefix + u"_"_s + k.id,
                                            u"edit"_s,
                                            k.bearbeitenTipp,
                                            sekundaer,
                                            zeile);
            connect(bearbeiten, &QToolButton::clicked, this, [this, pfad] {
                QWidget *oben = m_seite ? m_seite.data() : this;
                if (pfad.etageId)
                    gebaeudesheets::etageBearbeiten(oben, m_dienste.operationen, pfad);
                else if (pfad.gebaeudeId)
                    gebaeudesheets::gebaeudeBearbeiten(oben, m_dienste.operationen, pfad);
                else
                    gebaeudesheets::grundstueckBearbeiten(oben, m_dienste.operationen, pfad);
            });
            l->addWidget(bearbeiten, 0, Qt::AlignVCenter);
            auto *weg = kleinerKnopf(u"loeschen_"_s + k.praefix + u"_"_s + k.id,
                                     u"delete_outline"_s,
                                     u"Löschen"_s,
                                     AppDesign::tonFarbe(Ton::fehler, AppDesign::istDunkel(this)),
                                     zeile);
            connect(weg, &QToolButton::clicked, this, [this, pfad, titel = k.titel] {
                projektbaum::loeschen(m_seite ? m_seite.data() : this, m_dienste, pfad, titel);
            });
            l->addWidget(weg, 0, Qt::AlignVCenter);
        }
        auto *klappe = kleinerKnopf(k.praefix + u"Klappe_"_s + k.id,
                                    offen ? u"expand_less"_s : u"expand_more"_s,
                                    offen ? k.ausblendenTipp : k.zeigenTipp,
                                    sekundaer,
                                    zeile);
        connect(klappe,
                &QToolButton::clicked,
                this,
                [this,
                 weiter,
                 z = &zustand,
                 id = k.id,
                 offen,
                 waehlt = mitAuswahl ? waehlt : std::nullopt] {
                    z->gewaehlt.insert(id, !offen);
                    if (waehlt)
                        emit gewaehlt(*waehlt, id);
                    weiter();
                });
        l->addWidget(klappe, 0, Qt::AlignVCenter);
        eingerueckt(zeile, ebene);
        return titel;
    };

    if (p.grundstuecke.isEmpty())
        hinweis(u"Noch keine Gebäude – über „1 · Räume zeichnen“ im Planungsmenü anlegen."_s, 0);
    for (const GrundstueckModel &g : p.grundstuecke) {
        const projekte::KnotenPfad gPfad {p.id, g.id};
        ListenZeile *gz = kopfZeile({u"grundstueck"_s,
                                     g.id,
                                     u"terrain"_s,
                                     g.bezeichnung,
                                     projektseiten::grundstueckUntertitel(g),
                                     Ton::erfolg,
                                     u"Gebäude zeigen"_s,
                                     u"Gebäude ausblenden"_s,
                                     u"Grundstück bearbeiten"_s},
                                    0,
                                    mitAuswahl ? std::function<void(QHBoxLayout *, QWidget *)>(
                                        [this, id = g.id](QHBoxLayout *l, QWidget *zeile) {
                                            QToolButton *k =
                                                chip(u"ergebnisse_"_s + id,
                                                     u"Ergebnisse"_s,
                                                     u"bar_chart"_s,
                                                     u"Ergebnisse des Grundstücks zeigen"_s,
                                                     true,
                                                     zeile);
                                            connect(k, &QToolButton::clicked, this, [this, id] {
                                                emit gewaehlt(Ebene::grundstueck, id);
                                            });
                                            l->addWidget(k, 0, Qt::AlignVCenter);
                                        })
                                               : std::function<void(QHBoxLayout *, QWidget *)> {},
                                    gPfad);
        connect(gz,
                &ListenZeile::geklickt,
                this,
                [weiter, z = &zustand, id = g.id, offen = istOffen(g.id)] {
                    z->gewaehlt.insert(id, !offen);
                    weiter();
                });
        if (!istOffen(g.id))
            continue;
        if (g.gebaeude.isEmpty())
            hinweis(u"Noch keine Gebäude – FAB „Gebäude anlegen\" nutzen."_s, 1);
        for (const GebaeudeModel &b : g.gebaeude) {
            const projekte::KnotenPfad bPfad {p.id, g.id, b.id};
            ListenZeile *bz = kopfZeile({u"gebaeude"_s,
                                         b.id,
                                         u"apartment"_s,
                                         b.bezeichnung,
                                         projektseiten::gebaeudeUntertitel(b),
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
                    [this, weiter, z = &zustand, id = b.id, mitAuswahl, offen = istOffen(b.id)] {
                        z->gewaehlt.insert(id, !offen);
                        if (mitAuswahl)
                            emit gewaehlt(Ebene::gebaeude, id);
                        weiter();
                    });
            if (!istOffen(b.id))
                continue;
            if (b.etagen.isEmpty())
                hinweis(u"Noch keine Etagen – FAB „Etage anlegen\" nutzen."_s, 2);
            for (const EtageModel &e : b.etagen) {
                const projekte::KnotenPfad ePfad {p.id, g.id, b.id, e.id};
                ListenZeile *ez = kopfZeile(
                    {u"etage"_s,
                     e.id,
                     u"layers"_s,
                     e.bezeichnung,
                     projektseiten::etageUntertitel(e),
                     Ton::akzent,
                     u"Räume zeigen"_s,
                     u"Räume ausblenden"_s,
                     u"Etage bearbeiten"_s},
                    2,
                    [&, ePfad, id = e.id](QHBoxLayout *l, QWidget *zeile) {
                        if (darfAendern) {
                            QToolButton *kopie = chip(u"etageKopie_"_s + id,
                                                      u"Kopie"_s,
                                                      u"content_copy"_s,
                                                      u"Etage duplizieren"_s,
                                                      mitAuswahl || schmal,
                                                      zeile);
                            connect(kopie,
                                    &QToolButton::clicked,
                                    this,
                                    [this,
                                     ePfad,
                                     oben = ePfad.gebaeudeId.value_or(QString {}),
                                     angelegt] {
                                        gebaeudesheets::etageDuplizieren(m_seite ? m_seite.data()
                                                                                 : this,
                                                                         m_dienste.operationen,
                                                                         ePfad,
                                                                         angelegt(oben));
                                    });
                            l->addWidget(kopie, 0, Qt::AlignVCenter);
                        }
                        if (m_dienste.zeichnungen) {
                            QToolButton *editor = chip(u"etageEditor_"_s + id,
                                                       u"Editor"_s,
                                                       u"draw"_s,
                                                       u"Etage im Zeichen-Editor öffnen"_s,
                                                       mitAuswahl || schmal,
                                                       zeile);
                            connect(editor, &QToolButton::clicked, this, [this, id] {
                                emit etageOeffnen(id);
                            });
                            l->addWidget(editor, 0, Qt::AlignVCenter);
                        }
                    },
                    ePfad,
                    Ebene::etage);
                ez->setToolTip(u"Zeichnung öffnen"_s);
                connect(
                    ez, &ListenZeile::geklickt, this, [this, id = e.id] { emit etageOeffnen(id); });
                if (!istOffen(e.id))
                    continue;
                const QList<RaumModel> raeume = projektseiten::gelisteteRaeume(e);
                if (raeume.isEmpty())
                    hinweis(u"Noch keine Räume – Editor öffnen und zeichnen."_s, 3);
                for (const RaumModel &r : raeume) {
                    auto *zeile = new QWidget(this);
                    auto *l = new QHBoxLayout(zeile);
                    l->setContentsMargins(0, 0, 0, 0);
                    l->setSpacing(abstaende::eng);
                    RaumErgebnisZeile *rz = projektbaum::raumZeile(dienste, p.id, e, r, zeile);
                    connect(rz, &RaumErgebnisZeile::geklickt, this, [this, id = r.id] {
                        emit raumOeffnen(id);
                    });
                    l->addWidget(rz, 1);
                    // beside the results a room's pill shows it there; the row opens its page
                    if (mitAuswahl) {
                        QToolButton *k =
                            projektbaum::ergebnisPill(r.id, r.id == gewaehlterRaum, zeile);
                        connect(k, &QToolButton::clicked, this, [this, id = r.id] {
                            emit gewaehlt(Ebene::raum, id);
                        });
                        l->addWidget(k, 0, Qt::AlignTop);
                    }
                    if (darfAendern) {
                        l->addWidget(projektbaum::bearbeitenKnopf(
                                         m_seite ? m_seite.data() : this,
                                         m_dienste,
                                         projekte::KnotenPfad {p.id, g.id, b.id, e.id, r.id},
                                         zeile),
                                     0,
                                     Qt::AlignTop);
                        auto *weg = kleinerKnopf(
                            u"loeschen_raum_"_s + r.id,
                            u"delete_outline"_s,
                            u"Löschen"_s,
                            AppDesign::tonFarbe(Ton::fehler, AppDesign::istDunkel(this)),
                            zeile);
                        connect(weg,
                                &QToolButton::clicked,
                                this,
                                [this,
                                 pfad = projekte::KnotenPfad {p.id, g.id, b.id, e.id, r.id},
                                 titel = r.bezeichnung] {
                                    projektbaum::loeschen(
                                        m_seite ? m_seite.data() : this, m_dienste, pfad, titel);
                                });
                        l->addWidget(weg, 0, Qt::AlignTop);
                    }
                    eingerueckt(zeile, 3);
                }
            }
            if (darfAendern) {
                auto *neu = design::textKnopf(u"Etage anlegen"_s, this);
                neu->setObjectName(u"etageAnlegen_"_s + b.id);
                connect(neu, &QPushButton::clicked, this, [this, bPfad, angelegt, id = b.id] {
                    gebaeudesheets::etageAnlegen(m_seite ? m_seite.data() : this,
                                                 m_dienste.operationen,
                                                 bPfad,
                                                 angelegt(id));
                });
                eingerueckt(neu, 2, true);
            }
        }
        if (darfAendern) {
            auto *neu = design::textKnopf(u"Gebäude anlegen"_s, this);
            neu->setObjectName(u"gebaeudeAnlegen_"_s + g.id);
            connect(neu, &QPushButton::clicked, this, [this, gPfad, angelegt, id = g.id] {
                gebaeudesheets::gebaeudeAnlegen(
                    m_seite ? m_seite.data() : this, m_dienste.operationen, gPfad, angelegt(id));
            });
            eingerueckt(neu, 1, true);
        }
    }
}
