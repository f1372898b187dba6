#include "oberflaeche/seiten/lieferanten/LieferantDetailSeite.h"

#include "kern/Fehler.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "models/lieferanten/LieferantModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/lieferanten/DatanormImportDialog.h"
#include "oberflaeche/seiten/lieferanten/LieferantBearbeitenDialog.h"
#include "oberflaeche/seiten/lieferanten/LieferantProtokollReiter.h"
#include "oberflaeche/seiten/partner/PartnerDetailRahmen.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/firma/RechteStore.h"
#include "provider/lieferanten/Einkaeufe.h"
#include "provider/lieferanten/GrosshandelZugaenge.h"
#include "provider/lieferanten/LieferantenRegeln.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int lieferantSeiteBreite = 1100;

QLabel *feldWert(const QString &text, QWidget *eltern)
{
    auto *l = design::text(text.isEmpty() ? u"–"_s : text, TextStil::koerper, eltern);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setWordWrap(true);
    return l;
}

QString euro(double wert)
{
    return geld::formatiere(geld::ausEuro(wert));
}

QString prozent(double wert)
{
    return zahl::anzeige(wert, wert == static_cast<qint64>(wert) ? 0 : 1) + u" %"_s;
}

PartnerDetailRahmen::Art lieferantenSeitenArt()
{
    PartnerDetailRahmen::Art a;
    a.titel = u"Lieferant"_s;
    a.symbol = u"local_shipping"_s;
    a.praefix = u"lieferant"_s;
    a.breite = lieferantSeiteBreite;
    a.abstand = abstaende::abschnitt;
    a.laedtText = u"Lieferant wird geladen …"_s;
    a.fehlerPraefix = u"Lieferanten konnten nicht geladen werden: "_s;
    a.nichtGefundenText = u"Lieferant nicht gefunden."_s;
    return a;
}

// Shows the failure of a write on the page, if it is still shown.
void meldeFehler(QFuture<void> f, QWidget *seite)
{
    QPointer<QWidget> p(seite);
    (void)fortsetzung::wennFertig(f, seite, [p](QFuture<void> e) {
        try {
            e.waitForFinished();
        } catch (const std::exception &fehler) {
            if (p)
                Hinweisleiste::zeigeIn(
                    p, u"Fehler: "_s + fehlerText(fehler), Hinweisleiste::Art::fehler);
        }
    });
}

} // namespace

LieferantDetailSeite::LieferantDetailSeite(const LieferantenSeitenDienste &dienste,
                                           QString id,
                                           Router *router,
                                           QWidget *parent)
    : PartnerDetailRahmen(lieferantenSeitenArt(), router, parent)
    , m_dienste(dienste)
    , m_id(std::move(id))
{
    setObjectName(u"lieferantDetailSeite"_s);
    connect(&m_dienste.lieferanten, &LieferantenStore::geaendert, this, [this] { aktualisiere(); });
    connect(&m_dienste.zugaenge, &GrosshandelZugaenge::geaendert, this, [this] { aktualisiere(); });
    connect(&m_dienste.rechte, &RechteStore::geaendert, this, [this] { aktualisiere(); });
    aktualisiere();
}

void LieferantDetailSeite::aktualisiere()
{
    QVBoxLayout *spalte = neuerKoerper();
    QWidget *koerper = this->koerper();

    if (!m_dienste.rechte.darf(Modul::lieferanten, Recht::ansehen)) {
        zeigeText(Zustand::keinRecht,
                  u"Kein Zugriff auf das Lieferantenmodul.\n"
                  "Bitte wenden Sie sich an den Firmen-Admin."_s);
        return;
    }
    const auto l = m_dienste.lieferanten.lieferant(m_id);
    if (!l) {
        zeigeFehlend(m_dienste.lieferanten.laedt(), m_dienste.lieferanten.ladeFehler());
        return;
    }
    zeigeTitel(l->name);
    QStringList unter;
    if (l->branche)
        unter << bezeichnung(*l->branche);
    if (!l->kundennummer.isEmpty())
        unter << u"Kd.-Nr. "_s + l->kundennummer;
    if (l->archiviert)
        unter << u"Archiviert"_s
                + (l->archivierungsgrund.isEmpty() ? QString() : u": "_s + l->archivierungsgrund);
    if (!unter.isEmpty())
        spalte->addWidget(design::text(unter.join(u" · "_s), TextStil::hinweis, koerper));

    auto *kopf = new QHBoxLayout;
    if (m_dienste.lieferanten.darf(Recht::bearbeiten)) {
        auto *b = design::konturKnopf(u"Bearbeiten"_s, koerper, u"edit"_s);
        b->setObjectName(u"lieferantBearbeiten"_s);
        connect(b, &QPushButton::clicked, this, &LieferantDetailSeite::bearbeiten);
        kopf->addWidget(b);
        auto *a = design::konturKnopf(l->archiviert ? u"Reaktivieren"_s : u"Archivieren"_s,
                                      koerper,
                                      l->archiviert ? u"unarchive"_s : u"archive"_s);
        a->setObjectName(u"lieferantArchivieren"_s);
        connect(a, &QPushButton::clicked, this, &LieferantDetailSeite::archivieren);
        kopf->addWidget(a);
    }
    auto *historie = design::konturKnopf(u"Änderungshistorie"_s, koerper, u"history"_s);
    historie->setObjectName(u"lieferantHistorie"_s);
    connect(historie, &QPushButton::clicked, this, [this] {
        lieferantenprotokoll::zeigeAenderungen(m_dienste, m_id, this);
    });
    kopf->addWidget(historie);
    kopf->addStretch();
    spalte->addLayout(kopf);

    QTabWidget *tabs = neueReiter();
    tabs->addTab(rollend(stammdaten(*l), tabs, false), u"Stammdaten"_s);
    tabs->addTab(rollend(konditionen(*l), tabs, false), u"Konditionen"_s);
    tabs->addTab(rollend(schnittstellen(*l), tabs, false), u"Schnittstellen"_s);
    tabs->addTab(rollend(kontakte(*l), tabs, false), u"Ansprechpartner"_s);
    tabs->addTab(rollend(new LieferantAktivitaetenReiter(m_dienste, l->id), tabs, false),
                 u"Aktivitäten"_s);
    tabs->addTab(rollend(notizen(*l), tabs, false), u"Notizen"_s);
    setzeReiter();
}

QWidget *LieferantDetailSeite::stammdaten(const LieferantModel &l)
{
    auto *seite = new QWidget;
    auto *spalte = new QVBoxLayout(seite);
    const auto karte = [&](const QString &titel,
                           const QString &symbol,
                           const QList<std::pair<QString, QString>> &zeilen) {
        auto *k = new Karte({titel, symbol, Ton::primaer, Karte::Grund::flaeche}, seite);
        auto *form = new QFormLayout;
        for (const auto &[label, text] : zeilen)
            form->addRow(design::text(label, TextStil::hinweis, k), feldWert(text, k));
        k->spalte()->addLayout(form);
        spalte->addWidget(k);
    };
    karte(u"Adresse und Kontakt"_s,
          u"place"_s,
          {{u"Adresse"_s, l.adresseFormatiert()},
           {u"E-Mail"_s, l.kontaktEmail},
           {u"Telefon"_s, l.kontaktTelefon},
           {u"Webseite"_s, l.webseite}});
    karte(u"Einkauf"_s,
          u"shopping_cart"_s,
          {{u"Zahlungsziel"_s, QString::number(l.zahlungszielTageEinkauf) + u" Tage"_s},
           {u"Zahlungsart"_s, bezeichnung(l.zahlungsart)},
           {u"Lieferzeit"_s, QString::number(l.lieferzeitTageStandard) + u" Tage"_s},
           {u"Mindestbestellwert"_s, euro(l.mindestbestellwert)},
           {u"Frachtfrei ab"_s, euro(l.frachtfreiAbWert)},
           {u"Skonto"_s,
            l.skontoProzent > 0 ? prozent(l.skontoProzent) + u" in "_s
                    + QString::number(l.skontoFristTage) + u" Tagen"_s
                                : QString()}});
    karte(u"Bank und Steuer"_s,
          u"account_balance"_s,
          {{u"IBAN"_s, l.iban},
           {u"BIC"_s, l.bic},
           {u"USt-ID"_s, l.umsatzsteuerId},
           {u"Steuernummer"_s, l.steuernummer}});
    if (l.bestellsperre || l.zahlungssperre || l.wareneingangssperre) {
        QStringList sperren;
        if (l.bestellsperre)
            sperren << u"Bestellung"_s;
        if (l.zahlungssperre)
            sperren << u"Zahlung"_s;
        if (l.wareneingangssperre)
            sperren << u"Wareneingang"_s;
        karte(u"Sperren"_s,
              u"block"_s,
              {{u"Gesperrt"_s, sperren.join(u", "_s)}, {u"Grund"_s, l.sperrgrund}});
    }
    spalte->addStretch();
    return seite;
}

QWidget *LieferantDetailSeite::konditionen(const LieferantModel &l)
{
    auto *seite = new QWidget;
    seite->setObjectName(u"lieferantKonditionenReiter"_s);
    auto *spalte = new QVBoxLayout(seite);
    const auto zugang = m_dienste.zugaenge.finde(l.grosshandelZugangId);
    if (!zugang) {
        spalte->addWidget(design::text(
            l.istGrosshandel ? u"Noch keine Konditionen hinterlegt. „Bearbeiten“ trägt sie ein."_s
                             : u"Konditionen gibt es für Elektrogroßhändler."_s,
            TextStil::hinweis,
            seite));
        spalte->addStretch();
        return seite;
    }
    const LieferantKondition &k = zugang->globaleKondition;
    auto *karte =
        new Karte({u"Konditionen"_s, u"percent"_s, Ton::akzent, Karte::Grund::flaeche}, seite);
    auto *form = new QFormLayout;
    for (const auto &[label, text] : QList<std::pair<QString, QString>> {
             {u"Rabatt 1"_s, prozent(k.rabatt1)},
             {u"Rabatt 2"_s, prozent(k.rabatt2)},
             {u"Bonus"_s, prozent(k.bonus) + u" ab "_s + euro(k.bonusMindestumsatzEur)},
             {u"Versteckter Bonus"_s,
              prozent(k.versteckterBonus) + u" ab "_s + euro(k.versteckterBonusMindestumsatzEur)},
         })
        form->addRow(design::text(label, TextStil::hinweis, karte), feldWert(text, karte));
    karte->spalte()->addLayout(form);
    spalte->addWidget(karte);
    for (const auto &[gruppe, g] : zugang->rabattGruppen)
        spalte->addWidget(new ListenZeile({u"sell"_s,
                                           u"Rabattgruppe "_s + gruppe,
                                           prozent(g.rabatt1) + u" · Bonus "_s + prozent(g.bonus),
                                           Ton::akzent},
                                          seite));
    spalte->addStretch();
    return seite;
}

QWidget *LieferantDetailSeite::schnittstellen(const LieferantModel &l)
{
    auto *seite = new QWidget;
    auto *spalte = new QVBoxLayout(seite);
    const auto zugang = m_dienste.zugaenge.finde(l.grosshandelZugangId);
    spalte->addWidget(new ListenZeile({u"link"_s,
                                       u"Großhändler-Zugang"_s,
                                       zugang ? zugang->anzeigename : u"nicht verknüpft"_s,
                                       zugang ? Ton::erfolg : Ton::neutral},
                                      seite));
    const bool darf = m_dienste.lieferanten.darf(Recht::bearbeiten);
    const auto knopf = [&](const QString &text, const QString &name, auto aktion) {
        auto *b = design::konturKnopf(text, seite, u"sync_alt"_s);
        b->setObjectName(name);
        b->setEnabled(darf);
        connect(b, &QPushButton::clicked, this, aktion);
        spalte->addWidget(b, 0, Qt::AlignLeft);
    };
    knopf(u"DATANORM-Datei erzeugen"_s, u"lieferantDatanorm"_s, [this] {
        const auto l = m_dienste.lieferanten.lieferant(m_id);
        if (!l)
            return;
        if (!m_dienste.austausch) {
            Hinweisleiste::zeigeIn(this,
                                   u"DATANORM-Export ist in dieser Version nicht verfügbar."_s,
                                   Hinweisleiste::Art::fehler);
            return;
        }
        const auto e = m_dienste.austausch->exportiereDatanorm(*l, m_dienste.dokumentenOrdner);
        if (const auto *fehler = std::get_if<QString>(&e))
            Hinweisleiste::zeigeIn(this, *fehler, Hinweisleiste::Art::fehler);
        else
            Hinweisleiste::zeigeIn(
                this,
                u"DATANORM erstellt: %1 (%2 Artikel)"_s.arg(
                    std::get<ArtikelAustausch::Export>(e).pfad,
                    QString::number(std::get<ArtikelAustausch::Export>(e).artikel)),
                Hinweisleiste::Art::erfolg);
    });
    knopf(u"DATANORM-Datei importieren"_s, u"lieferantDatanormImport"_s, [this] {
        const auto l = m_dienste.lieferanten.lieferant(m_id);
        const auto zugang = l ? m_dienste.zugaenge.finde(l->grosshandelZugangId) : std::nullopt;
        if (!m_dienste.datanorm || !m_dienste.dateiWahl)
            Hinweisleiste::zeigeIn(this,
                                   u"DATANORM-Import ist in dieser Version nicht verfügbar."_s,
                                   Hinweisleiste::Art::fehler);
        else if (!zugang)
            Hinweisleiste::zeigeIn(this,
                                   u"Für den DATANORM-Import zuerst einen Großhändler-Zugang "
                                   u"verknüpfen."_s,
                                   Hinweisleiste::Art::warnung);
        else if (m_dienste.lieferanten.darf(Recht::bearbeiten))
            datanormimport::starte(this,
                                   *m_dienste.datanorm,
                                   *m_dienste.dateiWahl,
                                   zugang->id,
                                   [this](const QString &n) {
                                       Hinweisleiste::zeigeIn(this, n, Hinweisleiste::Art::erfolg);
                                   });
    });
    knopf(u"BMEcat-Datei einlesen"_s, u"lieferantBmecat"_s, [this] {
        const auto l = m_dienste.lieferanten.lieferant(m_id);
        // the exchange answers for itself whether it reads BMEcat yet
        const std::variant<qint64, QString> e = m_dienste.austausch && l
            ? m_dienste.austausch->importiereBmecat(*l, QString())
            : std::variant<qint64, QString>(
                u"BMEcat-Import ist in dieser Version nicht verfügbar."_s);
        if (const auto *fehler = std::get_if<QString>(&e))
            Hinweisleiste::zeigeIn(this, *fehler, Hinweisleiste::Art::fehler);
    });
    if (l.letzterImport)
        spalte->addWidget(
            design::text(u"Letzter Import: %1 · %2 Artikel"_s.arg(
                             l.letzterImport->toString(u"dd.MM.yyyy"_s),
                             QLocale(QLocale::German).toString(l.letzterImportArtikelAnzahl)),
                         TextStil::hinweis,
                         seite));
    spalte->addStretch();
    return seite;
}

QWidget *LieferantDetailSeite::kontakte(const LieferantModel &l)
{
    auto *seite = new QWidget;
    auto *spalte = new QVBoxLayout(seite);
    if (l.ansprechpartner.isEmpty())
        spalte->addWidget(
            design::text(u"Noch kein Ansprechpartner erfasst."_s, TextStil::hinweis, seite));
    for (const auto &a : l.ansprechpartner) {
        QStringList teile;
        for (const QString &t : {a.rolle, a.telefon, a.mobil, a.email})
            if (!t.isEmpty())
                teile << t;
        spalte->addWidget(new ListenZeile(
            {u"person"_s, a.anzeigeName(), teile.join(u" · "_s), Ton::akzent}, seite));
    }
    for (const auto &v : l.versandAdressen)
        spalte->addWidget(new ListenZeile(
            {u"local_shipping"_s, v.anzeigeLabel(), v.adresseFormatiert(), Ton::neutral}, seite));
    spalte->addStretch();
    return seite;
}

QWidget *LieferantDetailSeite::notizen(const LieferantModel &l)
{
    auto *seite = new QWidget;
    auto *spalte = new QVBoxLayout(seite);
    auto *text = feldWert(l.notizen, seite);
    text->setObjectName(u"lieferantNotizen"_s);
    spalte->addWidget(text);
    if (!l.tags.isEmpty())
        spalte->addWidget(
            design::text(u"#"_s + QStringList(l.tags).join(u"  #"_s), TextStil::hinweis, seite));
    spalte->addStretch();
    return seite;
}

void LieferantDetailSeite::bearbeiten()
{
    const auto l = m_dienste.lieferanten.lieferant(m_id);
    if (!l)
        return;
    auto *dialog = new LieferantBearbeitenDialog(m_dienste, *l, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void LieferantDetailSeite::archivieren()
{
    const auto l = m_dienste.lieferanten.lieferant(m_id);
    if (!l)
        return;
    if (l->archiviert) {
        meldeFehler(m_dienste.lieferanten.reaktivieren(m_id), this);
        return;
    }
    auto *dialog = new QDialog(this);
    dialog->setObjectName(u"lieferantArchivDialog"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(u"Lieferant archivieren?"_s);
    auto *spalte = new QVBoxLayout(dialog);
    spalte->addWidget(design::text(l->name
                                       + u" wird archiviert und nicht mehr in der aktiven Liste "
                                         "angezeigt. Die Daten bleiben erhalten."_s,
                                   TextStil::koerper,
                                   dialog));
    auto *grund = new QLineEdit(dialog);
    grund->setObjectName(u"archivGrund"_s);
    grund->setPlaceholderText(u"Grund *"_s);
    spalte->addWidget(grund);
    auto *knoepfe = new QDialogButtonBox(dialog);
    knoepfe->addButton(u"Abbrechen"_s, QDialogButtonBox::RejectRole);
    QPushButton *ok = knoepfe->addButton(u"Archivieren"_s, QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"archivieren"_s);
    ok->setEnabled(false);
    spalte->addWidget(knoepfe);
    connect(grund, &QLineEdit::textChanged, ok, [ok](const QString &t) {
        ok->setEnabled(!t.trimmed().isEmpty());
    });
    connect(knoepfe, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    connect(knoepfe, &QDialogButtonBox::accepted, dialog, [this, dialog, grund] {
        meldeFehler(m_dienste.lieferanten.archivieren(m_id, grund->text()), this);
        dialog->accept();
    });
    dialog->open();
}
