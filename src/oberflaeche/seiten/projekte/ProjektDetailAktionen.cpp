#include "kern/Fehler.h"
#include "logik/projektseiten/ErgebnisUebersicht.h"
#include "logik/projektseiten/GebaeudeAnlage.h"
#include "logik/projektseiten/ProjektListenLogik.h"
#include "logik/projektseiten/ProjektSeitenTexte.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/InhaltsBegrenzung.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/auftraege/BeauftragenDialog.h"
#include "oberflaeche/seiten/firma/EinladenDialog.h"
#include "oberflaeche/seiten/projekte/AngebotAusProjekt.h"
#include "oberflaeche/seiten/projekte/BaumZusaetze.h"
#include "oberflaeche/seiten/projekte/BimBaumAnsicht.h"
#include "oberflaeche/seiten/projekte/ErgebnisUebersichtPanel.h"
#include "oberflaeche/seiten/projekte/GebaeudeSheets.h"
#include "oberflaeche/seiten/projekte/ProjektAusgabe.h"
#include "oberflaeche/seiten/projekte/ProjektCockpit.h"
#include "oberflaeche/seiten/projekte/ProjektDetailSeite.h"
#include "oberflaeche/seiten/projekte/ProjektSeitenDienste.h"
#include "oberflaeche/seiten/projekte/ProjektSpeedDial.h"
#include "oberflaeche/seiten/projekte/RaumErgebnisZeile.h"
#include "oberflaeche/seiten/projekte/RundeTeile.h"
#include "oberflaeche/seiten/projekte/SchnelldokuDialog.h"
#include "oberflaeche/seiten/projekte/StuecklistePanel.h"
#include "oberflaeche/seiten/sperren/DokumentLockBanner.h"
#include "oberflaeche/seiten/sperren/KonfliktWaechter.h"
#include "oberflaeche/seiten/sperren/LockGuard.h"
#include "plattform/Einstellungen.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/UrlOeffner.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/firma/RechteStore.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/wartung/WartungsvertragAusProjekt.h"
#include "provider/zeichnen/InstallationsOperationen.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"
#include "provider/zeichnen/ZeichenZustandRegister.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

// The planning steps the project page starts: the planning menu's entries, the detailed
// electrical planning with its resumable progress, and the drawing.

void ProjektDetailSeite::speedDialGewaehlt(const SpeedDialEintrag &eintrag)
{
    switch (eintrag.ziel) {
    case SpeedDialZiel::route:
        if (m_router)
            m_router->push(u"/projekt/"_s + m_id + eintrag.pfad);
        return;
    case SpeedDialZiel::schnelldoku:
        schnelldoku();
        return;
    case SpeedDialZiel::ePlanung:
        ePlanungStarten();
        return;
    case SpeedDialZiel::wartungsvertrag:
        wartungsvertragErstellen();
        return;
    case SpeedDialZiel::raeumeZeichnen:
        zeichnungOeffnen();
        return;
    case SpeedDialZiel::angebot:
        if (const ProjektModel *p = projekte::findeProjekt(m_dienste.liste.liste(), m_id);
            p && m_dienste.angebote)
            angebotausprojekt::erstellen(this,
                                         m_router,
                                         *m_dienste.angebote,
                                         m_dienste.artikel,
                                         *p,
                                         m_dienste.leuchten ? m_dienste.leuchten->liste()
                                                            : QList<LeuchteModel> {},
                                         m_dienste.profil,
                                         m_dienste.uhr,
                                         m_dienste.kunden,
                                         m_dienste.datanorm);
        return;
    }
}

void ProjektDetailSeite::wartungsvertragErstellen()
{
    const ProjektModel *p = projekte::findeProjekt(m_dienste.liste.liste(), m_id);
    if (!p || !m_dienste.wartung)
        return;
    // The notice area and the router are the window's: they answer even if this page closed.
    QPointer<Router> router(m_router);
    QPointer<QWidget> fenster(window());
    (void)fortsetzung::wennFertig(
        m_dienste.wartung->erstelle(*p),
        router ? static_cast<QObject *>(router.data()) : this,
        [router, fenster](const QFuture<WartungsvertragModel> &f) {
            try {
                const WartungsvertragModel v = f.result();
                if (fenster)
                    Hinweisleiste::zeigeIn(fenster,
                                           u"✓ Wartungsvertrags-Entwurf "_s + v.nummer
                                               + u" angelegt — Preise im Editor ergänzen."_s,
                                           Hinweisleiste::Art::erfolg);
                if (router)
                    router->push(u"/wartungsvertrag/"_s + v.id);
            } catch (const std::exception &e) {
                if (fenster)
                    Hinweisleiste::zeigeIn(
                        fenster, u"Fehler: "_s + fehlerText(e), Hinweisleiste::Art::fehler);
            }
        });
}

void ProjektDetailSeite::schnelldoku()
{
    zeigeSchnelldoku(this, m_dienste, m_id);
}

namespace {

// The stored room index at which the guided planning was left.
QString fortschrittSchluessel(const QString &projektId)
{
    return u"wizard_fortschritt_"_s + projektId;
}

} // namespace

void ProjektDetailSeite::hinweisDialog(const QString &titel,
                                       const QString &text,
                                       const QList<QPair<QString, int>> &knoepfe,
                                       std::function<void(int)> antwort)
{
    auto *d = new QMessageBox(this);
    d->setObjectName(u"ePlanungDialog"_s);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(titel);
    d->setText(titel);
    d->setInformativeText(text);
    QHash<QAbstractButton *, int> werte;
    for (const auto &[beschriftung, wert] : knoepfe)
        werte.insert(
            static_cast<QAbstractButton *>(d->addButton(beschriftung, QMessageBox::ActionRole)),
            int(wert));
    connect(d, &QMessageBox::finished, this, [d, werte, antwort] {
        if (werte.contains(d->clickedButton()))
            antwort(werte.value(d->clickedButton()));
    });
    d->open();
}

void ProjektDetailSeite::ePlanungStarten()
{
    const ProjektModel *p = projekte::findeProjekt(m_dienste.liste.liste(), m_id);
    if (!p)
        return;
    // the finished floors are kept by the drawing; none is finished before it exists
    const ZeichenZustandNotifier *zeichnung =
        m_dienste.zeichnungen ? m_dienste.zeichnungen->notifier(m_id) : nullptr;
    const EPlanungLage lage = projektseiten::ePlanungLage(
        *p, zeichnung ? zeichnung->zustand().erledigteEtageIds : QStringList());
    if (lage.art == EPlanungLage::Art::nichtStartbar) {
        hinweisDialog(u"E-Planung noch nicht startbar"_s,
                      u"Die ausführliche E-Planung führt durch alle Räume mit Leuchten. Bisher "
                      u"sind aber noch keine Leuchten im Projekt platziert.\n\nBitte zuerst im "
                      u"Canvas Räume zeichnen und mindestens eine Leuchte platzieren — danach "
                      u"lässt sich die E-Planung starten."_s,
                      {{u"Verstanden"_s, 0}},
                      [](int) {});
        return;
    }
    if (lage.art == EPlanungLage::Art::abgeschlossen) {
        hinweisDialog(u"E-Planung abgeschlossen"_s,
                      u"Möchten Sie jetzt den Zählerschrank konfigurieren?"_s,
                      {{u"Nein, zurück"_s, 0}, {u"Zählerschrank konfigurieren"_s, 1}},
                      [this](int a) {
                          if (a == 1 && m_router)
                              m_router->push(u"/projekt/%1/hak"_s.arg(m_id));
                      });
        return;
    }
    const EPlanungEtage etage = *lage.etage;
    const EPlanungDialog d = projektseiten::ePlanungDialog(
        etage, m_dienste.einstellungen.ganz(fortschrittSchluessel(m_id)));
    hinweisDialog(d.titel, d.text, d.knoepfe, [this, etage](int a) { ePlanungAntwort(etage, a); });
}

void ProjektDetailSeite::ePlanungAntwort(const EPlanungEtage &etage, int antwort)
{
    if (antwort == 2) {
        hinweisDialog(u"E-Plan wirklich zurücksetzen?"_s,
                      u"Der gesamte Installations-Fortschritt wird gelöscht. Wandauslässe und "
                      u"Sensoren bleiben erhalten, müssen aber erneut dem Flow zugeordnet "
                      u"werden."_s,
                      {{u"Abbrechen"_s, 0}, {u"Ja, zurücksetzen"_s, 1}},
                      [this](int a) {
                          if (a == 1)
                              m_dienste.einstellungen.entferne(fortschrittSchluessel(m_id));
                      });
        return;
    }
    if (antwort == 0 && etage.installation) {
        // Starting anew removes boards, cables, outlets and sensors of the whole floor: it is
        // asked once more, and what goes is kept so that it can be put back.
        hinweisDialog(u"Bestehende Installation verwerfen?"_s,
                      u"Unterverteilungen, Kabelstränge, Wandauslässe und Sensoren dieser Etage "
                      u"werden entfernt. Sie lassen sich danach über „Installation "
                      u"wiederherstellen“ zurückholen."_s,
                      {{u"Abbrechen"_s, 0}, {u"Verwerfen und neu starten"_s, 1}},
                      [this, etage](int a) {
                          if (a == 1)
                              neuStarten(etage);
                      });
        return;
    }
    if (antwort == 0 || antwort == 1 || antwort == 3)
        ePlanungOeffnen(etage, antwort == 1);
}

void ProjektDetailSeite::ePlanungOeffnen(const EPlanungEtage &etage, bool fortsetzen)
{
    if (!m_router)
        return;
    if (ZeichenZustandRegister *register_ = m_dienste.zeichnungen) {
        ZeichenZustandNotifier &n =
            register_->etageOeffnen({m_id, etage.grundstueckId, etage.gebaeudeId, etage.etageId});
        InstallationsOperationen {n}.installationsModusStarten(etage.raumIds);
        const std::optional<qint64> fortschritt =
            m_dienste.einstellungen.ganz(fortschrittSchluessel(m_id));
        // the progress is the step left minus one: the planning goes on in that step
        if (fortsetzen && fortschritt && *fortschritt >= 0) {
            if (*fortschritt >= 2)
                InstallationsOperationen {n}.installationsKabelPfadAktivieren();
            else if (*fortschritt == 1)
                InstallationsOperationen {n}.installationsWaPhaseAktivieren();
        }
    }
    m_router->push(u"/projekt/%1?etage=%2"_s.arg(m_id, etage.etageId));
}

void ProjektDetailSeite::zeichnungOeffnen()
{
    const ProjektModel *p = projekte::findeProjekt(m_dienste.liste.liste(), m_id);
    if (!p || !m_router)
        return;
    if (const auto ort = projektseiten::erstesEtagenKontext(*p)) {
        if (ZeichenZustandNotifier *n =
                m_dienste.zeichnungen ? m_dienste.zeichnungen->notifier(m_id) : nullptr;
            n && n->zustand().installationsModus)
            InstallationsOperationen {*n}.installationsModusBeenden();
        m_router->push(u"/projekt/%1?etage=%2"_s.arg(m_id, ort->etageId));
        return;
    }
    // Each sheet, once its node is stored, asks this again, so the next missing level follows.
    QPointer<ProjektDetailSeite> selbst(this);
    const auto weiter = [selbst](const QString &) {
        if (selbst)
            selbst->zeichnungOeffnen();
    };
    const projektseiten::AnlageOrt ort = projektseiten::anlageOrt(*p);
    if (!ort.grundstueckId)
        gebaeudesheets::grundstueckAnlegen(this, m_dienste.operationen, m_id, weiter);
    else if (!ort.gebaeudeId)
        gebaeudesheets::gebaeudeAnlegen(
            this, m_dienste.operationen, {m_id, *ort.grundstueckId}, weiter);
    else
        gebaeudesheets::etageAnlegen(
            this, m_dienste.operationen, {m_id, *ort.grundstueckId, *ort.gebaeudeId}, weiter);
}

void ProjektDetailSeite::neuStarten(const EPlanungEtage &etage)
{
    m_dienste.einstellungen.entferne(fortschrittSchluessel(m_id));
    auto gesichert = std::make_shared<EtagenInstallation>();
    AenderungsArt art;
    art.sicherung = Sicherung::sofort;
    art.hochladenVormerken = true;
    QPointer<ProjektDetailSeite> selbst(this);
    fortsetzung::wennFertig(
        m_dienste.operationen.aendereEtage(
            {m_id, etage.grundstueckId, etage.gebaeudeId, etage.etageId},
            art,
            [gesichert](EtageModel &e) { *gesichert = projektseiten::installationLeeren(e); }),
        this,
        [selbst, gesichert, etage](const Aenderung &a) {
            if (!selbst)
                return;
            if (a.ausgang != Ausgang::angewendet) {
                Hinweisleiste::zeigeIn(
                    selbst,
                    a.fehler.isEmpty() ? u"Die Installation wurde nicht entfernt."_s : a.fehler,
                    Hinweisleiste::Art::fehler);
                return;
            }
            selbst->m_entfernt = *gesichert;
            selbst->m_entferntAus = etage;
            selbst->zeigen();
            Hinweisleiste::zeigeIn(selbst,
                                   u"Installation entfernt – über „Installation wiederherstellen“ "
                                   u"zurückholen."_s,
                                   Hinweisleiste::Art::erfolg);
            selbst->ePlanungOeffnen(etage, false);
        });
}

void ProjektDetailSeite::installationWiederherstellen()
{
    if (!m_entfernt || !m_entferntAus)
        return;
    const EtagenInstallation gesichert = *m_entfernt;
    const EPlanungEtage etage = *m_entferntAus;
    AenderungsArt art;
    art.sicherung = Sicherung::sofort;
    art.hochladenVormerken = true;
    QPointer<ProjektDetailSeite> selbst(this);
    fortsetzung::wennFertig(
        m_dienste.operationen.aendereEtage(
            {m_id, etage.grundstueckId, etage.gebaeudeId, etage.etageId},
            art,
            [gesichert](EtageModel &e) {
                projektseiten::installationWiederherstellen(e, gesichert);
            }),
        this,
        [selbst](const Aenderung &a) {
            if (!selbst)
                return;
            if (a.ausgang != Ausgang::angewendet) {
                Hinweisleiste::zeigeIn(selbst, a.fehler, Hinweisleiste::Art::fehler);
                return;
            }
            selbst->m_entfernt.reset();
            selbst->m_entferntAus.reset();
            selbst->zeigen();
            Hinweisleiste::zeigeIn(
                selbst, u"Installation wiederhergestellt"_s, Hinweisleiste::Art::erfolg);
        });
}
