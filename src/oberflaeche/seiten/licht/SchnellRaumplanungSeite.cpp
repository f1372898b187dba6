#include "oberflaeche/seiten/licht/SchnellRaumplanungSeite.h"

#include "kern/Zahl.h"
#include "logik/planung/SchnellRaumSkizze.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/licht/BereichsZahlFeld.h"
#include "oberflaeche/seiten/planung/PlanungModusBanner.h"
#include "plattform/Fortsetzung.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/projekte/ElementOperationen.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/projekte/RaumOperationen.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The sketch keeps the room's proportions: its height follows the width it is given.
class SchnellSkizzeFlaeche : public QWidget
{
public:
    SchnellSkizzeFlaeche(SchnellRaumSkizze::Eingabe eingabe, QWidget *parent)
        : QWidget(parent)
        , m_eingabe(std::move(eingabe))
    {
        setObjectName(u"raumSkizze"_s);
        QSizePolicy p(QSizePolicy::Expanding, QSizePolicy::Preferred);
        p.setHeightForWidth(true);
        setSizePolicy(p);
        setMinimumHeight(160);
    }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int w) const override
    {
        const double h = w * m_eingabe.laengeM / std::max(0.01, m_eingabe.breiteM);
        return std::clamp(static_cast<int>(h), 160, 460);
    }
    [[nodiscard]] QSize sizeHint() const override { return {480, heightForWidth(480)}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter maler(this);
        SchnellRaumSkizze::paint(maler, m_eingabe, size());
    }

private:
    SchnellRaumSkizze::Eingabe m_eingabe;
};

void srLeere(QVBoxLayout *spalte)
{
    design::leere(spalte);
}

QString srGanz(double wert)
{
    return zahl::anzeige(wert, 0);
}

} // namespace

SchnellRaumplanungSeite::SchnellRaumplanungSeite(Dienste dienste,
                                                 QString projektId,
                                                 Router *router,
                                                 QWidget *parent)
    : PlanungsSeite({.titel = u"Schnell-Raumplanung"_s,
                     .maxBreite = 900,
                     .rueckfall = u"/projekt/"_s + projektId},
                    &dienste.liste,
                    projektId,
                    router,
                    parent)
    , m_dienste(std::move(dienste))
{
    setObjectName(u"SchnellRaumplanungSeite"_s);
    setzeSymbol(u"bolt"_s, Ton::warnung);
    QWidget *w = inhaltsWidget();
    // the banner spans the page right under the app bar
    if (auto *aussen = qobject_cast<QBoxLayout *>(layout()))
        aussen->insertWidget(
            1,
            PlanungModusBanner::schnell(u"Schnellplanung · Ergebnisse gelten nur für diesen Raum"_s,
                                        this));
    if (const ProjektModel *p = projekt()) {
        QLabel *name = design::text(p->name, TextStil::hinweis, w);
        name->setObjectName(u"projektName"_s);
        inhalt()->addWidget(name);
    }
    inhalt()->addWidget(raumKarte());
    inhalt()->addWidget(normKarte());
    inhalt()->addWidget(leuchtenKarte());

    m_berechnen = design::primaerKnopf(u"Berechnen"_s, w, u"calculate"_s, Ton::warnung);
    m_berechnen->setObjectName(u"berechnen"_s);
    connect(m_berechnen, &QPushButton::clicked, this, [this] { berechnen(); });
    inhalt()->addWidget(m_berechnen);

    m_ergebnisBereich = new QWidget(w);
    m_ergebnisBereich->setObjectName(u"ergebnisBereich"_s);
    m_ergebnisSpalte = design::spalte(m_ergebnisBereich, {});
    inhalt()->addWidget(m_ergebnisBereich);
    inhalt()->addStretch();

    if (m_dienste.leuchten)
        connect(m_dienste.leuchten, &LeuchtenStore::geaendert, this, [this] {
            leuchtenListeFuellen();
        });
    aufgabeZeigen();
    aufgabenListeFuellen();
    leuchteZeigen();
    leuchtenListeFuellen();
}

QWidget *SchnellRaumplanungSeite::raumKarte()
{
    auto *karte = new Karte({u"Raummaße"_s, u"straighten"_s, Ton::warnung}, inhaltsWidget());
    QVBoxLayout *s = karte->spalte();
    s->addWidget(design::text(u"Bezeichnung"_s, TextStil::klein, karte));
    m_name = new QLineEdit(u"Neuer Raum"_s, karte);
    m_name->setObjectName(u"raumName"_s);
    s->addWidget(m_name);
    m_nameFehler = design::fehlerZeile(karte, u"raumNameFehler"_s);
    s->addWidget(m_nameFehler);

    auto *raster = new QGridLayout;
    raster->setHorizontalSpacing(abstaende::weit);
    const auto zelle = [&](int zeile, int spalte) {
        auto *z = new QVBoxLayout;
        z->setSpacing(abstaende::haar);
        raster->addLayout(z, zeile, spalte);
        return z;
    };
    m_laenge =
        BereichsZahlFeld::baue(u"Länge (m)"_s, u"6,0"_s, 0.5, 200, u"laenge"_s, karte, zelle(0, 0));
    m_breite = BereichsZahlFeld::baue(
        u"Breite (m)"_s, u"5,0"_s, 0.5, 200, u"breite"_s, karte, zelle(0, 1));
    m_hoehe =
        BereichsZahlFeld::baue(u"Höhe (m)"_s, u"2,8"_s, 1.5, 20, u"hoehe"_s, karte, zelle(1, 0));
    m_nutzebene = BereichsZahlFeld::baue(
        u"Nutzebene (m)"_s, u"0,85"_s, 0, 2, u"nutzebene"_s, karte, zelle(1, 1));
    s->addLayout(raster);

    s->addWidget(design::text(u"Anordnung"_s, TextStil::klein, karte));
    m_anordnungWahl = new AnordnungWahl(
        m_anordnung,
        [this](beleuchtung::AnordnungsTyp typ) {
            if (typ == m_anordnung)
                return;
            m_anordnung = typ;
            ergebnisVerwerfen();
        },
        karte);
    s->addWidget(m_anordnungWahl);
    return karte;
}

QWidget *SchnellRaumplanungSeite::normKarte()
{
    auto *karte =
        new Karte({u"Normbereich & Soll-Lux"_s, u"rule"_s, Ton::warnung}, inhaltsWidget());
    QVBoxLayout *s = karte->spalte();
    auto *gewaehlt = new Karte({{}, {}, Ton::warnung, Karte::Grund::getoent}, karte);
    auto *zeile = new QHBoxLayout;
    auto *texte = new QVBoxLayout;
    m_aufgabeBereich = design::text({}, TextStil::klein, gewaehlt);
    m_aufgabeBereich->setObjectName(u"aufgabeBereich"_s);
    m_aufgabeText = design::text({}, TextStil::abschnitt, gewaehlt);
    m_aufgabeText->setObjectName(u"aufgabe"_s);
    texte->addWidget(m_aufgabeBereich);
    texte->addWidget(m_aufgabeText);
    zeile->addLayout(texte, 1);
    m_aufgabeLux = design::text({}, TextStil::abschnitt, gewaehlt);
    m_aufgabeLux->setObjectName(u"aufgabeLux"_s);
    m_aufgabeLux->setWordWrap(false);
    design::setzeTon(m_aufgabeLux, Ton::warnung);
    zeile->addWidget(m_aufgabeLux);
    gewaehlt->spalte()->addLayout(zeile);
    s->addWidget(gewaehlt);

    m_aufgabeSuche = new QLineEdit(karte);
    m_aufgabeSuche->setObjectName(u"aufgabeSuche"_s);
    m_aufgabeSuche->setPlaceholderText(u"Normbereich suchen…"_s);
    m_aufgabeSuche->setClearButtonEnabled(true);
    connect(m_aufgabeSuche, &QLineEdit::textChanged, this, [this] { aufgabenListeFuellen(); });
    s->addWidget(m_aufgabeSuche);

    m_aufgabenListe = new QListWidget(karte);
    m_aufgabenListe->setObjectName(u"aufgabenListe"_s);
    m_aufgabenListe->setFixedHeight(150);
    m_aufgabenListe->setStyleSheet(u"QListWidget::item { padding: 4px 6px; }"_s);
    connect(m_aufgabenListe, &QListWidget::itemClicked, this, [this](QListWidgetItem *eintrag) {
        // the index in the full list, so the choice holds when the filter changes
        m_aufgabe = eintrag->data(Qt::UserRole).toInt();
        aufgabeZeigen();
        aufgabenListeFuellen();
    });
    s->addWidget(m_aufgabenListe);
    return karte;
}

QWidget *SchnellRaumplanungSeite::leuchtenKarte()
{
    auto *karte = new Karte({u"Leuchte"_s, u"lightbulb"_s, Ton::warnung}, inhaltsWidget());
    QVBoxLayout *s = karte->spalte();
    m_leuchteKnopf = design::konturKnopf({}, karte, u"expand_more"_s);
    m_leuchteKnopf->setObjectName(u"leuchteWaehlen"_s);
    connect(m_leuchteKnopf, &QPushButton::clicked, this, [this] {
        m_leuchtenAuswahl->setVisible(!m_leuchtenAuswahl->isVisible());
    });
    s->addWidget(m_leuchteKnopf);
    m_leuchteInfo = design::text({}, TextStil::klein, karte);
    m_leuchteInfo->setObjectName(u"leuchteInfo"_s);
    s->addWidget(m_leuchteInfo);

    m_leuchtenAuswahl = new QWidget(karte);
    m_leuchtenAuswahl->setObjectName(u"leuchtenAuswahl"_s);
    auto *auswahl = design::spalte(m_leuchtenAuswahl, {});
    m_leuchteSuche = new QLineEdit(m_leuchtenAuswahl);
    m_leuchteSuche->setObjectName(u"leuchteSuche"_s);
    m_leuchteSuche->setPlaceholderText(u"Suche…"_s);
    m_leuchteSuche->setClearButtonEnabled(true);
    connect(m_leuchteSuche, &QLineEdit::textChanged, this, [this] { leuchtenListeFuellen(); });
    auswahl->addWidget(m_leuchteSuche);
    m_leuchtenListe = new QListWidget(m_leuchtenAuswahl);
    m_leuchtenListe->setObjectName(u"leuchtenListe"_s);
    m_leuchtenListe->setFixedHeight(200);
    m_leuchtenListe->setStyleSheet(u"QListWidget::item { padding: 4px 6px; }"_s);
    connect(m_leuchtenListe, &QListWidget::itemClicked, this, [this](QListWidgetItem *eintrag) {
        const QString id = eintrag->data(Qt::UserRole).toString();
        if (!m_dienste.leuchten)
            return;
        for (const LeuchteModel &l : m_dienste.leuchten->liste())
            if (l.id == id)
                m_leuchte = l;
        m_leuchtenAuswahl->hide();
        leuchteZeigen();
        leuchtenListeFuellen();
        ergebnisVerwerfen();
    });
    auswahl->addWidget(m_leuchtenListe);
    m_leuchtenAuswahl->hide();
    s->addWidget(m_leuchtenAuswahl);
    return karte;
}

void SchnellRaumplanungSeite::aufgabeZeigen()
{
    if (m_aufgabe < 0 || m_aufgabe >= m_dienste.aufgaben.size()) {
        m_aufgabeBereich->clear();
        m_aufgabeText->setText(u"Keine Normaufgaben verfügbar."_s);
        m_aufgabeLux->clear();
        return;
    }
    const NormaufgabeEintrag &a = m_dienste.aufgaben[m_aufgabe];
    m_aufgabeBereich->setText(a.bereichBezeichnung);
    m_aufgabeText->setText(a.aufgabeBezeichnung);
    m_aufgabeLux->setText(QString::number(a.emSoll) + u" lx"_s);
}

void SchnellRaumplanungSeite::aufgabenListeFuellen()
{
    m_aufgabenListe->clear();
    for (const int i :
         SchnellRaumplanungLogik::passendeAufgaben(m_dienste.aufgaben, m_aufgabeSuche->text())) {
        const NormaufgabeEintrag &a = m_dienste.aufgaben[i];
        auto *eintrag = new QListWidgetItem(a.aufgabeBezeichnung + u"\n"_s + a.bereichBezeichnung
                                                + u"  ·  "_s + QString::number(a.emSoll) + u" lx"_s,
                                            m_aufgabenListe);
        eintrag->setData(Qt::UserRole, i);
        if (i == m_aufgabe)
            eintrag->setSelected(true);
    }
}

void SchnellRaumplanungSeite::leuchteZeigen()
{
    if (!m_leuchte) {
        m_leuchteKnopf->setText(u"Leuchte wählen *"_s);
        m_leuchteKnopf->setStyleSheet(u"color: %1;"_s.arg(farbe::css(farbe::fehler)));
        m_leuchteInfo->hide();
        return;
    }
    m_leuchteKnopf->setText(
        design::ohneKuerzel(m_leuchte->hersteller + u' ' + m_leuchte->modellName));
    m_leuchteKnopf->setStyleSheet(u"color: %1;"_s.arg(farbe::css(farbe::warnung)));
    m_leuchteInfo->setText(srGanz(m_leuchte->lichtstromLm) + u" lm  ·  "_s
                           + srGanz(m_leuchte->leistungW) + u" W  ·  "_s
                           + QString::number(m_leuchte->cctK) + u" K"_s);
    m_leuchteInfo->show();
}

void SchnellRaumplanungSeite::leuchtenListeFuellen()
{
    m_leuchtenListe->clear();
    if (!m_dienste.leuchten)
        return;
    const QList<LeuchteModel> &alle = m_dienste.leuchten->liste();
    for (const int i : SchnellRaumplanungLogik::passendeLeuchten(alle, m_leuchteSuche->text())) {
        const LeuchteModel &l = alle[i];
        auto *eintrag = new QListWidgetItem(l.hersteller + u' ' + l.modellName + u"\n"_s
                                                + srGanz(l.lichtstromLm) + u" lm  "_s
                                                + srGanz(l.leistungW) + u" W"_s,
                                            m_leuchtenListe);
        eintrag->setData(Qt::UserRole, l.id);
        if (m_leuchte && m_leuchte->id == l.id)
            eintrag->setSelected(true);
    }
}

void SchnellRaumplanungSeite::melde(const QString &text, bool fehler, int dauerMs)
{
    Hinweisleiste::zeigeIn(
        this, text, fehler ? Hinweisleiste::Art::fehler : Hinweisleiste::Art::info, dauerMs);
}

void SchnellRaumplanungSeite::berechnen()
{
    if (m_rechnet)
        return;
    const QString name = m_name->text().trimmed();
    m_nameFehler->setVisible(name.isEmpty());
    m_nameFehler->setText(u"Pflichtfeld"_s);
    // every field shows its message, not only the first refused one
    const auto laenge = m_laenge.pruefe();
    const auto breite = m_breite.pruefe();
    const auto hoehe = m_hoehe.pruefe();
    const auto nutzebene = m_nutzebene.pruefe();
    if (name.isEmpty() || !laenge || !breite || !hoehe || !nutzebene)
        return;
    if (!m_leuchte) {
        melde(u"Bitte zuerst eine Leuchte wählen."_s, true, 4000);
        return;
    }
    SchnellRaumplanungParameter p;
    p.raumName = name;
    p.laengeM = *laenge;
    p.breiteM = *breite;
    p.raumHoeheM = *hoehe;
    p.nutzebeneM = *nutzebene;
    p.leuchte = *m_leuchte;
    if (m_aufgabe >= 0 && m_aufgabe < m_dienste.aufgaben.size()) {
        // the room names its task as every other room does, area and task, so that its
        // targets are found after the take-over
        const NormaufgabeEintrag &a = m_dienste.aufgaben[m_aufgabe];
        p.normAufgabe = a.bereichBezeichnung + u" – "_s + a.aufgabeBezeichnung;
        p.emSoll = m_dienste.aufgaben[m_aufgabe].emSoll;
    }
    p.anordnung = m_anordnung;

    m_rechnet = true;
    m_berechnen->setEnabled(false);
    m_berechnen->setText(u"Berechnet …"_s);
    const LeuchteModel leuchte = *m_leuchte;
    // the layout re-runs the solver; the window stays responsive meanwhile
    fortsetzung::wennFertig(SchnellRaumplanungLogik::imHintergrund(p),
                            this,
                            [this, leuchte](const Ergebnis<SchnellRaumplanungErgebnis> &e) {
                                m_rechnet = false;
                                m_berechnen->setEnabled(true);
                                m_berechnen->setText(u"Berechnen"_s);
                                if (!e.wert) {
                                    // the previous result stays
                                    melde(u"Berechnungsfehler: "_s + e.fehler, true, 4000);
                                    return;
                                }
                                m_ergebnis = *e.wert;
                                m_ergebnisLeuchte = leuchte;
                                m_ungespeichert = true;
                                ergebnisZeigen();
                            });
}

void SchnellRaumplanungSeite::ergebnisVerwerfen()
{
    m_ergebnis.reset();
    m_ungespeichert = false;
    srLeere(m_ergebnisSpalte);
}

void SchnellRaumplanungSeite::ergebnisZeigen()
{
    srLeere(m_ergebnisSpalte);
    if (!m_ergebnis)
        return;
    const SchnellRaumplanungErgebnis &e = *m_ergebnis;
    QWidget *w = m_ergebnisBereich;

    auto *skizze = new Karte({u"Raumskizze – LITG-Anordnung"_s, u"grid_view"_s, Ton::warnung}, w);
    skizze->setObjectName(u"skizzeKarte"_s);
    skizze->spalte()->addWidget(new SchnellSkizzeFlaeche(
        {e.raum.laengeM, e.raum.breiteM, e.leuchten, m_ergebnisLeuchte}, skizze));
    QLabel *zusammenfassung =
        design::text(QString::number(e.anzahlLeuchten) + u" Leuchten  ·  "_s + srGanz(e.emMittel)
                         + u" lx Mittel  ·  "_s + srGanz(e.gesamtLeistungW) + u" W gesamt"_s,
                     TextStil::hinweis,
                     skizze);
    zusammenfassung->setObjectName(u"zusammenfassung"_s);
    zusammenfassung->setAlignment(Qt::AlignCenter);
    skizze->spalte()->addWidget(zusammenfassung);
    m_ergebnisSpalte->addWidget(skizze);

    const QRgb rahmen = e.normErfuellt ? farbe::erfolg : farbe::fehler;
    const Ton ton = e.normErfuellt ? Ton::erfolg : Ton::fehler;
    auto *box = new QFrame(w);
    box->setObjectName(u"ergebnisBox"_s);
    box->setStyleSheet(u"QFrame#ergebnisBox { border: 2px solid %1; border-radius: 12px;"
                       " background: %2; }"_s.arg(farbe::css(rahmen), farbe::css(rahmen, 0.06)));
    auto *spalte = design::spalte(
        box, {abstaende::abschnitt, abstaende::weit, abstaende::abschnitt, abstaende::weit});
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(
        design::symbolBild(e.normErfuellt ? u"check_circle"_s : u"warning"_s, ton, 22, box));
    QLabel *urteil = design::text(e.normErfuellt ? u"Norm erfüllt"_s : u"Unter Norm-Anforderung"_s,
                                  TextStil::untertitel,
                                  box);
    urteil->setObjectName(u"urteil"_s);
    design::setzeTon(urteil, ton);
    kopf->addWidget(urteil, 1);
    spalte->addLayout(kopf);

    const QList<std::tuple<QString, QString, QString>> zeilen = {
        {u"Em (Mittel)"_s, srGanz(e.emMittel) + u" lx"_s, u"emMittel"_s},
        {u"Soll (DIN)"_s, QString::number(e.emSoll) + u" lx"_s, u"emSoll"_s},
        {u"Em (Min)"_s, srGanz(e.emMin) + u" lx"_s, u"emMin"_s},
        {u"U₀"_s, zahl::anzeige(e.uniformitaet, 2), u"u0"_s},
        {u"Anzahl Leuchten"_s, QString::number(e.anzahlLeuchten) + u" Stk."_s, u"anzahl"_s},
        {u"Gesamtleistung"_s, srGanz(e.gesamtLeistungW) + u" W"_s, u"leistung"_s},
    };
    bool erste = true;
    for (const auto &[label, wert, name] : zeilen) {
        auto *z = new QHBoxLayout;
        const TextStil stil = erste ? TextStil::abschnitt : TextStil::koerper;
        z->addWidget(design::text(label, stil, box), 1);
        QLabel *v = design::text(wert, stil, box);
        v->setObjectName(name);
        v->setWordWrap(false);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        z->addWidget(v);
        spalte->addLayout(z);
        erste = false;
    }
    QPushButton *uebernahme =
        design::konturKnopf(u"Raum in Projekt übernehmen"_s, box, u"add_home_work"_s);
    uebernahme->setObjectName(u"uebernehmen"_s);
    uebernahme->setStyleSheet(
        u"QPushButton { color: %1; border: 1.5px solid %1; background: transparent;"
        " border-radius: 8px; min-height: 40px; font-weight: 600; }"
        "QPushButton:hover { background: %2; }"_s.arg(farbe::css(farbe::erfolg),
                                                      farbe::css(farbe::erfolg, 0.12)));
    uebernahme->setIcon(symbol::icon(u"add_home_work"_s, QColor::fromRgba(farbe::erfolg), 20));
    connect(uebernahme, &QPushButton::clicked, this, [this] { uebernehmen(); });
    spalte->addWidget(uebernahme);
    m_ergebnisSpalte->addWidget(box);
}

void SchnellRaumplanungSeite::uebernehmen()
{
    if (!m_ergebnis || m_uebernimmt || !m_dienste.operationen)
        return;
    const ProjektModel *p = projekt();
    if (!p)
        return;
    projekte::KnotenPfad pfad {projektId()};
    for (const GrundstueckModel &g : p->grundstuecke) {
        for (const GebaeudeModel &b : g.gebaeude) {
            if (!b.etagen.isEmpty()) {
                pfad.grundstueckId = g.id;
                pfad.gebaeudeId = b.id;
                pfad.etageId = b.etagen.first().id;
                break;
            }
        }
        if (pfad.etageId)
            break;
    }
    if (!pfad.etageId) {
        melde(u"Bitte zuerst ein Grundstück → Gebäude → Etage im Projekt anlegen."_s, false, 4000);
        return;
    }
    const SchnellRaumplanungErgebnis &e = *m_ergebnis;
    RaumModel raum;
    raum.id = e.raum.id;
    raum.bezeichnung = e.raum.bezeichnung;
    raum.parentId = *pfad.etageId;
    raum.deckenhoehe = e.raum.deckenhoehe;
    raum.laengeM = e.raum.laengeM;
    raum.breiteM = e.raum.breiteM;
    raum.flaeche = raum.laengeM * raum.breiteM;
    raum.nutzebeneM = e.raum.nutzebeneM;
    raum.reflexionsgradDecke = e.raum.reflexionsgradDecke;
    raum.reflexionsgradWand = e.raum.reflexionsgradWand;
    raum.reflexionsgradBoden = e.raum.reflexionsgradBoden;
    raum.normBereich = e.raum.normBereich;
    raum.polygon = e.raum.polygon;
    raum.leuchten = e.leuchten;
    raum.schnellErfasst = true;
    const QList<LeuchtenInstanz> leuchten = e.leuchten;

    m_uebernimmt = true;
    ProjektOperationen &ops = *m_dienste.operationen;
    const auto fehler = [this](const QString &text) {
        m_uebernimmt = false;
        melde(u"Fehler beim Übernehmen: "_s + text, true, 4000);
    };
    fortsetzung::wennFertig(
        RaumOperationen(ops).raumHinzufuegen(pfad, raum),
        this,
        [this, &ops, pfad, raum, leuchten, fehler](const Aenderung &a) {
            if (a.ausgang != Ausgang::angewendet) {
                fehler(a.fehler.isEmpty() ? u"Der Raum wurde nicht gespeichert."_s : a.fehler);
                return;
            }
            projekte::KnotenPfad raumPfad = pfad;
            raumPfad.raumId = raum.id;
            fortsetzung::wennFertig(
                ElementOperationen(ops).leuchtenInRaumAktualisieren(raumPfad, leuchten),
                this,
                [this, raum, fehler](const Aenderung &b) {
                    if (b.ausgang != Ausgang::angewendet) {
                        fehler(b.fehler.isEmpty() ? u"Die Leuchten wurden nicht gespeichert."_s
                                                  : b.fehler);
                        return;
                    }
                    m_uebernimmt = false;
                    m_ungespeichert = false;
                    const QString ziel =
                        u"/projekt/"_s + projektId() + u"/stueckliste?raumId="_s + raum.id;
                    QPointer<Router> router = this->router();
                    // the notice outlives the page; it waits a while for the action
                    Hinweisleiste::zeigeMitAktionIn(
                        this,
                        u"Raum '"_s + raum.bezeichnung + u"' wurde dem Projekt hinzugefügt."_s,
                        Hinweisleiste::Art::erfolg,
                        u"Stückliste"_s,
                        [router, ziel] {
                            if (router)
                                router->push(ziel);
                        },
                        30000);
                    schliessen();
                });
        });
}

std::optional<PlanungsSeite::VerwerfenFrage> SchnellRaumplanungSeite::verwerfenFrage() const
{
    if (!m_ungespeichert)
        return std::nullopt;
    return VerwerfenFrage {u"ungespeichertDialog"_s,
                           u"Ungespeichertes Layout"_s,
                           u"Es gibt ein berechnetes Layout, das noch nicht übernommen wurde."_s,
                           u"Layout verwerfen"_s,
                           u"Übernehmen + Zurück"_s};
}

void SchnellRaumplanungSeite::uebernehmenUndSchliessen()
{
    uebernehmen();
}
