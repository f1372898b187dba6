#include "oberflaeche/seiten/gebaeude/WohnflaecheEditor.h"

#include "kern/Zahl.h"
#include "logik/planung/Din277Engine.h"
#include "logik/planung/WohnflaechenEngine.h"
#include "models/elemente/GebaeudeEnums.h"
#include "models/projekt/Dachschraege.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Karte.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// the slider in percent: a quarter as a rule, at most half (WoFlV § 4 Nr. 4)
constexpr int wfeBalkonVonProzent = 25;
constexpr int wfeBalkonBisProzent = 50;
constexpr int wfeBalkonSchrittProzent = 5;
// a new slope: from knee wall height to a full room height over a few square metres
constexpr double wfeNeuMinM = 1.0;
constexpr double wfeNeuMaxM = 2.5;
constexpr double wfeNeuFlaecheM2 = 4.0;

constexpr WoFlVRaumTyp wfeTypen[] = {WoFlVRaumTyp::wohnraum,
                                     WoFlVRaumTyp::balkonLoggia,
                                     WoFlVRaumTyp::wintergartenKalt,
                                     WoFlVRaumTyp::wintergartenWarm,
                                     WoFlVRaumTyp::schwimmbad,
                                     WoFlVRaumTyp::kellerAbseits,
                                     WoFlVRaumTyp::garage,
                                     WoFlVRaumTyp::treppenhaus,
                                     WoFlVRaumTyp::sonstigeNutzflaeche};
constexpr Din277Kategorie wfeKategorien[] = {Din277Kategorie::nutzungsflaeche,
                                             Din277Kategorie::technikflaeche,
                                             Din277Kategorie::verkehrsflaeche,
                                             Din277Kategorie::konstruktionsGrundflaeche};

QString wfeM2(double wert)
{
    return zahl::anzeige(wert, 2) + u" m²"_s;
}

QLabel *wfeBenannt(QLabel *l, const QString &name)
{
    l->setObjectName(name);
    return l;
}

// A label above its field.
QVBoxLayout *wfeBeschriftet(const QString &label, QWidget *feld, QWidget *eltern)
{
    auto *l = new QVBoxLayout;
    l->setSpacing(abstaende::eng);
    l->addWidget(design::text(label, TextStil::klein, eltern));
    l->addWidget(feld);
    return l;
}

} // namespace

WohnflaecheEditor *WohnflaecheEditor::zeige(QWidget *eltern,
                                            const RaumModel &raum,
                                            const std::optional<RaumWohnflaecheDaten> &daten,
                                            Fertig fertig)
{
    auto *editor = new WohnflaecheEditor(raum, daten, eltern);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &QDialog::accepted, editor, [editor, fertig = std::move(fertig)] {
        if (fertig)
            fertig(editor->daten());
    });
    editor->open();
    return editor;
}

WohnflaecheEditor::WohnflaecheEditor(const RaumModel &raum,
                                     const std::optional<RaumWohnflaecheDaten> &daten,
                                     QWidget *parent)
    : DialogRahmen({raum.bezeichnung, u"Übernehmen"_s, 520}, parent)
    , m_raum(raum)
    , m_d(daten.value_or(RaumWohnflaecheDaten {}))
{
    setObjectName(u"WohnflaecheEditor"_s);

    auto *werte = new Karte({{}, {}, Ton::primaer, Karte::Grund::getoent}, this);
    werte->setObjectName(u"editorWerte"_s);
    auto *werteZeile = new QHBoxLayout;
    werteZeile->setSpacing(abstaende::weit);
    m_bgf = wfeBenannt(design::text({}, TextStil::abschnitt, werte), u"editorBgf"_s);
    m_wohnflaeche =
        wfeBenannt(design::text({}, TextStil::abschnitt, werte), u"editorWohnflaeche"_s);
    design::setzeTon(m_wohnflaeche, Ton::erfolg);
    werteZeile->addLayout(wfeBeschriftet(u"BGF"_s, m_bgf, werte), 1);
    werteZeile->addLayout(wfeBeschriftet(u"Wohnfläche"_s, m_wohnflaeche, werte), 1);
    werte->spalte()->addLayout(werteZeile);
    koerper()->addWidget(werte);

    auto *typ = new QComboBox(this);
    typ->setObjectName(u"woflvTyp"_s);
    design::radNurMitFokus(typ);
    for (WoFlVRaumTyp t : wfeTypen)
        typ->addItem(bezeichnung(t));
    typ->setCurrentIndex(static_cast<int>(std::ranges::find(wfeTypen, m_d.woflvTyp) - wfeTypen));
    connect(typ, &QComboBox::activated, this, [this](int i) {
        m_d.woflvTyp =
            i >= 0 && i < int(std::size(wfeTypen)) ? wfeTypen[i] : WoFlVRaumTyp::wohnraum;
        teileZeigen();
        werteZeigen();
    });
    koerper()->addLayout(wfeBeschriftet(u"WoFlV-Anrechnung"_s, typ, this));

    auto *kategorie = new QComboBox(this);
    kategorie->setObjectName(u"din277"_s);
    design::radNurMitFokus(kategorie);
    for (Din277Kategorie k : wfeKategorien)
        kategorie->addItem(din277::lang(k));
    kategorie->setCurrentIndex(
        static_cast<int>(std::ranges::find(wfeKategorien, m_d.din277) - wfeKategorien));
    connect(kategorie, &QComboBox::activated, this, [this](int i) {
        m_d.din277 = i >= 0 && i < int(std::size(wfeKategorien)) ? wfeKategorien[i]
                                                                 : Din277Kategorie::nutzungsflaeche;
    });
    koerper()->addLayout(wfeBeschriftet(u"DIN-277-Kategorie"_s, kategorie, this));

    m_balkon = new QWidget(this);
    m_balkon->setObjectName(u"balkonTeil"_s);
    auto *balkon = design::spalte(m_balkon, {}, abstaende::eng);
    balkon->addWidget(
        design::text(u"Balkon-Anrechnung (WoFlV §4 Nr. 4)"_s, TextStil::klein, m_balkon));
    auto *balkonZeile = new QHBoxLayout;
    auto *regler = new QSlider(Qt::Horizontal, m_balkon);
    regler->setObjectName(u"balkonAnrechnung"_s);
    regler->setRange(wfeBalkonVonProzent, wfeBalkonBisProzent);
    regler->setSingleStep(wfeBalkonSchrittProzent);
    regler->setPageStep(wfeBalkonSchrittProzent);
    regler->setTickInterval(wfeBalkonSchrittProzent);
    regler->setTickPosition(QSlider::TicksBelow);
    regler->setValue(std::clamp(static_cast<int>(std::lround(m_d.balkonAnrechnung * 100)),
                                wfeBalkonVonProzent,
                                wfeBalkonBisProzent));
    connect(regler, &QSlider::valueChanged, this, [this, regler](int wert) {
        // the slider stops on its steps only, whether dragged or clicked
        const int gerastet = (wert + wfeBalkonSchrittProzent / 2) / wfeBalkonSchrittProzent
            * wfeBalkonSchrittProzent;
        if (gerastet != wert) {
            regler->setValue(gerastet);
            return;
        }
        m_d.balkonAnrechnung = wert / 100.0;
        werteZeigen();
    });
    balkonZeile->addWidget(regler, 1);
    m_balkonProzent =
        wfeBenannt(design::text({}, TextStil::abschnitt, m_balkon), u"balkonProzent"_s);
    balkonZeile->addWidget(m_balkonProzent);
    balkon->addLayout(balkonZeile);
    koerper()->addWidget(m_balkon);

    m_schraegenTeil = new QWidget(this);
    m_schraegenTeil->setObjectName(u"schraegenTeil"_s);
    auto *schraegen = design::spalte(m_schraegenTeil, {}, abstaende::eng);
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(
        design::text(u"Dachschrägen (WoFlV §4 Nr. 1+2)"_s, TextStil::klein, m_schraegenTeil), 1);
    auto *neu = new QToolButton(m_schraegenTeil);
    neu->setObjectName(u"schraegeHinzufuegen"_s);
    neu->setText(u"+"_s);
    neu->setToolTip(u"Schräge hinzufügen"_s);
    neu->setAccessibleName(u"Schräge hinzufügen"_s);
    connect(neu, &QToolButton::clicked, this, [this] {
        m_d.schraegen.append(Dachschraege {wfeNeuMinM, wfeNeuMaxM, wfeNeuFlaecheM2, {}});
        schraegenZeigen();
        werteZeigen();
    });
    kopf->addWidget(neu);
    schraegen->addLayout(kopf);
    m_schraegen = new QVBoxLayout;
    m_schraegen->setSpacing(abstaende::eng);
    schraegen->addLayout(m_schraegen);
    koerper()->addWidget(m_schraegenTeil);

    koerper()->addWidget(design::text(u"Manuelle Überschreibungen"_s, TextStil::klein, this));
    auto *manuell = new QHBoxLayout;
    manuell->setSpacing(abstaende::normal);
    const auto manuellFeld = [this, manuell](const std::optional<double> &wert,
                                             const QString &label,
                                             const QString &name,
                                             bool bgf) {
        QLineEdit *feld = design::zahlFeld(wert ? zahl::anzeige(*wert, 2) : QString(), name, this);
        feld->setPlaceholderText(u"leer = auto"_s);
        connect(feld, &QLineEdit::textEdited, this, [this, bgf](const QString &text) {
            manuellSetzen(bgf, text);
        });
        manuell->addLayout(wfeBeschriftet(label, feld, this), 1);
    };
    manuellFeld(m_d.manuelleBgfM2, u"BGF überschreiben [m²]"_s, u"manuelleBgf"_s, true);
    manuellFeld(m_d.manuelleWohnflaecheM2,
                u"Wohnfl. überschreiben [m²]"_s,
                u"manuelleWohnflaeche"_s,
                false);
    koerper()->addLayout(manuell);

    schraegenZeigen();
    teileZeigen();
    werteZeigen();
}

void WohnflaecheEditor::werteZeigen()
{
    m_bgf->setText(wfeM2(WohnflaechenEngine::bgfM2(m_raum, m_d)));
    m_wohnflaeche->setText(wfeM2(WohnflaechenEngine::wohnflaecheM2(m_raum, m_d)));
    // the stored share, even one the slider cannot show, until the slider is moved
    m_balkonProzent->setText(QString::number(std::lround(m_d.balkonAnrechnung * 100)) + u" %"_s);
}

void WohnflaecheEditor::teileZeigen()
{
    // the slopes and the share stay in the data for the other kinds; they only do not count
    m_balkon->setVisible(m_d.woflvTyp == WoFlVRaumTyp::balkonLoggia);
    m_schraegenTeil->setVisible(m_d.woflvTyp == WoFlVRaumTyp::wohnraum);
    hoeheAnpassen();
}

void WohnflaecheEditor::schraegenZeigen()
{
    design::leere(m_schraegen);
    if (m_d.schraegen.isEmpty()) {
        QLabel *leer = design::text(
            u"Keine Schrägen — Raum hat eine ebene Decke."_s, TextStil::hinweis, m_schraegenTeil);
        leer->setObjectName(u"keineSchraegen"_s);
        m_schraegen->addWidget(leer);
    }
    for (qsizetype i = 0; i < m_d.schraegen.size(); ++i) {
        const Dachschraege &s = m_d.schraegen[i];
        auto *zeile = new QWidget(m_schraegenTeil);
        zeile->setObjectName(u"schraege_%1"_s.arg(i));
        auto *l = design::reihe(zeile, {}, abstaende::normal);
        const struct
        {
            QString label;
            QString name;
            double wert;
            int stellen;
            double Dachschraege::*feld;
        } felder[] = {
            {u"Min h [m]"_s, u"schraegeMin"_s, s.minHoeheM, 2, &Dachschraege::minHoeheM},
            {u"Max h [m]"_s, u"schraegeMax"_s, s.maxHoeheM, 2, &Dachschraege::maxHoeheM},
            {u"A [m²]"_s, u"schraegeFlaeche"_s, s.grundflaecheM2, 1, &Dachschraege::grundflaecheM2},
        };
        for (const auto &f : felder) {
            QLineEdit *feld = design::zahlFeld(zahl::anzeige(f.wert, f.stellen), f.name, zeile);
            connect(
                feld, &QLineEdit::textEdited, this, [this, i, glied = f.feld](const QString &text) {
                    const std::optional<double> wert = zahl::lese(text);
                    if (!wert || i >= m_d.schraegen.size())
                        return;
                    QList<Dachschraege> neu = m_d.schraegen;
                    neu[i].*glied = *wert;
                    m_d.schraegen = neu;
                    werteZeigen();
                });
            l->addLayout(wfeBeschriftet(f.label, feld, zeile), 1);
        }
        auto *weg = new QToolButton(zeile);
        weg->setObjectName(u"schraegeLoeschen"_s);
        weg->setText(u"✕"_s);
        weg->setToolTip(u"Schräge entfernen"_s);
        weg->setAccessibleName(u"Schräge entfernen"_s);
        design::setzeTon(weg, Ton::fehler);
        connect(weg, &QToolButton::clicked, this, [this, i] {
            if (i >= m_d.schraegen.size())
                return;
            m_d.schraegen.removeAt(i);
            schraegenZeigen();
            werteZeigen();
        });
        l->addWidget(weg, 0, Qt::AlignBottom);
        m_schraegen->addWidget(zeile);
    }
    hoeheAnpassen();
}

void WohnflaecheEditor::manuellSetzen(bool bgf, const QString &text)
{
    std::optional<double> &ziel = bgf ? m_d.manuelleBgfM2 : m_d.manuelleWohnflaecheM2;
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        ziel.reset();
    } else if (const std::optional<double> wert = zahl::lese(t)) {
        ziel = *wert;
    } else {
        // an unreadable text changes nothing
        return;
    }
    werteZeigen();
}
