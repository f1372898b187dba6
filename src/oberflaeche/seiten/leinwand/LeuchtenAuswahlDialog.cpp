#include "oberflaeche/seiten/leinwand/LeuchtenAuswahlDialog.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "logik/eulumdat/LdtParseErgebnis.h"
#include "logik/eulumdat/LdtParser.h"
#include "logik/leuchten/KatalogRegeln.h"
#include "logik/leuchten/LdtImport.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenKachel.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "oberflaeche/seiten/leinwand/LeuchtenAuswahlListe.h"
#include "oberflaeche/seiten/leuchten/LdtImportDialog.h"
#include "oberflaeche/seiten/leuchten/LeuchtenFilterKnopf.h"
#include "oberflaeche/seiten/leuchten/LvkPolarBild.h"
#include "plattform/Fortsetzung.h"
#include "provider/leuchten/KatalogNotifier.h"
#include "provider/leuchten/KatalogService.h"
#include "provider/leuchten/LeuchtenStore.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb auswahlOrange = 0xFFF39C12;
constexpr QRgb auswahlRot = 0xFFE74C3C;
constexpr int downloadHinweisMs = 6000;
constexpr int auswahlChipHoeheMax = 300;

QLabel *abschnittsText(const QString &text, QWidget *eltern)
{
    auto *l = design::text(text, TextStil::klein, eltern);
    l->setWordWrap(false);
    return l;
}

// A row of chips that wraps onto further lines when the dialog is narrow.
class ChipZeilen final : public QWidget
{
public:
    explicit ChipZeilen(QWidget *eltern)
        : QWidget(eltern)
    {}
    void setze(QList<QPushButton *> chips)
    {
        qDeleteAll(m_chips);
        m_chips = std::move(chips);
        for (QPushButton *c : std::as_const(m_chips)) {
            c->setParent(this);
            c->show();
        }
        ordne();
        updateGeometry();
    }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int breite) const override { return ordne(breite, false); }
    [[nodiscard]] QSize sizeHint() const override { return {400, heightForWidth(400)}; }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        ordne();
        // the panel's layout asks for the height once per width
        setMinimumHeight(heightForWidth(width()));
    }

private:
    void ordne() { ordne(width(), true); }
    int ordne(int breite, bool setzen) const
    {
        int x = 0, y = 0, zeile = 0;
        for (QPushButton *c : m_chips) {
            const QSize s = c->sizeHint();
            if (x > 0 && x + s.width() > breite) {
                x = 0;
                y += zeile + 6;
                zeile = 0;
            }
            if (setzen)
                c->setGeometry(x, y, s.width(), s.height());
            x += s.width() + 6;
            zeile = std::max(zeile, s.height());
        }
        return y + zeile;
    }

    QList<QPushButton *> m_chips;
};

} // namespace

LeuchtenAuswahlDialog::LeuchtenAuswahlDialog(Dienste dienste,
                                             Eingabe eingabe,
                                             Antwort antwort,
                                             QWidget *parent)
    : QDialog(parent)
    , m_dienste(dienste)
    , m_eingabe(std::move(eingabe))
    , m_antwort(std::move(antwort))
{
    setObjectName(u"leuchtenAuswahl"_s);
    setWindowTitle(u"Leuchte wählen"_s);
    m_filter.art = m_eingabe.art;
    auto *l = new QVBoxLayout(this);
    l->setSpacing(abstaende::normal);
    l->addWidget(baueKopf());
    m_suche = design::suchFeld(
        this, u"leuchtenAuswahlSuche"_s, u"Suchen: Hersteller, Modell oder Artikelnummer…"_s);
    connect(m_suche, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_filter.suche = text;
        aktualisiere();
    });
    l->addWidget(m_suche);
    l->addWidget(baueBereich());
    if (m_filter.notModus())
        l->addWidget(baueDauer());
    if (m_eingabe.filterAngeboten)
        l->addWidget(baueFilterPanel());
    l->addWidget(design::trenner(this));

    m_inhalt = new QStackedWidget(this);
    m_modell = new AuswahlListenModell(this);
    m_liste = new QListView(m_inhalt);
    m_liste->setObjectName(u"leuchtenAuswahlListe"_s);
    m_liste->setModel(m_modell);
    m_liste->setItemDelegate(auswahlKachel(m_liste));
    m_liste->setFrameShape(QFrame::NoFrame);
    m_liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_liste->setUniformItemSizes(false);
    m_liste->setMouseTracking(true);
    m_liste->viewport()->setAutoFillBackground(false);
    connect(m_liste, &QListView::clicked, this, [this](const QModelIndex &i) {
        zeileGewaehlt(i.row());
    });
    m_inhalt->addWidget(m_liste);

    m_laedt = new QWidget(m_inhalt);
    m_laedt->setObjectName(u"leuchtenAuswahlLaedt"_s);
    auto *ll = new QVBoxLayout(m_laedt);
    ll->addStretch();
    ll->addWidget(
        design::text(u"Katalog wird geladen…"_s, TextStil::hinweis, m_laedt), 0, Qt::AlignHCenter);
    ll->addStretch();
    m_inhalt->addWidget(m_laedt);

    // Only the catalogue's own error and a retry: the storage's access rules are not the user's
    // to loosen.
    m_fehler = new QWidget(m_inhalt);
    m_fehler->setObjectName(u"leuchtenAuswahlFehler"_s);
    auto *fl = new QVBoxLayout(m_fehler);
    fl->addStretch();
    fl->addWidget(
        symbol::label(u"cloud_off"_s, QColor(auswahlRot), 40, m_fehler), 0, Qt::AlignHCenter);
    auto *fehlerText =
        design::text(u"Cloud-Katalog nicht verfügbar."_s, TextStil::koerper, m_fehler);
    fehlerText->setObjectName(u"leuchtenAuswahlFehlerText"_s);
    fehlerText->setAlignment(Qt::AlignCenter);
    design::setzeTon(fehlerText, Ton::fehler);
    fl->addWidget(fehlerText);
    auto *neuLaden = design::konturKnopf(u"Neu laden"_s, m_fehler, u"refresh"_s);
    neuLaden->setObjectName(u"leuchtenAuswahlNeuLaden"_s);
    connect(neuLaden, &QPushButton::clicked, this, [this] {
        if (m_dienste.katalog)
            (void)m_dienste.katalog->aktualisieren();
    });
    fl->addWidget(neuLaden, 0, Qt::AlignHCenter);
    fl->addStretch();
    m_inhalt->addWidget(m_fehler);

    m_leer = design::text(u"Keine Leuchten für diesen Filter"_s, TextStil::hinweis, m_inhalt);
    m_leer->setObjectName(u"leuchtenAuswahlLeer"_s);
    m_leer->setAlignment(Qt::AlignCenter);
    m_inhalt->addWidget(m_leer);
    l->addWidget(m_inhalt, 1);

    connect(
        &m_dienste.store, &LeuchtenStore::geaendert, this, &LeuchtenAuswahlDialog::aktualisiere);
    if (KatalogNotifier *katalog = m_dienste.katalog) {
        connect(katalog, &KatalogNotifier::geaendert, this, &LeuchtenAuswahlDialog::aktualisiere);
        katalog->beobachten();
    }
    resize(560, 720);
    aktualisiere();
}

LeuchtenAuswahlDialog::~LeuchtenAuswahlDialog() = default;

QWidget *LeuchtenAuswahlDialog::baueKopf()
{
    auto *kopf = new QWidget(this);
    auto *z = design::reihe(kopf, {});
    z->addWidget(symbol::label(u"lightbulb"_s, QColor(auswahlOrange), 22, kopf));
    auto *titel = design::text(u"Leuchte wählen"_s, TextStil::untertitel, kopf);
    titel->setWordWrap(false);
    z->addWidget(titel, 1);
    const auto aktion =
        [kopf, this](const QString &symbolName, const QString &tipp, const QString &name) {
            auto *k = new QToolButton(kopf);
            k->setObjectName(name);
            k->setToolTip(tipp);
            k->setAccessibleName(tipp);
            k->setAutoRaise(true);
            k->setIcon(symbol::icon(symbolName, AppDesign::textSekundaer(this), 22));
            k->setIconSize(QSize(22, 22));
            return k;
        };
    if (m_dienste.dateiWahl) {
        auto *import = aktion(u"upload_file"_s, u"LDT importieren"_s, u"leuchtenAuswahlImport"_s);
        connect(import, &QToolButton::clicked, this, &LeuchtenAuswahlDialog::starteLdtImport);
        z->addWidget(import);
    }
    auto *schliessen = aktion(u"close"_s, u"Schließen"_s, u"leuchtenAuswahlSchliessen"_s);
    connect(schliessen, &QToolButton::clicked, this, &QDialog::reject);
    z->addWidget(schliessen);
    return kopf;
}

QWidget *LeuchtenAuswahlDialog::baueBereich()
{
    auto *zeile = new QWidget(this);
    auto *z = design::reihe(zeile, {});
    z->addWidget(symbol::label(u"public"_s, AppDesign::textSekundaer(this), 16, zeile));
    z->addWidget(abschnittsText(u"Bereich"_s, zeile));
    const std::pair<QString, std::optional<LeuchtenBereich>> werte[] = {
        {u"Alle"_s, std::nullopt},
        {u"Innen"_s, LeuchtenBereich::innen},
        {u"Außen"_s, LeuchtenBereich::aussen},
    };
    for (const auto &[text, bereich] : werte) {
        auto *k = new LeuchtenFilterKnopf(
            text, bereich == m_filter.bereich, bereich == m_filter.bereich, zeile);
        k->setObjectName(u"bereich_"_s
                         + (bereich ? namensTabelle(*bereich).name(*bereich) : u"alle"_s));
        connect(k, &QPushButton::clicked, this, [this, k, b = bereich] {
            m_filter.bereich = b;
            for (QPushButton *andere : std::as_const(m_bereichKnoepfe))
                andere->setChecked(andere == k);
            fuelleChips();
            aktualisiere();
        });
        m_bereichKnoepfe.append(k);
        z->addWidget(k);
    }
    z->addStretch();
    return zeile;
}

QWidget *LeuchtenAuswahlDialog::baueDauer()
{
    m_dauerZeile = new QWidget(this);
    auto *z = design::reihe(m_dauerZeile, {});
    z->addWidget(abschnittsText(u"Betriebsdauer"_s, m_dauerZeile));
    for (RzlBetriebsdauer d : {RzlBetriebsdauer::h1,
                               RzlBetriebsdauer::h3,
                               RzlBetriebsdauer::h8,
                               RzlBetriebsdauer::zentralbatterie}) {
        auto *k =
            new LeuchtenFilterKnopf(leuchtenauswahl::dauerText(d), false, false, m_dauerZeile);
        k->setObjectName(u"dauer_"_s + namensTabelle(d).name(d));
        connect(k, &QPushButton::clicked, this, [this, d] {
            // a second tap on the chosen duration clears it
            m_filter.betriebsdauer = m_filter.betriebsdauer == d ? std::nullopt : std::optional(d);
            for (auto *andere : m_dauerZeile->findChildren<QPushButton *>())
                andere->setChecked(
                    m_filter.betriebsdauer
                    && andere->objectName()
                        == u"dauer_"_s
                            + namensTabelle(*m_filter.betriebsdauer).name(*m_filter.betriebsdauer));
            fuelleChips();
            aktualisiere();
        });
        z->addWidget(k);
    }
    z->addStretch();
    return m_dauerZeile;
}

QWidget *LeuchtenAuswahlDialog::baueFilterPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"leuchtenAuswahlFilter"_s);
    auto *l = design::spalte(panel, {});
    auto *kopfZeile = new QHBoxLayout;
    m_panelKopf =
        design::textKnopf(u"Filter"_s, panel, design::TextKnopfArt::leise, TextStil::abschnitt);
    m_panelKopf->setObjectName(u"leuchtenAuswahlFilterKopf"_s);
    m_panelKopf->setIcon(symbol::icon(u"expand_more"_s, AppDesign::textSekundaer(this), 18));
    kopfZeile->addWidget(m_panelKopf);
    m_aktivMarke = new QLabel(u"Aktiv"_s, panel);
    m_aktivMarke->setObjectName(u"leuchtenAuswahlAktiv"_s);
    m_aktivMarke->setStyleSheet(u"QLabel{color:#1A1F2E;background:#F39C12;border-radius:4px;"
                                u"padding:1px 6px;font-size:10px;font-weight:600;}"_s);
    kopfZeile->addWidget(m_aktivMarke);
    kopfZeile->addStretch();
    l->addLayout(kopfZeile);
    // the chips scroll on their own, so the list keeps most of the height
    auto *rollen = design::rollFlaeche(panel);
    rollen->setObjectName(u"leuchtenAuswahlChipRollen"_s);
    rollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rollen->setMaximumHeight(auswahlChipHoeheMax);
    m_chipFlaeche = new QWidget(rollen);
    m_chipFlaeche->setObjectName(u"leuchtenAuswahlChips"_s);
    new QVBoxLayout(m_chipFlaeche);
    m_chipFlaeche->layout()->setContentsMargins(0, 0, abstaende::normal, 0);
    rollen->setWidget(m_chipFlaeche);
    rollen->hide();
    l->addWidget(rollen);
    connect(m_panelKopf, &QPushButton::clicked, this, [this] {
        m_panelOffen = !m_panelOffen;
        m_panelKopf->setIcon(symbol::icon(m_panelOffen ? u"expand_less"_s : u"expand_more"_s,
                                          AppDesign::textSekundaer(this),
                                          18));
        m_chipFlaeche->parentWidget()->parentWidget()->setVisible(m_panelOffen);
    });
    fuelleChips();
    return panel;
}

void LeuchtenAuswahlDialog::fuelleChips()
{
    if (m_aktivMarke)
        m_aktivMarke->setVisible(m_filter.aktiv());
    if (!m_chipFlaeche)
        return;
    auto *spalte = static_cast<QVBoxLayout *>(m_chipFlaeche->layout());
    // The tapped chip is among the old ones: they go once its click has been handled.
    design::leere(spalte);
    struct Chip
    {
        QString name;
        QString text;
        bool gewaehlt;
        std::function<void(LeuchtenAuswahlFilter &)> tippen;
    };
    const auto gruppe = [this, spalte](const QString &titel, const QList<Chip> &chips) {
        spalte->addWidget(abschnittsText(titel, m_chipFlaeche));
        auto *zeilen = new ChipZeilen(m_chipFlaeche);
        QList<QPushButton *> knoepfe;
        for (const Chip &c : chips) {
            auto *k = new LeuchtenFilterKnopf(c.text, c.gewaehlt, c.gewaehlt, zeilen);
            k->setObjectName(u"chip_"_s + c.name);
            connect(k, &QPushButton::clicked, this, [this, tippen = c.tippen] {
                tippen(m_filter);
                fuelleChips();
                aktualisiere();
            });
            knoepfe.append(k);
        }
        zeilen->setze(knoepfe);
        spalte->addWidget(zeilen);
    };
    const LeuchtenAuswahlFilter &f = m_filter;
    const auto ugr = [&f](const QString &name, const QString &text, UgrFilter wert) {
        return Chip {name, text, f.ugr == wert, [wert](LeuchtenAuswahlFilter &g) {
                         g.ugr = g.ugr == wert ? std::nullopt : std::optional(wert);
                     }};
    };
    gruppe(u"UGR"_s,
           {ugr(u"ugr_lt16"_s, u"UGR < 16"_s, UgrFilter::unter16),
            ugr(u"ugr_lt19"_s, u"UGR < 19"_s, UgrFilter::unter19),
            ugr(u"ugr_lt22"_s, u"UGR < 22"_s, UgrFilter::unter22),
            ugr(u"ugr_gt22"_s, u"UGR ≥ 22"_s, UgrFilter::ab22)});
    const auto farbe = [&f](const QString &name, const QString &text, FarbtemperaturFilter wert) {
        return Chip {name, text, f.farbe == wert, [wert](LeuchtenAuswahlFilter &g) {
                         g.farbe = g.farbe == wert ? std::nullopt : std::optional(wert);
                     }};
    };
    gruppe(u"Lichtfarbe"_s,
           {farbe(u"warm"_s, u"< 3500 K"_s, FarbtemperaturFilter::warm),
            farbe(u"neutral"_s, u"3500–4500 K"_s, FarbtemperaturFilter::neutral),
            farbe(u"tageslicht"_s, u"≥ 5000 K"_s, FarbtemperaturFilter::tageslicht),
            farbe(u"tw"_s, u"Tunable White"_s, FarbtemperaturFilter::tunableWhite)});
    const auto umschalten = [](auto &menge, auto wert) {
        if (!menge.remove(wert))
            menge.insert(wert);
    };
    QList<Chip> bauarten;
    for (int i = 0; i <= int(Bauart::unknown); ++i) {
        const auto b = Bauart(i);
        bauarten.append({u"bauart_"_s + namensTabelle(b).name(b),
                         leuchtenauswahl::bauartText(b),
                         f.bauarten.contains(b),
                         [b, umschalten](LeuchtenAuswahlFilter &g) { umschalten(g.bauarten, b); }});
    }
    gruppe(u"Bauart"_s, bauarten);
    QList<Chip> montagen;
    for (int i = 0; i <= int(MontageArt::mastaufsatz); ++i) {
        const auto m = MontageArt(i);
        montagen.append({u"montage_"_s + namensTabelle(m).name(m),
                         leuchtenauswahl::montageText(m),
                         f.montagen.contains(m),
                         [m, umschalten](LeuchtenAuswahlFilter &g) { umschalten(g.montagen, m); }});
    }
    gruppe(u"Montageart"_s, montagen);
    gruppe(u"Dimmung"_s,
           {{u"dimm_dali"_s,
             u"DALI"_s,
             f.dimmung.contains(DimmTyp::dali),
             [umschalten](LeuchtenAuswahlFilter &g) { umschalten(g.dimmung, DimmTyp::dali); }},
            {u"dimm_nein"_s,
             u"Nicht dimmbar"_s,
             f.dimmung.contains(DimmTyp::nein),
             [umschalten](LeuchtenAuswahlFilter &g) { umschalten(g.dimmung, DimmTyp::nein); }},
            {u"dimm_phase"_s,
             u"Phasendimmbar"_s,
             leuchtenauswahl::phasenGewaehlt(f.dimmung),
             [](LeuchtenAuswahlFilter &g) { leuchtenauswahl::phasenUmschalten(g.dimmung); }}});
}

int LeuchtenAuswahlDialog::eigeneAnzahl() const
{
    return m_modell->eigene();
}

int LeuchtenAuswahlDialog::katalogAnzahl() const
{
    return m_modell->katalog();
}

void LeuchtenAuswahlDialog::aktualisiere()
{
    if (m_aktivMarke)
        m_aktivMarke->setVisible(m_filter.aktiv());
    const QList<LeuchteModel> eigene =
        leuchtenauswahl::gefiltert(m_filter, m_dienste.store.liste());
    const KatalogNotifier *katalog = m_dienste.katalog;
    const std::optional<KatalogState> &zustand =
        katalog ? katalog->zustand() : std::optional<KatalogState> {};
    const QList<KatalogIndexEintrag> angebote = zustand
        ? leuchtenauswahl::gefiltert(m_filter, zustand->eintraege)
        : QList<KatalogIndexEintrag> {};
    m_modell->setze(eigene, angebote, m_eingabe.aktuelleId, m_downloads);
    if (!eigene.isEmpty() || !angebote.isEmpty()) {
        m_inhalt->setCurrentWidget(m_liste);
        return;
    }
    if (katalog && katalog->laedt()) {
        m_inhalt->setCurrentWidget(m_laedt);
        return;
    }
    if (zustand && zustand->fehler) {
        m_fehler->findChild<QLabel *>(u"leuchtenAuswahlFehlerText"_s)
            ->setText(u"Cloud-Katalog nicht verfügbar.\n"_s + *zustand->fehler);
        m_inhalt->setCurrentWidget(m_fehler);
        return;
    }
    m_inhalt->setCurrentWidget(m_leer);
}

void LeuchtenAuswahlDialog::zeileGewaehlt(int zeile)
{
    const AuswahlZeile *z = m_modell->zeile(zeile);
    if (!z)
        return;
    if (const auto *l = std::get_if<LeuchteModel>(z)) {
        m_gewaehlt = *l;
        accept();
    } else if (const auto *e = std::get_if<KatalogIndexEintrag>(z)) {
        ladeKatalogEintrag(*e);
    }
}

void LeuchtenAuswahlDialog::ladeKatalogEintrag(const KatalogIndexEintrag &eintrag)
{
    KatalogNotifier *katalog = m_dienste.katalog;
    const QString cacheId = eintrag.cacheId();
    if (!katalog || m_downloads.contains(cacheId))
        return;
    m_downloads.insert(cacheId);
    aktualisiere();
    // The library takes the download also when the picker has closed meanwhile; only the marks
    // and notices go with the picker.
    QPointer<LeuchtenAuswahlDialog> dialog(this);
    LeuchtenStore *store = &m_dienste.store;
    (void)fortsetzung::wennFertig(
        katalog->service().leuchteHolen(eintrag),
        katalog,
        [dialog, store, katalog, cacheId, name = eintrag.anzeigeName()](
            const QFuture<std::optional<LeuchteModel>> &f) {
            std::optional<LeuchteModel> leuchte;
            QString fehler;
            try {
                leuchte = QFuture<std::optional<LeuchteModel>>(f).result();
            } catch (const std::exception &e) {
                fehler = fehlerText(e);
                logbuch::eintrag(u"Katalog-Download"_s, u"✗ „"_s + name + u"\": "_s + fehler);
            }
            if (!dialog)
                return;
            dialog->m_downloads.remove(cacheId);
            if (!leuchte) {
                dialog->hinweis(fehler.isEmpty() ? u"Download fehlgeschlagen (Parse-Fehler)."_s
                                                 : u"Download fehlgeschlagen: "_s + fehler,
                                true,
                                downloadHinweisMs);
                dialog->aktualisiere();
                return;
            }
            katalog->alsGecachtMarkieren(cacheId);
            store->leuchteInState(*leuchte);
            dialog->aktualisiere();
        });
}

void LeuchtenAuswahlDialog::starteLdtImport()
{
    if (!m_dienste.dateiWahl)
        return;
    m_dienste.dateiWahl->oeffnen(
        this,
        u"LDT-Datei importieren"_s,
        u"EULUMDAT (*.ldt *.LDT);;Alle Dateien (*)"_s,
        [dialog = QPointer<LeuchtenAuswahlDialog>(this)](const std::optional<QString> &pfad) {
            if (dialog && pfad && !pfad->isEmpty())
                dialog->importiereDatei(*pfad);
        });
}

void LeuchtenAuswahlDialog::importiereDatei(const QString &pfad)
{
    const QString name = QFileInfo(pfad).fileName();
    QFile datei(pfad);
    if (!ldtimport::istLdtDatei(name) || !datei.open(QIODevice::ReadOnly)) {
        hinweis(u"Bitte eine .ldt-Datei auswählen."_s, true);
        return;
    }
    // a photometry file is a few hundred kilobytes; anything far larger is not read into memory
    if (datei.size() > ldtimport::hoechstGroesseBytes) {
        hinweis(u"Die Datei ist größer als 5 MB und wird nicht importiert."_s, true);
        return;
    }
    const QByteArray bytes = datei.read(ldtimport::hoechstGroesseBytes);
    LdtParseErgebnis ergebnis = eulumdat::parse(bytes, name, name);
    if (!ergebnis.ok()) {
        hinweis(u"Die LDT-Datei ist nicht lesbar: "_s + ergebnis.fehlertext.value_or(QString()),
                true);
        return;
    }
    // imported from the emergency or exit-sign tool, the file is meant as that kind
    if (m_eingabe.art != LeuchteTyp::normal)
        ergebnis.leuchte->leuchteTyp = m_eingabe.art;
    auto *pruefung = new LdtImportDialog(ergebnis, name, this);
    connect(pruefung, &LdtImportDialog::importiert, this, [this, bytes](const LeuchteModel &l) {
        // this tool places its own kind only: stored as another, the luminaire is in the
        // library, and the notice says why it is not placed here
        if (m_eingabe.art != LeuchteTyp::normal && l.leuchteTyp != m_eingabe.art) {
            if (!m_dienste.store.hinzufuegen(l, bytes)) {
                hinweis(m_dienste.store.fehler().value_or(
                            u"Die Leuchte konnte nicht gespeichert werden."_s),
                        true);
                return;
            }
            hinweis(u"„"_s + l.modellName + u"“ ist gespeichert, aber nicht als "_s
                        + (m_eingabe.art == LeuchteTyp::notleuchte ? u"Notleuchte"_s
                                                                   : u"Rettungszeichenleuchte"_s)
                        + u" – dieses Werkzeug setzt nur solche. Den Typ beim Import wählen."_s,
                    true);
            aktualisiere();
            return;
        }
        // A luminaire the library did not store must not be placed: its placements would
        // point to a type that does not exist.
        if (!m_dienste.store.hinzufuegen(l, bytes)) {
            hinweis(m_dienste.store.fehler().value_or(
                        u"Die Leuchte konnte nicht gespeichert werden."_s),
                    true);
            return;
        }
        m_gewaehlt = l;
        accept();
    });
    pruefung->open();
}

void LeuchtenAuswahlDialog::hinweis(const QString &text, bool fehler, int dauerMs)
{
    Hinweisleiste::zeigeIn(parentWidget() ? parentWidget() : this,
                           text,
                           fehler ? Hinweisleiste::Art::fehler : Hinweisleiste::Art::info,
                           dauerMs);
}

void LeuchtenAuswahlDialog::done(int ergebnis)
{
    if (m_antwort) {
        std::optional<LeuchteModel> a;
        if (ergebnis == QDialog::Accepted)
            a = m_gewaehlt;
        std::exchange(m_antwort, {})(a);
    }
    QDialog::done(ergebnis);
}
