#include "oberflaeche/seiten/kunden/KundeDetailSeite.h"

#include "kern/Fehler.h"
#include "logik/kunden/Besprechungen.h"
#include "models/kunden/KundeModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AktionsReihe.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/KurzText.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/design/UmbruchReihe.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "oberflaeche/seiten/datenpflege/DsgvoHinweisWidget.h"
#include "oberflaeche/seiten/firma/EinladenDialog.h"
#include "oberflaeche/seiten/kunden/KundeAktivitaeten.h"
#include "oberflaeche/seiten/kunden/KundeBearbeitenDialog.h"
#include "oberflaeche/seiten/kunden/KundeBesprechungen.h"
#include "oberflaeche/seiten/kunden/KundeDetailReiter.h"
#include "oberflaeche/seiten/kunden/KundenKontaktDialoge.h"
#include "oberflaeche/seiten/partner/PartnerDetailRahmen.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/UrlOeffner.h"
#include "provider/datenpflege/DsgvoAuskunft.h"
#include "provider/datenpflege/DsgvoExport.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/wartung/WartungsvertragNotifier.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int detailSeiteBreite = 1500;

// A tab's content scrolls on its own, so a narrow window never widens the page.
QWidget *kundeRollend(QWidget *inhalt, QWidget *eltern)
{
    QWidget *f = PartnerDetailRahmen::rollend(inhalt, eltern, true);
    f->setMinimumHeight(320);
    return f;
}

PartnerDetailRahmen::Art kundenSeitenArt()
{
    PartnerDetailRahmen::Art a;
    a.titel = u"Kunde"_s;
    a.symbol = u"business"_s;
    a.praefix = u"kunde"_s;
    a.breite = detailSeiteBreite;
    a.abstand = abstaende::weit;
    a.laedtText = u"Kunde wird geladen …"_s;
    a.fehlerPraefix = u"Fehler: "_s;
    a.nichtGefundenText = u"Kunde nicht gefunden."_s;
    return a;
}

// A phone number or address as a link; the platform's answer is not the page's concern.
QPushButton *
kundeChip(const QString &text, const QString &url, UrlOeffner &oeffner, QWidget *eltern)
{
    auto *k = design::textKnopf(text, eltern);
    k->setToolTip(url);
    QObject::connect(
        k, &QPushButton::clicked, k, [&oeffner, url] { (void)oeffner.oeffne(QUrl(url)); });
    return k;
}

} // namespace

KundeDetailSeite::KundeDetailSeite(const KundenSeitenDienste &dienste,
                                   QString kundeId,
                                   Router *router,
                                   QWidget *parent)
    : PartnerDetailRahmen(kundenSeitenArt(), router, parent)
    , m_dienste(dienste)
    , m_id(std::move(kundeId))
    , m_router(router)
{
    setObjectName(u"kundeDetailSeite"_s);
    connect(&m_dienste.kunden, &KundenListeNotifier::geaendert, this, [this] { aktualisiere(); });
    connect(&m_dienste.rechte, &RechteStore::geaendert, this, [this] { aktualisiere(); });
    aktualisiere();
}

void KundeDetailSeite::aktualisiere()
{
    m_angebote = nullptr;
    QVBoxLayout *spalte = neuerKoerper();

    const auto kunde = m_dienste.kunden.kunde(m_id);
    if (!kunde) {
        zeigeFehlend(m_dienste.kunden.laedt(), m_dienste.kunden.ladeFehler());
        return;
    }
    if (!m_dienste.rechte.modulSichtbar(Modul::kunden)) {
        zeigeText(Zustand::keinRecht, u"Kein Zugriff auf das Kundenmodul."_s);
        return;
    }
    const bool darf = m_dienste.rechte.darf(Modul::kunden, Recht::bearbeiten);

    zeigeTitel(kunde->firma);
    if (!kunde->kundennummer.isEmpty())
        spalte->addWidget(design::text(kunde->kundennummer, TextStil::hinweis, koerper()));

    auto *aktionen = new design::AktionsReihe(u"kundeMehr"_s, koerper());
    aktionen->setObjectName(u"kundeAktionen"_s);
    const auto knopf = [&](const QString &text,
                           const QString &symbol,
                           const QString &name,
                           void (KundeDetailSeite::*tun)()) {
        auto *k = design::konturKnopf(text, aktionen, symbol);
        k->setObjectName(name);
        connect(k, &QPushButton::clicked, this, tun);
        aktionen->fuegeHinzu(k);
    };
    if (darf && m_dienste.dateiWahl)
        knopf(u"PDF-Angebot einlesen"_s,
              u"picture_as_pdf"_s,
              u"kundePdfAngebot"_s,
              &KundeDetailSeite::pdfAngebot);
    if (darf)
        knopf(u"Bearbeiten"_s, u"edit"_s, u"kundeBearbeiten"_s, &KundeDetailSeite::bearbeiten);
    if (darf && kunde->archiviert)
        knopf(u"Reaktivieren"_s,
              u"unarchive"_s,
              u"kundeReaktivieren"_s,
              &KundeDetailSeite::reaktivieren);
    // The cloud decides who may share the record; the dialog shows its refusal.
    if (m_dienste.einladungen)
        knopf(u"Teilen"_s, u"person_add"_s, u"kundeTeilen"_s, &KundeDetailSeite::teilen);
    // Personal data leave the program only for a user who may change them.
    if (darf && m_dienste.dateiWahl) {
        knopf(u"Datenauskunft"_s, u"download"_s, u"kundeAuskunft"_s, &KundeDetailSeite::auskunft);
        aktionen->findChild<QPushButton *>(u"kundeAuskunft"_s)
            ->setToolTip(u"Datenexport (DSGVO Art. 20) — JSON"_s);
    }
    spalte->addWidget(aktionen);

    if (kunde->archiviert) {
        auto *banner = new Karte({u"Archiviert: "_s + kunde->archivierungsgrund,
                                  u"archive"_s,
                                  Ton::warnung,
                                  Karte::Grund::getoent},
                                 koerper());
        banner->setObjectName(u"kundeArchivBanner"_s);
        spalte->addWidget(banner);
    }
    spalte->addWidget(kopf(*kunde, darf));

    QTabWidget *tabs = neueReiter();
    tabs->setUsesScrollButtons(true);
    tabs->setElideMode(Qt::ElideNone);
    tabs->tabBar()->setExpanding(false);
    tabs->addTab(kundeRollend(kundenreiter::projekte(m_dienste, *kunde), tabs), u"Projekte"_s);
    tabs->addTab(kundeRollend(kundenreiter::aufgaben(m_dienste, *kunde), tabs), u"Aufgaben"_s);
    tabs->addTab(kundeRollend(kundenreiter::belege(m_dienste, *kunde), tabs), u"Belege"_s);
    m_angebote = new KundeAngeboteReiter(m_dienste, *kunde, darf);
    tabs->addTab(kundeRollend(m_angebote, tabs), u"Angebote"_s);
    tabs->addTab(kundeRollend(new KundeBesprechungsReiter(m_dienste, *kunde, darf), tabs),
                 u"Besprechung"_s);
    tabs->addTab(kundeRollend(new KundeAktivitaetenReiter(m_dienste, kunde->id, darf), tabs),
                 u"Aktivität"_s);
    tabs->addTab(new KundeVerlaufReiter(m_dienste, kunde->id, tabs), u"Verlauf"_s);
    setzeReiter();
}

QWidget *KundeDetailSeite::kopf(const KundeModel &k, bool darf)
{
    auto *karte = new Karte({{}, {}, Ton::primaer, Karte::Grund::flaeche}, koerper());
    karte->setObjectName(u"kundeKopf"_s);
    QString zusammen = kundenkopf::ansprechpartnerAnzahl(k.ansprechpartner.size());
    if (const QString adresse = kundenkopf::einzeilig(k.adresseFormatiert()); !adresse.isEmpty())
        zusammen += u" · "_s + adresse;
    auto *umschalter = new ListenZeile({u"people"_s,
                                        zusammen,
                                        m_offen ? u"Ansprechpartner und Lieferadressen ausblenden"_s
                                                : u"Ansprechpartner und Lieferadressen anzeigen"_s,
                                        Ton::primaer,
                                        true},
                                       karte);
    umschalter->setObjectName(u"kundeKopfUmschalten"_s);
    connect(umschalter, &ListenZeile::geklickt, this, [this] {
        m_offen = !m_offen;
        aktualisiere();
    });
    karte->fuegeHinzu(umschalter);
    karte->fuegeHinzu(dsgvoHinweis(k));
    if (!m_offen)
        return karte;
    karte->fuegeHinzu(design::trenner(karte));
    for (const auto &a : k.ansprechpartner)
        karte->fuegeHinzu(kontaktZeile(a, darf));
    if (darf) {
        auto *neu = design::konturKnopf(u"Ansprechpartner hinzufügen"_s, karte, u"person_add"_s);
        neu->setObjectName(u"ansprechpartnerHinzufuegen"_s);
        connect(neu, &QPushButton::clicked, this, [this] { kontaktDialog(std::nullopt); });
        karte->spalte()->addWidget(neu, 0, Qt::AlignLeft);
    }
    karte->fuegeHinzu(design::trenner(karte));
    auto *titel = design::text(kundenkopf::lieferadressenAnzahl(k.lieferadressen.size())
                                   + u" (abweichend zur Rechnungsadresse)"_s,
                               TextStil::abschnitt,
                               karte);
    titel->setObjectName(u"lieferadressenTitel"_s);
    titel->setWordWrap(true);
    karte->fuegeHinzu(titel);
    for (const auto &l : k.lieferadressen)
        karte->fuegeHinzu(adressZeile(l, darf));
    if (darf) {
        auto *neu = design::konturKnopf(u"Lieferadresse hinzufügen"_s, karte, u"add_location"_s);
        neu->setObjectName(u"lieferadresseHinzufuegen"_s);
        connect(neu, &QPushButton::clicked, this, [this] { adressDialog(std::nullopt); });
        karte->spalte()->addWidget(neu, 0, Qt::AlignLeft);
    }
    return karte;
}

QWidget *KundeDetailSeite::kontaktZeile(const AnsprechpartnerModel &a, bool darf)
{
    auto *rahmen = design::rahmen(koerper(), u"ansprechpartner_"_s + a.id);
    auto *spalte = new QVBoxLayout(rahmen);
    QString erste = a.name;
    if (!a.rolle.isEmpty())
        erste += u"  ·  "_s + a.rolle;
    const QDate heute = m_dienste.uhr.jetzt().date();
    if (a.geburtstag && a.geburtstag->date().month() == heute.month()
        && a.geburtstag->date().day() == heute.day())
        erste += u"  🎂"_s;
    auto *name = new KurzText(erste, rahmen);
    name->setObjectName(u"ansprechpartnerName"_s);
    spalte->addWidget(name);
    auto *chips = new QWidget(rahmen);
    auto *reihe = new design::UmbruchReihe(8, chips);
    if (!a.telefon.isEmpty())
        reihe->addWidget(kundeChip(a.telefon, u"tel:"_s + a.telefon, m_dienste.urlOeffner, chips));
    if (!a.mobil.isEmpty())
        reihe->addWidget(kundeChip(a.mobil, u"tel:"_s + a.mobil, m_dienste.urlOeffner, chips));
    if (!a.email.isEmpty())
        reihe->addWidget(kundeChip(a.email, u"mailto:"_s + a.email, m_dienste.urlOeffner, chips));
    if (a.geburtstag)
        reihe->addWidget(design::text(
            u"🎂 "_s + a.geburtstag->toString(u"dd.MM.yyyy"_s), TextStil::klein, chips));
    spalte->addWidget(chips);
    if (darf) {
        auto *knoepfe = new QHBoxLayout;
        auto *bearbeiten = design::textKnopf(u"Bearbeiten"_s, rahmen);
        bearbeiten->setObjectName(u"ansprechpartnerBearbeiten"_s);
        connect(bearbeiten, &QPushButton::clicked, this, [this, a] { kontaktDialog(a); });
        knoepfe->addWidget(bearbeiten);
        auto *loeschen = design::textKnopf(u"Löschen"_s, rahmen);
        loeschen->setObjectName(u"ansprechpartnerLoeschen"_s);
        connect(loeschen, &QPushButton::clicked, this, [this, a] {
            frageLoeschen(u"Ansprechpartner löschen?"_s, a.name + u" wird entfernt."_s, [this, a] {
                return m_dienste.kunden.ansprechpartnerLoeschen(m_id, a.id);
            });
        });
        knoepfe->addWidget(loeschen);
        knoepfe->addStretch();
        spalte->addLayout(knoepfe);
    }
    return rahmen;
}

QWidget *KundeDetailSeite::adressZeile(const KundenLieferadresse &l, bool darf)
{
    auto *rahmen = design::rahmen(koerper(), u"lieferadresse_"_s + l.id);
    auto *spalte = new QVBoxLayout(rahmen);
    auto *name = new KurzText(l.anzeigeLabel(), rahmen);
    name->setObjectName(u"lieferadresseName"_s);
    spalte->addWidget(name);
    if (l.istStandard) {
        auto *standard = design::text(u"Standard"_s, TextStil::klein, rahmen);
        standard->setObjectName(u"lieferadresseStandard"_s);
        design::setzeTon(standard, Ton::erfolg);
        spalte->addWidget(standard, 0, Qt::AlignLeft);
    }
    if (const QString z = l.adresseFormatiert(); !z.isEmpty()) {
        auto *t = design::text(z, TextStil::klein, rahmen);
        t->setWordWrap(true);
        spalte->addWidget(t);
    }
    auto *chips = new QWidget(rahmen);
    auto *reihe = new design::UmbruchReihe(8, chips);
    if (!l.ansprechpartner.isEmpty())
        reihe->addWidget(design::text(l.ansprechpartner, TextStil::klein, chips));
    if (!l.telefon.isEmpty())
        reihe->addWidget(kundeChip(l.telefon, u"tel:"_s + l.telefon, m_dienste.urlOeffner, chips));
    if (!l.mobil.isEmpty())
        reihe->addWidget(kundeChip(l.mobil, u"tel:"_s + l.mobil, m_dienste.urlOeffner, chips));
    if (!l.email.isEmpty())
        reihe->addWidget(kundeChip(l.email, u"mailto:"_s + l.email, m_dienste.urlOeffner, chips));
    spalte->addWidget(chips);
    if (!l.hinweis.isEmpty()) {
        auto *h = design::text(l.hinweis, TextStil::hinweis, rahmen);
        h->setWordWrap(true);
        spalte->addWidget(h);
    }
    if (darf) {
        auto *knoepfe = new QHBoxLayout;
        auto *bearbeiten = design::textKnopf(u"Bearbeiten"_s, rahmen);
        bearbeiten->setObjectName(u"lieferadresseBearbeiten"_s);
        connect(bearbeiten, &QPushButton::clicked, this, [this, l] { adressDialog(l); });
        knoepfe->addWidget(bearbeiten);
        auto *loeschen = design::textKnopf(u"Löschen"_s, rahmen);
        loeschen->setObjectName(u"lieferadresseLoeschen"_s);
        connect(loeschen, &QPushButton::clicked, this, [this, l] {
            frageLoeschen(u"Lieferadresse löschen?"_s,
                          l.anzeigeLabel() + u" wird entfernt."_s,
                          [this, l] { return m_dienste.kunden.lieferadresseLoeschen(m_id, l.id); });
        });
        knoepfe->addWidget(loeschen);
        knoepfe->addStretch();
        spalte->addLayout(knoepfe);
    }
    return rahmen;
}

QWidget *KundeDetailSeite::dsgvoHinweis(const KundeModel &k)
{
    KundenListeNotifier *kunden = &m_dienste.kunden;
    const NutzerprofilNotifier *profil = m_dienste.profil;
    const QString id = k.id;
    // The first contact person's address, as the page shows it when the mail goes out.
    const auto empfaenger = [kunden, id] {
        const auto kunde = kunden->kunde(id);
        if (!kunde)
            return QString();
        for (const auto &a : kunde->ansprechpartner)
            if (!a.email.trimmed().isEmpty())
                return a.email.trimmed();
        return QString();
    };
    return new DsgvoHinweisWidget({empfaenger,
                                   k.dsgvoHinweisVersendetAm,
                                   [kunden, id](const QString &email) {
                                       (void)kunden->kundeDsgvoHinweisVermerken(id, email);
                                   },
                                   [profil] { return profil ? profil->profil() : std::nullopt; }},
                                  m_dienste.urlOeffner,
                                  koerper());
}

void KundeDetailSeite::melde(QFuture<void> f, const QString &erfolg)
{
    QPointer<KundeDetailSeite> selbst(this);
    (void)fortsetzung::wennFertig(f, this, [selbst, erfolg](QFuture<void> e) {
        try {
            e.waitForFinished();
            if (selbst && !erfolg.isEmpty())
                Hinweisleiste::zeigeIn(selbst, erfolg, Hinweisleiste::Art::erfolg);
        } catch (const std::exception &fehler) {
            if (selbst)
                Hinweisleiste::zeigeIn(
                    selbst, u"Fehler: "_s + fehlerText(fehler), Hinweisleiste::Art::fehler);
        }
    });
}

void KundeDetailSeite::kontaktDialog(std::optional<AnsprechpartnerModel> a)
{
    const bool neu = !a;
    auto *d = new AnsprechpartnerDialog(std::move(a), m_dienste.uhr.jetzt().date(), this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &QDialog::accepted, this, [this, d, neu] {
        const auto ergebnis = d->ergebnis();
        if (!ergebnis)
            return;
        melde(neu ? m_dienste.kunden.ansprechpartnerHinzufuegen(m_id, *ergebnis)
                  : m_dienste.kunden.ansprechpartnerAktualisieren(m_id, *ergebnis));
    });
    d->open();
}

void KundeDetailSeite::adressDialog(std::optional<KundenLieferadresse> l)
{
    const bool neu = !l;
    auto *d = new LieferadresseDialog(std::move(l), this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &QDialog::accepted, this, [this, d, neu] {
        const auto ergebnis = d->ergebnis();
        melde(neu ? m_dienste.kunden.lieferadresseHinzufuegen(m_id, ergebnis)
                  : m_dienste.kunden.lieferadresseAktualisieren(m_id, ergebnis));
    });
    d->open();
}

void KundeDetailSeite::frageLoeschen(const QString &titel,
                                     const QString &text,
                                     std::function<QFuture<void>()> tun)
{
    auto *frage = new QMessageBox(
        QMessageBox::Question, titel, text, QMessageBox::Cancel | QMessageBox::Yes, this);
    frage->setObjectName(u"kundeLoeschenFrage"_s);
    frage->button(QMessageBox::Cancel)->setText(u"Abbrechen"_s);
    frage->button(QMessageBox::Yes)->setText(u"Löschen"_s);
    frage->button(QMessageBox::Yes)->setObjectName(u"kundeLoeschenJa"_s);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    connect(frage, &QMessageBox::finished, this, [this, tun](int antwort) {
        if (antwort == QMessageBox::Yes)
            melde(tun());
    });
    frage->open();
}

void KundeDetailSeite::bearbeiten()
{
    const auto kunde = m_dienste.kunden.kunde(m_id);
    if (!kunde)
        return;
    auto *dialog = new KundeBearbeitenDialog(m_dienste, *kunde, this);
    dialog->open();
}

void KundeDetailSeite::reaktivieren()
{
    const auto kunde = m_dienste.kunden.kunde(m_id);
    if (kunde)
        melde(m_dienste.kunden.kundeReaktivieren(m_id), kunde->firma + u" wurde reaktiviert."_s);
}

void KundeDetailSeite::pdfAngebot()
{
    // the scan page reads the quote in a worker and files it with a follow-up task; where it is
    // not part of the program, the quotes tab reads it on its own
    if (m_router && m_router->hatSeite(u"KiScanSeite"_s)) {
        m_router->push(u"/ki-scan"_s, QVariantMap {{u"modus"_s, u"pdf"_s}, {u"kundeId"_s, m_id}});
        return;
    }
    if (reiter())
        for (int i = 0; i < reiter()->count(); ++i)
            if (reiter()->tabText(i) == u"Angebote"_s)
                reiter()->setCurrentIndex(i);
    if (m_angebote)
        m_angebote->hinzufuegen();
}

void KundeDetailSeite::teilen()
{
    const auto kunde = m_dienste.kunden.kunde(m_id);
    if (!kunde || !m_dienste.einladungen)
        return;
    auto *dialog = new EinladenDialog(
        *m_dienste.einladungen, EinladungTyp::kunde, kunde->id, kunde->firma, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
void KundeDetailSeite::auskunft()
{
    const auto kunde = m_dienste.kunden.kunde(m_id);
    if (!kunde || !m_dienste.dateiWahl)
        return;
    const QDateTime stand = m_dienste.uhr.jetzt();
    QPointer<KundeDetailSeite> selbst(this);
    // Written straight to where the user saves it, readable by him only: no copy of the
    // personal data stays behind in a shared temporary folder.
    m_dienste.dateiWahl->speichern(
        this,
        u"DSGVO Art. 20 Datenauskunft — "_s + kunde->firma,
        datenpflege::kundenAuskunftDateiName(kunde->kundennummer, stand),
        [selbst, stand](const std::optional<QString> &pfad) {
            if (!selbst || !pfad)
                return;
            const auto k = selbst->m_dienste.kunden.kunde(selbst->m_id);
            if (!k)
                return;
            const DsgvoAuskunft bericht = datenpflege::sammleFuerKunde(
                selbst->m_dienste.kunden.mitInhalten(*k),
                selbst->m_dienste.projekte ? selbst->m_dienste.projekte->liste()
                                           : QList<ProjektModel>(),
                selbst->m_dienste.wartung ? selbst->m_dienste.wartung->liste()
                                          : QList<WartungsvertragModel>(),
                selbst->m_dienste.belege ? selbst->m_dienste.belege() : QList<DsgvoBeleg>(),
                stand);
            try {
                datenpflege::schreibePrivat(*pfad, bericht.alsJsonText());
                int zeilen = 0;
                for (const auto &[gruppe, liste] : bericht.daten)
                    zeilen += int(liste.size());
                Hinweisleiste::zeigeIn(selbst,
                                       u"✓ Datenauskunft gespeichert: %1 Datensätze"_s.arg(zeilen),
                                       Hinweisleiste::Art::erfolg);
            } catch (const std::exception &e) {
                Hinweisleiste::zeigeIn(selbst,
                                       u"Export fehlgeschlagen: "_s + QString::fromUtf8(e.what()),
                                       Hinweisleiste::Art::fehler);
            }
        });
}
