#pragma once

#include <QString>

#include <functional>
#include <memory>

class AngebotListeNotifier;
class AppArtikelService;
class AufgabenDienst;
class DatanormQuelle;
class AuftragListeNotifier;
class BelegQuelle;
class DateiWahl;
class Dateien;
class Kamera;
class Drucken;
class PlanerDokuStore;
class Einstellungen;
class Geokodierung;
class GlbMeshLader;
class KatalogNotifier;
class KiTextDienst;
class KollaborationsBereich;
class KachelSpeicher;
class KundenDienst;
class Audiorekorder;
class Audiospieler;
class LeuchtenNachlader;
class LeuchtenStore;
class MaterialBibliothek;
class NutzerprofilNotifier;
class ProjektBerechnung;
class EinladungStore;
class ProjektListeNotifier;
class ProjektOperationen;
class RechteStore;
class Standortquelle;
class Uhr;
class UrlOeffner;
class WartungsvertragAusProjekt;
class ZeichenZustandRegister;
class PiktogrammCache;

// What the project pages work with. Customers and tasks are null while those areas are not
// built; the pages then leave their parts out.
struct ProjektSeitenDienste
{
    ProjektListeNotifier &liste;
    ProjektOperationen &operationen;
    RechteStore &rechte;
    Uhr &uhr;
    Einstellungen &einstellungen;
    NutzerprofilNotifier &profil;
    Geokodierung &geo;
    Standortquelle &standort;
    KachelSpeicher &kacheln;
    BelegQuelle &belege;
    KundenDienst *kunden = nullptr;
    AufgabenDienst *aufgaben = nullptr;
    // none: floors do not open on the drawing canvas
    ZeichenZustandRegister *zeichnungen = nullptr;
    // sharing a project with a colleague; no button without it
    EinladungStore *einladungen = nullptr;
    // Locks, presence and the live stream of the open project; none: the pages work alone.
    KollaborationsBereich *kollaboration = nullptr;
    // A maintenance contract proposed from the project; none: the entry stays dimmed.
    WartungsvertragAusProjekt *wartung = nullptr;
    // The luminaire library the drawing canvas draws catalogue types from; none: no footprints.
    LeuchtenStore *leuchten = nullptr;
    // The lighting run of all rooms the drawing's "Berechnen" starts; none: no such action.
    ProjektBerechnung *berechnung = nullptr;
    // The save and open dialogs of the exports; none: the output sheet offers no files.
    DateiWahl *dateiWahl = nullptr;
    // The furniture, sanitary and material catalogues of the canvas's pickers; none: no pickers.
    MaterialBibliothek *bibliothek = nullptr;
    // The cloud catalogue of the canvas's luminaire picker; none: only the own library.
    KatalogNotifier *katalog = nullptr;
    // The customer orders: commissioning a project directly and its invoice; none: neither.
    AuftragListeNotifier *auftraege = nullptr;
    // The safety-sign pictures of the canvas; none: coloured fallbacks.
    PiktogrammCache *piktogramme = nullptr;
    // The text service the canvas's assisted placement asks; none: no "KI-Vorschlag".
    KiTextDienst *ki = nullptr;
    // Opens the header's "tel:" and "mailto:" links; none: they show as plain text.
    UrlOeffner *urlOeffner = nullptr;
    // The catalogues' 3D models for the 3D view; none: luminaires stay boxes.
    GlbMeshLader *modelle = nullptr;
    // The quotes "Angebot erstellen" stores a draft in; none: the entry stays dimmed.
    AngebotListeNotifier *angebote = nullptr;
    // The user's documents folder the printed documents go to; empty: nothing is printed.
    QString dokumentenOrdner {};
    // The own articles "Projekt → Angebot" links its positions to; none: they stay unlinked.
    AppArtikelService *artikel = nullptr;
    // The print dialog the circuit diagram goes to; none: no print button.
    Drucken *drucken = nullptr;
    // The planner documentation of the projects; none: neither its page nor its chapter.
    PlanerDokuStore *planerDoku = nullptr;
    // The wholesalers' DATANORM catalogue "Projekt → Angebot" looks the positions' article
    // numbers up in; none: only the own articles link them.
    DatanormQuelle *datanorm = nullptr;
    // The cloud files a planner document's picture is fetched from when this computer lacks
    // it; none: such a picture cannot be opened here.
    Dateien *dateien = nullptr;
    // The camera a planner document's photo is taken with; none: no "Kamera" button.
    Kamera *kamera = nullptr;
    // Fetches the luminaire types of an opened project that the library lacks; none: nothing
    // is fetched.
    LeuchtenNachlader *leuchtenNachlader = nullptr;
    // A new microphone recorder for the quick documentation; none: it takes text only.
    std::function<std::unique_ptr<Audiorekorder>()> neuerRekorder = {};
    // A new player the quick documentation plays its recording back with; none: no player row.
    std::function<std::unique_ptr<Audiospieler>()> neuerSpieler = {};
};
