#pragma once

#include <QList>
#include <QString>

class AngebotListeNotifier;
class AppArtikelService;
class DatanormQuelle;
class KundenDienst;
class NutzerprofilNotifier;
class QWidget;
class Router;
class Uhr;
struct LeuchteModel;
struct ProjektModel;

// "Projekt → Angebot" of a planned project: a draft quote for the project's customer whose lines
// are the project's bill of materials in trade sections, each line linked to the own article
// that matches it and priced from it, stored and then opened on its own page.
namespace angebotausprojekt {

// `artikel` none: the lines stay unlinked. `datanorm`: the wholesalers' catalogue the lines
// with a source article number are looked up in, with the progress on the page, before the
// quote is stored. `kunden`: the stored customers the project's customer is looked up in
// (projektkunde::kundeIdSuchen), so that the quote and the order and delivery note made from it
// name him; none: the quote names no stored customer.
void erstellen(QWidget *seite,
               Router *router,
               AngebotListeNotifier &angebote,
               AppArtikelService *artikel,
               const ProjektModel &projekt,
               const QList<LeuchteModel> &katalog,
               const NutzerprofilNotifier &profil,
               const Uhr &uhr,
               KundenDienst *kunden = nullptr,
               DatanormQuelle *datanorm = nullptr);

} // namespace angebotausprojekt
