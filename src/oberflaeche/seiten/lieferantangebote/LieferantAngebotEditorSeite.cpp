#include "oberflaeche/seiten/lieferantangebote/LieferantAngebotEditorSeite.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/belege/EingangsBetraege.h"
#include "logik/belege/EingangsRechnungImport.h"
#include "logik/erechnung/RechnungsXmlLeser.h"
#include "logik/erechnung/ZugferdPdf.h"
#include "models/belege/AnfrageModel.h"
#include "models/belege/EingangsRechnungModel.h"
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
#include "oberflaeche/seiten/belege/BelegStatusKopf.h"
#include "oberflaeche/seiten/belege/BelegflussKnopf.h"
#include "oberflaeche/seiten/belege/StornoDialog.h"
#include "oberflaeche/seiten/lieferantangebote/LieferantAngebotKachel.h"
#include "oberflaeche/seiten/lieferanten/LieferantenPickerDialog.h"
#include "oberflaeche/seiten/sperren/DokumentLockBanner.h"
#include "oberflaeche/seiten/sperren/LockGuard.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/anfragen/AnfrageListeNotifier.h"
#include "provider/anfragen/LieferantAngebotListeNotifier.h"
#include "provider/firma/RechteStore.h"
#include "provider/kollaboration/Sperren.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QAction>
#include <QColor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// "1190.00": this page writes its amounts with a decimal point
QString laBetrag(qint64 cent)
{
    return geld::mitPunkt(cent);
}

QString laDatum(const QDateTime &d)
{
    return d.date().toString(u"dd.MM.yyyy"_s);
}

Ton laStatusTon(LieferantAngebotStatus s)
{
    switch (s) {
    case LieferantAngebotStatus::empfangen:
        return Ton::akzent;
    case LieferantAngebotStatus::angenommen:
        return Ton::erfolg;
    case LieferantAngebotStatus::abgelehnt:
        return Ton::fehler;
    case LieferantAngebotStatus::abgelaufen:
        return Ton::warnung;
    case LieferantAngebotStatus::archiviert:
        break;
    }
    return Ton::neutral;
}

QString laStatusSymbol(LieferantAngebotStatus s)
{
    switch (s) {
    case LieferantAngebotStatus::empfangen:
        return u"inbox"_s;
    case LieferantAngebotStatus::angenommen:
        return u"check_circle"_s;
    case LieferantAngebotStatus::abgelehnt:
        return u"cancel"_s;
    case LieferantAngebotStatus::abgelaufen:
        return u"timer_off"_s;
    case LieferantAngebotStatus::archiviert:
        break;
    }
    return u"archive"_s;
}

// the badge's colour; the archived state's translucent white is read as grey on a menu
QColor laStatusFarbe(LieferantAngebotStatus s)
{
    return s == LieferantAngebotStatus::archiviert ? QColor(farbe::textSekundaerAufDunkel)
                                                   : QColor::fromRgba(lieferantangebot::farbe(s));
}

} // namespace

LieferantAngebotEditorSeite::LieferantAngebotEditorSeite(
    const LieferantAngebotSeitenDienste &dienste,
    const QString &id,
    Router *router,
    QWidget *parent)
    : SeitenRahmen({id.isEmpty() ? u"Neues Lieferant-Angebot"_s : u"Lieferant-Angebot"_s,
                    1500,
                    [router] {
                        if (router)
                            router->pop();
                    },
                    // the body scrolls above the totals, which stay in sight
                    false},
                   parent)
    , m_dienste(dienste)
    , m_id(id)
    , m_router(router)
{
    setObjectName(u"lieferantAngebotEditorSeite"_s);
    setzeSymbol(u"local_shipping"_s, Ton::primaer);
    baue();
    if (m_id.isEmpty()) {
        m_kopie = LieferantAngebotModel::entwurf(QString(), m_dienste.uhr.jetzt());
        m_laden->hide();
        m_koerper->show();
        m_summen->show();
        felderAusKopie();
    } else {
        connect(&m_dienste.angebote, &LieferantAngebotListeNotifier::geaendert, this, [this] {
            versucheInit();
        });
        versucheInit();
    }
    zeigeAktionen();
}

// The bar's actions belong to a quote: the waiting page has none.
void LieferantAngebotEditorSeite::zeigeAktionen()
{
    const bool da = m_kopie.has_value();
    const bool darf = !m_dienste.rechte
        || m_dienste.rechte->darf(Modul::anfragen,
                                  m_id.isEmpty() ? Recht::anlegen : Recht::bearbeiten);
    m_speichern->setVisible(da && darf);
    m_mehr->setVisible(da);
    if (m_fluss)
        m_fluss->setVisible(da);
}

void LieferantAngebotEditorSeite::baue()
{
    m_laden = design::text(u"Wird geladen oder nicht gefunden …"_s, TextStil::hinweis, this);
    inhalt()->addWidget(m_laden);
    auto *rollen = new QScrollArea(this);
    rollen->setObjectName(u"laRollen"_s);
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    auto *flaeche = new QWidget(rollen);
    auto *fuss = new QVBoxLayout(flaeche);
    fuss->setContentsMargins(0, 0, 0, 0);
    m_koerper = new QWidget(flaeche);
    m_koerper->hide();
    // A stored quote is locked while it is edited; a new one is nobody else's until stored.
    if (m_dienste.kollaboration && !m_id.isEmpty()) {
        m_guard = new LockGuard(
            *m_dienste.kollaboration, DokumentArt::lieferant_angebot, m_id, m_koerper);
        fuss->addWidget(new DokumentLockBanner(
            *m_dienste.kollaboration, DokumentArt::lieferant_angebot, m_id, m_guard));
    } else {
        fuss->addWidget(m_koerper);
    }
    // room at the end, so the last tile does not end against the totals
    fuss->addSpacing(abstaende::fussFreiraum);
    fuss->addStretch(1);
    rollen->setWidget(flaeche);
    inhalt()->addWidget(rollen, 1);
    auto *spalte = new QVBoxLayout(m_koerper);
    spalte->setContentsMargins(0, 0, 0, 0);
    m_statusKopf = new BelegStatusKopf(m_koerper);
    m_statusKopf->setObjectName(u"laStatusKopf"_s);
    spalte->addWidget(m_statusKopf);
    // the inquiry this quote answers, one tap away
    m_anfrageVerweis = design::textKnopf(QString(), m_koerper);
    m_anfrageVerweis->setObjectName(u"laAnfrageVerweis"_s);
    m_anfrageVerweis->hide();
    spalte->addWidget(m_anfrageVerweis, 0, Qt::AlignLeft);

    auto *kopf = new Karte({u"Lieferant und Anfrage"_s, u"warehouse"_s}, m_koerper);
    m_lieferant = design::konturKnopf(QString(), kopf, u"add_business"_s);
    m_lieferant->setObjectName(u"laLieferant"_s);
    kopf->fuegeHinzu(m_lieferant);
    // the summary of the head; a tap opens the sheet that edits all of it
    m_kopfZeile = design::textKnopf(QString(), kopf);
    m_kopfZeile->setObjectName(u"laKopfZeile"_s);
    m_kopfZeile->setIcon(symbol::icon(u"calendar_today"_s, QColor(farbe::akzent), 18));
    m_kopfZeile->setToolTip(u"Kopfdaten bearbeiten"_s);
    kopf->fuegeHinzu(m_kopfZeile);
    spalte->addWidget(kopf);

    auto *zeilen = new QWidget(m_koerper);
    zeilen->setObjectName(u"laPositionen"_s);
    m_positionen = new QVBoxLayout(zeilen);
    m_positionen->setContentsMargins(0, 0, 0, 0);
    m_positionen->setSpacing(abstaende::normal);
    spalte->addWidget(zeilen);
    // the quote's own totals, never summed from its lines, below the scrolling body
    // labels left, amounts right, a drawn rule above the gross: a rule in rich text shows as an
    // empty line
    m_summen = new QWidget(this);
    m_summen->setObjectName(u"laSummen"_s);
    auto *summenReihe = new QHBoxLayout(m_summen);
    summenReihe->setContentsMargins(0, 0, 0, 0);
    summenReihe->addStretch(1);
    auto *raster = new QGridLayout;
    raster->setHorizontalSpacing(abstaende::seite);
    raster->setVerticalSpacing(abstaende::eng);
    summenReihe->addLayout(raster);
    const auto paar = [&](int zeile, const QString &name, const QString &wertName) {
        auto *links = design::text(name, TextStil::koerper, m_summen);
        auto *rechts = design::text(QString(), TextStil::koerper, m_summen);
        rechts->setObjectName(wertName);
        rechts->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        raster->addWidget(links, zeile, 0);
        raster->addWidget(rechts, zeile, 1);
        return std::pair {links, rechts};
    };
    m_summeNetto = paar(0, u"EK-Summe netto"_s, u"laSummeNetto"_s).second;
    std::tie(m_summeMwstName, m_summeMwst) = paar(1, QString(), u"laSummeMwst"_s);
    QFrame *linie = design::trenner(m_summen);
    linie->setObjectName(u"laSummenLinie"_s);
    linie->setMinimumHeight(1);
    raster->addWidget(linie, 2, 0, 1, 2);
    auto [bruttoName, bruttoWert] = paar(3, u"Brutto (EK)"_s, u"laSummeBrutto"_s);
    m_summeBrutto = bruttoWert;
    QFont fett = bruttoName->font();
    fett.setBold(true);
    bruttoName->setFont(fett);
    design::setzeTon(m_summeBrutto, Ton::warnung);
    // larger than the rows above it
    QFont gross = AppDesign::schrift(TextStil::abschnitt, m_summeBrutto->font());
    gross.setBold(true);
    m_summeBrutto->setFont(gross);
    m_summen->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_summen->hide();
    inhalt()->addWidget(m_summen);
    // the cards keep to their height; the page's room is left below them
    spalte->addStretch(1);

    if (!m_id.isEmpty()) {
        // a symbol with its tooltip, so a narrow bar keeps room for "Speichern" and the menu
        m_fluss = belegfluss::anzeigenKnopf(this, m_router, u"lieferantangebot"_s, m_id);
        m_fluss->setText(QString());
        m_fluss->setToolTip(u"Belegfluss"_s);
        m_fluss->setAccessibleName(u"Belegfluss"_s);
        design::setzeNurSymbol(m_fluss, true);
        fuegeAktionHinzu(m_fluss);
    }
    m_speichern = design::primaerKnopf(u"Speichern"_s, this, u"save"_s);
    m_speichern->setObjectName(u"laSpeichern"_s);
    fuegeAktionHinzu(m_speichern);
    const design::MehrMenue mehr = design::mehrMenue(this, u"laMenue"_s, [this] { baueMenue(); });
    m_mehr = mehr.knopf;
    m_mehr->setObjectName(u"laMehr"_s);
    m_menue = mehr.menue;
    fuegeAktionHinzu(m_mehr);

    connect(m_lieferant, &QPushButton::clicked, this, [this] { lieferantWaehlen(); });
    connect(m_kopfZeile, &QPushButton::clicked, this, [this] { (void)kopfBearbeiten(); });
    connect(m_speichern, &QPushButton::clicked, this, [this] { speichern(); });
    connect(m_anfrageVerweis, &QPushButton::clicked, this, [this] {
        if (m_router && m_kopie && !m_kopie->anfrageId.isEmpty())
            m_router->push(u"/anfrage/"_s + m_kopie->anfrageId);
    });
}

void LieferantAngebotEditorSeite::baueMenue()
{
    m_menue->clear();
    if (!m_kopie)
        return;
    QAction *kopf = m_menue->addAction(u"Kopfdaten bearbeiten …"_s);
    kopf->setObjectName(u"laMenueKopf"_s);
    connect(kopf, &QAction::triggered, this, [this] { (void)kopfBearbeiten(); });
    m_menue->addSeparator();
    // "Abgelehnt" is reached through the rejection with its reason only: the store keeps a
    // rejection to itself, so a save would quietly undo one chosen here
    for (LieferantAngebotStatus s : lieferantangebot::alleStatus()) {
        const bool aktuell = m_kopie->status == s;
        if (s == LieferantAngebotStatus::abgelehnt && !aktuell)
            continue;
        QAction *eintrag = m_menue->addAction(
            symbol::icon(laStatusSymbol(s),
                         aktuell ? laStatusFarbe(s) : QColor(farbe::textSekundaerAufDunkel),
                         18),
            bezeichnung(s));
        eintrag->setObjectName(u"laMenueStatus"_s);
        if (aktuell) {
            QFont fett = eintrag->font();
            fett.setBold(true);
            eintrag->setFont(fett);
        }
        connect(eintrag, &QAction::triggered, this, [this, s] {
            if (!m_kopie)
                return;
            m_kopie->status = s;
            zeigeKopie();
        });
    }
    const bool fluss = !m_kopie->projektId.isEmpty();
    // a quote never stored has nothing the store could reject
    const bool ablehnbar =
        !m_id.isEmpty() && lieferantangebot::darfAbgelehntWerden(m_kopie->status);
    if (fluss || ablehnbar)
        m_menue->addSeparator();
    if (fluss) {
        QAction *f = m_menue->addAction(
            symbol::icon(u"account_tree"_s, QColor(farbe::textSekundaerAufDunkel), 18),
            u"Belegfluss anzeigen"_s);
        f->setObjectName(u"laMenueBelegfluss"_s);
        connect(f,
                &QAction::triggered,
                this,
                [this, ort = u"/belegfluss/projekt/"_s + m_kopie->projektId] {
                    if (m_router)
                        m_router->push(ort);
                });
    }
    if (ablehnbar) {
        QAction *a = m_menue->addAction(symbol::icon(u"thumb_down"_s, QColor(farbe::fehler), 18),
                                        u"Ablehnen …"_s);
        a->setObjectName(u"laMenueAblehnen"_s);
        connect(a, &QAction::triggered, this, [this] { ablehnen(); });
    }
}

LieferantAngebotKopfBogen *LieferantAngebotEditorSeite::kopfBearbeiten()
{
    if (!m_kopie)
        return nullptr;
    if (m_bogen) {
        m_bogen->raise();
        return m_bogen;
    }
    m_bogen =
        new LieferantAngebotKopfBogen({*m_kopie,
                                       m_eingaben,
                                       m_dienste.projekte,
                                       [this] { zeigeKopie(); },
                                       [this] { anfrageWaehlen(); },
                                       [this] {
                                           if (!m_dienste.dateiWaehlen || !m_kopie)
                                               return;
                                           const QPointer<LieferantAngebotEditorSeite> seite(this);
                                           const QString pfad = m_dienste.dateiWaehlen(
                                               window(), u"Lieferant-Angebot-PDF/XML wählen"_s);
                                           if (seite && !pfad.isEmpty())
                                               dateiUebernehmen(pfad);
                                       }},
                                      this);
    m_bogen->setAttribute(Qt::WA_DeleteOnClose);
    m_bogen->open();
    return m_bogen;
}

void LieferantAngebotEditorSeite::versucheInit()
{
    if (m_kopie)
        return;
    if (const auto a = m_dienste.angebote.finde(m_id)) {
        m_kopie = *a;
        m_laden->hide();
        m_koerper->show();
        m_summen->show();
        felderAusKopie();
        zeigeAktionen();
    }
}

void LieferantAngebotEditorSeite::felderAusKopie()
{
    const LieferantAngebotModel &a = *m_kopie;
    m_eingaben = LieferantAngebotKopfBogen::Eingaben::aus(a);
    if (m_bogen)
        m_bogen->zeigeEingaben();
    zeigeKopie();
}

void LieferantAngebotEditorSeite::zeigeKopie()
{
    if (!m_kopie)
        return;
    const LieferantAngebotModel &a = *m_kopie;
    setzeTitel(a.nummer.isEmpty() ? u"Neues Lieferant-Angebot"_s : a.nummer);
    setzeUntertitel(a.lieferantenname.isEmpty() ? u"Lieferant-Angebot"_s : a.lieferantenname);
    zeigeStatusKopf();
    QString lieferant = a.lieferantenname;
    if (lieferant.isEmpty()) {
        lieferant = u"Lieferant auswählen — tippe hier"_s;
    } else {
        if (const QString anschrift =
                partner::anschriftUnterNamen(a.lieferantenAdresse, a.lieferantenname);
            !anschrift.isEmpty())
            lieferant += u"\n"_s + anschrift;
        if (!a.lieferantenKundennummer.isEmpty())
            lieferant += u"\nKd-Nr "_s + a.lieferantenKundennummer;
    }
    m_lieferant->setText(lieferant);
    // red while no supplier is chosen, then the outlined button again
    if (a.lieferantenname.isEmpty()) {
        design::setzeTon(m_lieferant, Ton::fehler);
    } else if (!m_lieferant->property("knopfTon").toString().isEmpty()) {
        m_lieferant->setProperty("knopfTon", QString());
        m_lieferant->style()->unpolish(m_lieferant);
        m_lieferant->style()->polish(m_lieferant);
    }
    m_kopfZeile->setText(lieferantangebot::kopfZeile(a, m_eingaben.incoterms.trimmed())
                         + u"   Bearbeiten"_s);
    zeigePositionen();
    // the header amounts, never summed from the lines
    m_summeNetto->setText(laBetrag(a.nettoSummeInCent) + u" €"_s);
    m_summeMwstName->setText(u"MwSt "_s + zahl::anzeigeKurz(a.mehrwertsteuerProzent) + u" %"_s);
    m_summeMwst->setText(laBetrag(a.mwstInCent) + u" €"_s);
    m_summeBrutto->setText(laBetrag(a.bruttoSummeInCent) + u" €"_s);
    if (m_bogen)
        m_bogen->zeige();
}

void LieferantAngebotEditorSeite::zeigeStatusKopf()
{
    const LieferantAngebotModel &a = *m_kopie;
    QStringList fakten;
    if (!a.lieferantenAngebotsnummer.isEmpty())
        fakten << u"Lief.-Angebotsnr: "_s + a.lieferantenAngebotsnummer;
    fakten << u"Angebotsdatum: "_s + laDatum(a.angebotsdatum);
    if (a.gueltigBis)
        fakten << u"Gültig bis: "_s + laDatum(*a.gueltigBis);
    // a quote past its last day still reads "Empfangen" until someone marks it
    const QString abgelaufen = a.gueltigBis && a.status == LieferantAngebotStatus::empfangen
            && !lieferantangebot::istNochGueltig(a, m_dienste.uhr.jetzt())
        ? u"Gültigkeit abgelaufen seit "_s + laDatum(*a.gueltigBis)
        : QString();
    // the bar above names kind and number; a narrow window keeps its room for the state
    m_statusKopf->setze(
        {QString(),
         QString(),
         bezeichnung(a.status),
         laStatusTon(a.status),
         fakten,
         a.bruttoSummeInCent > 0 ? laBetrag(a.bruttoSummeInCent) + u" € Brutto"_s : QString(),
         abgelaufen,
         laStatusSymbol(a.status)});
    m_statusKopf->setzeUeberBetrag(
        zahl::anzahl(a.positionen.size(), u"Position"_s, u"Positionen"_s));
    m_anfrageVerweis->setVisible(!a.anfrageNummer.isEmpty());
    m_anfrageVerweis->setText(u"→ Anfrage "_s + a.anfrageNummer + u" öffnen"_s);
}

void LieferantAngebotEditorSeite::zeigePositionen()
{
    while (QLayoutItem *alt = m_positionen->takeAt(0)) {
        delete alt->widget();
        delete alt;
    }
    QWidget *eltern = m_positionen->parentWidget();
    if (m_kopie->positionen.isEmpty())
        m_positionen->addWidget(lieferantangebotkachel::leer(eltern));
    for (const LieferantAngebotPosition &p : m_kopie->positionen)
        m_positionen->addWidget(lieferantangebotkachel::kachel(p, eltern));
}

void LieferantAngebotEditorSeite::lieferantWaehlen()
{
    if (!m_kopie || !m_dienste.lieferanten)
        return;
    auto *picker = new LieferantenPickerDialog(m_dienste.lieferanten->aktive(), window());
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker,
            &LieferantenPickerDialog::gewaehlt,
            this,
            [this](const LieferantenAuswahlErgebnis &e) {
                if (!m_kopie)
                    return;
                m_kopie->lieferantId = e.lieferantId.value_or(QString());
                m_kopie->lieferantenname = e.name;
                m_kopie->lieferantenAdresse = QString(e.adresse).replace(u'\n', u", "_s);
                m_kopie->lieferantenKundennummer = e.kundennummer;
                m_kopie->lieferantenEmail = e.email;
                if (e.skontoProzent > 0) {
                    m_kopie->skontoProzent = e.skontoProzent;
                    m_eingaben.skonto = zahl::anzeige(e.skontoProzent, 2);
                }
                if (e.skontoFristTage > 0) {
                    m_kopie->skontoFristTage = e.skontoFristTage;
                    m_eingaben.frist = QString::number(e.skontoFristTage);
                }
                if (m_bogen)
                    m_bogen->zeigeEingaben();
                zeigeKopie();
            });
    picker->open();
}

void LieferantAngebotEditorSeite::anfrageWaehlen()
{
    if (!m_kopie)
        return;
    QList<AnfrageModel> anfragen;
    if (m_dienste.anfragen)
        for (const AnfrageModel &a : m_dienste.anfragen->liste())
            if (m_kopie->lieferantId.isEmpty() || a.lieferantId == m_kopie->lieferantId)
                anfragen << a;
    if (anfragen.isEmpty()) {
        Hinweisleiste::zeigeIn(this,
                               m_kopie->lieferantId.isEmpty()
                                   ? u"Keine Anfragen vorhanden."_s
                                   : u"Keine Anfragen für diesen Lieferanten vorhanden."_s,
                               Hinweisleiste::Art::info);
        return;
    }
    std::stable_sort(anfragen.begin(), anfragen.end(), [](const auto &x, const auto &y) {
        return x.geaendertAm > y.geaendertAm;
    });
    auto *d = new QDialog(this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setObjectName(u"laAnfrageDialog"_s);
    d->setWindowTitle(u"Anfrage verknüpfen"_s);
    d->resize(480, 480);
    auto *l = new QVBoxLayout(d);
    auto *liste = new QListWidget(d);
    liste->setObjectName(u"laAnfrageListe"_s);
    for (const AnfrageModel &a : anfragen)
        liste->addItem(a.nummer + u" — "_s + a.lieferantenname + u"\n"_s
                       + QString::number(a.anzahlEchterPositionen()) + u" Pos. · Status: "_s
                       + namensTabelle(a.status).name(a.status));
    l->addWidget(liste);
    auto *knoepfe = new QDialogButtonBox(d);
    auto *entfernen = knoepfe->addButton(u"Verknüpfung entfernen"_s, QDialogButtonBox::ResetRole);
    knoepfe->addButton(u"Abbrechen"_s, QDialogButtonBox::RejectRole);
    l->addWidget(knoepfe);
    connect(liste, &QListWidget::itemClicked, d, [this, d, liste, anfragen](QListWidgetItem *i) {
        const int zeile = liste->row(i);
        d->accept();
        if (!m_kopie || zeile < 0 || zeile >= anfragen.size())
            return;
        // the inquiry's lines replace the quote's: the quote answers that inquiry
        lieferantangebot::anfrageUebernehmen(*m_kopie, anfragen[zeile]);
        zeigeKopie();
    });
    connect(entfernen, &QPushButton::clicked, d, [this, d] {
        d->accept();
        if (!m_kopie)
            return;
        m_kopie->anfrageId.clear();
        m_kopie->anfrageNummer.clear();
        zeigeKopie();
    });
    connect(knoepfe, &QDialogButtonBox::rejected, d, &QDialog::reject);
    d->open();
}

void LieferantAngebotEditorSeite::dateiUebernehmen(const QString &pfad)
{
    if (!m_kopie || pfad.isEmpty())
        return;
    const QString klein = pfad.toLower();
    const bool xml = klein.endsWith(u".xml"_s);
    m_eingaben.pdfPfad = pfad;
    m_kopie->pdfPfad = pfad;
    if (m_bogen)
        m_bogen->zeigeEingaben();
    if (xml)
        m_kopie->xmlPfad = pfad;
    if (!xml && !klein.endsWith(u".pdf"_s))
        return;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        if (xml)
            Hinweisleiste::zeigeIn(this,
                                   u"XML-Datei konnte nicht gelesen werden: "_s
                                       + datei.errorString(),
                                   Hinweisleiste::Art::fehler);
        return;
    }
    const QByteArray inhalt = datei.readAll();
    if (xml) {
        inhaltUebernehmen(inhalt, u"E-Rechnung"_s);
        return;
    }
    // an ordinary PDF is only the quote's archive copy
    if (const auto eingebettet =
            erechnung::koenntZugferdSein(inhalt) ? erechnung::extrahiere(inhalt) : std::nullopt)
        inhaltUebernehmen(*eingebettet, u"ZUGFeRD-PDF"_s);
}

// The quote's head goes through the incoming invoice's take-over, so both fill what is empty
// by the same rules and word the same notice; only the head fields a quote has come back.
void LieferantAngebotEditorSeite::inhaltUebernehmen(const QByteArray &xml, const QString &quelle)
{
    if (!m_kopie)
        return;
    const erechnung::ImportErgebnis ergebnis = erechnung::ausXml(xml);
    if (!ergebnis.fehler.isEmpty()) {
        Hinweisleiste::zeigeIn(this,
                               u"Keine gültige "_s + quelle + u": "_s + ergebnis.fehler,
                               Hinweisleiste::Art::fehler);
        return;
    }
    LieferantAngebotModel &a = *m_kopie;
    // what is typed but not yet in the copy stays typed when the fields are filled again
    m_eingaben.texteIn(a);
    EingangsRechnungModel r = EingangsRechnungModel::entwurf(a.lieferantId, a.angebotsdatum);
    r.lieferantenRechnungsnummer = a.lieferantenAngebotsnummer;
    r.rechnungsdatum = a.angebotsdatum;
    r.lieferantenname = a.lieferantenname;
    r.lieferantenAdresse = a.lieferantenAdresse;
    r.lieferantenKundennummer = a.lieferantenKundennummer;
    r.nettoSummeInCent = a.nettoSummeInCent;
    r.mwstInCent = a.mwstInCent;
    r.bruttoSummeInCent = a.bruttoSummeInCent;
    r.mehrwertsteuerProzent = a.mehrwertsteuerProzent;
    r.skontoProzent = a.skontoProzent;
    r.skontoFristTage = a.skontoFristTage;
    const QList<LieferantModel> lieferanten =
        m_dienste.lieferanten ? m_dienste.lieferanten->liste() : QList<LieferantModel> {};
    const eingangsimport::Uebernahme u =
        eingangsimport::uebernimm(r, ergebnis, lieferanten, quelle);
    const EingangsRechnungModel &n = u.rechnung;
    a.lieferantenAngebotsnummer = n.lieferantenRechnungsnummer;
    a.angebotsdatum = n.rechnungsdatum;
    a.lieferantId = n.lieferantId;
    a.lieferantenname = n.lieferantenname;
    a.lieferantenAdresse = n.lieferantenAdresse;
    a.lieferantenKundennummer = n.lieferantenKundennummer;
    a.nettoSummeInCent = n.nettoSummeInCent;
    a.mwstInCent = n.mwstInCent;
    a.bruttoSummeInCent = n.bruttoSummeInCent;
    a.mehrwertsteuerProzent = n.mehrwertsteuerProzent;
    a.skontoProzent = n.skontoProzent;
    a.skontoFristTage = n.skontoFristTage;
    // a field that holds text keeps it, the rate follows the file
    const QString netto = m_eingaben.netto;
    const QString brutto = m_eingaben.brutto;
    const QString pfad = m_eingaben.pdfPfad;
    felderAusKopie();
    if (!netto.isEmpty())
        m_eingaben.netto = netto;
    if (!brutto.isEmpty())
        m_eingaben.brutto = brutto;
    m_eingaben.pdfPfad = pfad;
    if (m_bogen)
        m_bogen->zeigeEingaben();
    Hinweisleiste::zeigeIn(this,
                           u.meldung,
                           u.warnung ? Hinweisleiste::Art::warnung : Hinweisleiste::Art::erfolg,
                           5000);
}

bool LieferantAngebotEditorSeite::fremdGesperrt()
{
    if (!m_guard || !m_guard->gesperrt())
        return false;
    Hinweisleiste::zeigeIn(this,
                           u"Das Lieferanten-Angebot wird gerade von jemand anderem bearbeitet."_s,
                           Hinweisleiste::Art::fehler);
    return true;
}

void LieferantAngebotEditorSeite::ablehnen()
{
    if (!m_kopie || fremdGesperrt())
        return;
    // a rejection keeps the quote, so the cancellation's words ("storniert") would mislead
    const QString titel = u"Lieferant-Angebot "_s + m_kopie->nummer;
    StornoDialog::Texte t {titel + u" ablehnen?"_s,
                           u"Ablehnen"_s,
                           u"Das Angebot wird als „abgelehnt“ markiert und bleibt erhalten. Bitte "
                           u"gib einen nachvollziehbaren Grund ein."_s,
                           u"Grund"_s,
                           QString(),
                           u"Status wird auf \"abgelehnt\" gesetzt. Den Lieferanten ggf. separat "
                           u"informieren."_s,
                           u"Grund ist Pflicht."_s,
                           u"laAblehnenDialog"_s};
    auto *dialog = new StornoDialog(t, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &StornoDialog::bestaetigt, this, [this](const QString &grund) {
        (void)fortsetzung::wennFertig(
            m_dienste.angebote.angebotAblehnen(m_id, grund), this, [this](QFuture<void> f) {
                try {
                    f.waitForFinished();
                } catch (...) {
                    Hinweisleiste::zeigeIn(
                        this,
                        u"Ablehnung fehlgeschlagen: "_s
                            + fortsetzung::fehlerTextVon(std::current_exception()),
                        Hinweisleiste::Art::fehler,
                        8000);
                    return;
                }
                // the copy takes the rejection over, so a later save keeps it
                if (const auto g = m_dienste.angebote.finde(m_id); g && m_kopie) {
                    m_kopie->status = g->status;
                    m_kopie->interneNotiz = g->interneNotiz;
                    felderAusKopie();
                }
                Hinweisleiste::zeigeIn(
                    this, m_kopie->nummer + u" abgelehnt."_s, Hinweisleiste::Art::fehler);
            });
    });
    dialog->open();
}

void LieferantAngebotEditorSeite::speichern()
{
    if (!m_kopie || fremdGesperrt())
        return;
    if (m_kopie->lieferantId.isEmpty()) {
        Hinweisleiste::zeigeIn(
            this, u"Bitte einen Lieferanten auswählen."_s, Hinweisleiste::Art::warnung);
        return;
    }
    if (const QString fehler = m_eingaben.fehler(); !fehler.isEmpty()) {
        Hinweisleiste::zeigeIn(this, fehler, Hinweisleiste::Art::fehler);
        return;
    }
    LieferantAngebotModel a = *m_kopie;
    // `xmlPfad` keeps what the file choice set: no field edits it
    m_eingaben.texteIn(a);
    m_speichern->setEnabled(false);
    const auto schritt = m_id.isEmpty() ? m_dienste.angebote.angebotAnlegen(a)
                                        : m_dienste.angebote.angebotAktualisieren(a);
    (void)fortsetzung::wennFertig(schritt, this, [this](QFuture<LieferantAngebotModel> f) {
        m_speichern->setEnabled(true);
        try {
            (void)f.result();
        } catch (...) {
            Hinweisleiste::zeigeIn(this,
                                   u"Speichern fehlgeschlagen: "_s
                                       + fortsetzung::fehlerTextVon(std::current_exception()),
                                   Hinweisleiste::Art::fehler,
                                   8000);
            return;
        }
        Hinweisleiste::zeigeIn(
            this, u"Lieferant-Angebot gespeichert."_s, Hinweisleiste::Art::erfolg);
        if (m_router)
            m_router->pop();
    });
}
