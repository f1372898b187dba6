#include "kern/Zahl.h"
#include "logik/anfragen/AnfrageRegeln.h"
#include "logik/anfragen/AnfrageZuAngebot.h"
#include "logik/belege/Folgebelege.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Menue.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/anfragen/AnfrageDetailSeite.h"
#include "oberflaeche/seiten/projekte/ProjektPicker.h"
#include "plattform/Fortsetzung.h"
#include "provider/anfragen/AnfrageListeNotifier.h"
#include "provider/anfragen/StuecklistenQuelle.h"
#include "provider/auftraege/FolgebelegAblagen.h"
#include "provider/firma/RechteStore.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Conversions, imports and status moves come after the marks, each group behind a divider,
// the way the user reads the inquiry's life from top to bottom.
bool amNochNichtAbgeschlossen(AnfrageStatus s)
{
    return s != AnfrageStatus::entwurf && s != AnfrageStatus::storniert
        && s != AnfrageStatus::archiviert;
}

} // namespace

void AnfrageDetailSeite::baueMenue()
{
    if (!m_kopie)
        return;
    const AnfrageStatus s = m_kopie->status;
    const bool frei = !fremdGesperrt();
    const bool bearbeiten = darf(Recht::bearbeiten) && frei;
    const auto eintrag =
        [this](const QString &text, const QString &name, bool aktiv, std::function<void()> tun) {
            design::menueEintrag(m_menue, text, name, aktiv, std::move(tun));
        };
    if (s == AnfrageStatus::entwurf)
        eintrag(u"Als versendet markieren"_s, u"versendet"_s, bearbeiten, [this] {
            nachSpeichern([this] {
                ende(m_dienste.anfragen.alsVersendetMarkieren(m_id),
                     u"Anfrage als versendet markiert."_s);
            });
        });
    if (s == AnfrageStatus::versendet || s == AnfrageStatus::antwortErhalten)
        eintrag(
            u"Antwort einlesen (UGL)"_s, u"ugl_import"_s, bearbeiten, [this] { uglImportieren(); });
    eintrag(u"UGL exportieren"_s, u"ugl_export"_s, bearbeiten, [this] { uglExportieren(); });
    if (s == AnfrageStatus::versendet)
        eintrag(u"Als Antwort erhalten"_s, u"antwort"_s, bearbeiten, [this] {
            nachSpeichern([this] {
                ende(m_dienste.anfragen.alsAntwortMarkieren(m_id),
                     u"Status auf \"Antwort erhalten\" gesetzt."_s);
            });
        });
    m_menue->addSeparator();
    if (m_dienste.angebote && anfragezuangebot::istKonvertierungsbereit(*m_kopie))
        eintrag(folgebelege::schritt(u"anfrageZuAngebot"_s).knopf,
                u"in_angebot"_s,
                bearbeiten && darf(Recht::anlegen),
                [this] { nachSpeichern([this] { inAngebot(); }); });
    if (amNochNichtAbgeschlossen(s)) {
        eintrag(folgebelege::schritt(u"anfrageZuBestellung"_s).knopf,
                u"in_bestellung"_s,
                bearbeiten,
                [this] { inBestellung(); });
        eintrag(u"Lieferant-Angebot erfassen"_s,
                u"lief_angebot"_s,
                bearbeiten && darf(Recht::anlegen),
                [this] { lieferantAngebotErfassen(); });
    }
    m_menue->addSeparator();
    eintrag(
        u"Projekt importieren"_s, u"projekt"_s, darfBearbeiten(), [this] { projektImportieren(); });
    if (m_kopie->projektId && !m_kopie->projektId->isEmpty())
        eintrag(u"Belegfluss anzeigen"_s,
                u"belegfluss"_s,
                true,
                [this, ort = u"/belegfluss/projekt/"_s + *m_kopie->projektId] {
                    if (router())
                        router()->push(ort);
                });
    m_menue->addSeparator();
    if (darf(Recht::freigeben) && amNochNichtAbgeschlossen(s))
        eintrag(u"Stornieren"_s, u"stornieren"_s, frei, [this] { stornieren(); });
    if (darf(Recht::bearbeiten) && s != AnfrageStatus::archiviert)
        eintrag(u"Archivieren"_s, u"archivieren"_s, frei, [this] {
            nachSpeichern([this] {
                ende(m_dienste.anfragen.anfrageArchivieren(m_id), u"Anfrage archiviert."_s);
            });
        });
    if (darf(Recht::loeschen) && s == AnfrageStatus::entwurf)
        eintrag(u"Löschen"_s, u"loeschen"_s, frei, [this] { loeschen(); });
}

// The project's bill of materials, as a quote of it would list it, replaces the lines of the
// page's copy; nothing is stored until the user saves.
void AnfrageDetailSeite::projektImportieren()
{
    if (!m_kopie || !darfBearbeiten())
        return;
    if (!m_dienste.projekte) {
        fehler(u"Die Projekte sind auf diesem Rechner nicht geladen."_s);
        return;
    }
    bool echte = false;
    for (const AnfragePosition &p : std::as_const(m_kopie->positionen))
        echte = echte || !p.istLeerSkelett();
    if (echte) {
        QMessageBox frage(QMessageBox::Warning,
                          u"Bestehende Positionen überschreiben?"_s,
                          u"Die aktuell vorhandenen Positionen werden durch den Projekt-Import "
                          "ersetzt. Fortfahren?"_s,
                          QMessageBox::NoButton,
                          this);
        frage.setObjectName(u"projektUeberschreiben"_s);
        auto *nein = frage.addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
        nein->setObjectName(u"ueberschreibenAbbrechen"_s);
        auto *ja = frage.addButton(u"Überschreiben"_s, QMessageBox::DestructiveRole);
        ja->setObjectName(u"ueberschreibenJa"_s);
        frage.setEscapeButton(nein);
        frage.exec();
        if (frage.clickedButton() != ja)
            return;
    }
    QPointer<AnfrageDetailSeite> seite(this);
    zeigeProjektPicker(this, *m_dienste.projekte, [seite](const std::optional<ProjektModel> &p) {
        if (!seite || !p || !seite->m_kopie || !seite->darfBearbeiten())
            return;
        const QList<AnfragePosition> neu =
            anfragen::ausProjekt(seite->m_dienste.stueckliste.angebotPositionen(p->id));
        int echteNeu = 0;
        for (const AnfragePosition &z : neu)
            echteNeu += z.istStruktur() ? 0 : 1;
        seite->m_kopie->positionen = neu;
        seite->m_kopie->projektId = p->id;
        seite->markiereGeaendert();
        seite->zeigeZeilen();
        seite->erfolg(u"✓ "_s + zahl::anzahl(echteNeu, u"Position"_s, u"Positionen"_s) + u" aus „"_s
                      + p->name + u"\" übernommen"_s);
    });
}

// A purchase order is a later step of buying, so it follows the inquiry as stored; the
// purchase-order store decides what of the inquiry it takes.
void AnfrageDetailSeite::inBestellung()
{
    if (!m_kopie || fremdGesperrt())
        return;
    if (const auto verwehrt =
            folgebeleg::bestellungVerwehrt(m_dienste.bestellungen, m_dienste.rechte)) {
        Hinweisleiste::zeigeIn(this,
                               verwehrt->text,
                               verwehrt->fehlendesRecht ? Hinweisleiste::Art::fehler
                                                        : Hinweisleiste::Art::warnung);
        return;
    }
    if (!pruefeRecht(darf(Recht::bearbeiten), u"Anfragen"_s, u"bearbeiten"_s))
        return;
    nachSpeichern([this] {
        folgeschritt(u"anfrageZuBestellung"_s, {m_id}, u"Konvertierung fehlgeschlagen: "_s);
    });
}
