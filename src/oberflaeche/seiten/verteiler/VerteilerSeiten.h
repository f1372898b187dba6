#pragma once

class AppArtikelService;
class NutzerprofilNotifier;
class ProjektListeNotifier;
class ProjektOperationen;
class Router;
class Uhr;

namespace verteilerseiten {

// `uhr` times the editor's edge scrolling; none: the system clock.
void registriereSeiten(Router &router,
                       const ProjektListeNotifier &liste,
                       ProjektOperationen *operationen,
                       Uhr *uhr = nullptr);

// The user's choice of own articles for board devices, kept in the profile.
void registriereArtikelZuordnung(Router &router,
                                 NutzerprofilNotifier &profil,
                                 const AppArtikelService &artikel);

} // namespace verteilerseiten
