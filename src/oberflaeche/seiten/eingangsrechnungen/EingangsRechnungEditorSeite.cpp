#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungEditorSeite.h"

#include "kern/Datum.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "models/belege/BestellungModel.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "models/kunden/PartnerFelder.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/Menue.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegEditorTeile.h"
#include "oberflaeche/seiten/belege/BelegStatusKopf.h"
#include "oberflaeche/seiten/belege/BelegflussKnopf.h"
#include "oberflaeche/seiten/belege/StornoDialog.h"
#include "oberflaeche/seiten/projekte/ProjektPicker.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/firma/RechteStore.h"
#include "provider/kollaboration/Sperren.h"
#include "provider/lager/BestellungListeNotifier.h"
#include "provider/lieferanten/LieferantenStore.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/rechnungen/EingangsRechnungListeNotifier.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// "1190,00": amounts on this page, as everywhere, with the decimal comma
QString erBetrag(qint64 cent)
{
    return eingangsbetrag::feldText(cent);
}

// The note after a cancellation: the stored one with the cancellation's line, then what the
// user had typed beyond the stored note meanwhile. A cancelled invoice's note only grows, so
// this is the one form in which the typed words are kept when the page saves.
QString notizNachStorno(const QString &getippt, const QString &vorher, const QString &nachher)
{
    if (getippt == vorher)
        return nachher;
    const QString dazu =
        getippt.startsWith(vorher) ? getippt.mid(vorher.size()).trimmed() : getippt;
    return dazu.isEmpty() ? nachher : nachher + u'\n' + dazu;
}

} // namespace

EingangsRechnungEditorSeite::EingangsRechnungEditorSeite(
    const EingangsRechnungSeitenDienste &dienste,
    const QString &id,
    Router *router,
    QWidget *parent)
    : LieferantenBelegSeite({u"Eingangsrechnung"_s,
                             u"move_to_inbox"_s,
                             Ton::warnung,
                             1500,
                             router,
                             u"eingang"_s,
                             u"Die Eingangsrechnung wird gerade von jemand anderem bearbeitet."_s,
                             // the body scrolls above the sums, which stay in sight
                             false},
                            {dienste.rechnungen,
                             dienste.uhr,
                             dienste.rechte,
                             dienste.lieferanten,
                             Modul::rechnungen,
                             &EingangsRechnungListeNotifier::rechnungAnlegen,
                             &EingangsRechnungListeNotifier::rechnungAktualisieren,
                             u"Eingangsrechnung gespeichert."_s,
                             // the path becomes the archive path, and an XML e-invoice, or the
                             // one a PDF carries embedded, is read into the copy
                             u"XRechnung"_s,
                             u"XRechnung-Datei"_s},
                            id,
                            parent)
    , m_dienste(dienste)
{
    setObjectName(u"eingangsRechnungEditorSeite"_s);
    baue();
    lade({});
}

void EingangsRechnungEditorSeite::baue()
{
    // A stored invoice is locked while it is edited; a new one is nobody else's until stored,
    // so it takes no lock of a made-up id.
    QVBoxLayout *spalte =
        baueKoerper(m_dienste.kollaboration, DokumentArt::eingangsrechnung, m_id, true);
    QWidget *koerper = spalte->parentWidget();
    statusKopf()->setObjectName(u"eingangStatusKopf"_s);

    m_kopfKarte = new Karte(koerper);
    m_kopfKarte->setObjectName(u"eingangKopfKarte"_s);
    m_lieferant = design::konturKnopf(QString(), m_kopfKarte, u"add_business"_s);
    m_lieferant->setObjectName(u"eingangLieferant"_s);
    m_kopfKarte->fuegeHinzu(m_lieferant);
    m_kopfKarte->fuegeHinzu(design::trenner(m_kopfKarte));
    // the summary of the invoice's data; a tap opens the sheet that edits all of it
    // one line cut with "…" where the window is narrow, the way into the sheet at its end
    m_kopfZeile = design::textKnopf(QString(), m_kopfKarte);
    m_kopfZeile->setObjectName(u"eingangKopfZeile"_s);
    m_kopfZeile->setToolTip(u"Eingangsrechnung bearbeiten"_s);
    auto *streifen = new QHBoxLayout(m_kopfZeile);
    streifen->setContentsMargins(0, abstaende::eng, 0, abstaende::eng);
    streifen->setSpacing(abstaende::normal);
    m_kopfText = design::kurzText(QString(), TextStil::hinweis, m_kopfZeile);
    m_kopfText->setObjectName(u"eingangKopfText"_s);
    auto *stellen = design::symbolBild(u"tune"_s, Ton::akzent, 18, m_kopfZeile);
    auto *bearbeiten = design::kurzText(u"Bearbeiten"_s, TextStil::hinweis, m_kopfZeile);
    design::setzeTon(bearbeiten, Ton::akzent);
    for (QWidget *teil : std::initializer_list<QWidget *> {m_kopfText, stellen, bearbeiten})
        teil->setAttribute(Qt::WA_TransparentForMouseEvents);
    streifen->addWidget(m_kopfText, 1);
    streifen->addWidget(stellen);
    streifen->addWidget(bearbeiten);
    m_kopfZeile->setMinimumHeight(streifen->sizeHint().height());
    m_kopfKarte->fuegeHinzu(m_kopfZeile);
    spalte->addWidget(m_kopfKarte);

    m_projekt = design::konturKnopf(QString(), koerper, u"folder"_s);
    m_projekt->setObjectName(u"eingangProjekt"_s);
    spalte->addWidget(m_projekt);
    m_bestellung = design::konturKnopf(QString(), koerper, u"link"_s);
    m_bestellung->setObjectName(u"eingangBestellung"_s);
    spalte->addWidget(m_bestellung);
    spalte->addStretch(1);

    // the invoice's sums, below the scrolling body and always in sight; the discount's row
    // only while there is one
    const belegeditor::SummenRaster summen =
        belegeditor::summenRaster(this,
                                  u"eingangSummen"_s,
                                  {{u"Netto"_s, u"eingangSummeNetto"_s},
                                   {QString(), u"eingangSummeMwst"_s},
                                   {QString(), u"eingangSummeSkonto"_s}},
                                  {u"Brutto"_s, u"eingangSummeBrutto"_s},
                                  Ton::warnung);
    m_summen = summen;
    unten(summen.flaeche);

    m_menue = baueLeiste(u"eingangsrechnung"_s, m_id, [this] { baueMenue(); }).menue;
    zeigeAktionen();

    connect(m_lieferant, &QPushButton::clicked, this, [this] { lieferantWaehlen(); });
    connect(m_kopfZeile, &QPushButton::clicked, this, [this] { (void)kopfBearbeiten(); });
    connect(m_bestellung, &QPushButton::clicked, this, [this] { bestellungWaehlen(); });
    connect(m_projekt, &QPushButton::clicked, this, [this] { projektWaehlen(); });
}

void EingangsRechnungEditorSeite::baueMenue()
{
    if (!m_kopie)
        return;
    const EingangsRechnungModel &r = *m_kopie;
    if (darfBearbeiten()) {
        // a cancelled invoice keeps its state
        statusEintraege(u"eingangMenueStatus"_s,
                        u"Status setzen"_s,
                        eingangsrechnung::alleStatus(),
                        &EingangsRechnungModel::status,
                        EingangsRechnungStatus::storniert,
                        r.status == EingangsRechnungStatus::storniert);
        m_menue->addSeparator();
    }
    belegflussEintrag(m_menue, r.projektId);
    if (kannStornieren())
        design::menueEintrag(
            m_menue,
            u"Stornieren …"_s,
            u"eingangMenueStornieren"_s,
            true,
            [this] { stornieren(); },
            symbol::icon(
                u"cancel"_s, AppDesign::tonFarbe(Ton::fehler, AppDesign::istDunkel(this)), 18));
}

KopfBogenRahmen *EingangsRechnungEditorSeite::kopfBearbeiten()
{
    if (!m_kopie)
        return nullptr;
    return KopfBogenRahmen::oeffne(m_bogen, [this] { return baueBogen(); });
}

KopfBogenRahmen *EingangsRechnungEditorSeite::baueBogen()
{
    using F = KopfBogenRahmen;
    auto *b = new KopfBogenRahmen({u"eingangBogen"_s,
                                   u"Eingangsrechnung bearbeiten"_s,
                                   u"eingangBogenSchliessen"_s,
                                   u"receipt_long"_s},
                                  this);
    // every close shows what the sheet changed on the page
    connect(b, &QDialog::finished, this, [this] { aktualisiere(); });
    EingangsRechnungModel &r = *m_kopie;
    // the time of day stays, so the deadline keeps its distance from the invoice
    F::Feld reDatum = F::datum(u"eingangReDatum"_s, u"Rechnungsdatum"_s, r.rechnungsdatum);
    reDatum.setzeDatum = [this, &r](const QDate &tag) {
        r.rechnungsdatum = QDateTime(tag, r.rechnungsdatum.time());
        eingangsbetrag::skontoIn(m_betraege, r);
    };
    F::Feld leistung =
        F::datum(u"eingangLeistung"_s, u"Leistungsdatum (§14 UStG)"_s, r.leistungsdatum, [&r] {
            return r.rechnungsdatum.date();
        });
    leistung.notiz = u"Leer = entspricht Rechnungsdatum"_s;
    b->felder(b->karte(u"Rechnungsdaten"_s, u"receipt_long"_s),
              {F::zeile(u"eingangReNr"_s,
                        u"Rechnungsnummer (Lieferant)"_s,
                        &r.lieferantenRechnungsnummer,
                        u"z.B. RE-2026-12345"_s),
               reDatum,
               F::datum(u"eingangEingangsdatum"_s, u"Eingangsdatum"_s, r.eingangsdatum).daneben(),
               leistung,
               F::datum(u"eingangFaellig"_s, u"Fällig am"_s, r.faelligAm, [&r] {
                   // what a supplier's invoice is usually due in
                   return r.rechnungsdatum.date().addDays(30);
               })});

    (void)b->betragsKarte(u"eingang"_s, F::betraegeVon(m_betraege, r));
    auto *skonto = b->karte(u"Skonto"_s, u"savings"_s);
    b->felder(skonto, b->skontoFelder());
    b->skontoHinweis(skonto, u"eingangSkontoHinweis"_s);
    Karte *anhang = b->anhangKarte(
        u"eingang"_s,
        u"attach_file"_s,
        u"PDF-Pfad (GoBD)"_s,
        r.pdfPfad,
        r.interneNotiz,
        [this] {
            belegeditor::waehleDatei(this,
                                     m_dienste.dateiWaehlen,
                                     u"Eingangsrechnung-PDF/XML wählen"_s,
                                     [this](const QString &p) { dateiUebernehmen(p); });
        },
        [&r](int s) { r.status = static_cast<EingangsRechnungStatus>(s); });
    auto *zu = design::primaerKnopf(u"Fertig"_s, anhang, u"check"_s, Ton::warnung);
    zu->setObjectName(u"eingangFertig"_s);
    anhang->fuegeHinzu(zu);
    connect(zu, &QPushButton::clicked, b, &QDialog::accept);

    b->setzeAnsicht([this](const QString &) { bearbeitet(); },
                    [this, b] {
                        const EingangsRechnungModel &k = *m_kopie;
                        b->zeigeSkontoHinweis(k.skontoFristAm, k.skontoBetragInCent);
                        // "Storniert" is reached through the cancellation with its reason only
                        b->zeigeStatus(eingangsrechnung::alleStatus(),
                                       k.status,
                                       EingangsRechnungStatus::storniert);
                        // a cancelled invoice is kept as it was booked: only its note may grow
                        const bool storniert = k.status == EingangsRechnungStatus::storniert;
                        for (const char *name : {"ReNr",
                                                 "Netto",
                                                 "Satz",
                                                 "Brutto",
                                                 "Skonto",
                                                 "Frist",
                                                 "StatusWahl",
                                                 "PdfPfad",
                                                 "Datei",
                                                 "ReDatum",
                                                 "Eingangsdatum",
                                                 "Leistung",
                                                 "Faellig"})
                            b->findChild<QWidget *>(u"eingang"_s + QString::fromLatin1(name))
                                ->setEnabled(!storniert);
                    });
    b->zeigeEingaben();
    b->zeige();
    b->fertig(this);
    return b;
}

void EingangsRechnungEditorSeite::aktualisiere()
{
    if (!m_kopie)
        return;
    const EingangsRechnungModel &r = *m_kopie;
    setzeTitel(r.nummer.isEmpty() ? u"Neue Eingangsrechnung"_s : r.nummer);
    // the number is what the user looks for; a new invoice gets one only once it is stored
    if (!r.nummer.isEmpty())
        hebeTitelHervor(Ton::warnung);
    setzeUntertitel(r.lieferantenname.isEmpty() ? u"Eingangsrechnung"_s : r.lieferantenname);
    QStringList info;
    if (!r.lieferantenRechnungsnummer.isEmpty())
        info << u"Lieferant-Nr: "_s + r.lieferantenRechnungsnummer;
    if (r.faelligAm)
        info << u"Fällig: "_s + datum::anzeige(*r.faelligAm);
    if (r.skontoFristAm && r.skontoBetragInCent > 0)
        info << u"Skonto bis "_s + datum::anzeige(*r.skontoFristAm) + u" ("_s
                + geld::formatiere(r.skontoBetragInCent) + u")"_s;
    zeigeStatus(r.status,
                info,
                r.bruttoSummeInCent,
                QString(),
                r.eingangsdatum.isValid() ? u"Eingang "_s + datum::anzeige(r.eingangsdatum)
                                          : QString());

    QStringList lieferant = belegeditor::lieferantenZeilen(r);
    if (r.lieferantId.isEmpty())
        lieferant << u"ohne Lieferanten-Stamm — bitte einen Lieferanten auswählen"_s;
    belegeditor::zeigePartner(m_lieferant, lieferant, u"Lieferant auswählen — tippe hier"_s);
    m_kopfKarte->toene(r.lieferantenname.isEmpty() ? std::optional(Ton::fehler) : std::nullopt);
    m_kopfText->setText(eingangsrechnungseiten::kopfZeile(r));
    m_kopfZeile->setAccessibleName(m_kopfText->text());

    QString bestellung = u"Bestellung (optional)\n"_s
        + (r.bestellungNummer.isEmpty() ? u"— keine Bestellung verknüpft —"_s
                                        : u"Bestellung "_s + r.bestellungNummer);
    if (!r.bestellLieferungIds.isEmpty())
        bestellung += u"\n"_s
            + zahl::anzahl(r.bestellLieferungIds.size(), u"Lieferung"_s, u"Lieferungen"_s)
            + u" zugeordnet"_s;
    m_bestellung->setText(bestellung);
    QString projekt = u"Projekt (optional)\n— kein Projekt verknüpft —"_s;
    if (!r.projektId.isEmpty() && m_dienste.projekte)
        for (const ProjektModel &p : m_dienste.projekte->liste())
            if (p.id == r.projektId)
                projekt = u"Projekt (optional)\n"_s + p.name
                    + (p.kundenname.isEmpty() ? QString() : u"\n"_s + p.kundenname);
    m_projekt->setText(projekt);
    // a cancelled invoice is kept as it was booked: only its note may grow
    const bool storniert = r.status == EingangsRechnungStatus::storniert;
    m_lieferant->setEnabled(!storniert);
    m_bestellung->setEnabled(!storniert);
    belegeditor::zeigeBetraege(m_summen, r);
    if (m_bogen)
        m_bogen->zeige();
}

void EingangsRechnungEditorSeite::bestellungWaehlen()
{
    if (!m_kopie)
        return;
    belegeditor::waehleVerknuepfung<BestellungModel>(
        this,
        {u"eingangBestellung"_s,
         u"Bestellung verknüpfen"_s,
         u"Keine Bestellungen vorhanden."_s,
         u"Keine Bestellungen für diesen Lieferanten vorhanden."_s},
        m_dienste.bestellungen ? m_dienste.bestellungen->liste() : QList<BestellungModel> {},
        m_kopie->lieferantId,
        [](const BestellungModel &b) { return b.datum; },
        [](const BestellungModel &b) {
            return b.nummer + u" — "_s + b.lieferantenname + u"\n"_s + datum::anzeige(b.datum)
                + u" · "_s + zahl::anzahl(b.anzahlPositionen(), u"Position"_s, u"Positionen"_s)
                + u" · "_s + erBetrag(b.nettoSummeInCent()) + u" €"_s;
        },
        [this](const BestellungModel &b) {
            if (!m_kopie)
                return;
            EingangsRechnungModel &r = *m_kopie;
            r.bestellungId = b.id;
            r.bestellungNummer = b.nummer;
            // the receipts this invoice bills
            r.bestellLieferungIds.clear();
            for (const BestellLieferungModel &lieferung : b.lieferungen)
                r.bestellLieferungIds << lieferung.id;
            if (r.lieferantId.isEmpty())
                r.lieferantId = b.lieferantId;
            if (r.lieferantenname.isEmpty())
                r.lieferantenname = b.lieferantenname;
            bearbeitet();
        },
        [this] {
            if (!m_kopie)
                return;
            m_kopie->bestellungId.clear();
            m_kopie->bestellungNummer.clear();
            m_kopie->bestellLieferungIds.clear();
            bearbeitet();
        });
}

void EingangsRechnungEditorSeite::projektWaehlen()
{
    if (!m_kopie || !m_dienste.projekte || meldeFremdGesperrt())
        return;
    const QPointer<EingangsRechnungEditorSeite> seite(this);
    zeigeProjektPicker(this, *m_dienste.projekte, [seite](const std::optional<ProjektModel> &p) {
        if (!seite || !p || !seite->m_kopie)
            return;
        seite->m_kopie->projektId = p->id;
        seite->bearbeitet();
    });
}

bool EingangsRechnungEditorSeite::kannStornieren() const
{
    return m_kopie && !m_id.isEmpty() && darfBearbeiten()
        && m_kopie->status != EingangsRechnungStatus::entwurf
        && eingangsrechnungliste::darfStorniertWerden(m_kopie->status);
}

void EingangsRechnungEditorSeite::stornieren()
{
    if (!m_kopie || meldeFremdGesperrt())
        return;
    // the note as stored when the cancellation begins, so the line it adds can be told from it
    auto notizVorher = std::make_shared<QString>();
    mitGrund(
        [&] {
            StornoDialog::Texte t =
                StornoDialog::stornoTexte(u"Eingangsrechnung "_s + m_kopie->nummer);
            t.hinweis = u"Den Lieferanten ggf. separat informieren. Bereits getätigte Zahlungen "
                        u"müssen separat zurückgefordert werden."_s;
            return t;
        }(),
        [this, notizVorher](const QString &grund) {
            if (const auto vorher = m_dienste.rechnungen.finde(m_id))
                *notizVorher = vorher->interneNotiz;
            return m_dienste.rechnungen.rechnungStornieren(m_id, grund);
        },
        u"Storno fehlgeschlagen: "_s,
        [this, notizVorher] {
            // The copy takes the cancellation over, so a later save cannot write the old state
            // back; what the user typed meanwhile stays in the fields.
            if (const auto gespeichert = m_dienste.rechnungen.finde(m_id); gespeichert && m_kopie) {
                m_kopie->status = gespeichert->status;
                m_kopie->interneNotiz =
                    notizNachStorno(m_kopie->interneNotiz, *notizVorher, gespeichert->interneNotiz);
                if (m_bogen)
                    m_bogen->zeigeEingaben();
                aktualisiere();
            }
            fehler(m_kopie->nummer + u" storniert."_s);
        });
}
