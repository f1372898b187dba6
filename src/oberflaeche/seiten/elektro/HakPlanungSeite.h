#pragma once

#include "logik/elektro/HakKarte.h"
#include "oberflaeche/seiten/planung/PlanungsSeite.h"
#include "provider/elektro/HakPlanung.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class LeuchtenStore;
class ProjektOperationen;
class QVBoxLayout;

// "Hausanschlusskasten": per building the house connection in force or proposed, its meters,
// PV and grid operator, its boards, and per site the assignment of special consumers. Every
// change is stored at once; the page shows what the project list holds. A redraw builds again
// only the cards whose content changed, and each site's suggestion is computed once per change
// of that site.
class HakPlanungSeite : public PlanungsSeite
{
public:
    HakPlanungSeite(const ProjektListeNotifier &liste,
                    const LeuchtenStore *leuchten,
                    ProjektOperationen *operationen,
                    QString projektId,
                    Router *router,
                    QWidget *parent = nullptr);

    // Redraws from the list held now: what the list's and the catalogue's signals run.
    void aktualisieren();
    // how many card and section widgets the last redraw built anew, and how many cards it
    // brought up to date in place
    [[nodiscard]] int neuGebaut() const { return m_neuGebaut; }
    [[nodiscard]] int uebernommen() const { return m_uebernommen; }
    [[nodiscard]] const HakVorschlagSpeicher &vorschlaege() const { return m_vorschlaege; }

private:
    struct Teil
    {
        // "info", "kopf:<site>", "karte:<building>", "sv:<site>"
        QString schluessel;
        QString grundstueckId;
        std::optional<elektro::HakKarte> karte;
        QString kopfText;
        QList<elektro::SvZuordnung> zuordnungen;
        QList<elektro::SvZiel> ziele;
        QPointer<QWidget> widget;

        [[nodiscard]] bool gleicherInhalt(const Teil &t) const
        {
            return schluessel == t.schluessel && karte == t.karte && kopfText == t.kopfText
                && zuordnungen == t.zuordnungen && ziele == t.ziele;
        }
    };

    [[nodiscard]] QList<Teil> plane(const ProjektModel &projekt);
    QWidget *baue(const Teil &teil);
    // a card whose texts alone changed takes them over in its widgets
    bool uebernimmKarte(const Teil &alt, Teil &neu);
    QWidget *baueKarte(const QString &grundstueckId, const elektro::HakKarte &karte);
    QWidget *baueSvSektion(const Teil &teil);
    [[nodiscard]] elektro::LeuchtenLeistungen leistungen() const;

    void speichere(const QString &grundstueckId,
                   const QString &gebaeudeId,
                   const HakKonfiguration &konfiguration,
                   const QString &erfolgText,
                   int dauerMs);
    void zeigePvDialog(const QString &grundstueckId, const elektro::HakKarte &karte);
    void waehleBetreiberFuerGebaeude(const QString &grundstueckId, const elektro::HakKarte &karte);
    void waehleBetreiberFuerGrundstueck(const QString &grundstueckId);
    void oeffneEditor();
    void meldeNichtGeschrieben(SpeicherAusgang ausgang);
    void ersterBesuch(const ProjektModel &projekt);

    const LeuchtenStore *m_leuchten;
    ProjektOperationen *m_operationen;
    std::optional<HakOperationen> m_hak;
    HakVorschlagSpeicher m_vorschlaege;
    QList<Teil> m_teile;
    QVBoxLayout *m_spalte = nullptr;
    QWidget *m_koerper = nullptr;
    bool m_frageGestellt = false;
    int m_neuGebaut = 0;
    int m_uebernommen = 0;
};
