/*
 * Shows one invoice, credit note or cancellation with its lines, totals, payments and reminders,
 * and offers the actions its state and the user's rights allow. The constructor builds all widgets
 * once and connects them; aktualisiere then fills them from the invoice list and runs again
 * whenever the list or the rights change. The page keeps just the id, so both drawing and clicks
 * read the current invoice from the list. Hidden buttons are a convenience: the actions ask for
 * the right themselves, and those that change the invoice also respect another user's lock.
 */
#include "oberflaeche/seiten/rechnungen/RechnungDetailSeite.h"

#include "kern/Datum.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "logik/pdf/RechnungPdf.h"
#include "models/belege/RechnungModel.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/UmbruchReihe.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegStatusKopf.h"
#include "oberflaeche/seiten/belege/BelegflussKnopf.h"
#include "provider/firma/RechteStore.h"
#include "provider/kollaboration/Sperren.h"
#include "provider/rechnungen/RechnungListeNotifier.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Expects the effective status from zeigeKopf, not the stored one, so that an invoice past its due
// date turns red without a change in the store. The switch has no default, which lets the compiler
// point out a status added later.
Ton rdTon(RechnungStatus s)
{
    switch (s) {
    case RechnungStatus::ueberfaellig:
        return Ton::fehler;
    case RechnungStatus::bezahlt:
        return Ton::erfolg;
    case RechnungStatus::teilbezahlt:
        return Ton::warnung;
    case RechnungStatus::erstellt:
    case RechnungStatus::versendet:
        return Ton::primaer;
    case RechnungStatus::entwurf:
    case RechnungStatus::storniert:
        break;
    }
    return Ton::neutral;
}

// Builds the lines of the totals block from net to gross, with one line for each tax rate in
// between.
QStringList rdSummen(const RechnungModel &r)
{
    QStringList z {u"Netto: "_s + geld::formatiere(rechnungsbetrag::netto(r))};
    // A whole rate is shown without decimals and any other with one, so 19 stays 19 and 7.5 keeps
    // its half. The amount beside the rate is the net share, not the tax.
    for (const auto &[satz, netto] : rechnungsbetrag::mwstAufteilung(r))
        z << u"davon zu "_s + zahl::anzeige(satz, satz == qRound(satz) ? 0 : 1) + u" %: "_s
                + geld::formatiere(netto);
    z << u"MwSt: "_s + geld::formatiere(rechnungsbetrag::mwst(r));
    z << u"Brutto: "_s + geld::formatiere(rechnungsbetrag::brutto(r));
    const qint64 bezahlt = rechnungsbetrag::bezahlt(r);
    const qint64 gutgeschrieben = rechnungsbetrag::gutgeschrieben(r);
    // The last line appears once something was paid or credited. Each part brings its own
    // separator, so with a payment and no credit it reads paid, then open, without a gap.
    if (bezahlt != 0 || gutgeschrieben != 0)
        z << (bezahlt != 0 ? u"Bezahlt: "_s + geld::formatiere(bezahlt) + u"  ·  "_s : QString())
                + (gutgeschrieben != 0
                       ? u"Gutgeschrieben: "_s + geld::formatiere(gutgeschrieben) + u"  ·  "_s
                       : QString())
                + u"Offen: "_s + geld::formatiere(rechnungsbetrag::offen(r));
    return z;
}

} // namespace

// The id is moved into m_id, so the body has to use the member; the parameter is empty or
// unspecified from then on.
RechnungDetailSeite::RechnungDetailSeite(const RechnungsSeitenDienste &dienste,
                                         QString id,
                                         Router *router,
                                         QWidget *parent)
    : BelegEditor({u"Rechnung"_s,
                   u"receipt_long"_s,
                   Ton::primaer,
                   1100,
                   router,
                   u"rechnung"_s,
                   u"Die Rechnung wird gerade von jemand anderem bearbeitet."_s},
                  parent)
    , m_dienste(dienste)
    , m_id(std::move(id))
{
    setObjectName(u"rechnungDetailSeite"_s);
    setzeFolgebelege(m_dienste.folgebelege);
    // Stands in for the whole page if the invoice is missing. aktualisiere shows it exactly when
    // the other parts are hidden.
    m_fehlt = design::text(
        u"Diese Rechnung existiert nicht (mehr)."_s, TextStil::koerper, inhaltsWidget());
    m_fehlt->setObjectName(u"rechnungFehlt"_s);
    m_fehlt->setAlignment(Qt::AlignCenter);
    inhalt()->addWidget(m_fehlt);

    // what the state allows first, the papers after, all in one row that breaks where it ends
    m_ausstellen =
        aktion(design::primaerKnopf(u"Ausstellen"_s, this, u"task_alt"_s), u"Ausstellen"_s);
    m_bearbeiten = aktion(design::konturKnopf(u"Im Editor bearbeiten"_s, this, u"edit_note"_s),
                          u"Bearbeiten"_s);
    m_versendet =
        aktion(design::konturKnopf(u"Als versendet markieren"_s, this, u"send"_s), u"Versendet"_s);
    m_zahlung =
        aktion(design::konturKnopf(u"Zahlung erfassen"_s, this, u"payments"_s), u"Zahlung"_s);
    m_mahnung =
        aktion(design::konturKnopf(u"Mahnung erstellen"_s, this, u"notification_important"_s),
               u"Mahnung"_s);
    bauePapiere(true);
    m_xrechnung = aktion(design::konturKnopf(u"XRechnung"_s, this, u"code"_s), u"XRechnung"_s);
    m_zugferd = aktion(design::konturKnopf(u"ZUGFeRD-PDF"_s, this, u"attach_file"_s), u"Zugferd"_s);
    m_sperre = aktion(design::textKnopf(u"Mahnsperre"_s, this), u"Mahnsperre"_s);
    m_gutschrift = aktion(design::textKnopf(u"Gutschrift anlegen"_s, this), u"Gutschrift"_s);
    m_storno = aktion(design::textKnopf(u"Stornieren"_s, this), u"Storno"_s);
    aktionen()->addWidget(belegfluss::anzeigenKnopf(this, router, u"rechnung"_s, m_id));

    // the actions above stay reachable and say so when another user holds the lock
    baueSperrInhalt(m_dienste.kollaboration, DokumentArt::rechnung, m_id);
    baueEmpfaenger();
    Karte *positionen = bauePositionen(u"Positionen"_s, u"list"_s, false);
    baueSummen(positionen);

    Karte *zahlKarte = abschnitt(u"Zahlungen und Mahnungen"_s, u"payments"_s);
    m_zahlungen = design::text(QString(), TextStil::hinweis, zahlKarte);
    m_zahlungen->setObjectName(u"rechnungZahlungen"_s);
    m_zahlungen->setWordWrap(true);
    zahlKarte->fuegeHinzu(m_zahlungen);
    // The buttons for reversing payments get a container of their own, so zeigeJournal can clear
    // and refill it without touching the journal text above.
    auto *korrekturen = new QWidget(zahlKarte);
    m_korrekturen = design::spalte(korrekturen, {});
    zahlKarte->fuegeHinzu(korrekturen);
    inhalt()->addStretch();
    // Gathers the parts that vanish together when the invoice is missing. It has to run after the
    // last section is built, as a part added later would stay visible. Direct children are enough,
    // since hiding one hides what lies inside it.
    for (QWidget *teil : inhaltsWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (teil != m_fehlt)
            m_belegTeile << teil;

    // The lock is tested first, then the invoice is read, and the right is asked for last. A
    // separate handler is used because the issuing dialog also needs the router.
    connect(m_ausstellen, &QPushButton::clicked, this, [this, router] {
        if (meldeFremdGesperrt())
            return;
        if (const auto r = m_dienste.rechnungen.rechnung(m_id); r && verlange(Recht::bearbeiten))
            ausstellenFragen(*r, router);
    });
    connect(m_versendet, &QPushButton::clicked, this, [this] {
        if (!meldeFremdGesperrt() && verlange(Recht::bearbeiten))
            meldeEnde(m_dienste.rechnungen.alsVersendetMarkieren(m_id),
                      u"Als versendet markiert"_s);
    });
    // `aendert`: the action changes the invoice, so it waits while another user holds the lock;
    // the papers only read it
    const auto mitRechnung = [this](void (RechnungDetailSeite::*tun)(const RechnungModel &),
                                    bool aendert = true) {
        // Wraps an action as a click handler. The invoice is read at the click, so the action
        // works on the present state and not on what was last drawn, and the copy lives until the
        // action returns. If the invoice is gone, the click does nothing.
        return [this, tun, aendert] {
            if (aendert && meldeFremdGesperrt())
                return;
            if (const auto r = m_dienste.rechnungen.rechnung(m_id))
                (this->*tun)(*r);
        };
    };
    connect(
        m_zahlung, &QPushButton::clicked, this, mitRechnung(&RechnungDetailSeite::zahlungErfassen));
    connect(m_mahnung, &QPushButton::clicked, this, mitRechnung(&RechnungDetailSeite::mahnen));
    connect(pdfKnopf(),
            &QPushButton::clicked,
            this,
            mitRechnung(&RechnungDetailSeite::druckeRechnung, false));
    connect(m_sperre, &QPushButton::clicked, this, mitRechnung(&RechnungDetailSeite::mahnSperre));
    // Counted among the papers although mailing can mark the invoice as sent: the mail itself may
    // go out under another user's lock, and perMail tests the lock before it touches the status.
    connect(mailKnopf(),
            &QPushButton::clicked,
            this,
            mitRechnung(&RechnungDetailSeite::perMail, false));
    connect(m_xrechnung,
            &QPushButton::clicked,
            this,
            mitRechnung(&RechnungDetailSeite::xrechnung, false));
    connect(
        m_zugferd, &QPushButton::clicked, this, mitRechnung(&RechnungDetailSeite::zugferd, false));
    connect(m_storno, &QPushButton::clicked, this, mitRechnung(&RechnungDetailSeite::stornieren));
    connect(
        m_gutschrift, &QPushButton::clicked, this, mitRechnung(&RechnungDetailSeite::gutschrift));
    connect(m_bearbeiten, &QPushButton::clicked, this, [this, router] {
        const auto r = m_dienste.rechnungen.rechnung(m_id);
        // a credit note is changed here, an invoice in its editor under the same lock
        if (r && r->belegArt == RechnungBelegart::gutschrift && meldeFremdGesperrt())
            return;
        // A credit note is changed in a dialog on this page. An invoice goes to the editor, whose
        // route is built from the order id; zeigeAktionen shows the button for invoices only if
        // that id is there.
        if (r && r->belegArt == RechnungBelegart::gutschrift)
            gutschriftBearbeiten(*r);
        else if (r && router)
            router->push(u"/auftrag/"_s + r->auftragId + u"/rechnung"_s);
    });
    connect(
        &m_dienste.rechnungen, &RechnungListeNotifier::geaendert, this, [this] { aktualisiere(); });
    // The rights store is optional. When there is one, a changed right shows or hides the buttons
    // without reopening the page.
    if (m_dienste.rechte)
        connect(m_dienste.rechte, &RechteStore::geaendert, this, [this] { aktualisiere(); });
    // First fill, at the very end because it uses the widgets and the list of parts built above.
    aktualisiere();
}

// Answers silently and so decides what is shown; verlange is the counterpart for clicks.
bool RechnungDetailSeite::darf(Recht recht) const
{
    // Without a rights store (pages built alone) the store's own check still refuses.
    return !m_dienste.rechte || m_dienste.rechte->darf(Modul::rechnungen, recht);
}

// Passes the answer of darf to pruefeRecht together with the words for a refusal. Rights other
// than release are worded as editing.
bool RechnungDetailSeite::verlange(Recht recht)
{
    return pruefeRecht(
        darf(recht), u"Rechnungen"_s, recht == Recht::freigeben ? u"freigeben"_s : u"bearbeiten"_s);
}

// Redraws the whole page from the list. The missing case comes first, since everything after it
// dereferences the invoice.
void RechnungDetailSeite::aktualisiere()
{
    const auto r = m_dienste.rechnungen.rechnung(m_id);
    // a deleted or unknown invoice shows only that, not empty tables
    m_fehlt->setVisible(!r);
    for (QWidget *teil : std::as_const(m_belegTeile))
        teil->setVisible(r.has_value());
    if (!r)
        return;
    zeigeKopf(*r);
    // The lines are translated into the table's own row type. Headings are flagged, as they are
    // rows without amounts of their own to show.
    QList<BelegTabellenZeile> zeilen;
    for (const RechnungPosition &p : r->positionen)
        zeilen << BelegTabellenZeile {{},
                                      p.bezeichnung,
                                      p.menge,
                                      p.einheit,
                                      p.einzelpreisInCent,
                                      p.gesamtInCent,
                                      p.typ == RechnungPositionsTyp::ueberschrift,
                                      false};
    zeigePositionen(zeilen);
    zeigeSummen(rdSummen(*r));
    zeigeJournal(*r);
    zeigeAktionen(*r);
}

// Fills the head and the recipient block. The time is read once, so that status text, colour and
// the overdue note cannot contradict each other.
void RechnungDetailSeite::zeigeKopf(const RechnungModel &r)
{
    const QDateTime jetzt = m_dienste.uhr.jetzt();
    // The status derived for this moment, which can differ from the stored one, for example once
    // the due date has passed.
    const RechnungStatus status = rechnungsbetrag::effektiverStatus(r, jetzt);
    // a credit note or cancellation is no invoice, also in the page's title
    setzeTitel(pdf::rechnungTitel(r));
    BelegStatusKopf::Angaben a;
    a.art = pdf::rechnungTitel(r);
    a.nummer = r.nummer.isEmpty() ? u"(Entwurf)"_s : r.nummer;
    a.status = rechnungsbetrag::statusText(r, jetzt);
    a.ton = rdTon(status);
    a.fakten << u"Erstellt: "_s + datum::anzeige(r.erstelltAm.date());
    if (r.versendetAm)
        a.fakten << u"Versendet: "_s + datum::anzeige(r.versendetAm->date());
    if (r.faelligAm)
        a.fakten << u"Fällig: "_s + datum::anzeige(r.faelligAm->date())
                + (rechnungsbetrag::istUeberfaellig(r, jetzt) ? u" (überfällig)"_s : QString());
    if (r.bezahltAm)
        a.fakten << u"Bezahlt: "_s + datum::anzeige(r.bezahltAm->date());
    if (r.mahnSperre)
        a.fakten << u"Mahnsperre aktiv"_s
                + (r.mahnSperreGrund.isEmpty() ? QString() : u": "_s + r.mahnSperreGrund);
    a.betrag = geld::formatiere(rechnungsbetrag::brutto(r)) + u" Brutto"_s;
    if (const qint64 gut = rechnungsbetrag::gutgeschrieben(r); gut != 0)
        a.fakten << u"Gutgeschrieben: "_s + geld::formatiere(gut) + u"  ·  offen: "_s
                + geld::formatiere(rechnungsbetrag::offen(r));
    // Only a document that names an original gets this hint. Whatever is not a cancellation is
    // worded as a credit note.
    if (!r.originalRechnungsnummer.isEmpty())
        a.hinweis = (r.belegArt == RechnungBelegart::storno ? u"Storniert: Originalrechnung "_s
                                                            : u"Gutschrift zu Originalrechnung "_s)
            + r.originalRechnungsnummer
            + (r.stornoGrund.isEmpty() ? QString() : u" · Grund: "_s + r.stornoGrund);
    statusKopf()->setze(a);

    // A second, shorter list for the recipient block, joined into one line. Optional details are
    // left out when empty, and a debtor account of 0 counts as none.
    QStringList fakten {u"Datum "_s + datum::anzeige(r.erstelltAm.date())};
    if (r.faelligAm)
        fakten << u"fällig "_s + datum::anzeige(r.faelligAm->date());
    if (r.leistungsdatumVon)
        fakten << u"Leistung ab "_s + datum::anzeige(r.leistungsdatumVon->date());
    if (!r.originalRechnungsnummer.isEmpty())
        fakten << u"zu "_s + r.originalRechnungsnummer;
    if (r.kundenDebitorenkonto > 0)
        fakten << u"Debitor "_s + QString::number(r.kundenDebitorenkonto);
    if (!r.kundenLeitwegId.isEmpty())
        fakten << u"Leitweg "_s + r.kundenLeitwegId;
    zeigeEmpfaenger(r, u"Kein Rechnungsempfänger hinterlegt"_s, fakten.join(u"  ·  "_s));
}

// Writes the journal and rebuilds the reversal buttons below it. Entries are grouped, not sorted
// by date: payments, then reminders, then an active block.
void RechnungDetailSeite::zeigeJournal(const RechnungModel &r)
{
    QStringList journal;
    for (const RechnungZahlung &z : r.zahlungen)
        journal << datum::anzeige(z.datum) + u"  "_s + geld::formatiere(z.betragInCent)
                + (z.skontoInCent ? u" + Skonto "_s + geld::formatiere(z.skontoInCent) : QString())
                + (z.notiz.isEmpty() ? QString() : u"  ("_s + z.notiz + u')');
    for (const MahnungModel &m : r.mahnungen)
        journal << datum::anzeige(m.datum.date()) + u"  "_s + pdf::mahnstufenName(m.stufe) + u' '
                + m.nummer;
    if (r.mahnSperre)
        journal << u"Mahnsperre: "_s
                + (r.mahnSperreGrund.isEmpty() ? u"kein Grund hinterlegt"_s : r.mahnSperreGrund);
    m_zahlungen->setText(journal.isEmpty() ? u"Noch keine Zahlungen oder Mahnungen."_s
                                           : journal.join(u'\n'));

    // takeAt hands the layout item to the caller, so it is deleted here. The button itself goes by
    // deleteLater, because this can run while a click on that very button is still being handled.
    while (QLayoutItem *teil = m_korrekturen->takeAt(0)) {
        if (QWidget *w = teil->widget())
            w->deleteLater();
        delete teil;
    }
    // The reversed payments are collected in a pass of their own, so the order of entries does not
    // matter. Take A with 100, B with -100 correcting A, and C with 50: B is a counter entry, A is
    // in the set, and only C gets a button.
    QSet<QString> korrigiert;
    for (const RechnungZahlung &z : r.zahlungen)
        if (!z.korrigiertId.isEmpty())
            korrigiert << z.korrigiertId;
    const bool darfKorrigieren = darf(Recht::bearbeiten);
    for (const RechnungZahlung &z : r.zahlungen) {
        // a credit note stands as issued; it is answered by a document, not reversed here
        if (!darfKorrigieren || !z.korrigiertId.isEmpty() || korrigiert.contains(z.id)
            || !z.gutschriftId.isEmpty())
            continue;
        auto *knopf = design::textKnopf(u"Zahlung vom "_s + datum::anzeige(z.datum) + u" über "_s
                                            + geld::formatiere(z.betragInCent) + u" stornieren"_s,
                                        this);
        knopf->setObjectName(u"zahlungStorno_"_s + z.id);
        // Keeps the payment's id instead of the payment, since the list may have changed since
        // drawing. The invoice is read again, and a payment no longer in it leads to no question.
        connect(knopf, &QPushButton::clicked, this, [this, zahlungId = z.id] {
            const auto aktuell = m_dienste.rechnungen.rechnung(m_id);
            if (!aktuell)
                return;
            for (const RechnungZahlung &zahlung : aktuell->zahlungen)
                if (zahlung.id == zahlungId)
                    zahlungKorrigieren(*aktuell, zahlung);
        });
        m_korrekturen->addWidget(knopf, 0, Qt::AlignLeft);
    }
}

// Decides from type, state and rights which buttons are visible. The actions ask for their right
// again, since the page may be older than the state.
void RechnungDetailSeite::zeigeAktionen(const RechnungModel &r)
{
    const bool istRechnung = r.belegArt == RechnungBelegart::rechnung;
    // Means issued and not cancelled, so a paid invoice passes as well. Whether money is
    // outstanding is tested separately where it matters.
    const bool offen = r.status != RechnungStatus::entwurf && r.status != RechnungStatus::storniert;
    const bool bearbeiten = darf(Recht::bearbeiten);
    const bool freigeben = darf(Recht::freigeben);
    m_ausstellen->setVisible(bearbeiten && r.status == RechnungStatus::entwurf);
    pdfKnopf()->setVisible(true);
    // a draft has no number yet and is no invoice to send
    mailKnopf()->setVisible(m_dienste.teilen && r.status != RechnungStatus::entwurf);
    // an e-invoice names its number, which a draft does not have yet
    m_xrechnung->setVisible(r.status != RechnungStatus::entwurf);
    m_zugferd->setVisible(r.status != RechnungStatus::entwurf);
    // a draft of an order is put together again in the editor, with the order's sources
    const bool gutschriftEntwurf =
        r.belegArt == RechnungBelegart::gutschrift && r.status == RechnungStatus::entwurf;
    // Two cases share the button: a draft credit note, and a draft invoice that belongs to an
    // order and has the order service to edit it with. A draft invoice without an order is left
    // without it.
    m_bearbeiten->setVisible(bearbeiten
                             && (gutschriftEntwurf
                                 || (r.status == RechnungStatus::entwurf && istRechnung
                                     && !r.auftragId.isEmpty() && m_dienste.auftraege)));
    m_versendet->setVisible(bearbeiten && offen && !r.versendetAm);
    // A payment needs an ordinary invoice with an amount above zero still open, so the button
    // vanishes once the last cent is booked or credited.
    m_zahlung->setVisible(bearbeiten && offen && istRechnung && rechnungsbetrag::offen(r) > 0);
    m_mahnung->setVisible(freigeben && m_dienste.rechnungen.mahnungMoeglich(r));
    // a credited invoice is not cancelled in full as well, which would pay the credit back a
    // second time: what is left is answered by a further credit note, and the head names what
    // was credited
    m_storno->setVisible(freigeben && istRechnung && offen
                         && !rechnungsbuchung::stornoVerweigert(r));
    // a credit note answers an issued invoice, also a paid one, as long as anything is left to
    // credit; a draft is changed instead
    m_gutschrift->setVisible(freigeben && istRechnung && rechnungsbetrag::nochGutschreibbar(r) > 0);
    // A block makes sense only where dunning could follow, so it is offered under the same
    // conditions as a payment. A fully paid invoice therefore shows no switch even if its block is
    // still set.
    m_sperre->setVisible(bearbeiten && istRechnung && offen && rechnungsbetrag::offen(r) > 0);
    m_sperre->setText(r.mahnSperre ? u"Mahnsperre aufheben"_s : u"Mahnsperre setzen"_s);
}
