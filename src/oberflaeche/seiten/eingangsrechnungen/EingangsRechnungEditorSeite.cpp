#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungEditorSeite.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/belege/EingangsRechnungImport.h"
#include "logik/erechnung/RechnungsXmlLeser.h"
#include "models/belege/BestellungModel.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "models/kunden/PartnerFelder.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegEditor.h"
#include "oberflaeche/seiten/belege/BelegStatusKopf.h"
#include "oberflaeche/seiten/belege/BelegflussKnopf.h"
#include "oberflaeche/seiten/belege/ERechnungDatei.h"
#include "oberflaeche/seiten/belege/StornoDialog.h"
#include "oberflaeche/seiten/lieferanten/LieferantenPickerDialog.h"
#include "oberflaeche/seiten/projekte/ProjektPicker.h"
#include "oberflaeche/seiten/sperren/DokumentLockBanner.h"
#include "oberflaeche/seiten/sperren/LockGuard.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/firma/RechteStore.h"
#include "provider/kollaboration/Sperren.h"
#include "provider/lager/BestellungListeNotifier.h"
#include "provider/lieferanten/LieferantenStore.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/rechnungen/EingangsRechnungListeNotifier.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSizePolicy>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QString erDatum(const QDateTime &d)
{
    return d.date().toString(u"dd.MM.yyyy"_s);
}

// "1190,00": amounts on this page, as everywhere, with the decimal comma
QString erBetrag(qint64 cent)
{
    return zahl::anzeige(geld::inEuro(cent), 2);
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
    : SeitenRahmen({u"Eingangsrechnung"_s,
                    1500,
                    [router] {
                        if (router)
                            router->pop();
                    }},
                   parent)
    , m_dienste(dienste)
    , m_id(id)
    , m_router(router)
{
    setObjectName(u"eingangsRechnungEditorSeite"_s);
    setzeSymbol(u"move_to_inbox"_s, Ton::warnung);
    baue();
    if (m_id.isEmpty()) {
        initAusModell(EingangsRechnungModel::entwurf(QString(), m_dienste.uhr.jetzt()));
    } else {
        connect(&m_dienste.rechnungen, &EingangsRechnungListeNotifier::geaendert, this, [this] {
            versucheInit();
        });
        versucheInit();
    }
}

bool EingangsRechnungEditorSeite::darfBearbeiten() const
{
    return !m_dienste.rechte
        || m_dienste.rechte->darf(Modul::rechnungen,
                                  m_id.isEmpty() ? Recht::anlegen : Recht::bearbeiten);
}

void EingangsRechnungEditorSeite::baue()
{
    m_laden = design::text(u"Wird geladen oder nicht gefunden …"_s, TextStil::hinweis, this);
    m_laden->setObjectName(u"eingangLaden"_s);
    inhalt()->addWidget(m_laden);
    auto *rollen = new QScrollArea(this);
    rollen->setObjectName(u"eingangRollen"_s);
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    auto *flaeche = new QWidget(rollen);
    auto *fuss = new QVBoxLayout(flaeche);
    fuss->setContentsMargins(0, 0, 0, 0);
    m_koerper = new QWidget(flaeche);
    m_koerper->hide();
    // A stored invoice is locked while it is edited; a new one is nobody else's until stored,
    // so it takes no lock of a made-up id.
    if (m_dienste.kollaboration && !m_id.isEmpty()) {
        m_guard =
            new LockGuard(*m_dienste.kollaboration, DokumentArt::eingangsrechnung, m_id, m_koerper);
        fuss->addWidget(new DokumentLockBanner(
            *m_dienste.kollaboration, DokumentArt::eingangsrechnung, m_id, m_guard));
    } else {
        fuss->addWidget(m_koerper);
    }
    // room at the end, so the last tile does not end against the sums
    fuss->addSpacing(abstaende::fussFreiraum);
    fuss->addStretch(1);
    rollen->setWidget(flaeche);
    inhalt()->addWidget(rollen, 1);
    auto *spalte = new QVBoxLayout(m_koerper);
    spalte->setContentsMargins(0, 0, 0, 0);

    m_statusKopf = new BelegStatusKopf(m_koerper);
    m_statusKopf->setObjectName(u"eingangStatusKopf"_s);
    spalte->addWidget(m_statusKopf);

    m_kopfKarte = new Karte(m_koerper);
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

    m_projekt = design::konturKnopf(QString(), m_koerper, u"folder"_s);
    m_projekt->setObjectName(u"eingangProjekt"_s);
    spalte->addWidget(m_projekt);
    m_bestellung = design::konturKnopf(QString(), m_koerper, u"link"_s);
    m_bestellung->setObjectName(u"eingangBestellung"_s);
    spalte->addWidget(m_bestellung);
    spalte->addStretch(1);

    baueSummen();

    if (!m_id.isEmpty()) {
        // an icon with its tooltip, so a narrow bar keeps room for "Speichern" and the menu
        QPushButton *fluss = belegfluss::anzeigenKnopf(this, m_router, u"eingangsrechnung"_s, m_id);
        fluss->setText(QString());
        fluss->setToolTip(u"Belegfluss"_s);
        fluss->setAccessibleName(u"Belegfluss"_s);
        design::setzeNurSymbol(fluss, true);
        fuegeAktionHinzu(fluss);
    }
    m_speichern = design::primaerKnopf(u"Speichern"_s, this, u"save"_s);
    m_speichern->setObjectName(u"eingangSpeichern"_s);
    fuegeAktionHinzu(m_speichern);
    m_speichern->hide();
    auto *mehr = design::konturKnopf(u"Mehr"_s, this, u"more_vert"_s);
    mehr->setObjectName(u"eingangMehr"_s);
    mehr->setToolTip(u"Weitere Aktionen"_s);
    m_menue = new QMenu(mehr);
    m_menue->setObjectName(u"eingangMenue"_s);
    mehr->setMenu(m_menue);
    connect(m_menue, &QMenu::aboutToShow, this, [this] { baueMenue(); });
    fuegeAktionHinzu(mehr);

    connect(m_lieferant, &QPushButton::clicked, this, [this] { lieferantWaehlen(); });
    connect(m_kopfZeile, &QPushButton::clicked, this, [this] { (void)kopfBearbeiten(); });
    connect(m_bestellung, &QPushButton::clicked, this, [this] { bestellungWaehlen(); });
    connect(m_projekt, &QPushButton::clicked, this, [this] { projektWaehlen(); });
    connect(m_speichern, &QPushButton::clicked, this, [this] { speichern(); });
}

void EingangsRechnungEditorSeite::baueMenue()
{
    m_menue->clear();
    if (!m_kopie)
        return;
    const EingangsRechnungModel &r = *m_kopie;
    const bool dunkel = AppDesign::istDunkel(this);
    if (darfBearbeiten()) {
        QAction *kopf = m_menue->addAction(u"Status setzen"_s);
        kopf->setEnabled(false);
        // a cancelled invoice keeps its state; "Storniert" is reached through the
        // cancellation with its reason only
        const bool storniert = r.status == EingangsRechnungStatus::storniert;
        for (EingangsRechnungStatus s : eingangsrechnung::alleStatus()) {
            if (s == EingangsRechnungStatus::storniert && !storniert)
                continue;
            QAction *eintrag = m_menue->addAction(
                symbol::icon(eingangsrechnungseiten::symbol(s),
                             AppDesign::tonFarbe(eingangsrechnungseiten::ton(s), dunkel),
                             18),
                bezeichnung(s));
            eintrag->setObjectName(u"eingangMenueStatus"_s);
            eintrag->setData(static_cast<int>(s));
            eintrag->setCheckable(true);
            eintrag->setChecked(r.status == s);
            eintrag->setEnabled(!storniert);
            connect(eintrag, &QAction::triggered, this, [this, s] {
                if (!m_kopie)
                    return;
                m_kopie->status = s;
                zeigeKopie();
            });
        }
        m_menue->addSeparator();
    }
    if (!r.projektId.isEmpty()) {
        QAction *f = m_menue->addAction(
            symbol::icon(u"account_tree"_s, QColor(farbe::textSekundaerAufDunkel), 18),
            u"Belegfluss anzeigen"_s);
        f->setObjectName(u"eingangMenueBelegfluss"_s);
        connect(
            f, &QAction::triggered, this, [this, ort = u"/belegfluss/projekt/"_s + r.projektId] {
                if (m_router)
                    m_router->push(ort);
            });
    }
    if (kannStornieren()) {
        QAction *a = m_menue->addAction(
            symbol::icon(u"cancel"_s, AppDesign::tonFarbe(Ton::fehler, dunkel), 18),
            u"Stornieren …"_s);
        a->setObjectName(u"eingangMenueStornieren"_s);
        connect(a, &QAction::triggered, this, [this] { stornieren(); });
    }
}

EingangsRechnungBogen *EingangsRechnungEditorSeite::kopfBearbeiten()
{
    if (!m_kopie)
        return nullptr;
    if (m_bogen) {
        m_bogen->raise();
        return m_bogen;
    }
    m_bogen = new EingangsRechnungBogen(
        {*m_kopie, m_eingaben, [this] { zeigeKopie(); }, [this] { dateiWaehlen(); }}, this);
    m_bogen->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_bogen, &QDialog::finished, this, [this] { zeigeKopie(); });
    m_bogen->open();
    return m_bogen;
}

void EingangsRechnungEditorSeite::versucheInit()
{
    if (m_kopie)
        return;
    if (const auto r = m_dienste.rechnungen.finde(m_id))
        initAusModell(*r);
}

void EingangsRechnungEditorSeite::initAusModell(const EingangsRechnungModel &r)
{
    m_kopie = r;
    m_laden->hide();
    m_koerper->show();
    m_summen->show();
    felderAusKopie();
    m_speichern->setVisible(darfBearbeiten());
}

void EingangsRechnungEditorSeite::felderAusKopie()
{
    m_eingaben = EingangsRechnungBogen::Eingaben::aus(*m_kopie);
    if (m_bogen)
        m_bogen->zeigeEingaben();
    zeigeKopie();
}

void EingangsRechnungEditorSeite::zeigeKopie()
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
        info << u"Fällig: "_s + erDatum(*r.faelligAm);
    if (r.skontoFristAm && r.skontoBetragInCent > 0)
        info << u"Skonto bis "_s + erDatum(*r.skontoFristAm) + u" ("_s
                + erBetrag(r.skontoBetragInCent) + u" €)"_s;
    m_statusKopf->setze(
        {QString(),
         QString(),
         bezeichnung(r.status),
         eingangsrechnungseiten::ton(r.status),
         info,
         r.bruttoSummeInCent > 0 ? erBetrag(r.bruttoSummeInCent) + u" € Brutto"_s : QString(),
         QString(),
         eingangsrechnungseiten::symbol(r.status)});
    m_statusKopf->setzeUeberBetrag(
        r.eingangsdatum.isValid() ? u"Eingang "_s + erDatum(r.eingangsdatum) : QString());

    QStringList lieferant {r.lieferantenname};
    if (const QString anschrift =
            partner::anschriftUnterNamen(r.lieferantenAdresse, r.lieferantenname);
        !anschrift.isEmpty())
        lieferant << anschrift;
    if (!r.lieferantenKundennummer.isEmpty())
        lieferant << u"Kd-Nr "_s + r.lieferantenKundennummer;
    if (!r.lieferantenUstId.isEmpty())
        lieferant << u"USt-Id "_s + r.lieferantenUstId;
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
    zeigeSummen();
    if (m_bogen)
        m_bogen->zeige();
}

void EingangsRechnungEditorSeite::baueSummen()
{
    // the invoice's sums, below the scrolling body and always in sight: labels left, values
    // right, a rule above the gross
    m_summen = new QWidget(this);
    m_summen->setObjectName(u"eingangSummen"_s);
    auto *reihe = new QHBoxLayout(m_summen);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->addStretch(1);
    auto *raster = new QGridLayout;
    raster->setHorizontalSpacing(abstaende::seite);
    raster->setVerticalSpacing(abstaende::eng);
    reihe->addLayout(raster);
    int zeile = 0;
    const auto paar = [&](const QString &name, const QString &wertName) {
        auto *links = design::kurzText(name, TextStil::koerper, m_summen);
        auto *rechts = design::kurzText(QString(), TextStil::koerper, m_summen);
        rechts->setObjectName(wertName);
        rechts->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        raster->addWidget(links, zeile, 0);
        raster->addWidget(rechts, zeile, 1);
        ++zeile;
        return std::pair {links, rechts};
    };
    m_nettoWert = paar(u"Netto"_s, u"eingangSummeNetto"_s).second;
    std::tie(m_mwstName, m_mwstWert) = paar(QString(), u"eingangSummeMwst"_s);
    std::tie(m_skontoName, m_skontoWert) = paar(QString(), u"eingangSummeSkonto"_s);
    QFrame *linie = design::trenner(m_summen);
    linie->setObjectName(u"eingangSummenLinie"_s);
    // the theme draws the line; its height is kept even where no theme is set
    linie->setMinimumHeight(1);
    raster->addWidget(linie, zeile++, 0, 1, 2);
    auto [bruttoName, bruttoWert] = paar(u"Brutto"_s, u"eingangSummeBrutto"_s);
    m_bruttoWert = bruttoWert;
    for (QLabel *fett : {bruttoName, bruttoWert}) {
        QFont schrift = fett->font();
        schrift.setWeight(QFont::Bold);
        fett->setFont(schrift);
    }
    // always its full height: squeezed, the rule would be the first row to vanish
    m_summen->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_summen->hide();
    inhalt()->addWidget(m_summen);
}

void EingangsRechnungEditorSeite::zeigeSummen()
{
    const EingangsRechnungModel &r = *m_kopie;
    m_nettoWert->setText(erBetrag(r.nettoSummeInCent) + u" €"_s);
    m_mwstName->setText(u"MwSt "_s + zahl::anzeigeKurz(r.mehrwertsteuerProzent) + u" %"_s);
    m_mwstWert->setText(erBetrag(r.mwstInCent) + u" €"_s);
    const bool skonto = r.skontoBetragInCent >= 1;
    m_skontoName->setVisible(skonto);
    m_skontoWert->setVisible(skonto);
    m_skontoName->setText(u"Skonto "_s + zahl::anzeige(r.skontoProzent, 2) + u" %"_s);
    m_skontoWert->setText(u"- "_s + erBetrag(r.skontoBetragInCent) + u" €"_s);
    m_bruttoWert->setText(erBetrag(r.bruttoSummeInCent) + u" €"_s);
}

void EingangsRechnungEditorSeite::lieferantWaehlen()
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
                EingangsRechnungModel &r = *m_kopie;
                r.lieferantId = e.lieferantId.value_or(QString());
                r.lieferantenname = e.name;
                r.lieferantenAdresse = QString(e.adresse).replace(u'\n', u", "_s);
                r.lieferantenKundennummer = e.kundennummer;
                r.lieferantenUstId = e.umsatzsteuerId;
                r.lieferantenKreditorenkonto = e.datevKreditorenkonto;
                // the supplier's terms fill the fields; terms of 0 leave what was typed
                if (e.skontoProzent > 0)
                    m_eingaben.skonto = zahl::anzeige(e.skontoProzent, 2);
                if (e.skontoFristTage > 0)
                    m_eingaben.frist = QString::number(e.skontoFristTage);
                m_eingaben.skontoNeu(r);
                if (m_bogen)
                    m_bogen->zeigeEingaben();
                zeigeKopie();
            });
    picker->open();
}

void EingangsRechnungEditorSeite::bestellungWaehlen()
{
    if (!m_kopie)
        return;
    QList<BestellungModel> bestellungen;
    if (m_dienste.bestellungen)
        for (const BestellungModel &b : m_dienste.bestellungen->liste())
            if (m_kopie->lieferantId.isEmpty() || b.lieferantId == m_kopie->lieferantId)
                bestellungen << b;
    if (bestellungen.isEmpty()) {
        Hinweisleiste::zeigeIn(this,
                               m_kopie->lieferantId.isEmpty()
                                   ? u"Keine Bestellungen vorhanden."_s
                                   : u"Keine Bestellungen für diesen Lieferanten vorhanden."_s,
                               Hinweisleiste::Art::info);
        return;
    }
    std::stable_sort(bestellungen.begin(), bestellungen.end(), [](const auto &a, const auto &b) {
        return a.datum > b.datum;
    });
    auto *d = new QDialog(this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setObjectName(u"eingangBestellungDialog"_s);
    d->setWindowTitle(u"Bestellung verknüpfen"_s);
    d->resize(480, 480);
    auto *l = new QVBoxLayout(d);
    auto *liste = new QListWidget(d);
    liste->setObjectName(u"eingangBestellungListe"_s);
    for (const BestellungModel &b : bestellungen)
        liste->addItem(b.nummer + u" — "_s + b.lieferantenname + u"\n"_s + erDatum(b.datum)
                       + u" · "_s
                       + zahl::anzahl(b.anzahlPositionen(), u"Position"_s, u"Positionen"_s)
                       + u" · "_s + erBetrag(b.nettoSummeInCent()) + u" €"_s);
    l->addWidget(liste);
    auto *knoepfe = new QDialogButtonBox(d);
    auto *entfernen = knoepfe->addButton(u"Verknüpfung entfernen"_s, QDialogButtonBox::ResetRole);
    entfernen->setObjectName(u"eingangBestellungEntfernen"_s);
    knoepfe->addButton(u"Abbrechen"_s, QDialogButtonBox::RejectRole);
    l->addWidget(knoepfe);
    connect(
        liste, &QListWidget::itemClicked, d, [this, d, liste, bestellungen](QListWidgetItem *item) {
            const int gewaehlt = liste->row(item);
            d->accept();
            if (!m_kopie || gewaehlt < 0 || gewaehlt >= bestellungen.size())
                return;
            EingangsRechnungModel &r = *m_kopie;
            const BestellungModel &b = bestellungen[gewaehlt];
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
            zeigeKopie();
        });
    connect(entfernen, &QPushButton::clicked, d, [this, d] {
        d->accept();
        if (!m_kopie)
            return;
        m_kopie->bestellungId.clear();
        m_kopie->bestellungNummer.clear();
        m_kopie->bestellLieferungIds.clear();
        zeigeKopie();
    });
    connect(knoepfe, &QDialogButtonBox::rejected, d, &QDialog::reject);
    d->open();
}

void EingangsRechnungEditorSeite::dateiWaehlen()
{
    if (!m_dienste.dateiWaehlen || !m_kopie)
        return;
    const QPointer<EingangsRechnungEditorSeite> seite(this);
    try {
        const QString pfad = m_dienste.dateiWaehlen(window(), u"Eingangsrechnung-PDF/XML wählen"_s);
        if (seite && !pfad.isEmpty())
            dateiUebernehmen(pfad);
    } catch (...) {
        // the dialog or a reader failed in a way nothing below reported
        if (seite)
            Hinweisleiste::zeigeIn(this,
                                   u"Datei-Picker-Fehler: "_s
                                       + fortsetzung::fehlerTextVon(std::current_exception()),
                                   Hinweisleiste::Art::fehler,
                                   8000);
    }
}

void EingangsRechnungEditorSeite::dateiUebernehmen(const QString &pfad)
{
    if (!m_kopie || pfad.isEmpty())
        return;
    m_eingaben.pdfPfad = pfad;
    if (m_bogen)
        m_bogen->zeigeEingaben();
    m_kopie->pdfPfad = pfad;
    if (pfad.toLower().endsWith(u".xml"_s))
        m_kopie->xmlPfad = pfad;
    if (!erechnungdatei::lies(this,
                              pfad,
                              u"XRechnung"_s,
                              u"XRechnung-Datei"_s,
                              [this](const erechnung::ImportErgebnis &e, const QString &quelle) {
                                  inhaltUebernehmen(e, quelle);
                              }))
        zeigeKopie();
}

void EingangsRechnungEditorSeite::inhaltUebernehmen(const erechnung::ImportErgebnis &ergebnis,
                                                    const QString &quelle)
{
    if (!m_kopie)
        return;
    // what the user typed counts as entered: the file fills only what is still empty
    m_kopie->lieferantenRechnungsnummer = m_eingaben.reNr.trimmed();
    m_kopie->interneNotiz = m_eingaben.notiz.trimmed();
    const QList<LieferantModel> lieferanten =
        m_dienste.lieferanten ? m_dienste.lieferanten->liste() : QList<LieferantModel> {};
    const eingangsimport::Uebernahme u =
        eingangsimport::uebernimm(*m_kopie, ergebnis, lieferanten, quelle);
    m_kopie = u.rechnung;
    felderAusKopie();
    Hinweisleiste::zeigeIn(this,
                           u.meldung,
                           u.warnung ? Hinweisleiste::Art::warnung : Hinweisleiste::Art::erfolg,
                           5000);
}

bool EingangsRechnungEditorSeite::fremdGesperrt()
{
    if (!m_guard || !m_guard->gesperrt())
        return false;
    Hinweisleiste::zeigeIn(this,
                           u"Die Eingangsrechnung wird gerade von jemand anderem bearbeitet."_s,
                           Hinweisleiste::Art::fehler);
    return true;
}

void EingangsRechnungEditorSeite::projektWaehlen()
{
    if (!m_kopie || !m_dienste.projekte || fremdGesperrt())
        return;
    const QPointer<EingangsRechnungEditorSeite> seite(this);
    zeigeProjektPicker(this, *m_dienste.projekte, [seite](const std::optional<ProjektModel> &p) {
        if (!seite || !p || !seite->m_kopie)
            return;
        seite->m_kopie->projektId = p->id;
        seite->zeigeKopie();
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
    if (!m_kopie || fremdGesperrt())
        return;
    StornoDialog::Texte t = StornoDialog::stornoTexte(u"Eingangsrechnung "_s + m_kopie->nummer);
    t.hinweis = u"Den Lieferanten ggf. separat informieren. Bereits getätigte Zahlungen müssen "
                "separat zurückgefordert werden."_s;
    auto *dialog = new StornoDialog(t, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &StornoDialog::bestaetigt, this, [this](const QString &grund) {
        // the note as stored now, so the line the cancellation adds can be told from it
        const auto vorher = m_dienste.rechnungen.finde(m_id);
        const QString notizVorher = vorher ? vorher->interneNotiz : QString();
        (void)fortsetzung::wennFertig(
            m_dienste.rechnungen.rechnungStornieren(m_id, grund),
            this,
            [this, notizVorher](QFuture<void> f) {
                try {
                    f.waitForFinished();
                } catch (...) {
                    Hinweisleiste::zeigeIn(
                        this,
                        u"Storno fehlgeschlagen: "_s
                            + fortsetzung::fehlerTextVon(std::current_exception()),
                        Hinweisleiste::Art::fehler,
                        8000);
                    return;
                }
                // The copy takes the cancellation over, so a later save cannot write the old
                // state back; what the user typed meanwhile stays in the fields.
                if (const auto gespeichert = m_dienste.rechnungen.finde(m_id);
                    gespeichert && m_kopie) {
                    m_kopie->status = gespeichert->status;
                    m_eingaben.notiz = notizNachStorno(
                        m_eingaben.notiz.trimmed(), notizVorher, gespeichert->interneNotiz);
                    m_kopie->interneNotiz = m_eingaben.notiz;
                    if (m_bogen)
                        m_bogen->zeigeEingaben();
                    zeigeKopie();
                }
                Hinweisleiste::zeigeIn(
                    this, m_kopie->nummer + u" storniert."_s, Hinweisleiste::Art::fehler);
            });
    });
    dialog->open();
}

void EingangsRechnungEditorSeite::speichern()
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
    EingangsRechnungModel r = *m_kopie;
    m_eingaben.texteIn(r);
    m_speichern->setEnabled(false);
    const auto schritt = m_id.isEmpty() ? m_dienste.rechnungen.rechnungAnlegen(r)
                                        : m_dienste.rechnungen.rechnungAktualisieren(r);
    (void)fortsetzung::wennFertig(schritt, this, [this](QFuture<EingangsRechnungModel> f) {
        m_speichern->setEnabled(true);
        try {
            (void)f.result();
        } catch (...) {
            // the page stays with its copy, so nothing typed is lost
            Hinweisleiste::zeigeIn(this,
                                   u"Speichern fehlgeschlagen: "_s
                                       + fortsetzung::fehlerTextVon(std::current_exception()),
                                   Hinweisleiste::Art::fehler,
                                   8000);
            return;
        }
        Hinweisleiste::zeigeIn(
            this, u"Eingangsrechnung gespeichert."_s, Hinweisleiste::Art::erfolg);
        if (m_router)
            m_router->pop();
    });
}
