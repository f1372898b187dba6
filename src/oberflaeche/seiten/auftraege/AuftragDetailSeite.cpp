#include "oberflaeche/seiten/auftraege/AuftragDetailSeite.h"

#include "kern/Datum.h"
#include "kern/Geld.h"
#include "kern/Id.h"
#include "kern/Zahl.h"
#include "logik/belege/AngebotZuAuftrag.h"
#include "logik/belege/Folgebelege.h"
#include "logik/pdf/AuftragPdf.h"
#include "models/belege/AuftragModel.h"
#include "models/belege/BestellEinheit.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/angebote/AngebotPapierArtikel.h"
#include "oberflaeche/seiten/angebote/AngebotSeitenDienste.h"
#include "oberflaeche/seiten/auftraege/AuftragKopfBogen.h"
#include "oberflaeche/seiten/auftraege/AuftragSeiten.h"
#include "oberflaeche/seiten/auftraege/LieferantenChip.h"
#include "oberflaeche/seiten/belege/BelegStatusKopf.h"
#include "oberflaeche/seiten/belege/BelegflussKnopf.h"
#include "oberflaeche/seiten/belege/NotizenEditor.h"
#include "oberflaeche/seiten/belege/PositionEditorCard.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/artikel/AppArtikel.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/belege/BelegStore.h"
#include "provider/firma/RechteStore.h"
#include "provider/kollaboration/DokumentSperre.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/rechnungen/RechnungAusAuftrag.h"
#include "provider/rechnungen/RechnungListeNotifier.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

// Orders stay open to changes of their lines until they are billed or closed.
bool adAenderbar(const AuftragModel &a)
{
    return auftragstatus::aenderbar(a.status);
}

QString adSummen(const AuftragModel &a)
{
    QStringList z {u"Netto: "_s + geld::formatiere(a.nettoSummeInCent())};
    if (a.kleinunternehmer)
        z << u"Kein Ausweis der Umsatzsteuer (§19 UStG)"_s;
    else if (a.reverseCharge)
        z << u"Steuerschuldnerschaft des Leistungsempfängers (§13b UStG)"_s;
    else
        z << u"MwSt "_s
                + zahl::anzeige(a.mehrwertsteuerProzent,
                                a.mehrwertsteuerProzent == qRound(a.mehrwertsteuerProzent) ? 0 : 1)
                + u" %: "_s + geld::formatiere(a.mwstInCent());
    z << u"Brutto: "_s + geld::formatiere(a.bruttoSummeInCent());
    return z.join(u'\n');
}

// The frozen price, or why the line carries none.
QString adPreis(const AuftragPosition &p)
{
    if (!p.traegtBetrag())
        return {};
    if (p.storniert)
        return u"storniert"_s;
    if (p.istNaturalrabatt)
        return u"Naturalrabatt"_s;
    return geld::formatiere(p.vkProEinheitInCent);
}

} // namespace

AuftragDetailSeite::AuftragDetailSeite(const AuftragSeitenDienste &dienste,
                                       QString id,
                                       Router *router,
                                       QWidget *parent)
    : BelegEditor(
        {u"Auftrag"_s, u"assignment_turned_in"_s, Ton::primaer, 1100, router, u"auftrag"_s}, parent)
    , m_dienste(dienste)
    , m_id(std::move(id))
    , m_router(router)
{
    setObjectName(u"auftragDetailSeite"_s);
    setzeFolgebelege(m_dienste.folgebelege);
    richteSicherungEin(m_dienste.uhr, auftragseite::autosaveMs);
    const Folgeschritt &zurRechnung = folgebelege::schritt(u"auftragZuRechnung"_s);
    m_rechnung =
        aktion(design::primaerKnopf(zurRechnung.knopf, this, zurRechnung.symbol), u"Rechnung"_s);
    // the editor adds time and material, surcharges, discount and service dates
    m_editor = aktion(design::konturKnopf(u"Rechnungseditor"_s, this, u"edit_note"_s),
                      u"Rechnungseditor"_s);
    m_angebot = aktion(design::konturKnopf(u"Angebot"_s, this, u"description"_s), u"Angebot"_s);
    m_bearbeiten =
        aktion(design::konturKnopf(u"Positionen bearbeiten"_s, this, u"edit"_s), u"Bearbeiten"_s);
    m_statusWeiter = aktion(design::konturKnopf({}, this, u"arrow_forward"_s), u"StatusWeiter"_s);
    m_stornieren =
        aktion(design::konturKnopf(u"Auftrag stornieren"_s, this, u"block"_s), u"Stornieren"_s);
    m_uebernehmen = aktion(design::konturKnopf(u"Aus Angebot übernehmen"_s, this, u"description"_s),
                           u"Uebernehmen"_s);
    connect(m_uebernehmen, &QPushButton::clicked, this, [this] { angebotWaehlen(); });
    m_fluss = aktion(belegfluss::anzeigenKnopf(this, router, u"auftrag"_s, m_id), u"Belegfluss"_s);
    m_loeschen =
        aktion(design::konturKnopf(u"Auftrag löschen"_s, this, u"delete"_s), u"Loeschen"_s);
    connect(m_loeschen, &QPushButton::clicked, this, [this] { loeschen(); });
    // The delivery note's editor takes the order's lines; it opens with the order named.
    const Folgeschritt &zumLieferschein = folgebelege::schritt(u"auftragZuLieferschein"_s);
    m_lieferschein =
        aktion(design::konturKnopf(zumLieferschein.knopf, this, zumLieferschein.symbol),
               u"Lieferschein"_s);
    m_kopfBearbeiten = aktion(design::konturKnopf(u"Auftragskopf bearbeiten"_s, this, u"work"_s),
                              u"KopfBearbeiten"_s);
    const Folgeschritt &zurBestellung = folgebelege::schritt(u"auftragZuBestellung"_s);
    m_bestellungen = aktion(design::konturKnopf(zurBestellung.knopf, this, zurBestellung.symbol),
                            u"Bestellungen"_s);
    connect(m_bestellungen, &QPushButton::clicked, this, [this] { bestellungenErzeugen(); });
    m_reklamation =
        aktion(design::konturKnopf(u"Reklamation erstellen …"_s, this, u"report_problem"_s),
               u"Reklamation"_s);
    connect(m_reklamation, &QPushButton::clicked, this, [this] { reklamationErstellen(); });
    connect(m_kopfBearbeiten, &QPushButton::clicked, this, [this] { kopfBearbeiten(); });
    if (m_dienste.pdfOeffnen) {
        bauePapiere(m_dienste.teilen != nullptr);
        if (mailKnopf())
            connect(mailKnopf(), &QPushButton::clicked, this, [this] { perMail(); });
        m_pdf = pdfKnopf();
        connect(m_pdf, &QPushButton::clicked, this, [this] { drucke(); });
    }
    // The banner names who holds the lock, and the guard closes the body meanwhile; the page's
    // own writing actions wait for the user's own lock.
    baueSperrInhalt(m_dienste.kollaboration, DokumentArt::auftrag, m_id);
    m_empfaengerKarte = baueEmpfaenger();
    if (m_dienste.kollaboration && !m_id.isEmpty()) {
        m_sperre = m_dienste.kollaboration->dokumentSperre(DokumentArt::auftrag, m_id);
        if (m_sperre)
            connect(m_sperre, &DokumentSperre::geaendert, this, [this] { aktualisiere(); });
    }
    m_fehlt = design::text(u"Auftrag nicht gefunden"_s, TextStil::titel, this);
    m_fehlt->setObjectName(u"auftragFehlt"_s);
    m_fehlt->setAlignment(Qt::AlignCenter);
    m_fehlt->hide();
    inhalt()->addWidget(m_fehlt);

    Karte *zeilenKarte = bauePositionen(u"Auftrag (eingefroren)"_s, u"lock"_s, true);
    m_zeilenKarte = zeilenKarte;
    m_zeilen = positionsTabelle();

    m_bearbeitung = new QWidget(zeilenKarte);
    m_bearbeitung->setObjectName(u"auftragBearbeitung"_s);
    auto *bearbeitung = design::spalte(m_bearbeitung, {}, abstaende::normal);
    auto *karten = new QWidget(m_bearbeitung);
    m_karten = design::spalte(karten, {}, abstaende::normal);
    bearbeitung->addWidget(karten);
    auto *bearbeitungAktionen = new QHBoxLayout;
    auto *neu = design::konturKnopf(u"Position hinzufügen"_s, m_bearbeitung, u"add"_s);
    neu->setObjectName(u"auftragPositionNeu"_s);
    auto *verwerfen = design::textKnopf(u"Verwerfen"_s, m_bearbeitung, design::TextKnopfArt::leise);
    verwerfen->setObjectName(u"auftragVerwerfen"_s);
    m_speichern = design::primaerKnopf(u"Speichern"_s, m_bearbeitung, u"save"_s);
    m_speichern->setObjectName(u"auftragSpeichern"_s);
    bearbeitungAktionen->addWidget(neu);
    auto *datanorm = design::konturKnopf(u"DATANORM-Artikel"_s, m_bearbeitung, u"travel_explore"_s);
    datanorm->setObjectName(u"auftragDatanorm"_s);
    connect(datanorm, &QPushButton::clicked, this, [this] { datanormWaehlen(); });
    bearbeitungAktionen->addWidget(datanorm);
    bearbeitungAktionen->addStretch();
    bearbeitungAktionen->addWidget(verwerfen);
    bearbeitungAktionen->addWidget(m_speichern);
    bearbeitung->addLayout(bearbeitungAktionen);
    m_bearbeitung->hide();
    zeilenKarte->fuegeHinzu(m_bearbeitung);

    m_summen = baueSummen(zeilenKarte);
    inhalt()->addStretch();

    connect(m_rechnung, &QPushButton::clicked, this, [this] { rechnungSchreiben(); });
    connect(m_bearbeiten, &QPushButton::clicked, this, [this] { bearbeitenBeginnen(); });
    connect(verwerfen, &QPushButton::clicked, this, [this] { this->verwerfen(); });
    connect(m_speichern, &QPushButton::clicked, this, [this] { speichern(); });
    connect(neu, &QPushButton::clicked, this, [this] {
        if (!m_arbeitskopie)
            return;
        AuftragPosition p;
        p.id = ids::uuid();
        p.typ = AuftragPositionsTyp::manuell;
        p.bezeichnung.clear();
        m_arbeitskopie->positionen << p;
        zeigeKarten();
    });
    connect(m_editor, &QPushButton::clicked, this, [this] {
        if (m_router)
            m_router->push(u"/auftrag/"_s + m_id + u"/rechnung"_s);
    });
    connect(m_statusWeiter, &QPushButton::clicked, this, [this] {
        if (!haeltSperre() || m_arbeitskopie)
            return;
        meldeEnde(m_dienste.auftraege.statusWeiter(m_id), u"Status geändert"_s);
    });
    connect(m_stornieren, &QPushButton::clicked, this, [this] {
        const auto a = m_dienste.auftraege.auftrag(m_id);
        if (!a || !haeltSperre())
            return;
        const bool spaet =
            a->status == AuftragStatus::geliefert || a->status == AuftragStatus::abgerechnet;
        stornoFragen(u"Auftrag "_s + a->nummer,
                     spaet ? u"Hinweis: Bei bereits geliefertem/abgerechnetem Auftrag ist eine "
                             "Stornorechnung (Kreditnote) sauberer als ein Storno des Auftrags."_s
                           : QString(),
                     [this, nummer = a->nummer](const QString &grund) {
                         bearbeitenBeenden();
                         meldeEnde(m_dienste.auftraege.auftragStornieren(m_id, grund),
                                   nummer + u" storniert."_s);
                     });
    });
    connect(m_lieferschein, &QPushButton::clicked, this, [this] {
        const auto a = m_dienste.auftraege.auftrag(m_id);
        if (a && auftragstatus::lieferbar(a->status) && haeltSperre())
            folgeschritt(u"auftragZuLieferschein"_s, {m_id}, u"Lieferschein nicht angelegt: "_s);
    });
    connect(m_angebot, &QPushButton::clicked, this, [this] {
        const auto a = m_dienste.auftraege.auftrag(m_id);
        if (a && m_router && !a->referenzAngebotId.isEmpty())
            m_router->push(u"/angebot/"_s + a->referenzAngebotId);
    });
    connect(
        &m_dienste.auftraege, &AuftragListeNotifier::geaendert, this, [this] { aktualisiere(); });
    connect(
        &m_dienste.rechnungen, &RechnungListeNotifier::geaendert, this, [this] { aktualisiere(); });
    if (m_dienste.rechte)
        connect(m_dienste.rechte, &RechteStore::geaendert, this, [this] { aktualisiere(); });
    aktualisiere();
}

AuftragDetailSeite::~AuftragDetailSeite()
{
    // A change younger than the timer is stored, not dropped with the page.
    sichereZumSchluss();
}

bool AuftragDetailSeite::darfZeilenSchreiben() const
{
    const auto a = m_dienste.auftraege.auftrag(m_id);
    return a && adAenderbar(*a) && haeltSperre()
        && (!m_dienste.rechte || m_dienste.rechte->darf(Modul::auftraege, Recht::bearbeiten));
}

bool AuftragDetailSeite::darfKopfSchreiben() const
{
    return !m_dienste.rechte || m_dienste.rechte->darf(Modul::auftraege, Recht::bearbeiten);
}

// The lines of this moment onto the order as stored, after the quiet time.
void AuftragDetailSeite::planeAutosave()
{
    if (!m_arbeitskopie)
        return;
    sichereSpaeter(u"zeilen"_s,
                   {[this, positionen = m_arbeitskopie->positionen] {
                        return m_dienste.auftraege.positionenSpeichern(m_id, positionen);
                    },
                    [this] { return darfZeilenSchreiben(); },
                    u"Auftrag nicht gespeichert: "_s});
}

bool AuftragDetailSeite::haeltSperre() const
{
    if (!m_dienste.kollaboration || m_dienste.auftraege.nutzerUid().isEmpty())
        return true;
    // Held offline counts too; a holder seen in the cloud never lets two edit.
    return m_sperre && m_sperre->zustand().hatLock && !m_sperre->zustand().lockVerloren
        && m_sperre->darfBearbeiten();
}

void AuftragDetailSeite::aktualisiere()
{
    const auto a = m_dienste.auftraege.auftrag(m_id);
    const bool sperre = haeltSperre();
    m_zeilenKarte->setVisible(a.has_value());
    m_angebot->setVisible(a && !a->referenzAngebotId.isEmpty());
    // an unknown order shows only that
    statusKopf()->setVisible(a.has_value());
    m_empfaengerKarte->setVisible(a.has_value());
    // an unknown order has no lock to show either
    sperrInhalt()->setVisible(a.has_value());
    m_fehlt->setVisible(!a);
    if (!a) {
        m_rechnung->setVisible(false);
        m_editor->setVisible(false);
        m_bearbeiten->setVisible(false);
        m_lieferschein->setVisible(false);
        m_kopfBearbeiten->setVisible(false);
        m_bestellungen->setVisible(false);
        m_reklamation->setVisible(false);
        m_statusWeiter->setVisible(false);
        m_stornieren->setVisible(false);
        m_loeschen->setVisible(false);
        m_fluss->setVisible(false);
        m_uebernehmen->setVisible(false);
        if (m_pdf)
            m_pdf->setVisible(false);
        if (mailKnopf())
            mailKnopf()->setVisible(false);
        return;
    }
    m_fluss->setVisible(true);
    if (m_pdf)
        m_pdf->setVisible(true);
    if (mailKnopf())
        mailKnopf()->setVisible(true);
    const bool freigeben =
        !m_dienste.rechte || m_dienste.rechte->darf(Modul::auftraege, Recht::freigeben);
    const auto naechster = auftragstatus::naechster(a->status);
    // billing is the invoice's step, not a press here
    m_statusWeiter->setVisible(sperre && freigeben && naechster && !m_arbeitskopie
                               && *naechster != AuftragStatus::abgerechnet);
    if (naechster)
        m_statusWeiter->setText(u"Status → "_s + bezeichnung(*naechster));
    m_stornieren->setVisible(sperre && freigeben && a->status != AuftragStatus::entwurf
                             && a->status != AuftragStatus::storniert
                             && a->status != AuftragStatus::archiviert);
    // an order made without a quote takes one over, while its lines are not being edited
    m_uebernehmen->setVisible(sperre && m_dienste.angebote && a->referenzAngebotId.isEmpty()
                              && adAenderbar(*a) && !m_arbeitskopie && darfKopfSchreiben());
    // a confirmed order is kept for its retention: it is cancelled, not deleted
    m_loeschen->setVisible(
        sperre && a->status == AuftragStatus::entwurf
        && (!m_dienste.rechte || m_dienste.rechte->darf(Modul::auftraege, Recht::loeschen)));
    // Purchase orders and complaints follow the order as stored, by whoever holds its lock.
    m_bestellungen->setVisible(sperre);
    m_reklamation->setVisible(sperre);
    // The header is open in every status, to whoever may edit orders and holds the lock.
    m_kopfBearbeiten->setVisible(sperre && darfKopfSchreiben());
    // Goods leave only for whoever may book stock.
    m_lieferschein->setVisible(
        sperre && auftragstatus::lieferbar(a->status)
        && (!m_dienste.rechte || m_dienste.rechte->darf(Modul::lager, Recht::anlegen)));
    m_lieferschein->setEnabled(!speichert());
    // a draft nobody confirmed yet shows when it was made
    QStringList fakten {(a->bestaetigtAm ? u"Bestätigt "_s : u"Erstellt "_s)
                        + datum::anzeige(a->stand().date())};
    if (!a->referenzAngebotsnummer.isEmpty())
        fakten << u"aus Angebot "_s + a->referenzAngebotsnummer;
    if (!a->kundenBestellnummer.isEmpty())
        fakten << u"Bestellnummer "_s + a->kundenBestellnummer;
    statusKopf()->setze({u"Auftrag"_s,
                         a->nummer.isEmpty() ? u"(Entwurf ohne Nummer)"_s : a->nummer,
                         bezeichnung(a->status),
                         auftragseiten::ton(a->status),
                         fakten,
                         geld::formatiere(a->bruttoSummeInCent()) + u" brutto"_s,
                         {},
                         {}});
    zeigeEmpfaenger(*a, u"Kein Kunde hinterlegt"_s, {});

    QList<BelegTabellenZeile> zeilen;
    for (const AuftragPosition &p : a->positionen) {
        const bool betrag = p.traegtBetrag();
        zeilen << BelegTabellenZeile {QString::number(p.positionsNummer),
                                      p.bezeichnung,
                                      p.menge,
                                      p.einheit,
                                      p.vkProEinheitInCent,
                                      p.gesamtSummeInCent(),
                                      !betrag,
                                      p.storniert,
                                      betrag && (p.storniert || p.istNaturalrabatt) ? adPreis(p)
                                                                                    : QString()};
    }
    zeigePositionen(zeilen);
    m_summen->setText(adSummen(m_arbeitskopie ? *m_arbeitskopie : *a));
    const bool darfAendern = adAenderbar(*a)
        && (!m_dienste.rechte || m_dienste.rechte->darf(Modul::auftraege, Recht::bearbeiten));
    if (m_arbeitskopie && !darfAendern) {
        // billed, closed or the right gone meanwhile: the lines stay as stored, and the user
        // learns why his typing went
        Hinweisleiste::zeigeIn(this,
                               u"Die Positionen sind nicht mehr änderbar (abgerechnet, geschlossen "
                               "oder ohne Recht); die Änderungen wurden nicht gespeichert."_s,
                               Hinweisleiste::Art::info);
        bearbeitenBeenden();
    }
    // a lock lost meanwhile keeps the typed lines on screen, only saving waits for it
    m_bearbeiten->setVisible(sperre && darfAendern && !m_arbeitskopie);
    m_speichern->setEnabled(sperre && !speichert());
    m_zeilen->setVisible(!m_arbeitskopie);
    m_bearbeitung->setVisible(m_arbeitskopie.has_value());
    if (auto *titel = m_zeilenKarte->findChild<QLabel *>(u"kartenTitel"_s))
        titel->setText(m_arbeitskopie ? u"Positionen bearbeiten"_s : u"Auftrag (eingefroren)"_s);

    // A cancelled order is billed no more; the invoice of an order is written by whoever may
    // create invoices, and brought up to date while it is a draft.
    const auto bestehend = rechnungausauftrag::bestehende(m_dienste.rechnungen.liste(), a->id);
    const bool darf = !m_dienste.rechte
        || m_dienste.rechte->darf(Modul::rechnungen,
                                  bestehend ? Recht::bearbeiten : Recht::anlegen);
    m_rechnung->setText(!bestehend ? folgebelege::schritt(u"auftragZuRechnung"_s).knopf
                            : bestehend->status == RechnungStatus::entwurf
                            ? u"Rechnung aktualisieren"_s
                            : u"Rechnung öffnen"_s);
    // a draft the customer never confirmed is not billed
    const bool abrechenbar =
        a->status != AuftragStatus::storniert && (a->status != AuftragStatus::entwurf || bestehend);
    m_rechnung->setVisible(abrechenbar && (darf || bestehend));
    // opening an issued invoice writes nothing; writing one needs the order's lock
    m_rechnung->setEnabled(
        !speichert() && (sperre || (bestehend && bestehend->status != RechnungStatus::entwurf)));
    m_editor->setVisible(sperre && abrechenbar && darf
                         && (!bestehend || bestehend->status == RechnungStatus::entwurf));
}

void AuftragDetailSeite::rechnungSchreiben()
{
    const auto a = m_dienste.auftraege.auftrag(m_id);
    if (!a || speichert())
        return;
    const auto bestehend = rechnungausauftrag::bestehende(m_dienste.rechnungen.liste(), a->id);
    if (!haeltSperre() && !(bestehend && bestehend->status != RechnungStatus::entwurf))
        return;
    if (a->status == AuftragStatus::entwurf && !bestehend)
        return;
    // An issued invoice is a business record: it is opened, never rewritten from the order.
    if (bestehend && bestehend->status != RechnungStatus::entwurf) {
        if (m_router)
            m_router->push(u"/rechnung/"_s + bestehend->id);
        return;
    }
    folgeschritt(u"auftragZuRechnung"_s, {m_id}, u"Rechnung nicht gespeichert: "_s);
}

void AuftragDetailSeite::bearbeitenBeginnen()
{
    const auto a = m_dienste.auftraege.auftrag(m_id);
    if (!a || !adAenderbar(*a))
        return;
    m_arbeitskopie = *a;
    m_ausgangsPositionen = a->positionen;
    beginneSicherung(u"zeilen"_s);
    m_texte.clear();
    zeigeKarten();
    aktualisiere();
}

// The timed save may have stored some of the typing already; discarding means the lines as
// they were, so those go back onto the order after whatever write is still under way.
void AuftragDetailSeite::verwerfen()
{
    if (!m_arbeitskopie)
        return;
    bearbeitenBeenden();
    nimmZurueck(u"zeilen"_s,
                {[this, positionen = m_ausgangsPositionen] {
                     return m_dienste.auftraege.positionenSpeichern(m_id, positionen);
                 },
                 [this] { return darfZeilenSchreiben(); },
                 u"Verwerfen nicht gespeichert: "_s});
}

void AuftragDetailSeite::bearbeitenBeenden()
{
    verwirfSicherung(u"zeilen"_s);
    m_arbeitskopie.reset();
    m_texte.clear();
    for (PositionEditorCard *karte : std::as_const(m_kartenNachId)) {
        karte->hide();
        karte->deleteLater();
    }
    m_kartenNachId.clear();
    aktualisiere();
}

void AuftragDetailSeite::aendere(const QString &positionId,
                                 const std::function<void(AuftragPosition &)> &aenderung)
{
    if (!m_arbeitskopie)
        return;
    for (AuftragPosition &p : m_arbeitskopie->positionen)
        if (p.id == positionId) {
            aenderung(p);
            break;
        }
    zeigeKarten();
    m_summen->setText(adSummen(*m_arbeitskopie));
    planeAutosave();
}

// One card per line that is not cancelled, kept by the line's id so that a card keeps its
// cursor and open notes while lines around it come and go.
void AuftragDetailSeite::zeigeKarten()
{
    if (!m_arbeitskopie)
        return;
    QSet<QString> gezeigt;
    int bei = 0;
    for (const AuftragPosition &p : std::as_const(m_arbeitskopie->positionen)) {
        if (p.storniert)
            continue;
        gezeigt.insert(p.id);
        if (!m_texte.contains(p.id))
            m_texte.insert(p.id, auftragseite::feldTexte(p));
        const auftragseite::FeldTexte &t = m_texte[p.id];
        PositionEditorCard *karte = m_kartenNachId.value(p.id);
        const bool neu = !karte;
        if (neu) {
            karte = new PositionEditorCard(m_dienste.artikel, m_karten->parentWidget());
            karte->setObjectName(u"auftragPosition_"_s + p.id);
            m_kartenNachId.insert(p.id, karte);
        }
        if (m_karten->indexOf(karte) != bei)
            m_karten->insertWidget(bei, karte);
        ++bei;

        const QString id = p.id;
        const auto text = [this, id](QString auftragseite::FeldTexte::*feld,
                                     std::function<void(AuftragPosition &, const QString &)> f) {
            return [this, id, feld, f](const QString &neuerText) {
                m_texte[id].*feld = neuerText;
                aendere(id, [&](AuftragPosition &q) { f(q, neuerText); });
            };
        };
        PositionEditorCard::Angaben g;
        if (p.appArtikelId && !p.appArtikelId->isEmpty())
            g.appArtikelId = p.appArtikelId;
        g.bezeichnung = p.bezeichnung;
        g.onBezeichnung = [this, id](const QString &neuerText) {
            aendere(id, [&](AuftragPosition &q) { q.bezeichnung = neuerText; });
        };
        g.onArtikel = [this, id](const AppArtikel &artikel) {
            aendere(id, [&](AuftragPosition &q) {
                q.appArtikelId = artikel.id;
                if (!artikel.bezeichnung.isEmpty())
                    q.bezeichnung = artikel.bezeichnung;
                if (!artikel.mengenEinheit.isEmpty())
                    q.einheit = artikel.mengenEinheit;
                q.bestellEinheit = artikel.bestellEinheit;
                q.verpackungsmenge = artikel.verpackungsmenge;
                q.ekProEinheitInCent = artikel.aktuellerEkInCent();
                if (q.lieferantId.isEmpty())
                    q.lieferantId = artikel.standardLieferantId;
                // the take-over is the one change that writes the fields anew
                m_texte[id] = auftragseite::feldTexte(q);
            });
        };
        g.menge = {t.menge,
                   text(&auftragseite::FeldTexte::menge, [](AuftragPosition &q, const QString &s) {
                       // German reading: the field shows 1300 as "1.300"
                       if (const auto m = zahl::menge(s); std::holds_alternative<double>(m))
                           q.menge = std::get<double>(m);
                   })};
        g.bestellEinheit = bestelleinheit::vonKey(p.bestellEinheit);
        g.verpackungsmenge = p.verpackungsmenge;
        g.einheit = p.einheit.isEmpty() ? std::nullopt : std::optional<QString>(p.einheit);
        g.onBestellEinheit = [this, id](BestellEinheit e) {
            aendere(id, [&](AuftragPosition &q) {
                q.bestellEinheit = bestelleinheit::key(e);
                q.einheit = bestelleinheit::kurz(e);
            });
        };
        g.ek = PositionEditorCard::Feld {
            t.ek, text(&auftragseite::FeldTexte::ek, [](AuftragPosition &q, const QString &s) {
                if (const auto c = positioneditor::cent(s))
                    q.ekProEinheitInCent = *c;
            })};
        g.aufschlag = PositionEditorCard::Feld {
            t.aufschlag,
            text(&auftragseite::FeldTexte::aufschlag, [](AuftragPosition &q, const QString &s) {
                q.aufschlagProzent = zahl::lese(s).value_or(0.0);
            })};
        g.vk = PositionEditorCard::Feld {
            t.vk, text(&auftragseite::FeldTexte::vk, [](AuftragPosition &q, const QString &s) {
                if (const auto c = positioneditor::cent(s))
                    q.vkProEinheitInCent = *c;
            })};
        g.porto = PositionEditorCard::Feld {
            t.porto,
            text(&auftragseite::FeldTexte::porto, [](AuftragPosition &q, const QString &s) {
                if (const auto c = positioneditor::cent(s))
                    q.portoFrachtInCent = *c;
            })};
        if (neu) {
            auto *notizen = new NotizenEditor(u"Notizen / Belegtexte"_s,
                                              BelegNotizTags {BelegNotizZielgruppe::intern});
            connect(notizen,
                    &NotizenEditor::geaendert,
                    this,
                    [this, id](const QList<BelegNotiz> &liste) {
                        aendere(id, [&](AuftragPosition &q) { q.notizen = liste; });
                    });
            g.notizenEditor = notizen;
            if (p.positionsNummer >= 1) {
                auto *nummer =
                    design::text(u"#"_s + QString::number(p.positionsNummer), TextStil::hinweis);
                nummer->setObjectName(u"positionNummer"_s);
                g.kopf = nummer;
            }
        } else {
            g.notizenEditor = karte->findChild<NotizenEditor *>();
            g.kopf = karte->findChild<QLabel *>(u"positionNummer"_s);
        }
        if (m_dienste.lieferanten) {
            auto *chip = neu ? new LieferantenChip(*m_dienste.lieferanten,
                                                   [this, id](const QString &lieferantId) {
                                                       aendere(id, [&](AuftragPosition &q) {
                                                           q.lieferantId = lieferantId;
                                                       });
                                                   })
                             : karte->findChild<LieferantenChip *>(u"lieferantChip"_s);
            if (chip) {
                chip->zeige(p.lieferantId);
                g.zusatzAktion = chip;
            }
        }
        if (auto *notizen = qobject_cast<NotizenEditor *>(g.notizenEditor))
            notizen->setzeNotizen(p.notizen);
        g.notizenAnzahl = static_cast<int>(p.notizen.size());
        g.summeInCent = p.gesamtSummeInCent();
        g.onEntfernen = [this, id] {
            if (!m_arbeitskopie)
                return;
            if (m_arbeitskopie->status != AuftragStatus::entwurf) {
                positionStornieren(id);
                return;
            }
            m_arbeitskopie->positionen.removeIf(
                [&](const AuftragPosition &q) { return q.id == id; });
            zeigeKarten();
            m_summen->setText(adSummen(*m_arbeitskopie));
            planeAutosave();
        };
        karte->setze(std::move(g));
    }
    for (auto it = m_kartenNachId.begin(); it != m_kartenNachId.end();) {
        if (gezeigt.contains(it.key())) {
            ++it;
            continue;
        }
        // gone at once, not only when the event loop next deletes it
        it.value()->hide();
        m_karten->removeWidget(it.value());
        it.value()->deleteLater();
        m_texte.remove(it.key());
        it = m_kartenNachId.erase(it);
    }
}

// The page's store calls wait greyed, and none starts while another runs.
void AuftragDetailSeite::zeigeSpeichert()
{
    m_speichern->setEnabled(false);
    m_rechnung->setEnabled(false);
    m_lieferschein->setEnabled(false);
}

void AuftragDetailSeite::speichern()
{
    if (!m_arbeitskopie || speichert())
        return;
    verwirfSicherung(u"zeilen"_s);
    if (!haeltSperre()) {
        fehler(u"Auftrag nicht gespeichert: Ein anderer bearbeitet ihn gerade."_s);
        return;
    }
    // Only the lines are the page's: the header and state are written onto the order as
    // stored, so an invoice that billed it meanwhile is not undone.
    speichereKopie(
        Speicherung<void> {[this, positionen = m_arbeitskopie->positionen] {
                               return m_dienste.auftraege.positionenSpeichern(m_id, positionen);
                           },
                           [](const std::monostate &) { return u"Auftrag gespeichert"_s; },
                           u"Auftrag nicht gespeichert: "_s,
                           [this](const std::monostate *ok) {
                               // the working copy stays on a failure, to be saved again
                               if (ok)
                                   bearbeitenBeenden();
                               else
                                   aktualisiere();
                           }});
}

void AuftragDetailSeite::drucke()
{
    const auto a = m_dienste.auftraege.auftrag(m_id);
    if (!a || !m_dienste.pdfOeffnen)
        return;
    const QString name =
        u"Auftragsbestaetigung_"_s + (a->nummer.isEmpty() ? a->id : a->nummer) + u".pdf"_s;
    papierBauen(
        m_pdf,
        [auftrag = *a,
         absender = m_dienste.absender ? m_dienste.absender() : pdf::Absender {},
         artikel = angebotpapier::frage(m_dienste.artikel, *a)] {
            return pdf::papier::alsPdf(
                pdf::auftragPapier(angebotpapier::warte(artikel)), auftrag, absender);
        },
        [this, name](const QByteArray &pdf) {
            meldePdfAblage(this, m_dienste.pdfOeffnen(pdf, name));
        },
        u"Fehler: PDF konnte nicht erstellt werden"_s);
}
