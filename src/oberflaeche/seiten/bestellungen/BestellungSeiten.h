#pragma once

#include "models/belege/BestellungModel.h"
#include "oberflaeche/design/AppDesign.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <functional>
#include <optional>

class AppArtikelService;
class BelegAnhaengeStore;
class BestellEdifact;
class BestellGrosshandel;
class BestellungListeNotifier;
class DatanormQuelle;
class DateiWahl;
class FolgebelegRegister;
class KollaborationsBereich;
class LieferantenStore;
struct NutzerprofilModel;
class Teilen;
struct BestellungModel;
class RechteStore;
class Router;
class Uhr;
class UrlOeffner;
namespace pdf {
struct Absender;
}

// What the purchase-order pages use; no page gets the whole context.
struct BestellungSeitenDienste
{
    BestellungListeNotifier &bestellungen;
    Uhr &uhr;
    // without one (pages built alone) the store's own checks still refuse
    const RechteStore *rechte = nullptr;
    // the sender printed on the paper
    std::function<pdf::Absender()> absender;
    // hands a built paper to the viewer; none: no paper is offered
    std::function<void(const QByteArray &pdf, const QString &name)> pdfZeigen;
    // the signed-in user's id, for "Nur meine"; empty or none: nobody signed in
    std::function<QString()> nutzerId = {};
    // the return of a purchase order's delivered goods to its supplier: the new return's id;
    // none: the page offers no return
    std::function<QFuture<QString>(const BestellungModel &)> retoureErstellen = {};
    // the order's edit lock; without one nobody else is asked
    KollaborationsBereich *kollaboration = nullptr;
    // the supplier behind an order: its channels, GLN and cash-discount terms
    const LieferantenStore *lieferanten = nullptr;
    // the own articles a line is linked to, and the catalogue one is taken from
    const AppArtikelService *artikel = nullptr;
    DatanormQuelle *datanorm = nullptr;
    // the mail program's hand-over; without one the e-mail way says it is not available
    Teilen *teilen = nullptr;
    // where the paper for the mail program and the ORDERS file are put
    QString belegOrdner = {};
    std::function<std::optional<NutzerprofilModel>()> profil = {};
    // the wholesaler link (UGL, OCI, IDS); without it only the e-mail way is offered
    BestellGrosshandel *grosshandel = nullptr;
    // the EDIFACT messages; without them the card says the exchange is not set up here
    BestellEdifact *edifact = nullptr;
    // the system's file dialog, for the supplier's EDIFACT answers
    DateiWahl *dateiWahl = nullptr;
    // opens a stored file (a delivery note, a confirmation) by the desktop's program
    UrlOeffner *urlOeffner = nullptr;
    // the incoming invoice made from an order
    const FolgebelegRegister *folgebelege = nullptr;
    // the files attached to an order; without them the menu offers no attachments
    BelegAnhaengeStore *anhaenge = nullptr;
    // where an attachment is copied before the desktop opens it
    QString anhangOrdner = {};
};

namespace bestellungseiten {

// "/bestellungen" and "/bestellung/:id".
void registriereSeiten(Router &router, const BestellungSeitenDienste &dienste);

// A state's tone on the page's head and the list's tiles.
[[nodiscard]] Ton ton(BestellungStatus s);

} // namespace bestellungseiten
