#pragma once

#include "oberflaeche/seiten/projekte/ProjektSeitenDienste.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class AngebotListeNotifier;
class AufgabenDienst;
class DatanormQuelle;
class AppArtikelService;
class AuftragListeNotifier;
class UrlOeffner;
class DateiWahl;
class Dateien;
class Kamera;
class Audiorekorder;
class Audiospieler;
class LeuchtenNachlader;
class Einstellungen;
class FirmaBereich;
class GeminiTextDienst;
class Geheimnisspeicher;
class KiTextDienst;
class GlbMeshLader;
class KatalogNotifier;
class KollaborationsBereich;
class KundenListeNotifier;
class LeuchtenStore;
class MaterialBibliothek;
class NutzerprofilNotifier;
class ProjekteBereich;
class QNetworkAccessManager;
class Router;
class Uhr;
class WartungsvertragAusProjekt;
class PiktogrammCache;

// The services of the project pages that the pages share: geocoding, map tiles, location and
// the stand-ins for areas not built yet. Lives as long as the router.
class ProjektSeitenModul final : public QObject
{
public:
    struct Quellen
    {
        ProjekteBereich &projekte;
        FirmaBereich &firma;
        NutzerprofilNotifier &profil;
        Einstellungen &einstellungen;
        Uhr &uhr;
        // where map tiles are kept
        QString kachelOrdner;
        // none: the pages leave the customer parts out
        KundenListeNotifier *kunden = nullptr;
        // none: no locks, presence or live stream
        KollaborationsBereich *kollaboration = nullptr;
        // none: the speed dial's maintenance contract stays dimmed
        WartungsvertragAusProjekt *wartung = nullptr;
        // none: the drawing canvas knows no catalogue types
        LeuchtenStore *leuchten = nullptr;
        // none: the system's file dialogs
        DateiWahl *dateiWahl = nullptr;
        // none: the canvas's furniture and paint pickers stay without action
        MaterialBibliothek *bibliothek = nullptr;
        // none: the luminaire picker lists only the own library
        KatalogNotifier *katalog = nullptr;
        // none: no direct order and no invoice from the project page
        AuftragListeNotifier *auftraege = nullptr;
        // none: safety signs show their coloured fallback
        PiktogrammCache *piktogramme = nullptr;
        // none: the text service of the assisted placement through the Gemini API, its key from
        // `geheimnisse` (none there: the placement says it is not available)
        KiTextDienst *ki = nullptr;
        Geheimnisspeicher *geheimnisse = nullptr;
        // none: telephone numbers and addresses are no links
        UrlOeffner *urlOeffner = nullptr;
        // none: the 3D view shows every luminaire as its box
        GlbMeshLader *modelle = nullptr;
        // none: the speed dial's quote stays dimmed
        AngebotListeNotifier *angebote = nullptr;
        // the user's documents folder; empty: nothing is printed
        QString dokumentenOrdner {};
        // none: quote positions from a project stay unlinked
        AppArtikelService *artikel = nullptr;
        // none: the system's print dialog
        Drucken *drucken = nullptr;
        // none: the project has no planner documentation page and the report none to print
        PlanerDokuStore *planerDoku = nullptr;
        // none: the project's tasks tab says tasks are not available
        AufgabenDienst *aufgaben = nullptr;
        // none: quote positions from a project are not looked up in the wholesalers' catalogue
        DatanormQuelle *datanorm = nullptr;
        // none: a planner document's picture only in the cloud cannot be opened
        Dateien *dateien = nullptr;
        // none: the planner documentation offers no "Kamera"
        Kamera *kamera = nullptr;
        // none: a project opened does not fetch the luminaire types the library lacks
        LeuchtenNachlader *leuchtenNachlader = nullptr;
        // none: the quick documentation records nothing
        std::function<std::unique_ptr<Audiorekorder>()> neuerRekorder = {};
        // none: the quick documentation plays no recording back
        std::function<std::unique_ptr<Audiospieler>()> neuerSpieler = {};
    };

    // Preference keys of the outside services the pages use.
    static constexpr auto geoBasisSchluessel = "geocoding_basis_adresse";
    static constexpr auto geoKontaktSchluessel = "geocoding_kontakt_email";
    static constexpr auto kachelServerSchluessel = "karten_kachel_server";
    static constexpr auto kachelAgentSchluessel = "karten_user_agent";
    static constexpr auto kiBasisSchluessel = "ki_basis_adresse";
    // the name of the placement service's key in the secret store, never in the preferences
    static constexpr auto kiSchluesselName = "ki_dienst_schluessel";

    ProjektSeitenModul(const Quellen &quellen, QObject *parent = nullptr);
    ~ProjektSeitenModul() override;

    [[nodiscard]] const ProjektSeitenDienste &dienste() const { return *m_dienste; }
    // A key of the text service stored in the settings, or none (empty) after its removal;
    // ignored when the pages were given a text service of their own.
    void kiSchluesselSetzen(const QString &schluessel);

private:
    std::unique_ptr<QNetworkAccessManager> m_netz;
    std::unique_ptr<class Geokodierung> m_geo;
    std::unique_ptr<class KachelSpeicher> m_kacheln;
    std::unique_ptr<class Standortquelle> m_standort;
    std::unique_ptr<class BelegQuelle> m_belege;
    std::unique_ptr<class KundenDienst> m_kunden;
    std::unique_ptr<DateiWahl> m_dateiWahl;
    std::unique_ptr<Drucken> m_drucken;
    std::unique_ptr<GeminiTextDienst> m_ki;
    std::unique_ptr<ProjektSeitenDienste> m_dienste;
};

namespace projektseiten {

// The project list, detail, form, map and plan archive pages.
void registriereSeiten(Router &router, const ProjektSeitenDienste &dienste);

} // namespace projektseiten
