#include "oberflaeche/seiten/rechnungen/RechnungDetailSeite.h"

#include "kern/DateiName.h"
#include "kern/Datum.h"
#include "kern/Geld.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "logik/belege/Rechnungspflicht.h"
#include "logik/pdf/Absender.h"
#include "logik/pdf/Ausgabe.h"
#include "logik/pdf/RechnungPdf.h"
#include "logik/pdf/Seiten.h"
#include "models/kunden/KundeModel.h"
#include "models/profil/NutzerprofilModel.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegMailVersand.h"
#include "oberflaeche/seiten/belege/BelegflussKnopf.h"
#include "oberflaeche/seiten/planung/ErgebnisDialog.h"
#include "oberflaeche/seiten/rechnungen/AusstellenDialog.h"
#include "oberflaeche/seiten/rechnungen/MahnungDialog.h"
#include "plattform/BelegAblage.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Teilen.h"
#include "plattform/Uhr.h"
#include "plattform/UrlOeffner.h"
#include "provider/belege/BelegStore.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/rechnungen/RechnungListeNotifier.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString rdTitel(const RechnungModel &r)
{
    return pdf::rechnungTitel(r) + u' ' + (r.nummer.isEmpty() ? u"(Entwurf)"_s : r.nummer);
}

QString rdSummen(const RechnungModel &r)
{
    QStringList z {u"Netto: "_s + geld::formatiere(rechnungsbetrag::netto(r))};
    for (const auto &[satz, netto] : rechnungsbetrag::mwstAufteilung(r))
        z << u"davon zu %1 %: %2"_s.arg(QLocale(QLocale::German).toString(satz, 'g', 4),
                                        geld::formatiere(netto));
    z << u"MwSt: "_s + geld::formatiere(rechnungsbetrag::mwst(r));
    z << u"Brutto: "_s + geld::formatiere(rechnungsbetrag::brutto(r));
    if (rechnungsbetrag::bezahlt(r) != 0)
        z << u"Bezahlt: "_s + geld::formatiere(rechnungsbetrag::bezahlt(r)) + u"  ·  Offen: "_s
                + geld::formatiere(rechnungsbetrag::offen(r));
    return z.join(u'\n');
}

} // namespace

RechnungDetailSeite::RechnungDetailSeite(const RechnungsSeitenDienste &dienste,
                                         QString id,
                                         Router *router,
                                         QWidget *parent)
    : SeitenRahmen({u"Rechnung"_s,
                    1100,
                    [router] {
                        if (router)
                            router->pop();
                    }},
                   parent)
    , m_dienste(dienste)
    , m_id(std::move(id))
{
    setObjectName(u"rechnungDetailSeite"_s);
    setzeSymbol(u"receipt_long"_s, Ton::primaer);

    auto *kopfKarte = new Karte(this);
    m_kopf = design::text(QString(), TextStil::titel, kopfKarte);
    m_kopf->setObjectName(u"rechnungKopf"_s);
    m_kunde = design::text(QString(), TextStil::koerper, kopfKarte);
    m_kunde->setObjectName(u"rechnungKunde"_s);
    m_kunde->setWordWrap(true);
    kopfKarte->fuegeHinzu(m_kopf);
    kopfKarte->fuegeHinzu(m_kunde);
    inhalt()->addWidget(kopfKarte);

    auto *aktionen = new QHBoxLayout;
    m_ausstellen = design::primaerKnopf(u"Ausstellen"_s, this, u"task_alt"_s);
    m_versendet = design::konturKnopf(u"Als versendet markieren"_s, this, u"send"_s);
    m_zahlung = design::konturKnopf(u"Zahlung erfassen"_s, this, u"payments"_s);
    m_mahnung = design::konturKnopf(u"Mahnung erstellen"_s, this, u"notification_important"_s);
    m_pdf = design::konturKnopf(u"PDF öffnen"_s, this, u"picture_as_pdf"_s);
    m_storno = design::textKnopf(u"Stornieren"_s, this);
    m_bearbeiten = design::konturKnopf(u"Im Editor bearbeiten"_s, this, u"edit_note"_s);
    m_bearbeiten->setObjectName(u"rechnungBearbeiten"_s);
    m_mail = design::konturKnopf(u"Per E-Mail versenden"_s, this, u"mail"_s);
    m_mail->setObjectName(u"rechnungMail"_s);
    m_sperre = design::textKnopf(u"Mahnsperre"_s, this);
    m_sperre->setObjectName(u"rechnungMahnsperre"_s);
    m_ausstellen->setObjectName(u"rechnungAusstellen"_s);
    m_versendet->setObjectName(u"rechnungVersendet"_s);
    m_zahlung->setObjectName(u"rechnungZahlung"_s);
    m_mahnung->setObjectName(u"rechnungMahnung"_s);
    m_pdf->setObjectName(u"rechnungPdf"_s);
    m_storno->setObjectName(u"rechnungStorno"_s);
    // what the state allows in the first row, the papers in the second, so no label is cut
    for (QPushButton *k : {m_ausstellen, m_bearbeiten, m_versendet, m_zahlung, m_mahnung})
        aktionen->addWidget(k);
    aktionen->addStretch();
    inhalt()->addLayout(aktionen);
    auto *papiere = new QHBoxLayout;
    for (QPushButton *k : {m_pdf, m_mail, m_sperre, m_storno})
        papiere->addWidget(k);
    papiere->addWidget(belegfluss::anzeigenKnopf(this, router, u"rechnung"_s, m_id));
    papiere->addStretch();
    inhalt()->addLayout(papiere);

    auto *zeilenKarte = new Karte(Karte::Optionen {u"Positionen"_s, u"list"_s}, this);
    m_zeilenKarte = zeilenKarte;
    m_zeilen = new QTableWidget(0, 5, zeilenKarte);
    m_zeilen->setObjectName(u"rechnungPositionen"_s);
    m_zeilen->setHorizontalHeaderLabels(
        {u"Bezeichnung"_s, u"Menge"_s, u"Einheit"_s, u"Einzelpreis"_s, u"Gesamt"_s});
    m_zeilen->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_zeilen->verticalHeader()->setVisible(false);
    m_zeilen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_zeilen->setSelectionMode(QAbstractItemView::NoSelection);
    m_zeilen->setFrameShape(QFrame::NoFrame);
    m_zeilen->setMinimumHeight(160);
    zeilenKarte->fuegeHinzu(m_zeilen);
    m_summen = design::text(QString(), TextStil::koerper, zeilenKarte);
    m_summen->setObjectName(u"rechnungSummen"_s);
    m_summen->setAlignment(Qt::AlignRight);
    zeilenKarte->fuegeHinzu(m_summen);
    inhalt()->addWidget(zeilenKarte);

    auto *zahlKarte =
        new Karte(Karte::Optionen {u"Zahlungen und Mahnungen"_s, u"payments"_s}, this);
    m_zahlungen = design::text(QString(), TextStil::hinweis, zahlKarte);
    m_zahlungen->setObjectName(u"rechnungZahlungen"_s);
    m_zahlungen->setWordWrap(true);
    zahlKarte->fuegeHinzu(m_zahlungen);
    auto *korrekturen = new QWidget(zahlKarte);
    m_korrekturen = new QVBoxLayout(korrekturen);
    m_korrekturen->setContentsMargins(0, 0, 0, 0);
    zahlKarte->fuegeHinzu(korrekturen);
    inhalt()->addWidget(zahlKarte);
    m_zahlKarte = zahlKarte;
    inhalt()->addStretch();

    connect(m_ausstellen, &QPushButton::clicked, this, [this, router] {
        if (const auto r = m_dienste.rechnungen.rechnung(m_id))
            ausstellenFragen(*r, router);
    });
    connect(m_versendet, &QPushButton::clicked, this, [this] {
        meldeEnde(m_dienste.rechnungen.alsVersendetMarkieren(m_id), u"Als versendet markiert"_s);
    });
    connect(m_zahlung, &QPushButton::clicked, this, [this] {
        if (const auto r = m_dienste.rechnungen.rechnung(m_id))
            zahlungErfassen(*r);
    });
    connect(m_mahnung, &QPushButton::clicked, this, [this] {
        if (const auto r = m_dienste.rechnungen.rechnung(m_id))
            mahnen(*r);
    });
    connect(m_pdf, &QPushButton::clicked, this, [this] {
        if (const auto r = m_dienste.rechnungen.rechnung(m_id))
            druckeRechnung(*r);
    });
    connect(m_bearbeiten, &QPushButton::clicked, this, [this, router] {
        if (const auto r = m_dienste.rechnungen.rechnung(m_id); r && router)
            router->push(u"/auftrag/"_s + r->auftragId + u"/rechnung"_s);
    });
    connect(m_sperre, &QPushButton::clicked, this, [this] {
        const auto r = m_dienste.rechnungen.rechnung(m_id);
        if (!r)
            return;
        if (r->mahnSperre) {
            meldeEnde(m_dienste.rechnungen.mahnSperreSetzen(r->id, false, {}),
                      u"Mahnsperre aufgehoben"_s);
            return;
        }
        bool ok = false;
        const QString grund = QInputDialog::getText(this,
                                                    u"Mahnsperre setzen"_s,
                                                    u"Grund (z.B. Reklamation offen):"_s,
                                                    QLineEdit::Normal,
                                                    {},
                                                    &ok);
        if (ok)
            meldeEnde(m_dienste.rechnungen.mahnSperreSetzen(r->id, true, grund.trimmed()),
                      u"Mahnsperre gesetzt"_s);
    });
    connect(m_mail, &QPushButton::clicked, this, [this] {
        if (const auto r = m_dienste.rechnungen.rechnung(m_id))
            perMail(*r);
    });
    connect(m_storno, &QPushButton::clicked, this, [this] {
        if (const auto r = m_dienste.rechnungen.rechnung(m_id))
            stornieren(*r);
    });
    connect(
        &m_dienste.rechnungen, &RechnungListeNotifier::geaendert, this, [this] { aktualisiere(); });
    if (m_dienste.rechte)
        connect(m_dienste.rechte, &RechteStore::geaendert, this, [this] { aktualisiere(); });
    aktualisiere();
}

void RechnungDetailSeite::aktualisiere()
{
    const auto r = m_dienste.rechnungen.rechnung(m_id);
    for (QPushButton *k : {m_ausstellen,
                           m_bearbeiten,
                           m_versendet,
                           m_zahlung,
                           m_mahnung,
                           m_pdf,
                           m_mail,
                           m_sperre,
                           m_storno})
        k->setVisible(r.has_value());
    // a deleted or unknown invoice shows only that, not empty tables
    m_zeilenKarte->setVisible(r.has_value());
    m_zahlKarte->setVisible(r.has_value());
    if (!r) {
        m_kopf->setText(u"Rechnung nicht gefunden"_s);
        m_kunde->clear();
        return;
    }
    const QDateTime jetzt = m_dienste.uhr.jetzt();
    const RechnungStatus status = rechnungsbetrag::effektiverStatus(*r, jetzt);
    m_kopf->setText(rdTitel(*r) + u"  ·  "_s + bezeichnung(status));
    QStringList kunde {r->kundenname, r->kundenAdresse};
    QString daten = u"Datum "_s + datum::anzeige(r->erstelltAm.date());
    if (r->faelligAm)
        daten += u"  ·  fällig "_s + datum::anzeige(r->faelligAm->date());
    if (r->leistungsdatumVon)
        daten += u"  ·  Leistung ab "_s + datum::anzeige(r->leistungsdatumVon->date());
    if (!r->originalRechnungsnummer.isEmpty())
        daten += u"  ·  zu "_s + r->originalRechnungsnummer;
    kunde << daten;
    kunde.removeAll(QString());
    m_kunde->setText(kunde.join(u'\n'));

    m_zeilen->setRowCount(int(r->positionen.size()));
    for (int i = 0; i < r->positionen.size(); ++i) {
        const RechnungPosition &p = r->positionen[i];
        const bool ueberschrift = p.typ == RechnungPositionsTyp::ueberschrift;
        const QStringList werte = ueberschrift
            ? QStringList {p.bezeichnung, {}, {}, {}, {}}
            : QStringList {p.bezeichnung,
                           QLocale(QLocale::German).toString(p.menge, 'g', 10),
                           p.einheit,
                           geld::formatiere(p.einzelpreisInCent),
                           geld::formatiere(p.gesamtInCent)};
        for (int s = 0; s < werte.size(); ++s) {
            auto *zelle = new QTableWidgetItem(werte[s]);
            if (ueberschrift) {
                QFont fett = zelle->font();
                fett.setBold(true);
                zelle->setFont(fett);
            }
            if (s != 0 && s != 2)
                zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_zeilen->setItem(i, s, zelle);
        }
    }
    m_summen->setText(rdSummen(*r));

    QStringList journal;
    for (const RechnungZahlung &z : r->zahlungen)
        journal << datum::anzeige(z.datum) + u"  "_s + geld::formatiere(z.betragInCent)
                + (z.skontoInCent ? u" + Skonto "_s + geld::formatiere(z.skontoInCent) : QString())
                + (z.notiz.isEmpty() ? QString() : u"  ("_s + z.notiz + u')');
    for (const MahnungModel &m : r->mahnungen)
        journal << datum::anzeige(m.datum.date()) + u"  "_s + pdf::mahnstufenName(m.stufe) + u' '
                + m.nummer;
    if (r->mahnSperre)
        journal << u"Mahnsperre: "_s
                + (r->mahnSperreGrund.isEmpty() ? u"kein Grund hinterlegt"_s : r->mahnSperreGrund);
    m_zahlungen->setText(journal.isEmpty() ? u"Noch keine Zahlungen oder Mahnungen."_s
                                           : journal.join(u'\n'));
    // A payment booked wrongly is reversed by an entry of its own and then entered anew.
    while (QLayoutItem *teil = m_korrekturen->takeAt(0)) {
        if (QWidget *w = teil->widget())
            w->deleteLater();
        delete teil;
    }
    QSet<QString> korrigiert;
    for (const RechnungZahlung &z : r->zahlungen)
        if (!z.korrigiertId.isEmpty())
            korrigiert << z.korrigiertId;
    const bool darfKorrigieren =
        !m_dienste.rechte || m_dienste.rechte->darf(Modul::rechnungen, Recht::bearbeiten);
    for (const RechnungZahlung &z : r->zahlungen) {
        if (!darfKorrigieren || !z.korrigiertId.isEmpty() || korrigiert.contains(z.id))
            continue;
        auto *knopf = design::textKnopf(u"Zahlung vom "_s + datum::anzeige(z.datum) + u" über "_s
                                            + geld::formatiere(z.betragInCent) + u" stornieren"_s,
                                        this);
        knopf->setObjectName(u"zahlungStorno_"_s + z.id);
        connect(knopf, &QPushButton::clicked, this, [this, id = r->id, zahlungId = z.id] {
            const auto aktuell = m_dienste.rechnungen.rechnung(id);
            if (!aktuell)
                return;
            for (const RechnungZahlung &zahlung : aktuell->zahlungen)
                if (zahlung.id == zahlungId)
                    zahlungKorrigieren(*aktuell, zahlung);
        });
        m_korrekturen->addWidget(knopf, 0, Qt::AlignLeft);
    }

    const bool istRechnung = r->belegArt == RechnungBelegart::rechnung;
    const bool offen =
        r->status != RechnungStatus::entwurf && r->status != RechnungStatus::storniert;
    // Without a rights store (pages built alone) the store's own check still refuses.
    const auto darf = [this](Recht recht) {
        return !m_dienste.rechte || m_dienste.rechte->darf(Modul::rechnungen, recht);
    };
    const bool bearbeiten = darf(Recht::bearbeiten);
    const bool freigeben = darf(Recht::freigeben);
    m_ausstellen->setVisible(bearbeiten && r->status == RechnungStatus::entwurf);
    // a draft has no number yet and is no invoice to send
    m_mail->setVisible(m_dienste.teilen && r->status != RechnungStatus::entwurf);
    // a draft of an order is put together again in the editor, with the order's sources
    m_bearbeiten->setVisible(bearbeiten && r->status == RechnungStatus::entwurf && istRechnung
                             && !r->auftragId.isEmpty() && m_dienste.auftraege);
    m_versendet->setVisible(bearbeiten && offen && !r->versendetAm);
    m_zahlung->setVisible(bearbeiten && offen && istRechnung && rechnungsbetrag::offen(*r) > 0);
    m_mahnung->setVisible(freigeben && m_dienste.rechnungen.mahnungMoeglich(*r));
    m_storno->setVisible(freigeben && istRechnung && offen);
    m_sperre->setVisible(bearbeiten && istRechnung && offen && rechnungsbetrag::offen(*r) > 0);
    m_sperre->setText(r->mahnSperre ? u"Mahnsperre aufheben"_s : u"Mahnsperre"_s);
}

void RechnungDetailSeite::meldeEnde(QFuture<void> zukunft, const QString &erfolg)
{
    fortsetzung::wennFertig(zukunft, this, [this, erfolg](const QFuture<void> &f) {
        try {
            QFuture<void>(f).waitForFinished();
            Hinweisleiste::zeigeIn(this, erfolg, Hinweisleiste::Art::erfolg);
        } catch (...) {
            Hinweisleiste::zeigeIn(this,
                                   u"Fehler: "_s
                                       + fortsetzung::fehlerTextVon(std::current_exception()),
                                   Hinweisleiste::Art::fehler);
        }
    });
}

void RechnungDetailSeite::zahlungErfassen(const RechnungModel &r)
{
    QDialog dialog(this);
    dialog.setWindowTitle(u"Zahlung erfassen"_s);
    auto *form = new QFormLayout(&dialog);
    form->addRow(design::text(
        u"Offen: "_s + geld::formatiere(rechnungsbetrag::offen(r)), TextStil::hinweis, &dialog));
    auto *betrag = new QLineEdit(geld::formatiereOhneZeichen(rechnungsbetrag::offen(r)), &dialog);
    betrag->setObjectName(u"zahlungBetrag"_s);
    form->addRow(u"Betrag (€)"_s, betrag);
    auto *tag = new QDateEdit(m_dienste.uhr.jetzt().date(), &dialog);
    tag->setCalendarPopup(true);
    tag->setDisplayFormat(u"dd.MM.yyyy"_s);
    form->addRow(u"Zahlungsdatum"_s, tag);
    QCheckBox *skonto = nullptr;
    if (r.skontoProzent > 0) {
        skonto = new QCheckBox(u"Skonto ziehen (%1 % vom Bruttobetrag = %2)"_s.arg(
                                   QLocale(QLocale::German).toString(r.skontoProzent),
                                   geld::formatiere(rechnungsbetrag::skonto(r))),
                               &dialog);
        skonto->setObjectName(u"zahlungSkonto"_s);
        form->addRow(skonto);
    }
    auto *knoepfe =
        new QDialogButtonBox(QDialogButtonBox::Cancel | QDialogButtonBox::Save, &dialog);
    knoepfe->button(QDialogButtonBox::Save)->setText(u"Speichern"_s);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(u"Abbrechen"_s);
    form->addRow(knoepfe);
    connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(knoepfe, &QDialogButtonBox::accepted, &dialog, [&] {
        const auto cent = geld::lies(betrag->text());
        if (cent && *cent > 0)
            dialog.accept();
        else
            betrag->setFocus();
    });
    if (dialog.exec() != QDialog::Accepted)
        return;
    const rechnungsbuchung::Zahlungseingang z {
        *geld::lies(betrag->text()), tag->date(), skonto && skonto->isChecked(), {}};
    meldeEnde(m_dienste.rechnungen.zahlungErfassen(r.id, z), u"Zahlung erfasst"_s);
}

void RechnungDetailSeite::mahnen(const RechnungModel &r)
{
    const int stufe = int(r.mahnstufe) + 1;
    const QDateTime jetzt = m_dienste.uhr.jetzt();
    MahnungDialog dialog({stufe,
                          r.nummer,
                          rechnungsbetrag::offen(r),
                          rechnungsbetrag::mahnGebuehrVorschlag(stufe),
                          jetzt.date(),
                          rechnungsbetrag::mahnFristVorschlag(jetzt).date()},
                         this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const MahnungDialog::Wahl wahl = dialog.wahl();
    const QDateTime frist = jetzt.addDays(jetzt.date().daysTo(wahl.frist));
    const auto z = m_dienste.rechnungen.mahnungAnlegen(r.id, stufe, frist, wahl.gebuehrInCent);
    fortsetzung::wennFertig(z, this, [this](const QFuture<MahnungModel> &f) {
        try {
            const MahnungModel m = f.result();
            Hinweisleiste::zeigeIn(
                this, pdf::mahnstufenName(m.stufe) + u" erstellt"_s, Hinweisleiste::Art::erfolg);
            if (const auto r = m_dienste.rechnungen.rechnung(m_id)) {
                const pdf::Absender a = m_dienste.profil && m_dienste.profil->profil()
                    ? pdf::absenderAus(*m_dienste.profil->profil())
                    : pdf::Absender {};
                const auto pdfDaten =
                    pdf::alsPdf(pdf::setze(pdf::mahnungDokument(*r, m, a)), {m.nummer, {}, {}, {}});
                if (pdfDaten.ok())
                    drucke(u"Mahnung_"_s + m.nummer, *pdfDaten.wert);
            }
        } catch (...) {
            Hinweisleiste::zeigeIn(this,
                                   u"Fehler: "_s
                                       + fortsetzung::fehlerTextVon(std::current_exception()),
                                   Hinweisleiste::Art::fehler);
        }
    });
}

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
    if (antwort != QMessageBox::Yes)
        return;
    meldeEnde(m_dienste.rechnungen.zahlungStornieren(r.id, z.id), u"Zahlung storniert"_s);
}

void RechnungDetailSeite::perMail(const RechnungModel &r)
{
    if (!m_dienste.teilen)
        return;
    const pdf::Absender a = m_dienste.profil && m_dienste.profil->profil()
        ? pdf::absenderAus(*m_dienste.profil->profil())
        : pdf::Absender {};
    const auto pdfDaten =
        pdf::alsPdf(pdf::setze(pdf::rechnungDokument(r, a)), {rdTitel(r), {}, {}, {}});
    if (!pdfDaten.ok()) {
        Hinweisleiste::zeigeIn(
            this, u"Fehler beim Mail-Versand: "_s + pdfDaten.fehler, Hinweisleiste::Art::fehler);
        return;
    }
    const QString titel = pdf::rechnungTitel(r);
    const belegmail::Sendung sendung {
        titel + u' ' + r.nummer,
        belegmail::anschreiben(u"unsere "_s + titel + u' ' + r.nummer),
        titel + u'_' + r.nummer,
        r.kundenEmail,
        *pdfDaten.wert};
    if (!belegmail::versende(
            *m_dienste.teilen, this, belegablage::ordner(m_dienste.dokumentenOrdner), sendung))
        return;
    // Only an issued invoice becomes sent, and only for whoever may edit invoices.
    if (r.status != RechnungStatus::erstellt
        || (m_dienste.rechte && !m_dienste.rechte->darf(Modul::rechnungen, Recht::bearbeiten)))
        return;
    meldeEnde(m_dienste.rechnungen.alsVersendetMarkieren(r.id),
              u"Rechnung als „Versendet\" markiert"_s);
}

void RechnungDetailSeite::stornieren(const RechnungModel &r)
{
    bool ok = false;
    const QString grund = QInputDialog::getText(
        this, u"Rechnung stornieren"_s, u"Grund der Stornierung:"_s, QLineEdit::Normal, {}, &ok);
    if (!ok)
        return;
    const auto z = m_dienste.rechnungen.stornieren(r.id, grund);
    fortsetzung::wennFertig(z, this, [this](const QFuture<RechnungModel> &f) {
        try {
            const RechnungModel s = f.result();
            Hinweisleiste::zeigeIn(this,
                                   u"Storno-Rechnung "_s + s.nummer + u" erstellt"_s,
                                   Hinweisleiste::Art::erfolg);
        } catch (...) {
            Hinweisleiste::zeigeIn(this,
                                   u"Fehler: "_s
                                       + fortsetzung::fehlerTextVon(std::current_exception()),
                                   Hinweisleiste::Art::fehler);
        }
    });
}

void RechnungDetailSeite::ausstellenFragen(const RechnungModel &r, Router *router)
{
    const NutzerprofilModel *profil =
        m_dienste.profil && m_dienste.profil->profil() ? &*m_dienste.profil->profil() : nullptr;
    AusstellenDialog::Angaben angaben {
        rechnungspflicht::fehlend(profil, r.kundenname, r.kundenAdresse),
        m_dienste.uhr.jetzt().date(),
        r.kundenname,
        r.kundenAdresse,
        [wohin = QPointer<Router>(router)] {
            if (wohin)
                wohin->push(u"/einstellungen"_s);
        }};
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
            stelleAus(w.rechnungsdatum,
                      w.kundenAdresse == alt ? std::nullopt : std::optional(w.kundenAdresse));
        });
}

void RechnungDetailSeite::stelleAus(const QDate &datum, const std::optional<QString> &adresse)
{
    auto z = m_dienste.rechnungen.ausstellen(m_id, datum, adresse);
    fortsetzung::wennFertig(z, this, [this](const QFuture<BelegGespeichert<RechnungModel>> &f) {
        try {
            const auto g = f.result();
            Hinweisleiste::zeigeIn(this,
                                   g.ohneNummer ? beleg::ohneNummerHinweis
                                                : u"Rechnung "_s + g.beleg.nummer + u" erstellt"_s,
                                   g.ohneNummer ? Hinweisleiste::Art::fehler
                                                : Hinweisleiste::Art::erfolg);
        } catch (...) {
            Hinweisleiste::zeigeIn(this,
                                   u"Fehler: "_s
                                       + fortsetzung::fehlerTextVon(std::current_exception()),
                                   Hinweisleiste::Art::fehler);
        }
    });
}

void RechnungDetailSeite::druckeRechnung(const RechnungModel &r)
{
    const pdf::Absender a = m_dienste.profil && m_dienste.profil->profil()
        ? pdf::absenderAus(*m_dienste.profil->profil())
        : pdf::Absender {};
    const auto pdfDaten =
        pdf::alsPdf(pdf::setze(pdf::rechnungDokument(r, a)), {rdTitel(r), {}, {}, {}});
    if (!pdfDaten.ok()) {
        Hinweisleiste::zeigeIn(this, u"Fehler: "_s + pdfDaten.fehler, Hinweisleiste::Art::fehler);
        return;
    }
    drucke(pdf::rechnungTitel(r) + u'_' + (r.nummer.isEmpty() ? u"Entwurf"_s : r.nummer),
           *pdfDaten.wert);
}

void RechnungDetailSeite::drucke(const QString &name, const QByteArray &pdfDaten)
{
    const belegablage::Abgelegt abgelegt =
        belegablage::lege(belegablage::ordner(m_dienste.dokumentenOrdner),
                          dateiname::fuerExport(name, m_dienste.uhr.jetzt().date(), u".pdf"_s),
                          pdfDaten);
    if (abgelegt.pfad.isEmpty()) {
        Hinweisleiste::zeigeIn(this,
                               u"PDF konnte nicht gespeichert werden: "_s + abgelegt.fehler,
                               Hinweisleiste::Art::fehler);
        return;
    }
    const QString &pfad = abgelegt.pfad;
    if (!m_dienste.oeffner.oeffne(QUrl::fromLocalFile(pfad)))
        Hinweisleiste::zeigeIn(this, u"PDF gespeichert: "_s + pfad, Hinweisleiste::Art::info);
}
