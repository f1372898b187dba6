#include "oberflaeche/seiten/lager/ArtikelKatalogSeite.h"

#include "kern/Fehler.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "models/belege/BestellEinheit.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/UmbruchReihe.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/VerfuegbarkeitDialog.h"
#include "plattform/Fortsetzung.h"
#include "provider/belege/AppVerfuegbarkeitsQuelle.h"
#include "provider/firma/RechteStore.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

#include <utility>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

constexpr int katalogBreite = 1500;
constexpr int bearbeitenBreite = 520;
constexpr int bearbeitenHoehe = 480;

// the price field's text for a stored price; empty for none, so the field shows its example
QString preisText(qint64 cent)
{
    return cent == 0 ? QString() : geld::formatiereOhneZeichen(cent);
}

QStringList bestellEinheiten()
{
    QStringList namen;
    for (const bestelleinheit::Eintrag &e : bestelleinheit::eintraege)
        namen << QString::fromUtf16(e.lang);
    return namen;
}

QString bestellKey(const QString &lang)
{
    for (const bestelleinheit::Eintrag &e : bestelleinheit::eintraege)
        if (lang == QString::fromUtf16(e.lang))
            return QString::fromUtf16(e.key);
    return bestelleinheit::key(BestellEinheit::stueck);
}

// An empty field is no price; anything else must read as an amount of at least 0 €, so that
// a typing slip is shown instead of being stored as 0 € or flowing into quotes below cost.
std::variant<qint64, QString> preisAusFeld(const QString &text)
{
    if (text.trimmed().isEmpty())
        return qint64 {0};
    return geld::betrag(text);
}

qint64 preisOderNull(const QString &text)
{
    const auto preis = preisAusFeld(text);
    return std::holds_alternative<qint64>(preis) ? std::get<qint64>(preis) : 0;
}

QString zweiteZeile(const AppArtikel &a)
{
    QStringList teile;
    if (!a.hersteller.isEmpty())
        teile << a.hersteller;
    const qint64 ek = a.aktuellerEkInCent();
    teile << (ek == 0 ? u"— € EK"_s : geld::formatiere(ek) + u" EK"_s);
    if (a.listenpreisInCent != 0)
        teile << geld::formatiere(a.listenpreisInCent) + u" VK"_s;
    const BestellEinheit einheit = bestelleinheit::vonKey(a.bestellEinheit);
    if (einheit != BestellEinheit::stueck) {
        const QString hinweis =
            bestelleinheit::verpackungsHinweis(einheit, a.verpackungsmenge, a.mengenEinheit);
        teile << (hinweis.isEmpty() ? bestelleinheit::lang(einheit) : hinweis);
    }
    teile << a.mengenEinheit;
    return teile.join(u" · "_s);
}

// The standard-supplier choice: none first, then the suppliers; a supplier the article names
// that is no longer offered (archived) stays chosen, so saving keeps it.
std::pair<QStringList, QStringList> lieferantenWahl(const QList<std::pair<QString, QString>> &l,
                                                    const QString &aktuell)
{
    QStringList ids {QString()};
    QStringList namen {u"— kein Lieferant —"_s};
    for (const auto &[id, name] : l) {
        QString text = name;
        // two suppliers of one name stay apart in the list
        for (int n = 2; namen.contains(text); ++n)
            text = name + u" ("_s + QString::number(n) + u")"_s;
        ids << id;
        namen << text;
    }
    if (!aktuell.isEmpty() && !ids.contains(aktuell)) {
        ids << aktuell;
        namen << u"Bisheriger Lieferant (nicht mehr aktiv)"_s;
    }
    return {ids, namen};
}

} // namespace

ArtikelBearbeitenDialog::ArtikelBearbeitenDialog(
    const QString &nummer,
    const AppArtikel &artikel,
    QWidget *parent,
    const QList<std::pair<QString, QString>> &lieferanten)
    : DialogRahmen({artikel.id.isEmpty() ? u"Neuer Artikel"_s : u"Artikel bearbeiten"_s,
                    artikel.id.isEmpty() ? u"Anlegen"_s : u"Speichern"_s,
                    bearbeitenBreite},
                   parent)
    , m_vorlage(artikel)
    , m_lieferantIds(lieferantenWahl(lieferanten, artikel.standardLieferantId).first)
    , m_lieferantNamen(lieferantenWahl(lieferanten, artikel.standardLieferantId).second)
    , m_formular(new Formular(
          {{u"Bezeichnung"_s, u"bezeichnung"_s, FeldArt::text, artikel.bezeichnung, {}, {}, true},
           {u"Beschreibung"_s, u"beschreibung"_s, FeldArt::mehrzeilig, artikel.beschreibung},
           {u"Hersteller"_s, u"hersteller"_s, FeldArt::text, artikel.hersteller},
           {u"Hersteller-Artikelnummer"_s,
            u"herstellerArtNr"_s,
            FeldArt::text,
            artikel.herstellerArtNr},
           {u"EAN"_s, u"ean"_s, FeldArt::text, artikel.ean},
           {u"Einheit"_s, u"einheit"_s, FeldArt::text, artikel.mengenEinheit},
           {u"EK netto €"_s,
            u"ek"_s,
            FeldArt::text,
            preisText(artikel.manuellerEkInCent),
            {},
            {},
            false,
            u"z.B. 1.234,50"_s},
           {u"VK netto €"_s,
            u"vk"_s,
            FeldArt::text,
            preisText(artikel.listenpreisInCent),
            {},
            {},
            false,
            u"z.B. 1.499,00"_s},
           {u"Rabattgruppe"_s, u"rabattGruppe"_s, FeldArt::text, artikel.rabattGruppe},
           {u"Standard-Lieferant"_s,
            u"standardLieferant"_s,
            FeldArt::auswahl,
            m_lieferantNamen.value(
                std::max<qsizetype>(0, m_lieferantIds.indexOf(artikel.standardLieferantId))),
            u"Wird beim Hinzufügen einer Position aus diesem Artikel automatisch vorbelegt."_s,
            m_lieferantNamen},
           {u"Bestelleinheit"_s,
            u"bestellEinheit"_s,
            FeldArt::auswahl,
            bestelleinheit::lang(bestelleinheit::vonKey(artikel.bestellEinheit)),
            {},
            bestellEinheiten()},
           {u"Verpackungsmenge"_s,
            u"verpackungsmenge"_s,
            FeldArt::text,
            artikel.verpackungsmenge == 1
                ? QString()
                : QLocale(QLocale::German).toString(artikel.verpackungsmenge, 'g', 12),
            u"Basiseinheiten je Bestelleinheit, z.B. 50 Stk je Karton"_s},
           {u"Notiz (intern)"_s, u"notiz"_s, FeldArt::mehrzeilig, artikel.notiz}},
          this))
{
    setObjectName(u"artikelBearbeitenDialog"_s);
    auto *nummerZeile = design::text(u"Artikelnummer: "_s + nummer, TextStil::hinweis, this);
    nummerZeile->setObjectName(u"artikelNummer"_s);
    koerper()->addWidget(nummerZeile);
    // fifteen fields: the form scrolls, so the buttons and the error stay on screen
    auto *flaeche = new QScrollArea(this);
    flaeche->setObjectName(u"artikelBearbeitenFlaeche"_s);
    flaeche->setWidgetResizable(true);
    flaeche->setFrameShape(QFrame::NoFrame);
    flaeche->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    flaeche->setWidget(m_formular);
    flaeche->setMinimumHeight(bearbeitenHoehe);
    koerper()->addWidget(flaeche, 1);
    m_packHinweis = design::text(QString(), TextStil::hinweis, this);
    m_packHinweis->setObjectName(u"artikelPackHinweis"_s);
    koerper()->addWidget(m_packHinweis);
    connect(m_formular, &Formular::geaendert, this, &ArtikelBearbeitenDialog::zeigeHinweis);
    zeigeHinweis();
}

std::optional<double> ArtikelBearbeitenDialog::verpackung() const
{
    const QString text = m_formular->werte().value(u"verpackungsmenge"_s).toString();
    if (text.trimmed().isEmpty())
        return 1.0;
    const auto m = zahl::menge(text);
    if (!std::holds_alternative<double>(m) || std::get<double>(m) <= 0)
        return std::nullopt;
    return std::get<double>(m);
}

void ArtikelBearbeitenDialog::zeigeHinweis()
{
    const auto werte = m_formular->werte();
    const BestellEinheit e =
        bestelleinheit::vonKey(bestellKey(werte.value(u"bestellEinheit"_s).toString()));
    const QString basis = werte.value(u"einheit"_s).toString().trimmed();
    QString hinweis = e == BestellEinheit::stueck
        ? QString()
        : bestelleinheit::verpackungsHinweis(e, verpackung().value_or(1), basis);
    hinweis += (hinweis.isEmpty() ? u"UGL: "_s : u" · UGL: "_s) + bestelleinheit::ugl(e);
    m_packHinweis->setText(hinweis);
}

AppArtikel ArtikelBearbeitenDialog::ergebnis() const
{
    const auto werte = m_formular->werte();
    AppArtikel a = m_vorlage;
    a.bezeichnung = werte.value(u"bezeichnung"_s).toString().trimmed();
    const QString einheit = werte.value(u"einheit"_s).toString().trimmed();
    a.mengenEinheit = einheit.isEmpty() ? u"Stk"_s : einheit;
    for (const auto &[feld, ziel] : {std::pair {u"beschreibung"_s, &a.beschreibung},
                                     {u"hersteller"_s, &a.hersteller},
                                     {u"herstellerArtNr"_s, &a.herstellerArtNr},
                                     {u"ean"_s, &a.ean},
                                     {u"rabattGruppe"_s, &a.rabattGruppe},
                                     {u"notiz"_s, &a.notiz}})
        *ziel = werte.value(feld).toString().trimmed();
    a.verpackungsmenge = verpackung().value_or(1);
    a.manuellerEkInCent = preisOderNull(werte.value(u"ek"_s).toString());
    a.listenpreisInCent = preisOderNull(werte.value(u"vk"_s).toString());
    a.bestellEinheit = bestellKey(werte.value(u"bestellEinheit"_s).toString());
    a.standardLieferantId = m_lieferantIds.value(std::max<qsizetype>(
        0, m_lieferantNamen.indexOf(werte.value(u"standardLieferant"_s).toString())));
    // a piece is its own pack
    if (a.bestellEinheit == bestelleinheit::key(BestellEinheit::stueck))
        a.verpackungsmenge = 1;
    return a;
}

std::optional<QString> ArtikelBearbeitenDialog::pruefen()
{
    const auto werte = m_formular->werte();
    if (werte.value(u"bezeichnung"_s).toString().trimmed().isEmpty())
        return u"Bitte eine Bezeichnung eingeben."_s;
    if (const auto ek = preisAusFeld(werte.value(u"ek"_s).toString());
        const QString *meldung = std::get_if<QString>(&ek))
        return u"Einkaufspreis: "_s + *meldung;
    if (const auto vk = preisAusFeld(werte.value(u"vk"_s).toString());
        const QString *meldung = std::get_if<QString>(&vk))
        return u"Verkaufspreis: "_s + *meldung;
    if (!verpackung())
        return u"Verpackungsmenge: bitte eine Zahl über 0 eingeben, z. B. 50 oder 2,5."_s;
    return std::nullopt;
}

ArtikelKatalogSeite::ArtikelKatalogSeite(const Dienste &dienste, Router *router, QWidget *parent)
    : SeitenRahmen({u"Mein Artikelkatalog"_s,
                    katalogBreite,
                    [router] {
                        if (router)
                            router->pop();
                    },
                    true},
                   parent)
    , m_dienste(dienste)
{
    setObjectName(u"artikelKatalogSeite"_s);
    setzeSymbol(u"inventory_2"_s, Ton::primaer);

    m_zaehler = design::text(u"wird geladen …"_s, TextStil::hinweis, this);
    m_zaehler->setObjectName(u"artikelZaehler"_s);
    inhalt()->addWidget(m_zaehler);

    // the search takes the row; the actions wrap below it in a narrow window rather than
    // widen the page
    auto *reihe = new design::UmbruchReihe(abstaende::normal);
    m_suche = new QLineEdit(this);
    m_suche->setObjectName(u"artikelSuche"_s);
    m_suche->setPlaceholderText(u"Artikelnummer, Bezeichnung, Hersteller, EAN …"_s);
    m_suche->setClearButtonEnabled(true);
    m_neu = design::primaerKnopf(u"Neuer Artikel"_s, this, u"add"_s);
    m_neu->setObjectName(u"artikelNeu"_s);
    m_leeren = design::konturKnopf(u"Katalog komplett leeren"_s, this, u"delete_sweep"_s);
    m_leeren->setObjectName(u"katalogLeeren"_s);
    m_suche->setMinimumWidth(0);
    inhalt()->addWidget(m_suche);
    reihe->addWidget(m_neu);
    reihe->addWidget(m_leeren);
    inhalt()->addLayout(reihe);

    m_leer = design::text({}, TextStil::hinweis, this);
    m_leer->setObjectName(u"artikelLeer"_s);
    m_leer->setWordWrap(true);
    inhalt()->addWidget(m_leer);
    m_listenFlaeche = new QWidget(this);
    m_liste = new QVBoxLayout(m_listenFlaeche);
    m_liste->setContentsMargins(0, 0, 0, 0);
    m_liste->setSpacing(abstaende::normal);
    inhalt()->addWidget(m_listenFlaeche);
    inhalt()->addStretch(1);

    connect(m_suche, &QLineEdit::textChanged, this, &ArtikelKatalogSeite::zeige);
    connect(m_neu, &QPushButton::clicked, this, &ArtikelKatalogSeite::neuAnlegen);
    connect(m_leeren, &QPushButton::clicked, this, &ArtikelKatalogSeite::alleLoeschenBestaetigen);
    connect(&m_dienste.rechte, &RechteStore::geaendert, this, &ArtikelKatalogSeite::zeige);
    lade();
}

void ArtikelKatalogSeite::lade()
{
    fortsetzung::frage(
        this,
        u"Artikelkatalog"_s,
        [this] { return m_dienste.artikel.alle(); },
        [this](const QList<AppArtikel> &liste) {
            m_artikel = liste;
            m_geladen = true;
            zeige();
        },
        [this](const QString &meldung) {
            m_geladen = false;
            m_zaehler->setText(u"wird geladen …"_s);
            m_leer->setText(u"Fehler: "_s + meldung);
        });
}

QList<AppArtikel> ArtikelKatalogSeite::gefiltert() const
{
    const QString q = m_suche->text().trimmed().toLower();
    if (q.isEmpty())
        return m_artikel;
    QList<AppArtikel> treffer;
    for (const AppArtikel &a : m_artikel)
        for (const QString &feld :
             {a.artikelnummer, a.bezeichnung, a.hersteller, a.herstellerArtNr, a.ean})
            if (feld.toLower().contains(q)) {
                treffer << a;
                break;
            }
    return treffer;
}

QString ArtikelKatalogSeite::ich() const
{
    return m_dienste.nutzerUid ? m_dienste.nutzerUid() : QString();
}

int ArtikelKatalogSeite::eigeneAnzahl() const
{
    const QString uid = ich();
    if (uid.isEmpty())
        return 0;
    int n = 0;
    for (const AppArtikel &a : m_artikel)
        if (a.besitzerUid == uid)
            ++n;
    return n;
}

void ArtikelKatalogSeite::zeige()
{
    const bool sichtbar = m_dienste.rechte.modulSichtbar(Modul::artikel);
    m_suche->setVisible(sichtbar);
    m_neu->setVisible(sichtbar && m_dienste.rechte.darf(Modul::artikel, Recht::anlegen));
    m_leeren->setVisible(sichtbar && m_geladen && eigeneAnzahl() > 0
                         && m_dienste.rechte.darf(Modul::artikel, Recht::loeschen));
    if (!sichtbar) {
        m_zaehler->clear();
        m_leer->setText(u"Kein Zugriff auf den Artikelkatalog."_s);
        m_leer->show();
        m_listenFlaeche->hide();
        return;
    }
    if (!m_geladen)
        return;
    m_zaehler->setText(
        u"%1 Artikel · %2 selbst angelegt"_s.arg(m_artikel.size()).arg(eigeneAnzahl()));

    while (QLayoutItem *alt = m_liste->takeAt(0)) {
        if (QWidget *w = alt->widget())
            w->deleteLater();
        delete alt;
    }
    const QList<AppArtikel> liste = gefiltert();
    if (m_artikel.isEmpty())
        m_leer->setText(u"Noch keine eigenen Artikel. Tippe auf „Neuer Artikel\" — die Nummer "
                        "wird automatisch fortlaufend vergeben (QV-00001, QV-00002, …)."_s);
    else if (liste.isEmpty())
        m_leer->setText(u"Keine Treffer für „"_s + m_suche->text() + u"\"."_s);
    m_leer->setVisible(liste.isEmpty());
    m_listenFlaeche->setVisible(!liste.isEmpty());
    for (const AppArtikel &a : liste) {
        auto *karte = new Karte(m_listenFlaeche);
        karte->setObjectName(u"artikelKachel_"_s + a.artikelnummer);
        auto *zeile = new QHBoxLayout;
        zeile->setSpacing(abstaende::normal);
        auto *nummer = design::text(a.artikelnummer, TextStil::abschnitt, karte);
        auto *mitte = new QVBoxLayout;
        auto *titel =
            design::text(a.bezeichnung.isEmpty() ? u"— ohne Bezeichnung —"_s : a.bezeichnung,
                         TextStil::koerper,
                         karte);
        auto *details = design::text(zweiteZeile(a), TextStil::klein, karte);
        details->setObjectName(u"artikelDetails_"_s + a.artikelnummer);
        mitte->addWidget(titel);
        mitte->addWidget(details);
        auto *oeffnen = design::textKnopf(u"Bearbeiten"_s, karte);
        oeffnen->setObjectName(u"artikelBearbeiten_"_s + a.artikelnummer);
        zeile->addWidget(nummer);
        zeile->addLayout(mitte, 1);
        zeile->addWidget(oeffnen);
        if (m_dienste.rechte.darf(Modul::artikel, Recht::loeschen)) {
            auto *weg = design::textKnopf(u"Löschen"_s, karte);
            weg->setObjectName(u"artikelLoeschen_"_s + a.artikelnummer);
            design::setzeTon(weg, Ton::fehler);
            zeile->addWidget(weg);
            connect(weg, &QPushButton::clicked, this, [this, a] { loescheEinen(a); });
        }
        karte->spalte()->addLayout(zeile);
        connect(oeffnen, &QPushButton::clicked, this, [this, a] { bearbeiten(a); });
        if (m_dienste.verfuegbarkeit) {
            auto *pruefen = design::textKnopf(u"Verfügbarkeit prüfen"_s, karte);
            pruefen->setObjectName(u"artikelVerfuegbarkeit_"_s + a.artikelnummer);
            auto *unten = new QHBoxLayout;
            unten->addStretch(1);
            unten->addWidget(pruefen);
            karte->spalte()->addLayout(unten);
            connect(pruefen, &QPushButton::clicked, this, [this, a] {
                // the page does nothing when it closes: a standard supplier set there is in the
                // store and shows at the next load
                auto *dialog = new VerfuegbarkeitDialog(
                    *m_dienste.verfuegbarkeit, AppVerfuegbarkeitsQuelle::artikelFuer(a), this);
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->open();
            });
        }
        m_liste->addWidget(karte);
    }
}

void ArtikelKatalogSeite::neuAnlegen()
{
    // the number the store will give, shown only; it counts again when it saves
    std::optional<qint64> hoechste;
    for (const AppArtikel &a : std::as_const(m_artikel))
        if (a.artikelnummer.startsWith(u"QV-"_s)) {
            bool ok = false;
            const qint64 n = a.artikelnummer.mid(3).toLongLong(&ok);
            if (ok && (!hoechste || n > *hoechste))
                hoechste = n;
        }
    const QString naechste = appartikel::naechsteNummer(hoechste);
    auto *dialog = new ArtikelBearbeitenDialog(
        naechste,
        AppArtikel {},
        this,
        m_dienste.lieferanten ? m_dienste.lieferanten() : QList<std::pair<QString, QString>> {});
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const AppArtikel e = dialog->ergebnis();
        NeuerAppArtikel neu;
        neu.bezeichnung = e.bezeichnung;
        neu.mengenEinheit = e.mengenEinheit;
        neu.bestellEinheit = e.bestellEinheit;
        neu.manuellerEkInCent = e.manuellerEkInCent;
        neu.hersteller = e.hersteller;
        neu.herstellerArtNr = e.herstellerArtNr;
        neu.ean = e.ean;
        neu.notiz = e.notiz;
        neu.besitzerUid = ich();
        // what a creation does not carry follows as the first edit
        const bool nachtragen = e.listenpreisInCent != 0 || !e.beschreibung.isEmpty()
            || !e.rabattGruppe.isEmpty() || e.verpackungsmenge != 1
            || !e.standardLieferantId.isEmpty();
        fortsetzung::frage(
            this,
            u"Artikelkatalog"_s,
            [this, neu] {
                m_dienste.rechte.verlange(Modul::artikel, Recht::anlegen);
                return m_dienste.artikel.erstelleManuell(neu);
            },
            [this, nachtragen, e](AppArtikel a) {
                Hinweisleiste::zeigeIn(
                    this, u"✓ "_s + a.artikelnummer + u" angelegt"_s, Hinweisleiste::Art::erfolg);
                if (!nachtragen) {
                    lade();
                    return;
                }
                a.listenpreisInCent = e.listenpreisInCent;
                a.beschreibung = e.beschreibung;
                a.rabattGruppe = e.rabattGruppe;
                a.verpackungsmenge = e.verpackungsmenge;
                a.standardLieferantId = e.standardLieferantId;
                fortsetzung::frage(
                    this,
                    u"Artikelkatalog"_s,
                    [this, a] { return m_dienste.artikel.aktualisiere(a); },
                    [this](const AppArtikel &) { lade(); },
                    [this](const QString &meldung) {
                        Hinweisleiste::zeigeIn(
                            this, u"Fehler: "_s + meldung, Hinweisleiste::Art::fehler);
                        lade();
                    });
            },
            [this](const QString &meldung) {
                Hinweisleiste::zeigeIn(this, u"Fehler: "_s + meldung, Hinweisleiste::Art::fehler);
            });
    });
    dialog->open();
}

void ArtikelKatalogSeite::bearbeiten(const AppArtikel &artikel)
{
    auto *dialog = new ArtikelBearbeitenDialog(
        artikel.artikelnummer,
        artikel,
        this,
        m_dienste.lieferanten ? m_dienste.lieferanten() : QList<std::pair<QString, QString>> {});
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const AppArtikel geaendert = dialog->ergebnis();
        fortsetzung::frage(
            this,
            u"Artikelkatalog"_s,
            [this, geaendert] {
                m_dienste.rechte.verlange(Modul::artikel, Recht::bearbeiten);
                return m_dienste.artikel.aktualisiere(geaendert);
            },
            [this](const AppArtikel &a) {
                Hinweisleiste::zeigeIn(this,
                                       u"✓ "_s + a.artikelnummer + u" aktualisiert"_s,
                                       Hinweisleiste::Art::erfolg);
                lade();
            },
            [this](const QString &meldung) {
                Hinweisleiste::zeigeIn(this, u"Fehler: "_s + meldung, Hinweisleiste::Art::fehler);
            });
    });
    dialog->open();
}

void ArtikelKatalogSeite::loescheEinen(const AppArtikel &artikel)
{
    auto *frage = new QMessageBox(this);
    frage->setObjectName(u"artikelLoeschenFrage"_s);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    frage->setWindowTitle(u"Artikel löschen?"_s);
    frage->setText(artikel.artikelnummer + u" „"_s + artikel.bezeichnung + u"“ löschen?"_s);
    frage->setInformativeText(u"Bestehende Belege behalten ihre Verknüpfung; die Nummer wird "
                              "nicht neu vergeben."_s);
    frage->addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    auto *ja = frage->addButton(u"Löschen"_s, QMessageBox::DestructiveRole);
    ja->setObjectName(u"artikelLoeschenJa"_s);
    design::setzeTon(ja, Ton::fehler);
    connect(frage, &QMessageBox::buttonClicked, this, [this, ja, artikel](QAbstractButton *b) {
        if (b != ja)
            return;
        QFuture<void> lauf;
        try {
            m_dienste.rechte.verlange(Modul::artikel, Recht::loeschen);
            // asked here as well, so the reason reaches the notice as the store words it
            const QSet<QString> imLager =
                m_dienste.imLager ? m_dienste.imLager() : QSet<QString> {};
            if (imLager.contains(artikel.id))
                throw Fehler(u"Der Artikel hat einen Lagerbestand und bleibt im Katalog."_s);
            lauf = m_dienste.artikel.loesche(artikel.id, imLager);
        } catch (const Fehler &f) {
            Hinweisleiste::zeigeIn(this, u"Fehler: "_s + f.meldung(), Hinweisleiste::Art::fehler);
            return;
        }
        (void)fortsetzung::wennFertig(lauf, this, [this, artikel](QFuture<void> f) {
            try {
                f.waitForFinished();
                Hinweisleiste::zeigeIn(this,
                                       u"✓ "_s + artikel.artikelnummer + u" gelöscht"_s,
                                       Hinweisleiste::Art::erfolg);
                lade();
            } catch (...) {
                Hinweisleiste::zeigeIn(this,
                                       u"Fehler: "_s
                                           + fortsetzung::fehlerTextVon(std::current_exception()),
                                       Hinweisleiste::Art::fehler);
            }
        });
    });
    frage->open();
}

void ArtikelKatalogSeite::alleLoeschenBestaetigen()
{
    const QSet<QString> imLager = m_dienste.imLager ? m_dienste.imLager() : QSet<QString> {};
    int gelagert = 0;
    for (const AppArtikel &a : std::as_const(m_artikel))
        if (a.besitzerUid == ich() && imLager.contains(a.id))
            ++gelagert;
    const int eigene = eigeneAnzahl() - gelagert;
    const int fremde = static_cast<int>(m_artikel.size()) - eigeneAnzahl();
    auto *frage = new QMessageBox(this);
    frage->setObjectName(u"katalogLeerenFrage"_s);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    frage->setWindowTitle(u"Artikelkatalog leeren?"_s);
    frage->setText(u"Artikelkatalog leeren?"_s);
    QString text =
        u"Deine %1 selbst angelegten Artikel werden unwiderruflich gelöscht."_s.arg(eigene);
    if (gelagert > 0)
        text += u" %1 Artikel mit Lagerbestand bleiben, damit die Lagerkarten ihren Artikel "
                "behalten."_s.arg(gelagert);
    if (fremde > 0)
        text += u" Die %1 Artikel anderer Nutzer bleiben."_s.arg(fremde);
    text += u" Gelöschte Artikelnummern werden nicht neu vergeben."_s;
    text += u"\n\nBestehende Angebote behalten ihre Verknüpfung — der Picker zeigt dann „?\" "
            "als Nummer."_s;
    frage->setInformativeText(text);
    frage->addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    auto *ja = frage->addButton(u"Alle löschen"_s, QMessageBox::DestructiveRole);
    ja->setObjectName(u"katalogLeerenJa"_s);
    design::setzeTon(ja, Ton::fehler);
    connect(frage, &QMessageBox::buttonClicked, this, [this, ja](QAbstractButton *b) {
        if (b != ja)
            return;
        fortsetzung::frage(
            this,
            u"Artikelkatalog"_s,
            [this] {
                m_dienste.rechte.verlange(Modul::artikel, Recht::loeschen);
                // asked again now: a card may have come since the question was put
                return m_dienste.artikel.alleLoeschen(
                    ich(), m_dienste.imLager ? m_dienste.imLager() : QSet<QString> {});
            },
            [this](int geloescht) {
                Hinweisleiste::zeigeIn(
                    this, u"✓ %1 Artikel gelöscht"_s.arg(geloescht), Hinweisleiste::Art::erfolg);
                lade();
            },
            [this](const QString &meldung) {
                Hinweisleiste::zeigeIn(
                    this, u"Fehler beim Leeren: "_s + meldung, Hinweisleiste::Art::fehler);
            });
    });
    frage->open();
}
