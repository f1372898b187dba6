#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class FolgebelegRegister;
class KollaborationsBereich;
class AngebotListeNotifier;
class AppArtikelService;
class DatanormQuelle;
class KundenListeNotifier;
class LieferantenStore;
class NutzerprofilNotifier;
class ProjektListeNotifier;
struct LeuchteModel;
class RechteStore;
class Teilen;
class Uhr;
class UrlOeffner;
class VerfuegbarkeitsQuelle;
class QWidget;
namespace pdf {
struct Absender;
}

// Where a printed quote went: the file it was saved as (empty when it could not be written)
// and whether a viewer took it.
struct PdfAblage
{
    QString pfad;
    bool geoeffnet = false;
};

// Tells on the page where a document's PDF went, whether a viewer took it or not, or that it
// could not be written: the user finds the file again later.
void meldePdfAblage(const QWidget *seite, const PdfAblage &ablage);
// "PDF gespeichert und geöffnet: <Pfad>", or saved only, when no viewer took it
[[nodiscard]] QString pdfAblageText(const PdfAblage &ablage);

// What the quote pages use; no page gets the whole context.
struct AngebotSeitenDienste
{
    AngebotListeNotifier &angebote;
    RechteStore &rechte;
    Uhr &uhr;
    // the customers of the picker; may be missing in tests
    const KundenListeNotifier *kunden = nullptr;
    // the sender printed on the quote
    std::function<pdf::Absender()> absender;
    // saves a finished PDF and hands it to the system's viewer; the name is the file's
    std::function<PdfAblage(const QByteArray &pdf, const QString &name)> pdfOeffnen;
    // the mail program's hand-over; without one the quote is not offered for sending
    Teilen *teilen = nullptr;
    // the planned projects whose bill of materials a quote takes over, with the luminaire
    // types it counts; without them the quote offers no import
    const ProjektListeNotifier *projekte = nullptr;
    std::function<QList<LeuchteModel>()> katalog = {};
    // the own articles the lines link to and the page creates; without them the lines offer
    // no article search
    AppArtikelService *artikel = nullptr;
    // where the mail hand-over keeps the quote's PDF: the user's own papers folder
    QString belegOrdner = {};
    // the suppliers a line is bought from; without them the line offers no supplier choice
    const LieferantenStore *lieferanten = nullptr;
    // where a line's own article can be bought; without it the line offers no check
    VerfuegbarkeitsQuelle *verfuegbarkeit = nullptr;
    // the markups and board mapping of a project's import; none: the standard markups
    const NutzerprofilNotifier *profil = nullptr;
    // the wholesalers' DATANORM catalogue a line takes an article from; none: not offered
    DatanormQuelle *datanorm = nullptr;
    // the operations that make the next document; without them each step says it is not
    // available
    const FolgebelegRegister *folgebelege = nullptr;
    // opens a line's web search in the browser; without it the lines offer none
    UrlOeffner *urlOeffner = nullptr;
    // the quote's edit lock; without it the page edits as if nobody else could
    KollaborationsBereich *kollaboration = nullptr;
};
