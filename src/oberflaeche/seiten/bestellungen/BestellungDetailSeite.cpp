#include "oberflaeche/seiten/bestellungen/BestellungDetailSeite.h"

#include "kern/Datum.h"
#include "kern/Zahl.h"
#include "logik/anfragen/AnfrageRegeln.h"
#include "logik/pdf/BestellungPdf.h"
#include "models/firma/Modul.h"
#include "models/kunden/PartnerFelder.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/Menue.h"
#include "oberflaeche/design/UmbruchReihe.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegStatusKopf.h"
#include "oberflaeche/seiten/belege/BelegflussKnopf.h"
#include "oberflaeche/seiten/bestellungen/BestellDialoge.h"
#include "oberflaeche/seiten/bestellungen/BestellEdifactKarte.h"
#include "oberflaeche/seiten/bestellungen/BestellKarten.h"
#include "oberflaeche/seiten/bestellungen/BestellKopfBogen.h"
#include "oberflaeche/seiten/bestellungen/BestellPositionDialog.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/artikel/AppArtikel.h"
#include "provider/firma/RechteStore.h"
#include "provider/kollaboration/DokumentSperre.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/lager/BestellAustausch.h"
#include "provider/lager/BestellungListeNotifier.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

// A row may be redrawn from inside its own button's press: it leaves the page at once and is
// deleted once that press is over.
void bdWeg(QWidget *w)
{
    if (!w)
        return;
    w->hide();
    w->setParent(nullptr);
    w->deleteLater();
}

// A bar button as its symbol alone; its name stays as tooltip and for screen readers.
void bdNurSymbol(QPushButton *knopf, const QString &name, const QString &text)
{
    knopf->setObjectName(name);
    knopf->setText(QString());
    knopf->setToolTip(text);
    knopf->setAccessibleName(text);
    design::setzeNurSymbol(knopf, true);
}

QString bdSymbol(BestellungStatus s)
{
    switch (s) {
    case BestellungStatus::entwurf:
        return u"edit"_s;
    case BestellungStatus::bestellt:
        return u"send"_s;
    case BestellungStatus::bestaetigt:
        return u"playlist_add_check"_s;
    case BestellungStatus::teilgeliefert:
        return u"inbox"_s;
    case BestellungStatus::geliefert:
        return u"check_circle"_s;
    case BestellungStatus::storniert:
        return u"block"_s;
    case BestellungStatus::archiviert:
        break;
    }
    return u"archive"_s;
}

QString bdKanalKnopf(anfragen::Kanal k)
{
    switch (k) {
    case anfragen::Kanal::manuell:
        return u"PDF"_s;
    case anfragen::Kanal::ugl:
        return u"UGL"_s;
    case anfragen::Kanal::oci:
        return u"OCI"_s;
    case anfragen::Kanal::ids:
        return u"IDS"_s;
    }
    return {};
}

} // namespace

BestellungDetailSeite::BestellungDetailSeite(const BestellungSeitenDienste &dienste,
                                             const QString &id,
                                             Router *router,
                                             QWidget *parent)
    : BelegEditor({u"Bestellung"_s,
                   u"shopping_cart"_s,
                   Ton::primaer,
                   1500,
                   router,
                   u"bestellung"_s,
                   u"Die Bestellung wird gerade von jemand anderem bearbeitet."_s,
                   false},
                  parent)
    , m_dienste(dienste)
    , m_id(id)
{
    setObjectName(u"bestellungDetailSeite"_s);
    hebeTitelHervor(Ton::primaer);
    setzeFolgebelege(m_dienste.folgebelege);
    richteSicherungEin(m_dienste.uhr, 400);
    // the bar: the document flow and the two papers as symbols, the order button, the menu
    m_fluss = belegfluss::anzeigenKnopf(this, router, u"bestellung"_s, m_id);
    bdNurSymbol(m_fluss, u"bestellungBelegfluss"_s, u"Belegfluss"_s);
    fuegeAktionHinzu(m_fluss);
    m_pdf = design::konturKnopf(QString(), this, u"picture_as_pdf"_s);
    bdNurSymbol(m_pdf, u"bestellungPdf"_s, u"PDF anzeigen / drucken"_s);
    fuegeAktionHinzu(m_pdf);
    m_teilen = design::konturKnopf(QString(), this, u"share"_s);
    bdNurSymbol(m_teilen, u"bestellungPdfTeilen"_s, u"PDF teilen / per E-Mail"_s);
    fuegeAktionHinzu(m_teilen);

    // the order button runs the first channel; the others wait behind the arrow beside it
    auto *kanal = new QWidget(this);
    auto *kanalReihe = new QHBoxLayout(kanal);
    kanalReihe->setContentsMargins(0, 0, 0, 0);
    kanalReihe->setSpacing(0);
    m_bestellen = design::primaerKnopf(u"Bestellen"_s, kanal, u"send"_s);
    m_bestellen->setObjectName(u"bestellungBestellen"_s);
    design::setzeTon(m_bestellen, Ton::warnung);
    kanalReihe->addWidget(m_bestellen);
    m_andererKanal =
        design::textWerkzeug(u"▾"_s, u"Anderer Kanal"_s, u"bestellungAndererKanal"_s, kanal);
    m_andererKanal->setPopupMode(QToolButton::InstantPopup);
    m_kanalMenue = new QMenu(m_andererKanal);
    m_kanalMenue->setObjectName(u"bestellungKanalMenue"_s);
    m_andererKanal->setMenu(m_kanalMenue);
    kanalReihe->addWidget(m_andererKanal);
    fuegeAktionHinzu(kanal);

    const design::MehrMenue mehr =
        design::mehrMenue(this, u"bestellungMenue"_s, [this] { baueMenue(); });
    m_mehr = mehr.knopf;
    m_mehr->setObjectName(u"bestellungMehr"_s);
    m_menue = mehr.menue;
    fuegeAktionHinzu(m_mehr);

    m_fehlt = design::text(u"Bestellung nicht gefunden."_s, TextStil::titel, this);
    m_fehlt->setObjectName(u"bestellungFehlt"_s);
    m_fehlt->setAlignment(Qt::AlignCenter);
    inhalt()->addWidget(m_fehlt);
    m_keinZugriff = design::text(u"Kein Zugriff auf Bestellungen."_s, TextStil::hinweis, this);
    m_keinZugriff->setObjectName(u"bestellungKeinZugriff"_s);
    m_keinZugriff->setAlignment(Qt::AlignCenter);
    inhalt()->addWidget(m_keinZugriff);

    // The status head, the cards and the EDIFACT card scroll; the sum stays below them in sight.
    auto *rollen = design::rollFlaeche(this);
    rollen->setObjectName(u"bestellungRollen"_s);
    auto *flaeche = new QWidget(rollen);
    auto *liste = design::spalte(flaeche, {}, abstaende::weit);
    inhalt()->removeWidget(statusKopf());
    statusKopf()->setParent(flaeche);
    liste->addWidget(statusKopf());
    m_auftrag = design::textKnopf(u"→ verknüpfter Auftrag öffnen"_s, flaeche);
    m_auftrag->setObjectName(u"bestellungAuftragOeffnen"_s);
    liste->addWidget(m_auftrag, 0, Qt::AlignLeft);

    // the body, closed as a whole while another user holds the order
    m_koerper = new QWidget(this);
    m_koerper->setObjectName(u"bestellungKoerper"_s);
    auto *spalte = design::spalte(m_koerper, {}, abstaende::normal);

    auto *kopf = new Karte({u"Lieferant"_s, u"business"_s}, m_koerper);
    m_lieferant = design::text(QString(), TextStil::koerper, kopf);
    m_lieferant->setObjectName(u"bestellungLieferant"_s);
    m_lieferant->setWordWrap(true);
    m_lieferant->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kopf->fuegeHinzu(m_lieferant);
    kopf->fuegeHinzu(design::trenner(kopf));
    auto *kopfReihe = new QWidget(kopf);
    auto *kz = design::reihe(kopfReihe, {});
    m_kopfZeile = design::text(QString(), TextStil::klein, kopfReihe);
    m_kopfZeile->setObjectName(u"bestellungKopfZeile"_s);
    m_kopfZeile->setWordWrap(true);
    kz->addWidget(m_kopfZeile, 1);
    m_kopfKnopf = design::textKnopf(u"Bearbeiten"_s, kopfReihe);
    m_kopfKnopf->setObjectName(u"bestellungKopfBearbeiten"_s);
    kz->addWidget(m_kopfKnopf);
    kopf->fuegeHinzu(kopfReihe);
    spalte->addWidget(kopf);

    auto *positionen = new Karte({u"Positionen"_s, u"format_list_numbered"_s}, m_koerper);
    auto *neuReihe = new QWidget(positionen);
    auto *nr = design::reihe(neuReihe, {});
    nr->addStretch(1);
    m_positionNeu = design::konturKnopf(u"Position hinzufügen"_s, neuReihe, u"add_circle"_s);
    m_positionNeu->setObjectName(u"bestellungPositionNeu"_s);
    nr->addWidget(m_positionNeu);
    positionen->fuegeHinzu(neuReihe);
    auto *pw = new QWidget(positionen);
    m_positionen = design::spalte(pw, {}, abstaende::eng);
    positionen->fuegeHinzu(pw);
    spalte->addWidget(positionen);

    auto *bestaetigung = new Karte(m_koerper);
    bestaetigung->setObjectName(u"bestellungAbKarte"_s);
    auto *abKopf = new QWidget(bestaetigung);
    auto *abReihe = design::reihe(abKopf, {});
    abReihe->addWidget(design::symbolBild(u"fact_check"_s, Ton::primaer, 20, abKopf));
    abReihe->addWidget(
        design::text(u"Auftragsbestätigung Lieferant"_s, TextStil::abschnitt, abKopf), 1);
    m_abKnopf = design::textKnopf(u"AB eintragen"_s, abKopf);
    m_abKnopf->setObjectName(u"bestellungAbKnopf"_s);
    connect(m_abKnopf, &QPushButton::clicked, this, [this] { bestaetigungOeffnen(); });
    abReihe->addWidget(m_abKnopf);
    bestaetigung->fuegeHinzu(abKopf);
    auto *aw = new QWidget(bestaetigung);
    aw->setObjectName(u"bestellungBestaetigung"_s);
    m_bestaetigung = design::spalte(aw, {}, abstaende::eng);
    bestaetigung->fuegeHinzu(aw);
    spalte->addWidget(bestaetigung);

    auto *lieferungen = new Karte(m_koerper);
    lieferungen->setObjectName(u"bestellungEingaengeKarte"_s);
    m_lieferungenTitel = design::text(u"Wareneingänge"_s, TextStil::abschnitt, lieferungen);
    m_lieferungenTitel->setObjectName(u"bestellungEingaengeTitel"_s);
    lieferungen->fuegeHinzu(m_lieferungenTitel);
    auto *lw = new QWidget(lieferungen);
    m_lieferungen = design::spalte(lw, {}, abstaende::eng);
    lieferungen->fuegeHinzu(lw);
    spalte->addWidget(lieferungen);

    m_edifact = new BestellEdifactKarte({[this] { ordersErzeugen(); },
                                         [this] { antwortEinlesen(u"ORDRSP"_s); },
                                         [this] { antwortEinlesen(u"DESADV"_s); },
                                         [this] { antwortEinlesen(u"INVOIC"_s); }},
                                        m_koerper);
    spalte->addWidget(m_edifact);

    m_aussen = baueSperre(m_dienste.kollaboration, DokumentArt::bestellung, m_id, m_koerper, true);
    // the line actions follow the lock: closed while another user holds it
    if (m_dienste.kollaboration)
        if (DokumentSperre *sperre =
                m_dienste.kollaboration->dokumentSperre(DokumentArt::bestellung, m_id))
            connect(sperre, &DokumentSperre::geaendert, this, [this] { aktualisiere(); });
    liste->addWidget(m_aussen);
    // room at the end, so the floating receipt button never covers the last card
    liste->addSpacing(abstaende::fussFreiraum);
    liste->addStretch(1);
    rollen->setWidget(flaeche);
    inhalt()->addWidget(rollen, 1);
    // the net sum: its name at the left, the amount bold in the page's colour at the right
    auto *summe = new QWidget(this);
    summe->setObjectName(u"bestellungSummenLeiste"_s);
    auto *summeReihe = design::reihe(summe, {});
    summeReihe->addWidget(design::text(u"EK-Summe netto"_s, TextStil::koerper, summe));
    summeReihe->addStretch(1);
    m_summe = design::text(QString(), TextStil::abschnitt, summe);
    m_summe->setObjectName(u"bestellungSumme"_s);
    design::setzeTon(m_summe, Ton::primaer);
    summeReihe->addWidget(m_summe);
    summe->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    inhalt()->addWidget(summe);

    connect(m_bestellen, &QPushButton::clicked, this, [this] {
        const auto liste = kanaele();
        if (!liste.isEmpty())
            kanalAusloesen(liste.first());
    });
    connect(m_kanalMenue, &QMenu::aboutToShow, this, [this] {
        m_kanalMenue->clear();
        const auto liste = kanaele();
        for (qsizetype i = 1; i < liste.size(); ++i) {
            const anfragen::Kanal k = liste.at(i);
            QAction *a = m_kanalMenue->addAction(anfragen::kanalLabel(k));
            connect(a, &QAction::triggered, this, [this, k] { kanalAusloesen(k); });
        }
    });
    connect(m_pdf, &QPushButton::clicked, this, [this] { pdfZeigen(); });
    connect(m_teilen, &QPushButton::clicked, this, [this] { pdfTeilen(); });
    // floats over the content at the lower right, as long as goods can come in
    m_eingang = design::primaerKnopf(u"Wareneingang"_s, this, u"inbox"_s);
    m_eingang->setObjectName(u"bestellungWareneingang"_s);
    design::setzeTon(m_eingang, Ton::erfolg);
    m_eingang->hide();
    connect(m_eingang, &QPushButton::clicked, this, &BestellungDetailSeite::wareneingangOeffnen);
    connect(m_kopfKnopf, &QPushButton::clicked, this, &BestellungDetailSeite::kopfBearbeiten);
    connect(
        m_positionNeu, &QPushButton::clicked, this, &BestellungDetailSeite::positionHinzufuegen);
    connect(m_auftrag, &QPushButton::clicked, this, [this] {
        const auto b = m_dienste.bestellungen.finde(m_id);
        if (b && !b->auftragId.isEmpty() && this->router())
            this->router()->push(u"/auftrag/"_s + b->auftragId);
    });
    connect(&m_dienste.bestellungen, &BestellungListeNotifier::geaendert, this, [this] {
        aktualisiere();
    });
    if (m_dienste.rechte)
        connect(m_dienste.rechte, &RechteStore::geaendert, this, [this] { aktualisiere(); });
    if (m_dienste.lieferanten)
        connect(
            m_dienste.lieferanten, &LieferantenStore::geaendert, this, [this] { aktualisiere(); });
    ladeArtikel();
    aktualisiere();
}

BestellungDetailSeite::~BestellungDetailSeite()
{
    sichereZumSchluss();
}

void BestellungDetailSeite::resizeEvent(QResizeEvent *ereignis)
{
    BelegEditor::resizeEvent(ereignis);
    legeWareneingangAn();
}

void BestellungDetailSeite::legeWareneingangAn()
{
    if (!m_eingang)
        return;
    m_eingang->adjustSize();
    // above the sum, which stays in sight below the scrolling cards
    const QWidget *summe = m_summe ? m_summe->parentWidget() : nullptr;
    const int unten = summe && summe->isVisible() ? summe->mapTo(this, QPoint(0, 0)).y()
                                                  : height() - abstaende::seite;
    m_eingang->move(width() - abstaende::seite - m_eingang->width(),
                    unten - abstaende::weit - m_eingang->height());
    m_eingang->raise();
}

void BestellungDetailSeite::ladeArtikel()
{
    if (!m_dienste.artikel)
        return;
    fortsetzung::wennFertig(
        m_dienste.artikel->alle(), this, [this](const QFuture<QList<AppArtikel>> &f) {
            try {
                m_artikel = f.result();
            } catch (...) {
                // without the catalogue the lines are shown without their articles
                m_artikel.clear();
            }
            aktualisiere();
        });
}

bool BestellungDetailSeite::darf(Recht recht) const
{
    return !m_dienste.rechte || m_dienste.rechte->darf(Modul::bestellungen, recht);
}

bool BestellungDetailSeite::darfPositionen(const BestellungModel &b) const
{
    return darf(Recht::bearbeiten) && !bestellung::istEndgueltig(b.status) && !fremdGesperrt();
}

std::optional<LieferantModel> BestellungDetailSeite::lieferant() const
{
    const auto b = m_dienste.bestellungen.finde(m_id);
    if (!b || !m_dienste.lieferanten)
        return std::nullopt;
    for (const LieferantModel &l : m_dienste.lieferanten->aktive())
        if (l.id == b->lieferantId)
            return l;
    return std::nullopt;
}

std::optional<GrosshandelKanaele> BestellungDetailSeite::zugang() const
{
    const auto l = lieferant();
    return l && m_dienste.grosshandel ? m_dienste.grosshandel->kanaele(*l) : std::nullopt;
}

QList<anfragen::Kanal> BestellungDetailSeite::kanaele() const
{
    const auto b = m_dienste.bestellungen.finde(m_id);
    if (!b)
        return {};
    const auto z = zugang();
    return anfragen::aktiveKanaele(z ? std::optional(z->zugang) : std::nullopt,
                                   !b->lieferantenEmail.trimmed().isEmpty());
}

std::optional<BestellungModel> BestellungDetailSeite::zumAendern()
{
    if (meldeFremdGesperrt())
        return std::nullopt;
    return m_dienste.bestellungen.finde(m_id);
}

void BestellungDetailSeite::aktualisiere()
{
    const std::optional<BestellungModel> b = m_dienste.bestellungen.finde(m_id);
    // the order is looked up first, the right to see orders second
    const bool zeigen =
        b && (!m_dienste.rechte || m_dienste.rechte->modulSichtbar(Modul::bestellungen));
    m_fehlt->setVisible(!b);
    m_keinZugriff->setVisible(b && !zeigen);
    statusKopf()->setVisible(zeigen);
    m_aussen->setVisible(zeigen);
    m_summe->parentWidget()->setVisible(zeigen);
    for (QWidget *w : std::initializer_list<QWidget *> {
             m_fluss, m_pdf, m_teilen, m_bestellen->parentWidget(), m_mehr, m_auftrag})
        w->setVisible(zeigen);
    m_eingang->setVisible(false);
    if (!zeigen) {
        setzeTitel(u"Bestellung"_s);
        setzeUntertitel(QString());
        return;
    }
    // the number in the page's colour, the supplier below it
    setzeTitel(b->nummer.isEmpty() ? u"Bestellung"_s : b->nummer);
    setzeUntertitel(b->lieferantenname.isEmpty() ? u"Bestellung"_s : b->lieferantenname);
    QStringList fakten;
    if (b->liefertermin)
        fakten << u"Liefertermin: "_s + datum::anzeige(b->liefertermin->date());
    else if (b->wunschtermin)
        fakten << u"Wunsch: "_s + datum::anzeige(b->wunschtermin->date());
    if (!b->abNummerLieferant.isEmpty())
        fakten << u"AB: "_s + b->abNummerLieferant;
    // the cancellation's line of the internal note says when and why
    QString stornoZeile;
    if (b->status == BestellungStatus::storniert)
        for (const QString &z : b->interneNotiz.split(u'\n'))
            if (z.startsWith(u"STORNO am "_s))
                stornoZeile = z;
    statusKopf()->setze({u"Bestellung"_s,
                         b->nummer,
                         bezeichnung(b->status),
                         bestellungseiten::ton(b->status),
                         fakten,
                         b->nettoSummeInCent() > 0
                             ? bestellzeile::geld(b->nettoSummeInCent()) + u" EK"_s
                             : QString(),
                         stornoZeile,
                         bdSymbol(b->status)});
    statusKopf()->setzeUeberBetrag(
        zahl::anzahl(b->anzahlPositionen(), u"Position"_s, u"Positionen"_s) + u" · "_s
        + QString::number(b->anzahlOffenePositionen()) + u" offen"_s);
    m_auftrag->setVisible(!b->auftragId.isEmpty());
    m_summe->setText(bestellzeile::geld(b->nettoSummeInCent()));
    zeigeKopf(*b);
    const auto oeffnen = [seite = QPointer<BestellungDetailSeite>(this)](const QString &pfad) {
        if (seite)
            seite->dateiOeffnen(pfad);
    };
    bestellkarten::fuelleAb(m_bestaetigung, m_abKnopf, *b, oeffnen);
    zeigePositionen(*b);
    bestellkarten::fuelleEingaenge(
        m_lieferungen,
        m_lieferungenTitel,
        *b,
        [seite = QPointer<BestellungDetailSeite>(this), oeffnen](const BestellLieferungModel &l) {
            if (!seite)
                return;
            const auto aktuell = seite->m_dienste.bestellungen.finde(seite->m_id);
            if (!aktuell)
                return;
            auto *dialog = new LieferungsDialog(*aktuell, l, oeffnen, seite);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->open();
        });
    m_edifact->zeige(*b);
    zeigeKanaele(*b);

    // Every action that writes needs the edit right the store asks for; the lock closes them
    // for all but the holder. The bar and the receipt button stay usable under another user's
    // lock and name it when pressed.
    const bool bearbeiten = darf(Recht::bearbeiten);
    m_abKnopf->setVisible(bearbeiten && bestellung::istOffen(b->status));
    m_eingang->setVisible(bearbeiten && bestellung::nimmtWareAn(b->status)
                          && b->anzahlOffenePositionen() > 0);
    m_pdf->setVisible(static_cast<bool>(m_dienste.pdfZeigen));
    m_teilen->setVisible(static_cast<bool>(m_dienste.pdfZeigen) || m_dienste.teilen);
    legeWareneingangAn();
}

void BestellungDetailSeite::zeigeKopf(const BestellungModel &b)
{
    if (b.lieferantenname.isEmpty()) {
        m_lieferant->setText(u"(kein Lieferant)"_s);
        design::setzeTon(m_lieferant, Ton::fehler);
    } else {
        QStringList z {b.lieferantenname};
        if (const QString anschrift =
                partner::anschriftUnterNamen(b.lieferantenAdresse, b.lieferantenname);
            !anschrift.isEmpty())
            z << anschrift;
        if (!b.lieferantenAnsprechpartner.isEmpty())
            z << u"z.Hd. "_s + b.lieferantenAnsprechpartner;
        if (!b.lieferantenEmail.isEmpty())
            z << b.lieferantenEmail;
        m_lieferant->setText(z.join(u'\n'));
        design::setzeTon(m_lieferant, Ton::neutral);
    }
    QStringList teile;
    if (!b.kommission.isEmpty())
        teile << u"Komm. "_s + b.kommission;
    if (!b.unsereReferenz.isEmpty())
        teile << u"Ref. "_s + b.unsereReferenz;
    if (b.lieferadresseAbweichend)
        teile << u"abw. Lieferadr."_s;
    if (!b.lieferantenKundennummer.isEmpty())
        teile << u"Kdnr. "_s + b.lieferantenKundennummer;
    m_kopfZeile->setText(u"Bestellt: "_s + datum::anzeige(b.datum.date())
                         + (teile.isEmpty() ? QString() : u" · "_s + teile.join(u" · "_s)));
}

void BestellungDetailSeite::zeigeKanaele(const BestellungModel &)
{
    const auto liste = kanaele();
    m_bestellen->parentWidget()->setVisible(!liste.isEmpty());
    if (liste.isEmpty())
        return;
    m_bestellen->setText(u"Bestellen · "_s + bdKanalKnopf(liste.first()));
    m_andererKanal->setVisible(liste.size() > 1);
}

void BestellungDetailSeite::zeigePositionen(const BestellungModel &b)
{
    while (QLayoutItem *alt = m_positionen->takeAt(0)) {
        bdWeg(alt->widget());
        delete alt;
    }
    const bool positionen = darfPositionen(b);
    m_positionNeu->setVisible(positionen);
    QWidget *eltern = m_positionen->parentWidget();
    if (b.positionen.isEmpty()) {
        auto *leer =
            design::text(u"Noch keine Positionen — auf „+\" klicken, um eine hinzuzufügen."_s,
                         TextStil::hinweis,
                         eltern);
        leer->setObjectName(u"bestellungKeinePositionen"_s);
        m_positionen->addWidget(leer);
        return;
    }
    const bool loeschbar =
        darf(Recht::bearbeiten) && b.status == BestellungStatus::entwurf && !fremdGesperrt();
    for (const BestellPositionModel &p : b.positionen) {
        std::optional<AppArtikel> artikel;
        if (p.buchtLager())
            for (const AppArtikel &a : m_artikel)
                if (a.id == *p.appArtikelId)
                    artikel = a;
        BestellPositionsZeile::Aktionen aktionen;
        const QString pid = p.id;
        if (positionen && !p.storniert)
            aktionen.oeffnen = [this, pid] { positionBearbeiten(pid); };
        if (loeschbar)
            aktionen.loeschen = [this, pid] { positionLoeschen(pid); };
        if (positionen && b.status != BestellungStatus::entwurf && !p.storniert)
            aktionen.stornieren = [this, pid] { positionStornieren(pid); };
        m_positionen->addWidget(
            new BestellPositionsZeile(p, artikel, std::nullopt, std::move(aktionen), eltern));
    }
}

void BestellungDetailSeite::zeigeFehler(const std::exception_ptr &fehler)
{
    BelegEditor::fehler(fortsetzung::fehlerTextVon(fehler));
}

void BestellungDetailSeite::fuehreAus(QFuture<void> schritt, const QString &erfolg)
{
    (void)fortsetzung::wennFertig(schritt, this, [this, erfolg](QFuture<void> f) {
        try {
            f.waitForFinished();
            if (!erfolg.isEmpty())
                BelegEditor::erfolg(erfolg);
        } catch (...) {
            zeigeFehler(std::current_exception());
        }
    });
}

void BestellungDetailSeite::speichere(const BestellungModel &b, const QString &erfolgText)
{
    (void)fortsetzung::wennFertig(
        m_dienste.bestellungen.bestellungAktualisieren(b),
        this,
        [this, erfolgText](const QFuture<BestellungModel> &f) {
            try {
                (void)f.result();
                if (!erfolgText.isEmpty())
                    BelegEditor::erfolg(erfolgText);
            } catch (...) {
                BelegEditor::fehler(u"Nicht gespeichert: "_s
                                    + fortsetzung::fehlerTextVon(std::current_exception()));
            }
        });
}
