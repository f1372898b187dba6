#include "logik/beleuchtung/GelaendeBerechnung.h"
#include "logik/plan/Ansicht.h"
#include "logik/plan/Beschriftung.h"
#include "models/elemente/DachData.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/AktionsReihe.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/FortschrittsKarte.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/elemente/MaterialPickerSheet.h"
#include "oberflaeche/elemente/MoebelEditor.h"
#include "oberflaeche/elemente/MoebelPickerSheet.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/leinwand/BestaetigungsDialog.h"
#include "oberflaeche/seiten/leinwand/BrandschutzPicker.h"
#include "oberflaeche/seiten/leinwand/DachDialog.h"
#include "oberflaeche/seiten/leinwand/GrundrissImport.h"
#include "oberflaeche/seiten/leinwand/InstallationsBanner.h"
#include "oberflaeche/seiten/leinwand/InstallationsDialoge.h"
#include "oberflaeche/seiten/leinwand/KiVorschlagAblauf.h"
#include "oberflaeche/seiten/leinwand/KontextLeiste.h"
#include "oberflaeche/seiten/leinwand/LeinwandSeite.h"
#include "oberflaeche/seiten/leinwand/LeinwandSeiteTeile.h"
#include "oberflaeche/seiten/leinwand/LeinwandSteuerung.h"
#include "oberflaeche/seiten/leinwand/LeuchtenAuswahlDialog.h"
#include "oberflaeche/seiten/leinwand/MasszahlDialog.h"
#include "oberflaeche/seiten/leinwand/NotlichtErgebnisKarte.h"
#include "oberflaeche/seiten/leinwand/OeffnungsDialog.h"
#include "oberflaeche/seiten/leinwand/PanelAnsicht.h"
#include "oberflaeche/seiten/leinwand/RettungszeichenDialog.h"
#include "oberflaeche/seiten/leinwand/RzlKonfigDialog.h"
#include "oberflaeche/seiten/leinwand/StripeAbschlussDialog.h"
#include "oberflaeche/seiten/leinwand/TageslichtPanel.h"
#include "oberflaeche/seiten/leinwand/TuerFensterEditor.h"
#include "oberflaeche/seiten/leinwand/VerlaufHinweise.h"
#include "oberflaeche/seiten/leinwand/ZeichenEbenenLeiste.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "oberflaeche/seiten/leinwand/ZeichenWerkzeugLeiste.h"
#include "oberflaeche/seiten/planung/ErgebnisDialog.h"
#include "oberflaeche/seiten/projekte/GebaeudeSheets.h"
#include "oberflaeche/seiten/projekte/RaumBearbeitenSheet.h"
#include "oberflaeche/seiten/projekte/ZonenSheet.h"
#include "oberflaeche/seiten/sperren/EtagenSperrPlakette.h"
#include "plattform/Einstellungen.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Hintergrund.h"
#include "plattform/Uhr.h"
#include "provider/kollaboration/EtagenSperre.h"
#include "provider/kollaboration/WennFertig.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/material/MaterialStore.h"
#include "provider/material/VorlagenKatalog.h"
#include "provider/planung/KiPlacementNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ErgebnisOperationen.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/zeichnen/AnnotationsPanelInhalt.h"
#include "provider/zeichnen/BauwerkPanelInhalt.h"
#include "provider/zeichnen/BerechnungsUebernahme.h"
#include "provider/zeichnen/CanvasCommand.h"
#include "provider/zeichnen/EntfernenOperationen.h"
#include "provider/zeichnen/GruppenPanelInhalt.h"
#include "provider/zeichnen/InstallationsPanelInhalt.h"
#include "provider/zeichnen/KabelOperationen.h"
#include "provider/zeichnen/KnxTasterPanelInhalt.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/LeuchtenPanelInhalt.h"
#include "provider/zeichnen/NotlichtPanelInhalt.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/ObjektPanelInhalt.h"
#include "provider/zeichnen/OeffnungsPanelInhalt.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/RzlPanelInhalt.h"
#include "provider/zeichnen/SicherheitsOperationen.h"
#include "provider/zeichnen/StripeOperationen.h"
#include "provider/zeichnen/TextPanelInhalt.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"
#include "provider/zeichnen/ZeichenZustandRegister.h"

#include <QInputDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A roof taken off its building, kept for the undo.
struct DachWeg
{
    projekte::KnotenPfad gebaeude;
    DachData dach;
};

} // namespace

void LeinwandSeite::leuchteLoeschen(ZeichenZustandNotifier &n,
                                    const QString &raumId,
                                    const QString &id)
{
    loeschHinweis(n,
                  LeuchtenOperationen {n}.leuchteEntfernen(raumId, id),
                  u"Leuchte gelöscht"_s,
                  u"Die Leuchte wurde nicht gelöscht."_s);
}

panel::GruppenDienste LeinwandSeite::gruppenDienste(ZeichenZustandNotifier &n)
{
    panel::GruppenDienste d;
    d.istLichtbandeinsatz =
        [leuchten = QPointer<const LeuchtenStore>(m_dienste.leuchten)](const QString &leuchtenId) {
            if (leuchten)
                for (const LeuchteModel &t : leuchten->liste())
                    if (t.id == leuchtenId)
                        return t.bauart == Bauart::lichtbandeinsatz;
            return false;
        };
    d.lichtbandKonfigurieren = [this](const QString &gruppenId) {
        if (m_leinwand)
            m_leinwand->lichtbandNeuKonfigurieren(gruppenId);
    };
    d.gruppeLoeschen = [this, notifier = QPointer(&n)](const QString &gruppenId) {
        if (notifier)
            loeschHinweis(*notifier,
                          panel::gruppeEntfernen(*notifier, gruppenId),
                          u"Gruppe gelöscht"_s,
                          u"Die Gruppe wurde nicht gelöscht."_s);
    };
    return d;
}

panel::MehrfachDienste LeinwandSeite::mehrfachDienste(ZeichenZustandNotifier &n)
{
    panel::MehrfachDienste d;
    d.auswahlLoeschen = [this, notifier = QPointer(&n)] {
        if (!notifier)
            return;
        const qsizetype anzahl = notifier->zustand().ausgewaehlteLeuchtenIds.size();
        loeschHinweis(*notifier,
                      panel::auswahlEntfernen(*notifier),
                      QString::number(anzahl) + u" Leuchten gelöscht"_s,
                      u"Die Leuchten wurden nicht gelöscht."_s);
    };
    return d;
}

panel::NotlichtDienste LeinwandSeite::notlichtDienste(ZeichenZustandNotifier &n)
{
    panel::NotlichtDienste d;
    d.notleuchteLoeschen = [this, notifier = QPointer(&n)](const QString &raumId,
                                                           const QString &id) {
        if (notifier)
            loeschHinweis(*notifier,
                          SicherheitsOperationen {*notifier}.notleuchteEntfernen(raumId, id),
                          u"Notleuchte gelöscht"_s,
                          u"Die Notleuchte wurde nicht gelöscht."_s);
    };
    d.hinweis = [this](const QString &text) {
        Hinweisleiste::zeigeIn(this, text, Hinweisleiste::Art::erfolg, 3000);
    };
    return d;
}

panel::RzlDienste LeinwandSeite::rzlDienste(ZeichenZustandNotifier &n)
{
    panel::RzlDienste d;
    d.loeschen = [this, notifier = QPointer(&n)](const QString &raumId, const QString &id) {
        if (notifier)
            loeschHinweis(*notifier,
                          LeuchtenOperationen {*notifier}.leuchteEntfernen(raumId, id),
                          u"Rettungszeichen gelöscht"_s,
                          u"Das Rettungszeichen wurde nicht gelöscht."_s);
    };
    d.hinweis = [this](const QString &text) {
        Hinweisleiste::zeigeIn(this, text, Hinweisleiste::Art::erfolg, 3000);
    };
    d.zentralbatterieHinweis = [this] {
        auto *dialog = new DialogRahmen({u"Zentralbatterieanlage"_s, u"Verstanden"_s, 440}, this);
        dialog->setObjectName(u"zentralbatterieHinweis"_s);
        auto *text =
            new QLabel(u"Bei Zentralbatterieanlagen muss vor Ort geprüft werden:\n\n"
                       "• Typ der Anlage (z.B. nach DIN EN 50171)\n"
                       "• Mit oder ohne Einzelleuchtenüberwachung\n"
                       "• Tatsächliche Betriebsdauer der Anlage (1h / 3h / 8h)\n"
                       "• Ob alle angeschlossenen Leuchten kompatibel sind\n\n"
                       "Die Angabe hier dient nur der Dokumentation des Bestandsgebäudes."_s,
                       dialog);
        text->setWordWrap(true);
        dialog->koerper()->addWidget(text);
        // a notice to read, not a choice: its one button closes it
        for (QPushButton *k : dialog->findChildren<QPushButton *>())
            if (k != dialog->primaerKnopf())
                k->hide();
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    };
    return d;
}

void LeinwandSeite::loeschHinweis(ZeichenZustandNotifier &n,
                                  QFuture<Aenderung> loeschen,
                                  const QString &erfolg,
                                  const QString &fehlschlag)
{
    // the deletion is one undo step; its notice offers that step back while the page lives,
    // and only while it is still the last one: never an edit made after it
    const CanvasCommand *befehl = n.commandStack().letzter();
    (void)fortsetzung::wennFertig(
        std::move(loeschen),
        this,
        [this, notifier = QPointer(&n), erfolg, fehlschlag, befehl](const QFuture<Aenderung> &f) {
            const Aenderung a = f.result();
            if (a.ausgang != Ausgang::angewendet) {
                Hinweisleiste::zeigeIn(
                    this, a.fehler.isEmpty() ? fehlschlag : a.fehler, Hinweisleiste::Art::fehler);
                return;
            }
            Hinweisleiste::zeigeMitAktionIn(
                this,
                erfolg,
                Hinweisleiste::Art::fehler,
                u"Rückgängig"_s,
                [notifier, befehl] {
                    if (notifier && befehl && notifier->commandStack().letzter() == befehl)
                        notifier->undo();
                },
                leinwandseite::loeschHinweisDauerMs);
        });
}

panel::ObjektDienste LeinwandSeite::objektDienste(ZeichenZustandNotifier &n)
{
    panel::ObjektDienste d;
    d.notifier = &n;
    d.piktogramme = m_dienste.piktogramme;
    d.auswahlLoeschen = [this] {
        if (m_leinwand)
            m_leinwand->auswahlLoeschen();
    };
    // the editors answer after the click that opened them: their write runs through the panel
    d.moebelBearbeiten = [this, notifier = QPointer(&n)](const QString &etageId,
                                                         const MoebelInstanz &m) {
        zeigeMoebelEditor(this, m, [this, notifier, etageId](const MoebelInstanz &neu) {
            if (m_panel && notifier)
                m_panel->fuehreAus(
                    {{},
                     [notifier, etageId, neu] {
                         return panel::moebelAendern(
                             *notifier, etageId, neu.id, [neu](MoebelInstanz &x) { x = neu; });
                     },
                     {},
                     {}});
        });
    };
    d.sanitaerBearbeiten = [this, notifier = QPointer(&n)](const QString &etageId,
                                                           const SanitaerInstanz &s) {
        zeigeSanitaerEditor(this, s, [this, notifier, etageId](const SanitaerInstanz &neu) {
            if (m_panel && notifier)
                m_panel->fuehreAus(
                    {{},
                     [notifier, etageId, neu] {
                         return panel::sanitaerAendern(
                             *notifier, etageId, neu.id, [neu](SanitaerInstanz &x) { x = neu; });
                     },
                     {},
                     {}});
        });
    };
    d.notizBearbeiten = [this, notifier = QPointer(&n)](const QString &etageId,
                                                        const BrandschutzSymbolInstanz &s) {
        auto *dialog = new QInputDialog(this);
        dialog->setObjectName(u"schildNotiz"_s);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(u"Notiz"_s);
        dialog->setLabelText(u"Notiz (z.B. Standort)"_s);
        dialog->setTextValue(s.notiz.value_or(QString()));
        dialog->setOkButtonText(u"Übernehmen"_s);
        dialog->setCancelButtonText(u"Abbrechen"_s);
        connect(dialog,
                &QInputDialog::textValueSelected,
                this,
                [this, notifier, etageId, id = s.id](const QString &text) {
                    if (!m_panel || !notifier)
                        return;
                    m_panel->fuehreAus(
                        {{},
                         [notifier, etageId, id, notiz = panel::notizAus(text)] {
                             return panel::schildAendern(
                                 *notifier, etageId, id, [notiz](BrandschutzSymbolInstanz &x) {
                                     x.notiz = notiz;
                                 });
                         },
                         {},
                         {}});
                });
        dialog->open();
    };
    return d;
}

void LeinwandSeite::bauwerkLoeschen(QPointer<ZeichenZustandNotifier> notifier,
                                    LoeschBestaetigung art,
                                    const QString &id)
{
    auto *dialog = new BestaetigungsDialog(
        BestaetigungsDialog::text(art),
        [this, notifier, art, id](bool ja) {
            if (!ja || !notifier)
                return;
            EntfernenOperationen e {*notifier};
            QFuture<Aenderung> loeschen = art == LoeschBestaetigung::gebaeude
                ? e.gebaeudeLoeschen(id)
                : e.grundstueckLoeschen(id);
            // the floor shown may have gone with it: the page must not stay on a dead floor
            (void)fortsetzung::wennFertig(
                std::move(loeschen), this, [this](const QFuture<Aenderung> &) {
                    etageVerlassenWennGeloescht();
                });
        },
        this);
    dialog->open();
}

void LeinwandSeite::titelZeigen()
{
    if (!m_projekte || !m_leinwand)
        return;
    auto *titel = findChild<QLabel *>(u"seitenTitel"_s);
    if (!titel)
        return;
    const QList<ProjektModel> &liste = m_projekte->liste();
    const std::optional<projekte::KnotenPfad> &ebene = m_leinwand->uebersicht();
    const QString text = ebene ? leinwandseite::ebenenTitel(liste, *ebene)
                               : leinwandseite::etagenTitel(liste, m_pfad);
    if (titel->text() != text)
        titel->setText(text);
}

void LeinwandSeite::etageVerlassenWennGeloescht()
{
    if (!m_projekte || !m_router || projekte::findeEtage(m_projekte->liste(), m_pfad))
        return;
    QString ort;
    if (const ProjektModel *p = projekte::findeProjekt(m_projekte->liste(), m_projektId))
        for (const GrundstueckModel &g : p->grundstuecke)
            for (const GebaeudeModel &b : g.gebaeude)
                for (const EtageModel &e : b.etagen)
                    if (ort.isEmpty())
                        ort = u"/projekt/%1?etage=%2"_s.arg(m_projektId, e.id);
    QPointer<Router> router = m_router;
    QTimer::singleShot(0, router, [router, ort] {
        if (router->kannZurueck())
            router->pop();
        // without another floor the project's own page is where the user continues
        if (!ort.isEmpty())
            router->push(ort);
    });
}

panel::BauwerkDienste LeinwandSeite::bauwerkDienste(ZeichenZustandNotifier &n)
{
    panel::BauwerkDienste d;
    d.notifier = &n;
    d.raumBearbeiten = [this](const QString &id) { raumBearbeiten(id); };
    // the building's site by a walk of the project, not from the navigation
    d.gebaeudeBearbeiten = [this, notifier = QPointer(&n)](const QString &id) {
        if (!notifier)
            return;
        if (const ProjektModel *p =
                projekte::findeProjekt(notifier->rahmen().projekte(), m_projektId))
            for (const GrundstueckModel &g : p->grundstuecke)
                for (const GebaeudeModel &b : g.gebaeude)
                    if (b.id == id) {
                        gebaeudesheets::gebaeudeBearbeiten(
                            this, notifier->rahmen(), {m_projektId, g.id, b.id});
                        return;
                    }
    };
    // the open floor while its plan is shown; a whole building's or site's plan shows none
    d.offeneEtage = [this]() -> std::optional<QString> {
        if (!m_leinwand || m_leinwand->uebersicht())
            return std::nullopt;
        return m_pfad.etageId;
    };
    d.etageBearbeiten = [this, notifier = QPointer(&n)](const QString &etageId) {
        if (!notifier)
            return;
        if (const auto pfad =
                leinwandseite::etagenPfad(notifier->rahmen().projekte(), m_projektId, etageId))
            gebaeudesheets::etageBearbeiten(this, notifier->rahmen(), *pfad);
    };
    d.grundstueckBearbeiten = [this, notifier = QPointer(&n)](const QString &id) {
        if (notifier)
            gebaeudesheets::grundstueckBearbeiten(this, notifier->rahmen(), {m_projektId, id});
    };
    d.zoneBearbeiten = [this](const QString &id) { zoneBearbeiten(id); };
    d.raumLoeschen = [this, notifier = QPointer(&n)](const QString &id) {
        auto *dialog = new BestaetigungsDialog(
            BestaetigungsDialog::text(LoeschBestaetigung::raum),
            [notifier, id](bool ja) {
                if (ja && notifier)
                    EntfernenOperationen {*notifier}.raumEntfernen(id);
            },
            this);
        dialog->open();
    };
    d.gebaeudeLoeschen = [this, notifier = QPointer(&n)](const QString &id) {
        bauwerkLoeschen(notifier, LoeschBestaetigung::gebaeude, id);
    };
    d.grundstueckLoeschen = [this, notifier = QPointer(&n)](const QString &id) {
        bauwerkLoeschen(notifier, LoeschBestaetigung::grundstueck, id);
    };
    d.grundstueckBerechnen = [this](const QString &id) { gelaendeBerechnen(id); };
    d.zoneLoeschen = [this, notifier = QPointer(&n)](const QString &raumId, const ZonenModel &z) {
        const QString name = z.name.isEmpty() ? u"Zone"_s : z.name;
        auto *dialog = new BestaetigungsDialog(
            {u"Zone löschen?"_s, u"„"_s + name + u"\" wird unwiderruflich entfernt."_s, false},
            [notifier, raumId, id = z.id](bool ja) {
                if (!ja || !notifier)
                    return;
                PolygonOperationen {*notifier}.zonenModellLoeschen(raumId, id);
                PolygonOperationen {*notifier}.umrisseAbwaehlen();
                if (!raumId.isEmpty())
                    notifier->schreibeRaum(raumId, [id](RaumModel &r) {
                        r.zusatzZonen.removeIf([&](const ZonenModel &x) { return x.id == id; });
                    });
            },
            this);
        dialog->open();
    };
    d.dachBearbeiten = [this](const QString &gebaeudeId) { dachKonfigurieren(gebaeudeId); };
    // asked first, then one step of the undo history that its notice offers back
    d.dachLoeschen = [this, notifier = QPointer(&n)](const QString &gebaeudeId) {
        const auto fund = notifier ? gebaeudeImProjekt(gebaeudeId) : std::nullopt;
        if (!fund || !fund->gebaeude->dach)
            return;
        DachWeg weg {fund->ort, *fund->gebaeude->dach};
        auto *dialog = new BestaetigungsDialog(
            {u"Dach entfernen?"_s, u"Das Dach des Gebäudes wird entfernt."_s},
            [this, notifier, weg](bool ja) {
                if (!ja || !notifier)
                    return;
                loeschHinweis(
                    *notifier,
                    notifier->commandAusfuehren(paarCommand<DachWeg>(
                        u"DachEntfernenCommand"_s,
                        weg,
                        [](ZeichenZustandNotifier &z, const DachWeg &w) {
                            ObjektAuswahlOperationen {z}.elementAbwaehlen(ElementArt::dach);
                            z.schreibeGebaeude(w.gebaeude,
                                               [](GebaeudeModel &x) { x.dach.reset(); });
                        },
                        [](ZeichenZustandNotifier &z, const DachWeg &w) {
                            z.schreibeGebaeude(
                                w.gebaeude, [dach = w.dach](GebaeudeModel &x) { x.dach = dach; });
                        })),
                    u"Dach entfernt"_s,
                    u"Das Dach wurde nicht entfernt."_s);
            },
            this);
        dialog->open();
    };
    return d;
}

panel::TextDienste LeinwandSeite::textDienste(ZeichenZustandNotifier &n)
{
    panel::TextDienste d;
    d.notifier = &n;
    d.finde = [this](const QString &id) -> std::optional<TextAnnotationInstanz> {
        const EtageModel *e =
            m_projekte ? projekte::findeEtage(m_projekte->liste(), m_pfad) : nullptr;
        if (e)
            for (const TextAnnotationInstanz &t : e->textAnnotationen)
                if (t.id == id)
                    return t;
        return std::nullopt;
    };
    d.textBearbeiten = [this, notifier = QPointer(&n)](const TextAnnotationInstanz &t) {
        auto *dialog = new QInputDialog(this);
        dialog->setObjectName(u"textBearbeiten"_s);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(u"Text"_s);
        dialog->setLabelText(u"Text"_s);
        dialog->setTextValue(t.text);
        dialog->setOkButtonText(u"Übernehmen"_s);
        dialog->setCancelButtonText(u"Abbrechen"_s);
        connect(
            dialog,
            &QInputDialog::textValueSelected,
            this,
            [this, notifier, id = t.id](const QString &text) {
                if (!notifier)
                    return;
                // an empty text is stored as it is
                panel::fuehreAus(
                    {{},
                     [notifier, id, text] {
                         return panel::textAendern(
                             *notifier, id, [text](TextAnnotationInstanz &x) { x.text = text; });
                     },
                     {},
                     {}},
                    *notifier,
                    this,
                    [this](const QString &meldung) {
                        Hinweisleiste::zeigeIn(this, meldung, Hinweisleiste::Art::fehler);
                    });
            });
        dialog->open();
    };
    return d;
}
