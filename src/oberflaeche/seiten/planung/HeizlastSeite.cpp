#include "oberflaeche/seiten/planung/HeizlastSeite.h"

#include "kern/Zahl.h"
#include "kern/json/Schema.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/router/Router.h"
#include "plattform/Fortsetzung.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/projekte/TechnikOperationen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString watt(double w)
{
    return zahl::anzeige(w, 0) + u" W"_s;
}

QString pdfPfadAusDialog(QWidget *eltern, const QString &vorschlag)
{
    return QFileDialog::getSaveFileName(
        eltern, u"Heizlast-Bericht speichern"_s, vorschlag, u"PDF (*.pdf)"_s);
}

QString dateiName(const QString &projektName)
{
    QString name;
    for (const QChar c : projektName)
        name += c.isLetterOrNumber() ? c : u'_';
    return u"Heizlast_"_s + name + u".pdf"_s;
}

} // namespace

HeizlastSeite::HeizlastSeite(const ProjektListeNotifier &liste,
                             ProjektOperationen *operationen,
                             QString projektId,
                             Router *router,
                             QWidget *parent,
                             PdfZiel pdfZiel)
    : PlanungsSeite({.titel = u"Heizlastberechnung"_s,
                     .maxBreite = 1000,
                     .rueckfall = u"/projekt/"_s + projektId,
                     .zustaendeGetrennt = true,
                     .titelNichtGefunden = u"Projekt nicht gefunden"_s},
                    &liste,
                    projektId,
                    router,
                    parent)
    , m_operationen(operationen)
    , m_pdfZiel(pdfZiel ? std::move(pdfZiel) : PdfZiel(&pdfPfadAusDialog))
{
    setObjectName(u"HeizlastSeite"_s);
    connect(&liste, &ProjektListeNotifier::geaendert, this, [this] { zeigen(); });
    zeigen();
}

void HeizlastSeite::zeigen()
{
    const ProjektModel *projekt = projektOderZustand();
    if (!projekt) {
        m_ergebnis = {};
        return;
    }
    m_ergebnis = heizlast::berechneProjekt(*projekt);
    QWidget *w = inhaltsWidget();
    QLabel *name = design::text(projekt->name, TextStil::hinweis, w);
    name->setObjectName(u"projektName"_s);
    inhalt()->addWidget(name);
    bauteileKarte(w);
    klimaKarte(w, *projekt);
    summenKarte(w);
    waermepumpenKarte(w);
    for (const HeizlastRaumZeile &z : std::as_const(m_ergebnis.raeume))
        raumKarte(w, z);
    inhalt()->addStretch();
}

void HeizlastSeite::bauteileKarte(QWidget *w)
{
    auto *karte = new Karte({u"Bauteile"_s, u"layers"_s, Ton::primaer}, w);
    karte->setObjectName(u"bauteileKarte"_s);
    if (m_ergebnis.katalog.bauteile.isEmpty()) {
        QLabel *leer = design::text(
            u"Noch keine Bauteile. Ohne Bauteile zählen nur Lüftung und Wiederaufheizung."_s,
            TextStil::hinweis,
            karte);
        leer->setObjectName(u"keineBauteile"_s);
        karte->fuegeHinzu(leer);
    }
    int nr = 0;
    for (const Bauteil &b : std::as_const(m_ergebnis.katalog.bauteile)) {
        auto *zeile = new QWidget(karte);
        zeile->setObjectName(u"bauteil_%1"_s.arg(nr++));
        auto *l = new QHBoxLayout(zeile);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(abstaende::normal);
        l->addWidget(design::text(b.bezeichnung, TextStil::koerper, zeile), 1);
        l->addWidget(design::text(heizlast::bezeichnung(b.typ), TextStil::hinweis, zeile));
        QLabel *u = design::text(u"U = "_s + zahl::anzeige(b.berechneUWert(), 3) + u" W/(m²K)"_s,
                                 TextStil::abschnitt,
                                 zeile);
        u->setObjectName(u"uWert"_s);
        l->addWidget(u);
        const QString editor = u"/heizlast/"_s + projektId() + u"/bauteil/"_s + b.id;
        if (router() && router()->fuehrtZuSeite(editor)) {
            QPushButton *bearbeiten = design::textKnopf(u"Bearbeiten"_s, zeile);
            bearbeiten->setObjectName(u"bauteilBearbeiten"_s);
            connect(bearbeiten, &QPushButton::clicked, this, [this, editor] {
                if (router())
                    router()->push(editor);
            });
            l->addWidget(bearbeiten);
        }
        QPushButton *weg = design::textKnopf(u"Löschen"_s, zeile);
        weg->setObjectName(u"bauteilLoeschen"_s);
        connect(weg, &QPushButton::clicked, this, [this, id = b.id] { bauteilLoeschen(id); });
        l->addWidget(weg);
        karte->fuegeHinzu(zeile);
    }
    auto *neu = new QWidget(karte);
    auto *l = new QHBoxLayout(neu);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(abstaende::normal);
    auto *wahl = new QComboBox(neu);
    wahl->setObjectName(u"vorlageWahl"_s);
    design::radNurMitFokus(wahl);
    for (const heizlast::BauteilVorlage &v : heizlast::bauteilVorlagen())
        wahl->addItem(v.bezeichnung);
    l->addWidget(wahl, 1);
    QPushButton *dazu = design::konturKnopf(u"Vorlage hinzufügen"_s, neu, u"add"_s);
    dazu->setObjectName(u"vorlageHinzufuegen"_s);
    connect(dazu, &QPushButton::clicked, this, [this, wahl] {
        vorlageHinzufuegen(wahl->currentIndex());
    });
    l->addWidget(dazu);
    karte->fuegeHinzu(neu);
    const QString bauphysik = u"/heizlast/"_s + projektId() + u"/bauphysik"_s;
    if (router() && router()->fuehrtZuSeite(bauphysik)) {
        QPushButton *etagen = design::konturKnopf(u"Bauphysik je Etage"_s, karte, u"layers"_s);
        etagen->setObjectName(u"bauphysikOeffnen"_s);
        connect(etagen, &QPushButton::clicked, this, [this, bauphysik] {
            if (router())
                router()->push(bauphysik);
        });
        karte->spalte()->addWidget(etagen, 0, Qt::AlignLeft);
    }
    inhalt()->addWidget(karte);
}

void HeizlastSeite::klimaKarte(QWidget *w, const ProjektModel &projekt)
{
    auto *karte = new Karte({u"Standort & Klima"_s, u"thermostat"_s, Ton::primaer}, w);
    auto *zeile = new QWidget(karte);
    auto *l = new QHBoxLayout(zeile);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(abstaende::normal);
    l->addWidget(design::text(u"Klimazone"_s, TextStil::koerper, zeile));
    auto *wahl = new QComboBox(zeile);
    wahl->setObjectName(u"klimazoneWahl"_s);
    // scrolling the page over the box once changed the project's zone
    design::radNurMitFokus(wahl);
    for (const KlimaZone &z : klima::zonen())
        wahl->addItem(
            z.bezeichnung + u" · "_s + zahl::anzeige(z.normAussentemperaturC, 0) + u" °C"_s, z.id);
    wahl->setCurrentIndex(wahl->findData(m_ergebnis.zone.id));
    connect(wahl, &QComboBox::activated, this, [this, wahl](int i) {
        zoneSetzen(wahl->itemData(i).toString());
    });
    l->addWidget(wahl, 1);
    karte->fuegeHinzu(zeile);
    if (!m_ergebnis.katalog.einstellungen.klimazoneId)
        karte->fuegeHinzu(design::text(
            u"Aus der Postleitzahl „"_s + projekt.plz + u"“ ermittelt."_s, TextStil::klein, karte));
    inhalt()->addWidget(karte);
}

void HeizlastSeite::summenKarte(QWidget *w)
{
    auto *karte = new Karte({u"Gesamt-Heizlast"_s, u"local_fire_department"_s, Ton::warnung}, w);
    karte->setObjectName(u"summenKarte"_s);
    QLabel *summe =
        design::text(zahl::anzeige(m_ergebnis.gesamtKw(), 2) + u" kW"_s, TextStil::titel, karte);
    summe->setObjectName(u"gesamtHeizlast"_s);
    karte->fuegeHinzu(summe);
    karte->fuegeHinzu(
        design::text(u"Beheizte Fläche "_s + zahl::anzeige(m_ergebnis.beheizteFlaecheM2, 1)
                         + u" m² · "_s + QString::number(m_ergebnis.raeume.size()) + u" Räume"_s,
                     TextStil::hinweis,
                     karte));
    QPushButton *pdf = design::primaerKnopf(u"PDF erstellen"_s, karte, u"picture_as_pdf"_s);
    pdf->setObjectName(u"pdfErstellen"_s);
    // a report without rooms would be empty pages
    pdf->setEnabled(!m_ergebnis.raeume.isEmpty());
    connect(pdf, &QPushButton::clicked, this, [this] { pdfErstellen(); });
    karte->fuegeHinzu(pdf);
    inhalt()->addWidget(karte);
}

void HeizlastSeite::waermepumpenKarte(QWidget *w)
{
    const WpAuslegungErgebnis wp =
        wpfbh::berechneWp(m_bivalent, m_fbhSystem, m_ergebnis.gesamtKw());
    auto *karte = new Karte({u"Wärmepumpe (Vorauslegung)"_s, u"heat_pump"_s, Ton::erfolg}, w);
    karte->setObjectName(u"waermepumpenKarte"_s);
    auto *schalter = new QWidget(karte);
    auto *sl = new QHBoxLayout(schalter);
    sl->setContentsMargins(0, 0, 0, 0);
    auto *fbh = new QCheckBox(u"FBH-System"_s, schalter);
    fbh->setObjectName(u"fbhSystem"_s);
    fbh->setChecked(m_fbhSystem);
    auto *biv = new QCheckBox(u"Bivalent"_s, schalter);
    biv->setObjectName(u"bivalent"_s);
    biv->setChecked(m_bivalent);
    // rebuilt after the click has finished, not from inside it
    connect(fbh, &QCheckBox::toggled, this, [this](bool an) {
        m_fbhSystem = an;
        QMetaObject::invokeMethod(
            this, [this] { zeigen(); }, Qt::QueuedConnection);
    });
    connect(biv, &QCheckBox::toggled, this, [this](bool an) {
        m_bivalent = an;
        QMetaObject::invokeMethod(
            this, [this] { zeigen(); }, Qt::QueuedConnection);
    });
    sl->addWidget(fbh);
    sl->addWidget(biv);
    sl->addStretch();
    karte->fuegeHinzu(schalter);
    auto *gitter = new QWidget(karte);
    auto *g = new QGridLayout(gitter);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(abstaende::weit);
    const QList<std::pair<QString, QString>> werte {
        {u"Nennleistung"_s, zahl::anzeige(wp.nennleistungKw, 1) + u" kW"_s},
        {u"Bivalenzpunkt"_s, zahl::anzeige(wp.bivalenzpunktC, 1) + u" °C"_s},
        {u"Pufferspeicher"_s, zahl::anzeige(wp.pufferspeicherLiter, 0) + u" l"_s},
        {u"JAZ"_s, zahl::anzeige(wp.jaz, 1)},
        {u"Max. Vorlauf"_s, zahl::anzeige(wp.maxVorlaufC, 0) + u" °C"_s},
    };
    int spalte = 0;
    for (const auto &[titel, wert] : werte) {
        g->addWidget(design::text(titel, TextStil::klein, gitter), 0, spalte);
        QLabel *l = design::text(wert, TextStil::abschnitt, gitter);
        l->setObjectName(u"wp_"_s + titel);
        g->addWidget(l, 1, spalte++);
    }
    karte->fuegeHinzu(gitter);
    QLabel *hinweis = design::text(wp.hinweis, TextStil::hinweis, karte);
    hinweis->setObjectName(u"wpHinweis"_s);
    karte->fuegeHinzu(hinweis);
    inhalt()->addWidget(karte);
}

void HeizlastSeite::raumKarte(QWidget *w, const HeizlastRaumZeile &z)
{
    const RaumHeizlastErgebnis &r = z.ergebnis;
    const bool beheizt = r.gesamtW() > 0;
    auto *karte = new Karte(
        {z.etage + u" · "_s + z.raum, u"meeting_room"_s, beheizt ? Ton::primaer : Ton::neutral}, w);
    karte->setObjectName(u"raum_"_s + z.raumId);
    karte->fuegeHinzu(design::text(raumnutzung::bezeichnung(r.nutzungstyp) + u" · θi "_s
                                       + zahl::anzeige(r.innentemperaturC, 0) + u" °C · "_s
                                       + zahl::anzeige(z.huelle.flaecheM2, 1) + u" m²"_s,
                                   TextStil::hinweis,
                                   karte));
    if (!beheizt) {
        karte->fuegeHinzu(design::text(u"Unbeheizt"_s, TextStil::koerper, karte));
        inhalt()->addWidget(karte);
        return;
    }
    QLabel *summe = design::text(u"Φ_HL "_s + watt(r.gesamtW()) + u" · "_s
                                     + zahl::anzeige(r.spezifischWm2, 1) + u" W/m²"_s,
                                 TextStil::abschnitt,
                                 karte);
    summe->setObjectName(u"raumHeizlast"_s);
    karte->fuegeHinzu(summe);
    karte->fuegeHinzu(design::text(u"Transmission "_s + watt(r.transmissionW) + u" · Lüftung "_s
                                       + watt(r.lueftungW) + u" · Wiederaufheizung "_s
                                       + watt(r.wiederaufheizW),
                                   TextStil::klein,
                                   karte));
    if (z.huelle.aussenwandFehlt) {
        QLabel *warnung =
            design::text(u"Kein Außenwand-Bauteil: Wandflächen fehlen in der Transmission."_s,
                         TextStil::klein,
                         karte);
        warnung->setObjectName(u"aussenwandFehlt"_s);
        design::setzeTon(warnung, Ton::fehler);
        karte->fuegeHinzu(warnung);
    }
    QLabel *fbh = design::text(u"FBH: "_s + z.fbh.hinweis, TextStil::klein, karte);
    fbh->setObjectName(u"fbhHinweis"_s);
    if (z.fbh.qUeberschritten)
        design::setzeTon(fbh, Ton::warnung);
    karte->fuegeHinzu(fbh);
    inhalt()->addWidget(karte);
}

void HeizlastSeite::vorlageHinzufuegen(int index)
{
    const auto &vorlagen = heizlast::bauteilVorlagen();
    if (!m_operationen || index < 0 || index >= vorlagen.size())
        return;
    const Bauteil neu = vorlagen[index].erzeuge();
    fortsetzung::wennFertig(
        TechnikOperationen(*m_operationen).bauteilHinzufuegen(projektId(), json::schreibe(neu)),
        this,
        [this, id = neu.id](const Aenderung &a) {
            gespeichert(u"Bauteil"_s, a.ausgang == Ausgang::angewendet, a.fehler);
            // the new component opens for its layers or glazing at once
            const QString editor = u"/heizlast/"_s + projektId() + u"/bauteil/"_s + id;
            if (a.ausgang == Ausgang::angewendet && router() && router()->fuehrtZuSeite(editor))
                router()->push(editor);
        });
}

void HeizlastSeite::bauteilLoeschen(const QString &id)
{
    if (!m_operationen)
        return;
    fortsetzung::wennFertig(TechnikOperationen(*m_operationen).bauteilLoeschen(projektId(), id),
                            this,
                            [this](const Aenderung &a) {
                                gespeichert(
                                    u"Bauteil"_s, a.ausgang == Ausgang::angewendet, a.fehler);
                            });
}

void HeizlastSeite::zoneSetzen(const QString &zoneId)
{
    if (!m_operationen)
        return;
    HeizlastEinstellungen e = m_ergebnis.katalog.einstellungen;
    e.klimazoneId = zoneId;
    fortsetzung::wennFertig(TechnikOperationen(*m_operationen)
                                .heizlastEinstellungenAktualisieren(projektId(), json::schreibe(e)),
                            this,
                            [this](const Aenderung &a) {
                                gespeichert(
                                    u"Klimazone"_s, a.ausgang == Ausgang::angewendet, a.fehler);
                            });
}

void HeizlastSeite::gespeichert(const QString &was, bool ok, const QString &fehler)
{
    if (ok)
        return;
    Hinweisleiste::zeigeIn(
        this,
        was + u" nicht gespeichert: "_s
            + (fehler.isEmpty() ? u"Das Projekt wurde nicht geändert."_s : fehler),
        Hinweisleiste::Art::fehler);
}

void HeizlastSeite::pdfErstellen()
{
    const ProjektModel *p = projekt();
    if (!p)
        return;
    const QString pfad = m_pdfZiel(this, dateiName(p->name));
    if (pfad.isEmpty())
        return;
    const Ergebnis<QByteArray> pdf =
        heizlast::berichtPdf(*p, m_ergebnis, {m_fbhSystem, m_bivalent, {}});
    if (!pdf.ok()) {
        Hinweisleiste::zeigeIn(
            this, u"PDF nicht erstellt: "_s + pdf.fehler, Hinweisleiste::Art::fehler);
        return;
    }
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(*pdf.wert) != pdf.wert->size()
        || !datei.commit()) {
        Hinweisleiste::zeigeIn(
            this, u"PDF nicht gespeichert: "_s + datei.errorString(), Hinweisleiste::Art::fehler);
        return;
    }
    Hinweisleiste::zeigeIn(this, u"Heizlast-Bericht gespeichert."_s, Hinweisleiste::Art::erfolg);
}
