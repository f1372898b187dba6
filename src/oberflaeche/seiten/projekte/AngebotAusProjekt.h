#pragma once

#include <QList>

class AngebotListeNotifier;
class NutzerprofilNotifier;
class QWidget;
class Router;
class Uhr;
struct LeuchteModel;
struct ProjektModel;

// "Angebot erstellen" of a planned project: a draft quote for the project's customer whose lines
// are the project's bill of materials, stored and then opened on its own page. Prices and articles
// stay for the user to fill in.
namespace angebotausprojekt {

void erstellen(QWidget *seite,
               Router *router,
               AngebotListeNotifier &angebote,
               const ProjektModel &projekt,
               const QList<LeuchteModel> &katalog,
               const NutzerprofilNotifier &profil,
               const Uhr &uhr);

} // namespace angebotausprojekt
