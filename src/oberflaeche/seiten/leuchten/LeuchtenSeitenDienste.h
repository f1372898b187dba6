#pragma once

class DateiWahl;
class KatalogNotifier;
class LeuchtenStore;
class ProjektListeNotifier;

// What the luminaire page uses.
struct LeuchtenSeitenDienste
{
    LeuchtenStore &store;
    // all projects, for the in-use check before a deletion; none while not built
    const ProjektListeNotifier *projekte = nullptr;
    DateiWahl &dateiWahl;
    // the cloud catalogue; none shows only the own types
    KatalogNotifier *katalog = nullptr;
};
