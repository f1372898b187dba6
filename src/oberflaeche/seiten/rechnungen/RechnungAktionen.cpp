/*
 * Carries out what the buttons of the invoice page start: booking payments, dunning, cancelling,
 * crediting, issuing, mailing and exporting. An action gets the invoice as it was read at the
 * click, asks the user where a choice is needed, and hands the change to m_dienste.rechnungen,
 * which answers with a future. Success or failure of that future is then shown on the page. The
 * paper actions work differently: they copy invoice and sender into a build step given to
 * papierBauen, and a second step takes the finished bytes to drucke or to the mail. Where a dialog
 * comes between click and booking, the right is usually asked for before it and again after it.
 */
#include "kern/DateiName.h"
#include "kern/Datum.h"
#include "kern/Geld.h"
#include "logik/belege/Gutschriftsteuer.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "logik/belege/Rechnungspflicht.h"
#include "logik/erechnung/EAusgabe.h"
#include "logik/pdf/Absender.h"
#include "logik/pdf/Ausgabe.h"
#include "logik/pdf/RechnungPdf.h"
#include "logik/pdf/Seiten.h"
#include "models/kunden/KundeModel.h"
#include "models/profil/NutzerprofilModel.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/angebote/AngebotSeitenDienste.h"
#include "oberflaeche/seiten/belege/BelegMailVersand.h"
#include "oberflaeche/seiten/planung/ErgebnisDialog.h"
#include "oberflaeche/seiten/rechnungen/AusstellenDialog.h"
#include "oberflaeche/seiten/rechnungen/GutschriftDialog.h"
#include "oberflaeche/seiten/rechnungen/MahnungDialog.h"
#include "oberflaeche/seiten/rechnungen/RechnungDetailSeite.h"
#include "plattform/BelegAblage.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Teilen.h"
#include "plattform/Uhr.h"
#include "plattform/UrlOeffner.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/belege/BelegStore.h"
#include "provider/belege/FolgebelegRegister.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/rechnungen/RechnungAusAuftrag.h"
#include "provider/rechnungen/RechnungListeNotifier.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include <optional>

// The actions of the invoice page, each behind the right it needs.

using namespace Qt::StringLiterals;

namespace {

// Names the document inside the PDF, for print, mail and ZUGFeRD alike. A draft has an empty
// number and gets "(Entwurf)" in its place, so the title does not end in a blank.
QString raTitel(const RechnungModel &r)
{
    return pdf::rechnungTitel(r) + u' ' + (r.nummer.isEmpty() ? u"(Entwurf)"_s : r.nummer);
}

// A payment is only taken as a positive amount; anything else keeps the dialog open with the
// field focused, as a mistyped amount is corrected rather than explained.
class raZahlungsDialog : public DialogRahmen
{
public:
    explicit raZahlungsDialog(QWidget *eltern)
        : DialogRahmen({u"Zahlung erfassen"_s}, eltern)
    {
        design::setzeTon(primaerKnopf(), Ton::erfolg);
    }
    // Set by zahlungErfassen before exec(), because pruefen() uses it without a null check. The
    // dialog owns the field as its Qt parent.
    QLineEdit *betrag = nullptr;

protected:
    // Returning nullopt lets the dialog close as accepted, while a string holds it open. The
    // string is empty here because the focused and selected field is the whole answer.
    std::optional<QString> pruefen() override
    {
        // Text that is no amount gives an empty result, and 0 or a negative amount fails the
        // second test. zahlungErfassen reads the same text again after acceptance and relies on
        // this check when it dereferences the result.
        const auto cent = geld::lies(betrag->text());
        if (cent && *cent > 0)
            return std::nullopt;
        betrag->setFocus();
        betrag->selectAll();
        return QString();
    }
};

} // namespace

// Asks for amount, date and discount in a modal dialog and books them as one payment. The amount
// starts as all that is still open, so a full payment needs no typing, and a smaller one is
// entered over it.
void RechnungDetailSeite::zahlungErfassen(const RechnungModel &r)
{
    if (!verlange(Recht::bearbeiten))
        return;
    raZahlungsDialog dialog(this);
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    dialog.koerper()->addLayout(form);
    form->addRow(design::text(
        u"Offen: "_s + geld::formatiere(rechnungsbetrag::offen(r)), TextStil::hinweis, &dialog));
    auto *betrag = new QLineEdit(geld::formatiereOhneZeichen(rechnungsbetrag::offen(r)), &dialog);
    betrag->setObjectName(u"zahlungBetrag"_s);
    form->addRow(u"Betrag (€)"_s, betrag);
    dialog.betrag = betrag;
    auto *tag = new QDateEdit(m_dienste.uhr.jetzt().date(), &dialog);
    tag->setCalendarPopup(true);
    tag->setDisplayFormat(u"dd.MM.yyyy"_s);
    form->addRow(u"Zahlungsdatum"_s, tag);
    // Stays null for an invoice without a discount rate, so the later reading of the tick has to
    // test the pointer first.
    QCheckBox *skonto = nullptr;
    if (r.skontoProzent > 0) {
        skonto = new QCheckBox(u"Skonto ziehen (%1 % vom Bruttobetrag = %2)"_s.arg(
                                   QLocale(QLocale::German).toString(r.skontoProzent),
                                   geld::formatiere(rechnungsbetrag::skonto(r))),
                               &dialog);
        skonto->setObjectName(u"zahlungSkonto"_s);
        form->addRow(skonto);
        // The customer who takes the discount pays the open amount less it; the proposed
        // amount follows the tick unless the user typed an amount of his own.
        const QString voll = geld::formatiereOhneZeichen(rechnungsbetrag::offen(r));
        // With 1190.00 open and a discount of 23.80 the two proposals are 1190.00 and 1166.20.
        // Both are fixed when the dialog opens, and the tick just switches between them.
        const QString gekuerzt =
            geld::formatiereOhneZeichen(rechnungsbetrag::offen(r) - rechnungsbetrag::skonto(r));
        QObject::connect(skonto, &QCheckBox::toggled, betrag, [betrag, voll, gekuerzt](bool an) {
            // Ticking replaces the amount only while the field still holds the full proposal,
            // unticking only while it holds the reduced one. A typed 500.00 matches neither and
            // stays. The comparison is on the text, so the same amount written differently counts
            // as typed too.
            if (betrag->text() == (an ? voll : gekuerzt))
                betrag->setText(an ? gekuerzt : voll);
        });
        // After its period the discount cannot be taken: the box says so instead of being
        // ticked for a booking that would be refused.
        const auto frist = rechnungsbetrag::skontoFristAm(r);
        auto *fristHinweis = design::text(QString(), TextStil::hinweis, &dialog);
        form->addRow(fristHinweis);
        // Runs for every payment date chosen, with the deadline copied in. The day of the deadline
        // still counts: with a deadline on the 14th, a payment dated the 14th may take the
        // discount and one dated the 15th may not. Without any deadline the discount is not
        // possible either, and the hint gives that as the reason.
        const auto fristPruefen = [skonto, fristHinweis, frist](const QDate &zahltag) {
            const bool moeglich = frist && zahltag <= frist->date();
            // Unticking comes before disabling, as a disabled box would keep its tick and still be
            // read as taken. It also fires toggled, which puts the full amount back if the reduced
            // proposal was untouched.
            if (!moeglich)
                skonto->setChecked(false);
            skonto->setEnabled(moeglich);
            fristHinweis->setVisible(!moeglich);
            fristHinweis->setText(frist ? u"Skontofrist abgelaufen am "_s
                                          + frist->date().toString(u"dd.MM.yyyy"_s)
                                        : u"Keine Skontofrist angegeben."_s);
        };
        QObject::connect(tag, &QDateEdit::dateChanged, skonto, fristPruefen);
        // dateChanged reports changes only, so the date the dialog opens with has to be checked
        // once by hand.
        fristPruefen(tag->date());
    }
    betrag->setFocus();
    // The right is asked for again because the event loop runs on while the dialog is open and
    // rights can change meanwhile. It comes second in the condition, so a cancelled dialog ends
    // without that question.
    if (dialog.exec() != QDialog::Accepted || !verlange(Recht::bearbeiten))
        return;
    // The dereference holds because pruefen() let the dialog close only with a readable positive
    // amount. A missing discount box counts as no discount.
    const rechnungsbuchung::Zahlungseingang z {
        *geld::lies(betrag->text()), tag->date(), skonto && skonto->isChecked(), {}};
    meldeEnde(m_dienste.rechnungen.zahlungErfassen(r.id, z), u"Zahlung erfasst"_s);
}

// Creates the next dunning letter and, once it is stored, builds its PDF and opens it. This needs
// the right to release, not just to edit. The booking comes first because the letter carries the
// number that the stored reminder received.
void RechnungDetailSeite::mahnen(const RechnungModel &r)
{
    if (!verlange(Recht::freigeben))
        return;
    // The level is the stored one plus one, so an invoice at level 1 is offered level 2. The same
    // number selects the suggested fee and is booked afterwards; the dialog does not choose it.
    const int stufe = int(r.mahnstufe) + 1;
    // Read once, so the letter's date, the suggested deadline and the booked deadline rest on the
    // same moment, even if the dialog stays open past midnight.
    const QDateTime jetzt = m_dienste.uhr.jetzt();
    MahnungDialog dialog({stufe,
                          r.nummer,
                          rechnungsbetrag::offen(r),
                          rechnungsbetrag::mahnGebuehrVorschlag(stufe),
                          jetzt.date(),
                          rechnungsbetrag::mahnFristVorschlag(jetzt).date()},
                         this);
    if (dialog.exec() != QDialog::Accepted || !verlange(Recht::freigeben))
        return;
    const MahnungDialog::Wahl wahl = dialog.wahl();
    // The dialog gives a date only, and the time of day is kept from the start of the action.
    // Begun on 10 March at 14:30 with 20 March chosen, the difference is 10 days and the deadline
    // becomes 20 March, 14:30.
    const QDateTime frist = jetzt.addDays(jetzt.date().daysTo(wahl.frist));
    const auto z = m_dienste.rechnungen.mahnungAnlegen(r.id, stufe, frist, wahl.gebuehrInCent);
    fortsetzung::wennFertig(z, this, [this](const QFuture<MahnungModel> &f) {
        try {
            // result() throws if the booking failed, which leads to the catch below before any
            // success is shown or a letter is built.
            const MahnungModel m = f.result();
            Hinweisleiste::zeigeIn(
                this, pdf::mahnstufenName(m.stufe) + u" erstellt"_s, Hinweisleiste::Art::erfolg);
            // Read again from the list, because the invoice passed to mahnen dates from before the
            // booking. If it is gone by now, the reminder is stored but no letter is made.
            if (const auto r = m_dienste.rechnungen.rechnung(m_id)) {
                // Without a loaded profile the letter is still built, with an empty sender.
                const pdf::Absender a = m_dienste.profil && m_dienste.profil->profil()
                    ? pdf::absenderAus(*m_dienste.profil->profil())
                    : pdf::Absender {};
                // No button of the page stands for this job, so null is passed where the other
                // papers name theirs. The build step holds copies and does not touch the page;
                // only the step that receives the bytes does.
                papierBauen(
                    nullptr,
                    [r = *r, m, a] {
                        return pdf::alsPdf(pdf::setze(pdf::mahnungDokument(r, m, a)),
                                           {m.nummer, {}, {}, {}});
                    },
                    [this, name = u"Mahnung_"_s + m.nummer](const QByteArray &pdfDaten) {
                        drucke(name, pdfDaten);
                    },
                    u"Fehler: PDF der Mahnung konnte nicht erstellt werden"_s);
            }
        } catch (...) {
            Hinweisleiste::zeigeIn(this,
                                   u"Fehler: "_s
                                       + fortsetzung::fehlerTextVon(std::current_exception()),
                                   Hinweisleiste::Art::fehler);
        }
    });
}

// Takes back a payment by a counter entry after a question, leaving the payment itself in the
// journal. Both references point into the copy that the click handler in zeigeJournal holds, so
// they stay valid while the question is open.
void RechnungDetailSeite::zahlungKorrigieren(const RechnungModel &r, const RechnungZahlung &z)
{
    const auto antwort = QMessageBox::question(
        this,
        u"Zahlung stornieren"_s,
        u"Die Zahlung vom %1 über %2 wird durch eine Gegenbuchung aufgehoben. Der offene Betrag "
        u"steigt entsprechend; die richtige Zahlung danach neu erfassen."_s.arg(
            datum::anzeige(z.datum), geld::formatiere(z.betragInCent)),
        QMessageBox::Yes | QMessageBox::Cancel,
        QMessageBox::Cancel);
    // Cancel is the default button, so pressing Enter or closing the question changes nothing.
    if (antwort != QMessageBox::Yes)
        return;
    meldeEnde(m_dienste.rechnungen.zahlungStornieren(r.id, z.id), u"Zahlung storniert"_s);
}

// Builds the invoice PDF, passes it to the mail and then, if it fits, marks the invoice as sent.
// The number is used without a fallback for drafts, because zeigeAktionen hides the mail button
// for them.
void RechnungDetailSeite::perMail(const RechnungModel &r)
{
    if (!m_dienste.teilen)
        return;
    const pdf::Absender a = m_dienste.profil && m_dienste.profil->profil()
        ? pdf::absenderAus(*m_dienste.profil->profil())
        : pdf::Absender {};
    const QString titel = pdf::rechnungTitel(r);
    // The letter is prepared before the PDF exists. Its last field stays empty until the build
    // step delivers the bytes.
    belegmail::Sendung sendung {titel + u' ' + r.nummer,
                                belegmail::anschreiben(u"unsere "_s + titel + u' ' + r.nummer),
                                titel + u'_' + r.nummer,
                                r.kundenEmail,
                                {}};
    papierBauen(
        mailKnopf(),
        [r, a] {
            return pdf::alsPdf(pdf::setze(pdf::papier::dokument(pdf::rechnungPapier(), r, a)),
                               {raTitel(r), {}, {}, {}});
        },
        [this, sendung, r](const QByteArray &pdfDaten) mutable {
            // The captured letter is changed here, which is why the lambda is mutable.
            sendung.pdf = pdfDaten;
            // Sharing is tested again, as this runs after the PDF is built and not at the click.
            // If the mail is not handed over, the status stays as it was.
            if (!m_dienste.teilen
                || !belegmail::versende(*m_dienste.teilen,
                                        this,
                                        belegablage::ordner(m_dienste.dokumentenOrdner),
                                        sendung))
                return;
            // Only an issued invoice becomes sent, and only for whoever may edit invoices and
            // while nobody else holds it.
            if (r.status != RechnungStatus::erstellt
                || (m_dienste.rechte
                    && !m_dienste.rechte->darf(Modul::rechnungen, Recht::bearbeiten))
                || fremdGesperrt())
                return;
            // The status tested above is the one from the click. Mailing an invoice again that is
            // already sent or paid therefore leaves its status alone. The tests before this end
            // silently, because the mail the user asked for has already been handed over.
            meldeEnde(m_dienste.rechnungen.alsVersendetMarkieren(r.id),
                      u"Rechnung als „Versendet\" markiert"_s);
        },
        u"Fehler beim Mail-Versand"_s);
}

// Works as a switch: an active block is lifted at once, a new one first needs a reason.
// zeigeAktionen labels the button to match.
void RechnungDetailSeite::mahnSperre(const RechnungModel &r)
{
    if (!verlange(Recht::bearbeiten))
        return;
    if (r.mahnSperre) {
        meldeEnde(m_dienste.rechnungen.mahnSperreSetzen(r.id, false, {}),
                  u"Mahnsperre aufgehoben"_s);
        return;
    }
    // The block keeps an invoice out of every dunning run, so its reason is kept for the audit.
    grundFragen({u"Mahnsperre setzen"_s,
                 u"Sperren"_s,
                 u"Diese Rechnung wird vom Mahnwesen ausgenommen. Bitte den Grund angeben "
                 u"(Pflicht für Audit)."_s,
                 u"Grund"_s,
                 u"z.B. Kulanz-Verhandlung, Insolvenz, Stornierung in Vorbereitung"_s,
                 {},
                 u"Grund ist Pflicht."_s,
                 u"mahnsperreDialog"_s},
                [this, id = r.id](const QString &grund) {
                    // The id is captured by value because the invoice reference need not outlive
                    // the question. The right is asked for again, as it may have changed while the
                    // reason was typed.
                    if (verlange(Recht::bearbeiten))
                        meldeEnde(m_dienste.rechnungen.mahnSperreSetzen(id, true, grund),
                                  u"Mahnsperre gesetzt: "_s + grund);
                });
}

// Cancels an invoice by a document of its own and then opens that document. The reason is
// mandatory and is handed on with the booking.
void RechnungDetailSeite::stornieren(const RechnungModel &r)
{
    if (!verlange(Recht::freigeben))
        return;
    // Gives a text if the invoice may not be cancelled, and that text is shown as it is.
    // zeigeAktionen hides the button on the same test, so this catches an invoice that changed
    // after the buttons were last drawn.
    if (const auto nein = rechnungsbuchung::stornoVerweigert(r)) {
        Hinweisleiste::zeigeIn(this, *nein, Hinweisleiste::Art::warnung);
        return;
    }
    grundFragen({u"Rechnung stornieren"_s,
                 u"Storno anlegen"_s,
                 u"Eine Storno-Rechnung wird angelegt (Schema SR-YYYY-NNNNNNN), die alle "
                 u"Positionen mit umgekehrtem Vorzeichen ausweist. Die Original-Rechnung "_s
                     + r.nummer + u" wird auf Status \"storniert\" gesetzt."_s,
                 u"Stornogrund (Pflicht)"_s,
                 u"z.B. Kundenwunsch, Falschberechnung"_s,
                 u"Die Rechnung bleibt erhalten (Aufbewahrungspflicht); gebuchte Zahlungen "
                 u"bleiben an ihr stehen."_s,
                 u"Grund ist Pflicht."_s},
                [this, id = r.id](const QString &grund) {
                    // The text is only the start of the message; oeffneNeue adds the number and
                    // "angelegt", so its blank at the end matters.
                    if (verlange(Recht::freigeben))
                        oeffneNeue(m_dienste.rechnungen.stornieren(id, grund),
                                   u"Storno-Rechnung "_s);
                });
}

// Creates a draft credit note for the invoice, or opens the one already there. The question tells
// the user beforehand whether all lines are taken over or just what earlier credit notes left,
// with the amount that remains.
void RechnungDetailSeite::gutschrift(const RechnungModel &r)
{
    if (!verlange(Recht::freigeben))
        return;
    // a further credit note starts from what the earlier ones left, not from the full lines
    const bool schonGutgeschrieben = rechnungsbetrag::gutgeschrieben(r) > 0;
    grundFragen({u"Gutschrift erstellen"_s,
                 u"Gutschrift anlegen"_s,
                 u"Eine Gutschrift wird zu Rechnung "_s + r.nummer
                     + u" angelegt (Schema GU-YYYY-NNNNNNN). "_s
                     + (schonGutgeschrieben
                            ? u"Sie übernimmt die Positionen der Original-Rechnung, soweit sie "
                              u"noch nicht gutgeschrieben sind (noch gutschreibbar: "_s
                                + geld::formatiere(rechnungsbetrag::nochGutschreibbar(r)) + u")"_s
                            : u"Sie übernimmt alle Positionen der Original-Rechnung"_s)
                     + u" — anschließend im Editor anpassbar."_s,
                 u"Grund (Pflicht)"_s,
                 u"z.B. Kulanz, Mängel, Falschberechnung"_s,
                 {},
                 u"Grund ist Pflicht."_s,
                 u"gutschriftDialog"_s},
                [this, id = r.id](const QString &grund) {
                    if (!verlange(Recht::freigeben))
                        return;
                    // The step is named by a key and gets the invoice id and the reason. Its
                    // result arrives in the callback, where null means there is nothing to open.
                    folgeschritt(u"rechnungZuGutschrift"_s,
                                 {id, {}, {}, grund},
                                 u"Fehler: "_s,
                                 [this](const Folgebeleg *b) {
                                     if (!b)
                                         return;
                                     // A repeated request can meet an existing draft. Then no
                                     // success is reported, but a hint explains why a known
                                     // document opens; the way on is the same in both cases.
                                     if (b->neu)
                                         erfolg(b->meldung);
                                     else
                                         Hinweisleiste::zeigeIn(
                                             this,
                                             u"Zu dieser Rechnung ist schon ein "
                                             u"Gutschrift-Entwurf angelegt; er wird geöffnet."_s,
                                             Hinweisleiste::Art::info);
                                     // on the stack, so that "Zurück" leads to the invoice
                                     oeffneFolgebeleg(*b);
                                 });
                });
}

// Changes the lines of a draft credit note in a dialog, with the remaining creditable amount of
// the original invoice passed in. The page calls it from the edit button in place of the invoice
// editor.
void RechnungDetailSeite::gutschriftBearbeiten(const RechnungModel &entwurf)
{
    if (!verlange(Recht::freigeben))
        return;
    const auto bezug = m_dienste.rechnungen.rechnung(entwurf.originalRechnungId);
    // If the original is not in the list, the draft's own total serves as the amount. Credit notes
    // carry negative totals, so the sign is turned: a draft of -119.00 gives 119.00.
    const qint64 rest =
        bezug ? rechnungsbetrag::nochGutschreibbar(*bezug) : -rechnungsbetrag::brutto(entwurf);
    // The first lambda reads the lines out of the dialog and the second one saves them. Only the
    // draft's id is kept for saving, since the reference may be gone by then.
    ergebnisdialog::oeffne(
        new GutschriftDialog(
            entwurf,
            rest,
            bezug ? gutschriftsteuer::stand(*bezug, m_dienste.rechnungen.liste(), entwurf.id)
                  : gutschriftsteuer::Stand {},
            this),
        this,
        [](const GutschriftDialog &d) { return d.positionen(); },
        [this, id = entwurf.id](const QList<RechnungPosition> &positionen) {
            auto z = m_dienste.rechnungen.gutschriftAendern(id, positionen);
            fortsetzung::wennFertig(
                z, this, [this](const QFuture<BelegGespeichert<RechnungModel>> &f) {
                    // The stored document is not needed here; result() is called so that a failed
                    // save throws and is reported instead of passing as a success.
                    try {
                        (void)f.result();
                        erfolg(u"Gutschrift-Entwurf gespeichert"_s);
                    } catch (...) {
                        fehler(u"Fehler: "_s
                               + fortsetzung::fehlerTextVon(std::current_exception()));
                    }
                });
        });
}

// Waits for a newly created document, reports it and moves to its page. A failure throws at
// result(), so neither message nor page change happens for a document that was not created.
// Without a router the message is all the user gets.
void RechnungDetailSeite::oeffneNeue(QFuture<RechnungModel> zukunft, const QString &art)
{
    fortsetzung::wennFertig(zukunft, this, [this, art](const QFuture<RechnungModel> &f) {
        try {
            const RechnungModel neu = f.result();
            erfolg(art + (neu.nummer.isEmpty() ? u"(Entwurf)"_s : neu.nummer) + u" angelegt"_s);
            // on the stack, so that "Zurück" leads to the invoice it answers
            if (router())
                router()->push(u"/rechnung/"_s + neu.id);
        } catch (...) {
            fehler(u"Fehler: "_s + fortsetzung::fehlerTextVon(std::current_exception()));
        }
    });
}

// Collects what the issuing dialog needs, including the details still missing for a valid invoice,
// and passes the confirmed choice to stelleAus. Nothing is stored before that. An address proposed
// from the customer list needs the same trimmed name and a complete address; if several records
// match, the last in the list is used.
void RechnungDetailSeite::ausstellenFragen(const RechnungModel &r, Router *wohin)
{
    // Points into the profile store and is used only for the check right below, so it is not kept
    // in any lambda.
    const NutzerprofilModel *profil =
        m_dienste.profil && m_dienste.profil->profil() ? &*m_dienste.profil->profil() : nullptr;
    // The last argument of the check is false for credit notes and cancellations and true for
    // other documents. The check sees the address stored on the invoice, not the one proposed from
    // the customer record afterwards.
    AusstellenDialog::Angaben angaben {
        rechnungspflicht::fehlend(profil,
                                  r.kundenname,
                                  r.kundenAdresse,
                                  r.belegArt != RechnungBelegart::gutschrift
                                      && r.belegArt != RechnungBelegart::storno),
        m_dienste.uhr.jetzt().date(),
        r.kundenname,
        r.kundenAdresse,
        [wohin = QPointer<Router>(wohin)] {
            // The router is held weakly, since it can be gone by the time the user follows the way
            // to the settings.
            if (wohin)
                wohin->push(u"/einstellungen"_s);
        },
        r.belegArt == RechnungBelegart::gutschrift};
    // an invoice without the address takes the customer record's, for the user to confirm
    if (!rechnungspflicht::vollstaendigeAnschrift(r.kundenAdresse) && m_dienste.kunden)
        for (const KundeModel &k : m_dienste.kunden->liste())
            if (!r.kundenname.isEmpty() && k.firma.trimmed() == r.kundenname.trimmed()
                && rechnungspflicht::vollstaendigeAnschrift(k.adressBlock()))
                angaben.kundenAdresse = k.adressBlock();
    ergebnisdialog::oeffne(
        new AusstellenDialog(angaben, this),
        this,
        [](const AusstellenDialog &d) { return d.wahl(); },
        [this, alt = r.kundenAdresse](const AusstellenDialog::Wahl &w) {
            // An address equal to the stored one is passed as nullopt, meaning no change. One
            // proposed from the customer record differs from the stored one, so confirming it
            // untouched still hands it over as new.
            stelleAus(w.rechnungsdatum,
                      w.kundenAdresse == alt ? std::nullopt : std::optional(w.kundenAdresse));
        });
}

// Issues the invoice of this page with the chosen date. An address is given only if it replaces
// the stored one.
void RechnungDetailSeite::stelleAus(const QDate &datum, const std::optional<QString> &adresse)
{
    auto z = m_dienste.rechnungen.ausstellen(m_id, datum, adresse);
    fortsetzung::wennFertig(z, this, [this](const QFuture<BelegGespeichert<RechnungModel>> &f) {
        try {
            const auto g = f.result();
            // Saving can succeed without a number being assigned. That case does not throw, so it
            // is told apart here and shown as an error with its own text.
            Hinweisleiste::zeigeIn(
                this,
                g.ohneNummer ? beleg::ohneNummerHinweis
                             : pdf::rechnungTitel(g.beleg) + u' ' + g.beleg.nummer + u" erstellt"_s,
                g.ohneNummer ? Hinweisleiste::Art::fehler : Hinweisleiste::Art::erfolg);
        } catch (...) {
            Hinweisleiste::zeigeIn(this,
                                   u"Fehler: "_s
                                       + fortsetzung::fehlerTextVon(std::current_exception()),
                                   Hinweisleiste::Art::fehler);
        }
    });
}

// Builds the invoice as PDF, stores it and opens it. This is offered for drafts too, so the file
// name falls back to "Entwurf" where the number is empty.
void RechnungDetailSeite::druckeRechnung(const RechnungModel &r)
{
    const pdf::Absender a = m_dienste.profil && m_dienste.profil->profil()
        ? pdf::absenderAus(*m_dienste.profil->profil())
        : pdf::Absender {};
    papierBauen(
        pdfKnopf(),
        [r, a] {
            return pdf::alsPdf(pdf::setze(pdf::papier::dokument(pdf::rechnungPapier(), r, a)),
                               {raTitel(r), {}, {}, {}});
        },
        [this,
         name = pdf::rechnungTitel(r) + u'_' + (r.nummer.isEmpty() ? u"Entwurf"_s : r.nummer)](
            const QByteArray &pdfDaten) { drucke(name, pdfDaten); },
        u"Fehler: PDF konnte nicht erstellt werden"_s);
}

// Common end of the printed papers: invoice, dunning letter and ZUGFeRD file. It stores the bytes
// in the document folder under a name with today's date and then opens the file.
void RechnungDetailSeite::drucke(const QString &name, const QByteArray &pdfDaten)
{
    const belegablage::Abgelegt abgelegt =
        belegablage::lege(belegablage::ordner(m_dienste.dokumentenOrdner),
                          dateiname::fuerExport(name, m_dienste.uhr.jetzt().date(), u".pdf"_s),
                          pdfDaten);
    // An empty path is the sign that storing failed, and the reason is in the other field. Nothing
    // may be opened then.
    if (abgelegt.pfad.isEmpty()) {
        Hinweisleiste::zeigeIn(this,
                               u"PDF konnte nicht gespeichert werden: "_s + abgelegt.fehler,
                               Hinweisleiste::Art::fehler);
        return;
    }
    // A file that does not open is still stored, so this is no error; the message is worded from
    // the path and the outcome of opening.
    const bool geoeffnet = m_dienste.oeffner.oeffne(QUrl::fromLocalFile(abgelegt.pfad));
    Hinweisleiste::zeigeIn(
        this, pdfAblageText({abgelegt.pfad, geoeffnet}), Hinweisleiste::Art::info);
}

// Finds the customer record behind an invoice for the e-invoice formats. The order is asked first,
// as it is the closer link; the name on the invoice decides only if that gives nothing. The result
// may be empty, and both callers go on without a customer.
std::optional<KundeModel> RechnungDetailSeite::kundeDer(const RechnungModel &r) const
{
    if (!m_dienste.kunden)
        return std::nullopt;
    if (m_dienste.auftraege && !r.auftragId.isEmpty())
        if (const auto a = m_dienste.auftraege->auftrag(r.auftragId))
            if (auto k = rechnungausauftrag::kundeDes(*a, QString(), *m_dienste.kunden))
                return k;
    const QString name = r.kundenname.trimmed();
    if (name.isEmpty())
        return std::nullopt;
    // The first match in the list wins. Names are compared exactly apart from blanks at the ends,
    // and archived customers are passed over here.
    for (const KundeModel &k : m_dienste.kunden->liste())
        if (!k.archiviert && k.firma.trimmed() == name)
            return k;
    return std::nullopt;
}

// Writes the invoice as an XRechnung file and offers it for sharing. The stages run from the
// mildest to the hardest: a missing Leitweg-ID is only asked about, missing details end the export
// with a list, and an error in creation ends it with its text. The file is written after all of
// them.
void RechnungDetailSeite::xrechnung(const RechnungModel &gespeichert)
{
    const std::optional<KundeModel> kunde = kundeDer(gespeichert);
    // A separate copy completed from the customer record; the stored invoice is not changed by an
    // export.
    const RechnungModel r = erechnung::mitKunde(gespeichert, kunde);
    if (r.kundenLeitwegId.trimmed().isEmpty()) {
        QMessageBox frage(QMessageBox::Question,
                          u"Keine Leitweg-ID"_s,
                          u"Die Rechnung nennt keine Leitweg-ID. Öffentliche Auftraggeber "
                          u"brauchen sie, um die XRechnung zuzuordnen; sie wird beim Kunden "
                          u"hinterlegt. XRechnung trotzdem erstellen?"_s,
                          QMessageBox::NoButton,
                          this);
        frage.setObjectName(u"xrechnungLeitwegFrage"_s);
        QPushButton *weiter = frage.addButton(u"Trotzdem erstellen"_s, QMessageBox::AcceptRole);
        frage.addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
        frage.setDefaultButton(weiter);
        frage.exec();
        // Only the button to go on continues. Closing the question or pressing Escape counts as
        // the other button and ends the export.
        if (frage.clickedButton() != weiter)
            return;
    }
    const std::optional<NutzerprofilModel> profil = m_dienste.profil && m_dienste.profil->profil()
        ? std::optional(*m_dienste.profil->profil())
        : std::nullopt;
    const erechnung::XRechnungDatei datei =
        erechnung::xrechnungDatei(profil, r, erechnung::kaeuferAus(kunde));
    // Gaps are handled before errors because the user can fill them, which is why this box leads
    // to the settings while an error is only reported.
    if (!datei.luecken.isEmpty()) {
        QMessageBox luecken(QMessageBox::Warning,
                            u"XRechnung nicht möglich"_s,
                            u"Für eine XRechnung fehlt:\n• "_s + datei.luecken.join(u"\n• "_s),
                            QMessageBox::NoButton,
                            this);
        luecken.setObjectName(u"xrechnungLuecken"_s);
        QPushButton *einstellungen =
            luecken.addButton(u"Einstellungen öffnen"_s, QMessageBox::ActionRole);
        luecken.addButton(u"Schließen"_s, QMessageBox::RejectRole);
        luecken.exec();
        if (luecken.clickedButton() == einstellungen && router())
            router()->push(u"/einstellungen"_s);
        return;
    }
    if (!datei.fehler.isEmpty()) {
        fehler(u"XRechnung-Fehler: "_s + datei.fehler);
        return;
    }
    // a file sent before keeps what it said: a later state (a payment) goes beside it
    const belegablage::Abgelegt abgelegt = belegablage::legeNeben(
        belegablage::ordner(m_dienste.dokumentenOrdner), datei.dateiname, datei.xml);
    if (abgelegt.pfad.isEmpty()) {
        fehler(u"XRechnung-Fehler: "_s + abgelegt.fehler);
        return;
    }
    erfolg(u"XRechnung gespeichert: "_s + abgelegt.pfad);
    // Sharing is an extra on top of the stored file, so its result is ignored and its absence does
    // not matter.
    if (m_dienste.teilen)
        (void)m_dienste.teilen->teile(
            abgelegt.pfad,
            u"XRechnung "_s + r.nummer,
            belegmail::anschreiben(u"unsere Rechnung "_s + r.nummer + u" als XRechnung"_s));
}

// Builds a PDF that carries the invoice data as embedded XML. The XML is made and checked before
// the PDF, so a mismatch costs no layout work and leaves no file behind.
void RechnungDetailSeite::zugferd(const RechnungModel &gespeichert)
{
    const std::optional<KundeModel> kunde = kundeDer(gespeichert);
    const RechnungModel r = erechnung::mitKunde(gespeichert, kunde);
    const std::optional<NutzerprofilModel> profil = m_dienste.profil && m_dienste.profil->profil()
        ? std::optional(*m_dienste.profil->profil())
        : std::nullopt;
    const QByteArray xml =
        erechnung::erstelleXml(
            profil, erechnung::ZugferdProfil::en16931, r, erechnung::kaeuferAus(kunde))
            .toUtf8();
    // Compares the XML with the invoice it was made from. An empty answer means they agree; any
    // other text is the reason shown to the user.
    if (const QString fehlt = erechnung::pruefeRueckweg(xml, r); !fehlt.isEmpty()) {
        fehler(u"ZUGFeRD-Fehler: "_s + fehlt);
        return;
    }
    const pdf::Absender a = profil ? pdf::absenderAus(*profil) : pdf::Absender {};
    papierBauen(
        m_zugferd,
        [r, a, xml] {
            // The profile name written into the PDF has to match the profile the XML was created
            // with above. If one is changed, the other must follow, or readers are told the wrong
            // profile.
            return pdf::alsFacturX(pdf::setze(pdf::papier::dokument(pdf::rechnungPapier(), r, a)),
                                   {raTitel(r), {}, {}, {}},
                                   xml,
                                   u"EN 16931"_s);
        },
        [this, name = pdf::rechnungTitel(r) + u'_' + r.nummer + u"_ZUGFeRD"_s](
            const QByteArray &pdfDaten) { drucke(name, pdfDaten); },
        u"ZUGFeRD-Fehler: PDF konnte nicht erstellt werden"_s);
}
