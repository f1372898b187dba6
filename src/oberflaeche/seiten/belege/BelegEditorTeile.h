#pragma once

#include "logik/belege/EingangsBetraege.h"
#include "logik/belege/EingangsRechnungImport.h"
#include "logik/erechnung/RechnungsXmlLeser.h"
#include "models/lieferanten/LieferantModel.h"
#include "oberflaeche/seiten/belege/ERechnungDatei.h"
#include "provider/lieferanten/LieferantenRegeln.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class LieferantenStore;
class ProjektListeNotifier;
class QMenu;
class QWidget;

// Pieces of a document page that more than one kind shares beyond the frame itself: the
// states in the page menu, the supplier of a supplier's document, and its file with the
// e-invoice it may carry.
namespace belegeditor {

// One state of a document as its page menu offers it.
struct StatusEintrag
{
    QString text;
    QString symbol;
    QColor farbe;
    int wert = 0;
};
// The states as entries of `menue` named `name`, each in its colour, the current one ticked and
// bold; `ueberschrift` (may be empty) as a greyed line above them. `gesperrt` shows them greyed,
// a choice goes to `setze`.
void statusEintraege(QMenu *menue,
                     const QString &name,
                     const QString &ueberschrift,
                     const QList<StatusEintrag> &staende,
                     int aktuell,
                     bool gesperrt,
                     std::function<void(int)> setze);
// The same for a kind's states `alle`, without `nurAnders` unless the document is in it: that
// state is reached otherwise only (a rejection or a cancellation, with its reason), and the
// store keeps it to itself, so a save would quietly undo one chosen here.
template <typename S, typename Ton, typename Symbol>
void statusEintraege(QMenu *menue,
                     const QString &name,
                     const QString &ueberschrift,
                     const QList<S> &alle,
                     S aktuell,
                     S nurAnders,
                     Ton farbe,
                     Symbol symbol,
                     bool gesperrt,
                     std::function<void(S)> setze)
{
    QList<StatusEintrag> staende;
    for (S s : alle)
        if (s != nurAnders || s == aktuell)
            staende << StatusEintrag {bezeichnung(s), symbol(s), farbe(s), static_cast<int>(s)};
    statusEintraege(menue,
                    name,
                    ueberschrift,
                    staende,
                    static_cast<int>(aktuell),
                    gesperrt,
                    [setze = std::move(setze)](int s) { setze(static_cast<S>(s)); });
}

// The project `id` as a link shows it: its name, its customer below; `ohne` while none is linked
// or the list lacks it.
[[nodiscard]] QString
projektZeilen(const ProjektListeNotifier *projekte, const QString &id, const QString &ohne);
// The project picker over `projekte`; the chosen project's id goes to `gewaehlt`.
void waehleProjekt(QWidget *seite,
                   const ProjektListeNotifier *projekte,
                   std::function<void(const QString &)> gewaehlt);

// The supplier picker over the active suppliers of `store`; the choice goes to `gewaehlt`.
void waehleLieferant(QWidget *seite,
                     const LieferantenStore *store,
                     std::function<void(const LieferantenAuswahlErgebnis &)> gewaehlt);
// A supplier's cash discount into the typed texts; terms of 0 leave what was typed.
void nimmSkonto(eingangsbetrag::Eingaben &betraege, double prozent, qint64 tage);
// The chosen supplier onto a supplier's document: id, name, address on one line, customer
// number and, where the kind keeps them, e-mail, VAT id and creditor account; the supplier's
// cash discount (terms of 0 leave what was typed) into the typed texts and onto the copy.
template <typename T>
void nimmLieferant(T &kopie,
                   eingangsbetrag::Eingaben &betraege,
                   const LieferantenAuswahlErgebnis &l)
{
    kopie.lieferantId = l.lieferantId.value_or(QString());
    kopie.lieferantenname = l.name;
    kopie.lieferantenAdresse = QString(l.adresse).replace(QChar(u'\n'), QStringLiteral(", "));
    kopie.lieferantenKundennummer = l.kundennummer;
    if constexpr (requires { kopie.lieferantenEmail; })
        kopie.lieferantenEmail = l.email;
    if constexpr (requires { kopie.lieferantenUstId; })
        kopie.lieferantenUstId = l.umsatzsteuerId;
    if constexpr (requires { kopie.lieferantenKreditorenkonto; })
        kopie.lieferantenKreditorenkonto = l.datevKreditorenkonto;
    nimmSkonto(betraege, l.skontoProzent, l.skontoFristTage);
    eingangsbetrag::skontoIn(betraege, kopie);
}
// The file dialog `dateiWaehlen` titled `titel`, its choice to `gewaehlt`; a dialog or reader
// that fails in a way nothing below reported says so on `seite` instead of nothing.
void waehleDatei(QWidget *seite,
                 const std::function<QString(QWidget *, const QString &)> &dateiWaehlen,
                 const QString &titel,
                 const std::function<void(const QString &)> &gewaehlt);
// The typed amounts after a file filled the copy: a net or gross that holds text keeps it, the
// rate, the discount and the empty amounts follow the copy.
void behalteGetippte(eingangsbetrag::Eingaben &betraege, const eingangsbetrag::Eingaben &kopie);
// The notice of what a file brought.
void meldeUebernahme(QWidget *seite, const QString &meldung, bool warnung);
// The file chosen for a supplier's document onto its copy: the path kept (an XML's as the
// e-invoice's too) and an e-invoice in it (XML, or embedded in a PDF) filling what is still
// empty (`eingangsimport::uebernimm`), named `xmlQuelle` / `xmlDatei` in the notices; `neu`
// redraws the page after either.
template <typename T>
void nimmDatei(QWidget *seite,
               const QString &pfad,
               T &kopie,
               eingangsbetrag::Eingaben &betraege,
               const QList<LieferantModel> &lieferanten,
               const QString &xmlQuelle,
               const QString &xmlDatei,
               const std::function<void()> &neu)
{
    kopie.pdfPfad = pfad;
    if (pfad.toLower().endsWith(QStringLiteral(".xml")))
        kopie.xmlPfad = pfad;
    (void)erechnungdatei::lies(seite,
                               pfad,
                               xmlQuelle,
                               xmlDatei,
                               [&](const erechnung::ImportErgebnis &datei, const QString &quelle) {
                                   const auto u =
                                       eingangsimport::uebernimm(kopie, datei, lieferanten, quelle);
                                   if constexpr (requires { u.angebot; })
                                       kopie = u.angebot;
                                   else
                                       kopie = u.rechnung;
                                   behalteGetippte(betraege, eingangsbetrag::eingabenAus(kopie));
                                   meldeUebernahme(seite, u.meldung, u.warnung);
                               });
    neu();
}

} // namespace belegeditor
