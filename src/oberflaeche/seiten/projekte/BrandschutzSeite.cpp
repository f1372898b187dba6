#include "oberflaeche/seiten/projekte/BrandschutzSeite.h"

#include "kern/Fehler.h"
#include "kern/Zahl.h"
#include "logik/planblatt/Fluchtplan.h"
#include "logik/planung/BrandschutzEngine.h"
#include "models/elemente/Brandwand.h"
#include "models/projekt/Brandabschnitt.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "plattform/BelegAblage.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/TechnikOperationen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <exception>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr GebaeudeKlasse bsStandardKlasse = GebaeudeKlasse::gk3;
constexpr GebaeudeKlasse bsKlassen[] = {GebaeudeKlasse::gk1,
                                        GebaeudeKlasse::gk2,
                                        GebaeudeKlasse::gk3,
                                        GebaeudeKlasse::gk4,
                                        GebaeudeKlasse::gk5,
                                        GebaeudeKlasse::sonderbau};
constexpr int bsHinweisKurzMs = 2000;
const QString bsFehlerPraefix = u"Rettungsplan-Export fehlgeschlagen: "_s;

// What the worker hands back: the plan, none when no floor has one, or why it failed.
struct BsBau
{
    std::optional<QByteArray> pdf;
    QString fehler;
};

BsBau bsBaue(const ProjektModel &projekt, const QDate &tag)
{
    try {
        return {planblatt::fluchtplanPdf(projekt, tag), {}};
    } catch (const std::exception &e) {
        return {std::nullopt, fehlerText(e)};
    } catch (...) {
        return {std::nullopt, u"unbekannter Fehler"_s};
    }
}

QLabel *bsText(const QString &text, TextStil stil, const QString &name, QWidget *eltern)
{
    QLabel *t = design::text(text, stil, eltern);
    t->setObjectName(name);
    return t;
}

} // namespace

BrandschutzSeite::BrandschutzSeite(const ProjektSeitenDienste &dienste,
                                   QString projektId,
                                   Router *router,
                                   QWidget *parent)
    : PlanungsSeite({.titel = u"Brandschutz MBO"_s,
                     .maxBreite = 900,
                     .rueckfall = u"/"_s,
                     .titelNichtGefunden = u"Brandschutz"_s},
                    &dienste.liste,
                    std::move(projektId),
                    router,
                    parent)
    , m_dienste(dienste)
{
    setObjectName(u"BrandschutzSeite"_s);
    setzeSymbol(u"local_fire_department"_s, Ton::fehler);
    if (m_dienste.dateiWahl) {
        m_pdf = new QToolButton(appBar());
        m_pdf->setObjectName(u"rettungsplanPdf"_s);
        // the app bar is dark in both themes
        m_pdf->setIcon(
            symbol::icon(u"picture_as_pdf"_s, QColor::fromRgba(farbe::textAufDunkel), 22));
        m_pdf->setIconSize(QSize(22, 22));
        m_pdf->setFixedSize(40, 40);
        m_pdf->setToolTip(u"Rettungsplan-PDF (ASR A2.3)"_s);
        m_pdf->setAccessibleName(u"Rettungsplan-PDF (ASR A2.3)"_s);
        m_pdf->setCursor(Qt::PointingHandCursor);
        connect(m_pdf, &QToolButton::clicked, this, &BrandschutzSeite::exportiereRettungsplan);
        fuegeAktionHinzu(m_pdf);
    }
    folgeDerListe([this] { zeigen(); });
    zeigen();
}

void BrandschutzSeite::zeigen()
{
    const ProjektModel *p = projektOderZustand();
    setzeUntertitel(p ? p->name : QString());
    if (m_pdf)
        m_pdf->setVisible(p != nullptr);
    if (!p)
        return;
    inhalt()->addWidget(klassenKarte(*p));
    const GebaeudeKlasse klasse = p->gebaeudeKlasse.value_or(bsStandardKlasse);
    for (const GrundstueckModel &g : p->grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen)
                if (!e.raeume.isEmpty())
                    inhalt()->addWidget(etagenKarte(b, e, klasse, p->brandabschnitte));
    inhalt()->addStretch();
}

QWidget *BrandschutzSeite::klassenKarte(const ProjektModel &p)
{
    const GebaeudeKlasse klasse = p.gebaeudeKlasse.value_or(bsStandardKlasse);
    auto *karte =
        new Karte({u"Gebäudeklasse nach MBO §2 Abs. 3"_s, u"local_fire_department"_s, Ton::fehler},
                  inhaltsWidget());
    karte->setObjectName(u"klassenKarte"_s);
    auto *wahl = new QComboBox(karte);
    wahl->setObjectName(u"gebaeudeKlasse"_s);
    // the descriptions are long; a narrow window elides them instead of scrolling sideways
    wahl->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    wahl->setMinimumContentsLength(12);
    for (const GebaeudeKlasse k : bsKlassen)
        wahl->addItem(brandschutz::klassenText(k) + u" · "_s + brandschutz::beschreibung(k));
    wahl->setCurrentIndex(static_cast<int>(klasse));
    connect(wahl, &QComboBox::activated, this, &BrandschutzSeite::klasseWaehlen);
    karte->fuegeHinzu(wahl);

    auto *zahlen = new QWidget(karte);
    auto *raster = new QGridLayout(zahlen);
    raster->setContentsMargins(0, abstaende::eng, 0, 0);
    raster->setHorizontalSpacing(abstaende::normal);
    raster->setColumnStretch(1, 1);
    const std::pair<QString, QString> zeilen[] = {
        {u"Tragwerk"_s, elemente::tragwerkAnforderung(klasse)},
        {u"Max. Brandabschnitt"_s,
         QString::number(elemente::maxBrandabschnittGroesseM2(klasse)) + u" m² BGF"_s},
        {u"Max. Rettungsweg"_s, QString::number(elemente::maxRettungswegLaengeM(klasse)) + u" m"_s},
        {u"2. Rettungsweg"_s,
         brandschutz::zweiterRettungswegPflicht(klasse) ? u"Pflicht"_s : u"Nicht erforderlich"_s},
    };
    int reihe = 0;
    for (const auto &[bezeichnung, wert] : zeilen) {
        // the labels make one column as wide as the longest of them
        QLabel *name = bsText(bezeichnung, TextStil::hinweis, u"kennzahlName"_s, zahlen);
        name->setWordWrap(false);
        raster->addWidget(name, reihe, 0, Qt::AlignTop);
        raster->addWidget(bsText(wert, TextStil::koerper, u"kennzahlWert"_s, zahlen), reihe, 1);
        ++reihe;
    }
    karte->fuegeHinzu(zahlen);
    return karte;
}

QWidget *BrandschutzSeite::etagenKarte(const GebaeudeModel &gebaeude,
                                       const EtageModel &etage,
                                       GebaeudeKlasse klasse,
                                       const QList<Brandabschnitt> &abschnitte)
{
    const QList<BrandschutzAbschnittErgebnis> ergebnisse =
        BrandschutzEngine::pruefeEtage(etage, klasse, abschnitte);
    bool erfuellt = true;
    for (const BrandschutzAbschnittErgebnis &e : ergebnisse)
        erfuellt = erfuellt && e.erfuellt;
    const Ton ton = erfuellt ? Ton::erfolg : Ton::fehler;

    auto *karte = new Karte(inhaltsWidget());
    karte->setObjectName(u"etageKarte"_s);
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(
        design::symbolBild(erfuellt ? u"check_circle"_s : u"warning"_s, ton, 22, karte));
    kopf->addWidget(bsText(gebaeude.bezeichnung + u" — "_s + etage.bezeichnung,
                           TextStil::abschnitt,
                           u"etageTitel"_s,
                           karte),
                    1);
    QLabel *status =
        bsText(erfuellt ? u"MBO ✓"_s : u"Prüfen!"_s, TextStil::abschnitt, u"etageStatus"_s, karte);
    design::setzeTon(status, ton);
    kopf->addWidget(status, 0, Qt::AlignTop);
    karte->spalte()->addLayout(kopf);

    for (const BrandschutzAbschnittErgebnis &e : ergebnisse) {
        auto *zeile = new QWidget(karte);
        zeile->setObjectName(u"abschnittZeile"_s);
        auto *spalte = new QVBoxLayout(zeile);
        spalte->setContentsMargins(0, abstaende::eng, 0, 0);
        auto *werte = new QHBoxLayout;
        werte->addWidget(bsText(e.bezeichnung, TextStil::koerper, u"abschnittName"_s, zeile), 1);
        werte->addWidget(bsText(u"BGF "_s + zahl::anzeige(e.bgfM2, 0) + u" m²"_s,
                                TextStil::hinweis,
                                u"abschnittBgf"_s,
                                zeile));
        QLabel *weg = bsText(u"RW "_s + zahl::anzeige(e.rettungswegM, 1) + u" m"_s,
                             TextStil::hinweis,
                             u"abschnittRw"_s,
                             zeile);
        if (e.rettungswegUeberschritten)
            design::setzeTon(weg, Ton::fehler);
        werte->addWidget(weg);
        spalte->addLayout(werte);
        for (const QString &h : e.hinweise) {
            auto *befund = new QHBoxLayout;
            befund->addWidget(
                design::symbolBild(u"warning_amber"_s, Ton::fehler, 14, zeile), 0, Qt::AlignTop);
            QLabel *text = bsText(h, TextStil::klein, u"abschnittHinweis"_s, zeile);
            design::setzeTon(text, Ton::fehler);
            befund->addWidget(text, 1);
            spalte->addLayout(befund);
        }
        karte->fuegeHinzu(zeile);
    }

    if (!etage.brandwaende.isEmpty()) {
        karte->fuegeHinzu(design::trenner(karte));
        karte->fuegeHinzu(bsText(u"Brandwände"_s, TextStil::abschnitt, u"brandwaende"_s, karte));
        for (const Brandwand &w : etage.brandwaende)
            karte->fuegeHinzu(bsText(w.bezeichnung.value_or(u"Brandwand"_s) + u" · "_s
                                         + elemente::anzeige(w.klasse) + u" · "_s
                                         + zahl::anzeige(w.laengeM(), 1) + u" m"_s,
                                     TextStil::hinweis,
                                     u"brandwandZeile"_s,
                                     karte));
    }
    return karte;
}

void BrandschutzSeite::klasseWaehlen(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(bsKlassen)))
        return;
    // the list's change redraws the page; only a refused change has something to say
    (void)fortsetzung::wennFertig(
        TechnikOperationen(m_dienste.operationen)
            .gebaeudeKlasseSetzen(projektId(), bsKlassen[index]),
        this,
        [this](const Aenderung &a) {
            if (a.ausgang != Ausgang::angewendet)
                Hinweisleiste::zeigeIn(
                    this,
                    u"Gebäudeklasse nicht gespeichert: "_s
                        + (a.fehler.isEmpty() ? u"Das Projekt wurde nicht geändert."_s : a.fehler),
                    Hinweisleiste::Art::fehler);
        });
}

void BrandschutzSeite::setzeLaeuft(bool laeuft)
{
    m_laeuft = laeuft;
    if (m_pdf)
        m_pdf->setEnabled(!laeuft);
}

void BrandschutzSeite::exportiereRettungsplan()
{
    const ProjektModel *p = projekt();
    if (!p || m_laeuft)
        return;
    if (!m_dienste.profil.profil()) {
        Hinweisleiste::zeigeIn(this,
                               u"Nutzerprofil noch nicht geladen — bitte erneut versuchen."_s,
                               Hinweisleiste::Art::info);
        return;
    }
    Hinweisleiste::zeigeIn(
        this, u"Rettungsplan wird erstellt …"_s, Hinweisleiste::Art::info, bsHinweisKurzMs);
    setzeLaeuft(true);
    // the worker draws a copy: an edit meanwhile neither reaches nor tears it
    const ProjektModel kopie = *p;
    const QDate tag = m_dienste.uhr.jetzt().date();
    (void)fortsetzung::wennFertig(
        QtConcurrent::run([kopie, tag] { return bsBaue(kopie, tag); }),
        this,
        [this, name = kopie.name](const BsBau &bau) {
            if (!bau.fehler.isEmpty()) {
                setzeLaeuft(false);
                Hinweisleiste::zeigeIn(
                    this, bsFehlerPraefix + bau.fehler, Hinweisleiste::Art::fehler);
                return;
            }
            if (!bau.pdf) {
                setzeLaeuft(false);
                Hinweisleiste::zeigeIn(this,
                                       u"Keine Etage hat Brandschutz-Symbole oder Rettungswege — "
                                       u"bitte zuerst im Canvas platzieren."_s,
                                       Hinweisleiste::Art::fehler);
                return;
            }
            speichern(name, *bau.pdf);
        });
}

void BrandschutzSeite::speichern(const QString &projektName, const QByteArray &pdf)
{
    if (!m_dienste.dateiWahl) {
        setzeLaeuft(false);
        return;
    }
    QPointer<BrandschutzSeite> seite(this);
    m_dienste.dateiWahl->speichern(
        this,
        u"Rettungsplan speichern"_s,
        belegablage::vorschlag(belegablage::ordner(m_dienste.dokumentenOrdner),
                               brandschutz::rettungsplanDateiName(projektName)),
        [seite, pdf](const std::optional<QString> &pfad) {
            if (!seite)
                return;
            if (!pfad || pfad->isEmpty()) {
                seite->setzeLaeuft(false);
                return;
            }
            // an earlier file of that name stays whole when the write fails
            (void)fortsetzung::wennFertig(
                QtConcurrent::run(
                    [p = *pfad, pdf] { return belegablage::schreibe(p, pdf).fehler; }),
                seite.data(),
                [seite, p = *pfad](const QString &fehler) {
                    seite->setzeLaeuft(false);
                    if (fehler.isEmpty())
                        Hinweisleiste::zeigeIn(
                            seite, u"Gespeichert: "_s + p, Hinweisleiste::Art::erfolg);
                    else
                        Hinweisleiste::zeigeIn(
                            seite, bsFehlerPraefix + fehler, Hinweisleiste::Art::fehler);
                });
        });
}
