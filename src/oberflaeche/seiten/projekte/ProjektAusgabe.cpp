#include "oberflaeche/seiten/projekte/ProjektAusgabe.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "logik/austausch/ProjektMappe.h"
#include "logik/bericht/BerichtKontext.h"
#include "logik/bericht/PlanungsAnlagen.h"
#include "logik/kabel/KabelmengenQuelle.h"
#include "logik/planblatt/PlotBlatt.h"
#include "logik/projektseiten/Stueckliste.h"
#include "logik/stueckliste/BerichtStueckliste.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/projekte/ProjektBerichtExport.h"
#include "oberflaeche/seiten/projekte/ProjektExport.h"
#include "oberflaeche/seiten/projekte/ProjektSeitenDienste.h"
#include "plattform/Einstellungen.h"
#include "plattform/Uhr.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/planerdoku/PlanerDokuStore.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/zeichnen/ErgebnisPanelInhalt.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"
#include "provider/zeichnen/ZeichenZustandRegister.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int ausgabeBreite = 520;

struct AusgabeZeile
{
    QString abschnitt;
    QString symbol;
    QString titel;
    QString untertitel;
    QString schluessel;
    // the file it writes; none for the report
    std::optional<ExportArt> art;
    // Whether the file's writer is built; the others are shown dimmed with the reason, never
    // offered and refused after their questions.
    bool verfuegbar = false;
};

const QString nochNichtVerfuegbar = u"In dieser Version noch nicht verfügbar"_s;

const QList<AusgabeZeile> &ausgabeZeilen()
{
    static const QList<AusgabeZeile> zeilen {
        {u"Projekt exportieren"_s,
         u"save"_s,
         u"Projekt exportieren"_s,
         u"Dateiformat .qvz"_s,
         u"projektTvpro"_s,
         ExportArt::projektDatei,
         true},
        {{},
         u"folder_zip"_s,
         u"Projektmappe exportieren"_s,
         u"ZIP mit LDT-Dateien"_s,
         u"projektmappe"_s,
         ExportArt::projektMappe,
         true},
        {u"CAD & BIM Export"_s,
         u"architecture"_s,
         u"DXF Export"_s,
         u"AutoCAD, BricsCAD, LibreCAD, Lichtplanungs-Tools"_s,
         u"dxf"_s,
         ExportArt::dxf,
         true},
        {{},
         u"account_tree"_s,
         u"IFC Export (BIM)"_s,
         u"IFC 2x3 — Revit, ArchiCAD, Solibri, BIMVision"_s,
         u"ifc"_s,
         ExportArt::ifc,
         true},
        {u"Kundenausgabe"_s,
         u"picture_as_pdf"_s,
         u"PDF-Bericht"_s,
         u"Berechnungen, Stücklisten, Pläne"_s,
         u"pdf"_s,
         {},
         true},
        {u"Einkauf / Bestellung"_s,
         u"shopping_cart"_s,
         u"Bestellliste Großhandel"_s,
         u"Leuchten mit Artikelnr. · Kabel/Schalter neutral"_s,
         u"grosshandelCsv"_s,
         ExportArt::bestellliste,
         true},
    };
    return zeilen;
}

PdfAuswahlLage lageVon(const ProjektModel &p)
{
    PdfAuswahlLage lage;
    // the house connection may be kept on the site, the building or the board that takes it
    for (const auto &g : p.grundstuecke) {
        if (g.hakKonfiguration)
            lage.hatHak = true;
        for (const auto &b : g.gebaeude) {
            if (b.hakKonfiguration || !b.zaehlerKastBesteckung.isEmpty())
                lage.hatHak = true;
            for (const auto &e : b.etagen) {
                if (!e.raeume.isEmpty())
                    lage.hatRaeume = true;
                if (!e.unterverteilungen.isEmpty())
                    lage.hatElektroplanung = true;
                for (const auto &uv : e.unterverteilungen)
                    if (uv.hakKonfiguration)
                        lage.hatHak = true;
                for (const auto &r : e.raeume) {
                    if (!r.schaltgruppen.isEmpty() || !r.wandauslaesse.isEmpty())
                        lage.hatElektroplanung = true;
                    if (r.polygon.size() >= 3)
                        lage.hatPlanRaeume = true;
                }
            }
        }
    }
    lage.hatBusplanung = lage.hatRaeume;
    // the report's cable pages print the take-off the project page's tile shows
    lage.hatKabel = !projektseiten::stueckliste(p, {}, kabel::KabelmengenQuelle {}).kabel.isEmpty();
    lage.hatBesprechungsNotizen =
        p.besprechungsNotizen.is_array() && !p.besprechungsNotizen.empty();
    return lage;
}

// The anti-panic results live in the open drawing, not in the project: the report takes them
// from there, for the rooms the drawing has calculated.
QHash<QString, projektseiten::AntipanikWerte>
antipanikAusZeichnung(const ZeichenZustandRegister *zeichnungen, const ProjektModel &p)
{
    QHash<QString, projektseiten::AntipanikWerte> werte;
    const ZeichenZustandNotifier *zeichnung = zeichnungen ? zeichnungen->notifier(p.id) : nullptr;
    if (!zeichnung)
        return werte;
    for (const auto &g : p.grundstuecke)
        for (const auto &b : g.gebaeude)
            for (const auto &e : b.etagen)
                for (const auto &r : e.raeume)
                    if (r.hatAntipanikBereich)
                        werte.insert(r.id,
                                     ergebnispanel::antipanikWerte(zeichnung->zustand(), r.id));
    return werte;
}

QDialog *dialogMitTitel(QWidget *eltern,
                        const QString &name,
                        const QString &titel,
                        const QString &symbolName)
{
    auto *d = new QDialog(eltern);
    d->setObjectName(name);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(titel);
    auto *l = new QVBoxLayout(d);
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(design::symbolBild(symbolName, Ton::fehler, 24, d));
    kopf->addWidget(design::text(titel, TextStil::untertitel, d), 1);
    l->addLayout(kopf);
    return d;
}

projektseiten::GemerkteWahl gemerkt(const Einstellungen *merken, const QString &projektId)
{
    if (!merken)
        return {};
    return projektseiten::gemerkteWahlAus(
        merken->liste(projektseiten::wahlSchluessel(projektId)).value_or(QStringList()));
}

// A choice that cannot be kept is no reason to stop the report: it is only the next
// opening that starts from the first choice again.
void merke(Einstellungen *merken, const QString &projektId, const projektseiten::GemerkteWahl &g)
{
    if (!merken)
        return;
    // a choice the project cannot offer now keeps what was chosen when it could
    projektseiten::GemerkteWahl neu = gemerkt(merken, projektId);
    for (auto it = g.wahl.cbegin(); it != g.wahl.cend(); ++it)
        neu.wahl.insert(it.key(), it.value());
    neu.papierformat = g.papierformat;
    neu.querformat = g.querformat;
    try {
        merken->setzeListe(projektseiten::wahlSchluessel(projektId), projektseiten::alsListe(neu));
    } catch (const Fehler &f) {
        logbuch::eintrag(u"pdf"_s, u"Berichtsauswahl nicht gespeichert: "_s + f.meldung());
    }
}

// The page orientation, on the dialog frame every form shares: at the report dialog's width,
// the choice on a card of its own, never a bare box sized to its two buttons.
void formatDialog(QWidget *seite,
                  PdfAusgabe ausgabe,
                  Einstellungen *merken,
                  const QString &projektId,
                  std::function<void(const PdfAusgabe &)> fertig)
{
    auto *d = new DialogRahmen({u"PDF-Bericht"_s, u"Exportieren"_s, ausgabeBreite}, seite);
    d->setObjectName(u"pdfFormatDialog"_s);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->primaerKnopf()->setObjectName(u"btn_exportieren"_s);
    auto *karte = new Karte({u"Seitenformat des Berichts"_s, u"description"_s}, d);
    karte->setObjectName(u"pdfFormatKarte"_s);
    auto *gruppe = new QButtonGroup(d);
    auto *hoch = new QRadioButton(u"A4 Hochformat"_s, karte);
    auto *quer = new QRadioButton(u"A4 Querformat"_s, karte);
    hoch->setObjectName(u"format_a4Hoch"_s);
    quer->setObjectName(u"format_a4Quer"_s);
    hoch->setChecked(!ausgabe.querformat);
    quer->setChecked(ausgabe.querformat);
    gruppe->addButton(hoch);
    gruppe->addButton(quer);
    karte->fuegeHinzu(hoch);
    karte->fuegeHinzu(quer);
    karte->fuegeHinzu(design::text(
        u"Die Plot-Pläne behalten ihr eigenes Format (%1, quer)."_s.arg(ausgabe.papierformat),
        TextStil::hinweis,
        karte));
    d->koerper()->addWidget(karte);
    QObject::connect(
        d, &QDialog::accepted, d, [quer, ausgabe, merken, projektId, fertig]() mutable {
            ausgabe.querformat = quer->isChecked();
            merke(merken, projektId, {ausgabe.wahl, ausgabe.papierformat, ausgabe.querformat});
            fertig(ausgabe);
        });
    d->adjustSize();
    d->open();
}

} // namespace

void zeigePdfDialoge(QWidget *seite,
                     const PdfAuswahlLage &lage,
                     Einstellungen *merken,
                     const QString &projektId,
                     std::function<void(const PdfAusgabe &)> fertig)
{
    const projektseiten::GemerkteWahl zuletzt = gemerkt(merken, projektId);
    auto *d = dialogMitTitel(
        seite, u"pdfAuswahlDialog"_s, u"Was soll auf die PDF?"_s, u"picture_as_pdf"_s);
    auto *flaeche = new QWidget;
    auto *l = new QVBoxLayout(flaeche);
    auto *deckblatt = new QCheckBox(u"Deckblatt – Immer enthalten"_s, flaeche);
    deckblatt->setChecked(true);
    deckblatt->setEnabled(false);
    l->addWidget(deckblatt);
    auto *papier = new QComboBox;
    papier->setObjectName(u"pdfPapierformat"_s);
    papier->addItems({u"A0"_s, u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s});
    papier->setCurrentText(zuletzt.papierformat.value_or(u"A3"_s));
    QList<QPair<QString, QCheckBox *>> boxen;
    for (const PdfWahl &w : projektseiten::mitGemerkter(projektseiten::pdfWahlen(lage), zuletzt)) {
        if (w.trennerDavor)
            l->addWidget(design::trenner(flaeche));
        if (w.schluessel == u"plotBeleuchtung"_s) {
            l->addWidget(design::trenner(flaeche));
            auto *zeile = new QHBoxLayout;
            zeile->addWidget(design::symbolBild(u"straighten"_s, Ton::neutral, 18, flaeche));
            zeile->addWidget(
                design::text(u"DIN-Plots (Querformat, pro Etage)"_s, TextStil::koerper, flaeche),
                1);
            zeile->addWidget(papier);
            l->addLayout(zeile);
        }
        auto *box = new QCheckBox(design::ohneKuerzel(w.label), flaeche);
        box->setObjectName(u"pdf_"_s + w.schluessel);
        box->setChecked(w.gewaehlt);
        box->setEnabled(w.aktiv);
        design::setzeTon(box, Ton::fehler);
        l->addWidget(box);
        if (!w.hinweis.isEmpty()) {
            auto *h = design::text(w.hinweis, TextStil::klein, flaeche);
            design::setzeTon(h, Ton::fehler);
            l->addWidget(h);
        }
        boxen.append({w.schluessel, box});
    }
    auto *rollen = new QScrollArea(d);
    rollen->setWidgetResizable(true);
    rollen->setWidget(flaeche);
    d->layout()->addWidget(rollen);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto *abbrechen =
        design::textKnopf(u"Abbrechen"_s, d, design::TextKnopfArt::leise, TextStil::koerper);
    auto *weiter = design::primaerKnopf(u"Weiter"_s, d, {}, Ton::fehler);
    weiter->setObjectName(u"btn_weiter"_s);
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(weiter);
    static_cast<QVBoxLayout *>(d->layout())->addLayout(knoepfe);
    d->resize(ausgabeBreite, 640);
    QObject::connect(abbrechen, &QPushButton::clicked, d, &QDialog::reject);
    QPointer<QWidget> s(seite);
    QObject::connect(weiter,
                     &QPushButton::clicked,
                     d,
                     [d, s, boxen, papier, merken, projektId, zuletzt, fertig] {
                         PdfAusgabe ausgabe;
                         for (const auto &[schluessel, box] : boxen)
                             if (box->isEnabled())
                                 ausgabe.wahl.insert(schluessel, box->isChecked());
                         ausgabe.papierformat = papier->currentText();
                         ausgabe.querformat = zuletzt.querformat.value_or(false);
                         d->accept();
                         if (s)
                             formatDialog(s, ausgabe, merken, projektId, fertig);
                     });
    d->open();
}

void zeigeAusgabe(QWidget *seite, const ProjektSeitenDienste &dienste, const ProjektModel &projekt)
{
    auto *d = new QDialog(seite);
    d->setObjectName(u"ausgabeSheet"_s);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(u"Ausgabe"_s);
    auto *l = new QVBoxLayout(d);
    l->addWidget(design::text(u"Ausgabe"_s, TextStil::titel, d));
    // The planner documentation the report prints, taken once for the dialog's choice and the
    // report alike, so the report's worker reads a copy.
    const std::shared_ptr<const bericht::FelddokuQuelle> felddoku = dienste.planerDoku
        ? dienste.planerDoku->berichtsQuelle(projekt.id)
        : std::make_shared<bericht::LeereFelddoku>();
    PdfAuswahlLage lage = lageVon(projekt);
    lage.hatPlanerDoku = !felddoku->eintraege(projekt).isEmpty();
    QPointer<QWidget> s(seite);
    for (const AusgabeZeile &z : ausgabeZeilen()) {
        if (!z.abschnitt.isEmpty()) {
            auto *kopf = design::text(z.abschnitt.toUpper(), TextStil::klein, d);
            l->addWidget(kopf);
        }
        auto *zeile = new ListenZeile(
            {z.symbol,
             z.titel,
             z.verfuegbar ? z.untertitel : z.untertitel + u" · "_s + nochNichtVerfuegbar,
             Ton::primaer},
            d);
        zeile->setObjectName(u"ausgabe_"_s + z.schluessel);
        l->addWidget(zeile);
        const bool brauchtDatei = z.art || z.schluessel == u"pdf"_s;
        if (!z.verfuegbar || (brauchtDatei && !dienste.dateiWahl)) {
            zeile->setEnabled(false);
            zeile->setToolTip(nochNichtVerfuegbar);
            continue;
        }
        DateiWahl *wahl = dienste.dateiWahl;
        Uhr *uhr = &dienste.uhr;
        const LeuchtenStore *leuchten = dienste.leuchten;
        const NutzerprofilNotifier *profil = &dienste.profil;
        const ZeichenZustandRegister *zeichnungen = dienste.zeichnungen;
        Einstellungen *merken = &dienste.einstellungen;
        // the documents folder, below which the report is offered in the private one
        const QString ort = dienste.dokumentenOrdner;
        QObject::connect(
            zeile,
            &ListenZeile::geklickt,
            d,
            [d,
             s,
             z,
             lage,
             projekt,
             wahl,
             uhr,
             leuchten,
             profil,
             zeichnungen,
             felddoku,
             ort,
             merken] {
                d->close();
                if (!s)
                    return;
                if (z.art) {
                    // only the project folder carries the manufacturers' files
                    const QHash<QString, QByteArray> ldtDateien =
                        leuchten && *z.art == ExportArt::projektMappe
                        ? leuchten->ldtDateien(austausch::verwendeteLeuchtenIds(projekt))
                        : QHash<QString, QByteArray>();
                    projektexport::exportiere(s,
                                              *wahl,
                                              uhr->jetzt(),
                                              *z.art,
                                              projekt,
                                              leuchten ? leuchten->liste() : QList<LeuchteModel>(),
                                              ldtDateien,
                                              [s](const ExportErgebnis &e) {
                                                  if (s)
                                                      projektexport::zeigeErgebnis(s, e);
                                              });
                    return;
                }
                if (z.schluessel == u"pdf"_s) {
                    bericht::BerichtKontext kontext;
                    kontext.projekt = projekt;
                    kontext.katalog = leuchten ? leuchten->liste() : QList<LeuchteModel>();
                    // the bill of materials and cables as the page and the quote count them
                    const auto zaehlung =
                        std::make_shared<stueckliste::BerichtStueckliste>(kontext.katalog);
                    kontext.quellen.stueckliste = zaehlung;
                    kontext.quellen.kabel = zaehlung;
                    kontext.quellen.anlagen = std::make_shared<bericht::PlanungsAnlagen>();
                    kontext.quellen.felddoku = felddoku;
                    kontext.erstelltAm = uhr->jetzt();
                    if (profil->profil()) {
                        kontext.firma = profil->profil()->firma;
                        kontext.verfasser =
                            (profil->profil()->titel + u' ' + profil->profil()->name).trimmed();
                        kontext.logoPfad = profil->profil()->logoPfad.value_or(QString());
                    }
                    kontext.antipanik = antipanikAusZeichnung(zeichnungen, projekt);
                    zeigePdfDialoge(
                        s,
                        lage,
                        merken,
                        projekt.id,
                        [s, wahl, ort, kontext](const PdfAusgabe &a) mutable {
                            if (!s)
                                return;
                            kontext.optionen = bericht::optionenAus(a.wahl, a.querformat);
                            kontext.optionen.plotFormat = planblatt::formatAus(a.papierformat);
                            auto begonnen = std::make_shared<bool>(false);
                            projektbericht::exportiere(
                                s,
                                *wahl,
                                ort,
                                kontext,
                                [s, begonnen] {
                                    *begonnen = true;
                                    if (s)
                                        Hinweisleiste::zeigeIn(s,
                                                               u"PDF-Bericht wird erstellt …"_s,
                                                               Hinweisleiste::Art::info);
                                },
                                [s, begonnen](const ExportErgebnis &e) {
                                    if (!s)
                                        return;
                                    // The notice of the start would otherwise stand for seconds
                                    // after the user stopped the report.
                                    if (e.istAbgebrochen() && *begonnen)
                                        Hinweisleiste::zeigeIn(
                                            s,
                                            u"PDF-Bericht abgebrochen – nichts gespeichert."_s,
                                            Hinweisleiste::Art::info);
                                    else
                                        projektexport::zeigeErgebnis(s, e);
                                });
                        });
                    return;
                }
            });
    }
    // Wrapped subtitles need more height at this width than the size hint, which is taken at
    // the widest line: without it the last rows hang below the sheet's background.
    d->resize(ausgabeBreite, std::max(d->sizeHint().height(), d->heightForWidth(ausgabeBreite)));
    d->open();
}
