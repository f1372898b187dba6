#include "oberflaeche/seiten/heizlast/BauteilEditorSeite.h"

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/Zahl.h"
#include "kern/json/Schema.h"
#include "logik/material/MaterialFilter.h"
#include "models/material/Material.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/UmbruchReihe.h"
#include "oberflaeche/elemente/MaterialPickerSheet.h"
#include "plattform/Fortsetzung.h"
#include "provider/material/MaterialStore.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/projekte/TechnikOperationen.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// what a window shows until it has values of its own
constexpr double besStandardUw = 1.3;
constexpr double besStandardG = 0.5;
constexpr double besNeueSchichtDickeM = 0.1;
constexpr double besCmProM = 100;
constexpr int besNummerBreite = 24;

const QList<BauteilTyp> &besTypen()
{
    static const QList<BauteilTyp> typen = [] {
        QList<BauteilTyp> t;
        for (const auto &[wert, name] : namensTabelle(BauteilTyp {}).eintraege())
            t.append(wert);
        return t;
    }();
    return typen;
}

// a resistance in its shortest form, a whole number with ",0": 0,13, 0,04, 0,0
QString besKurz(double wert)
{
    QString s = zahl::anzeigeKurz(wert, 15);
    if (!s.contains(u','))
        s += u",0"_s;
    return s;
}

QLabel *besText(const QString &text, TextStil stil, const QString &name, QWidget *eltern)
{
    QLabel *l = design::text(text, stil, eltern);
    l->setObjectName(name);
    return l;
}

} // namespace

BauteilEditorSeite::BauteilEditorSeite(const ProjektListeNotifier &liste,
                                       ProjektOperationen *operationen,
                                       MaterialStore *materialien,
                                       QString projektId,
                                       QString bauteilId,
                                       Router *router,
                                       QWidget *parent)
    : PlanungsSeite({.titel = u"Bauteil-Aufbau"_s, .maxBreite = 900, .rueckfall = u"/"_s},
                    &liste,
                    std::move(projektId),
                    router,
                    parent)
    , m_operationen(operationen)
    , m_materialien(materialien)
    , m_bauteilId(std::move(bauteilId))
{
    setObjectName(u"BauteilEditorSeite"_s);
    setzeSymbol(u"layers"_s, Ton::akzent);
    folgeDerListe([this] { zeigen(); });
    zeigen();
}

std::optional<Bauteil> BauteilEditorSeite::bauteil() const
{
    const ProjektModel *p = projekt();
    if (!p || !p->bauteile.is_array())
        return std::nullopt;
    for (const json::Json &j : p->bauteile) {
        if (!j.is_object() || json::textOder(j, "id") != m_bauteilId)
            continue;
        try {
            return json::lese<Bauteil>(j);
        } catch (const Fehler &) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void BauteilEditorSeite::zeigen()
{
    const std::optional<Bauteil> b = bauteil();
    if (!b) {
        m_aufgebaut = false;
        m_gezeigteSchichten.reset();
        leeren();
        QLabel *t = besText(u"Bauteil nicht gefunden"_s,
                            TextStil::koerper,
                            u"bauteilNichtGefunden"_s,
                            inhaltsWidget());
        t->setAlignment(Qt::AlignCenter);
        inhalt()->addWidget(t, 1);
        return;
    }
    if (!m_aufgebaut)
        aufbauen(*b);
    auffrischen(*b);
}

void BauteilEditorSeite::aufbauen(const Bauteil &b)
{
    leeren();
    m_aufgebaut = true;
    QWidget *w = inhaltsWidget();

    inhalt()->addWidget(design::text(u"Bezeichnung"_s, TextStil::klein, w));
    m_name = new QLineEdit(b.bezeichnung, w);
    m_name->setObjectName(u"bauteilName"_s);
    // saved as typed, an empty name too: the user sees the field as it is stored
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (std::optional<Bauteil> neu = bauteil()) {
            neu->bezeichnung = text;
            speichern(*neu);
        }
    });
    inhalt()->addWidget(m_name);

    inhalt()->addWidget(design::text(u"Bauteiltyp"_s, TextStil::klein, w));
    m_typ = new QComboBox(w);
    m_typ->setObjectName(u"bauteilTyp"_s);
    design::radNurMitFokus(m_typ);
    for (BauteilTyp t : besTypen())
        m_typ->addItem(heizlast::bezeichnung(t));
    connect(m_typ, &QComboBox::activated, this, [this](int i) {
        std::optional<Bauteil> neu = bauteil();
        if (!neu || i < 0 || i >= besTypen().size())
            return;
        // layers and glazing stay stored whatever the type
        neu->typ = besTypen()[i];
        speichern(*neu);
    });
    inhalt()->addWidget(m_typ);

    auto *uBox = new Karte({{}, {}, Ton::akzent, Karte::Grund::getoent}, w);
    uBox->setObjectName(u"uWertBox"_s);
    auto *uZeile = new QHBoxLayout;
    uZeile->setSpacing(abstaende::weit);
    uZeile->addWidget(design::symbolBild(u"thermostat"_s, Ton::akzent, 28, uBox));
    auto *uTexte = new QVBoxLayout;
    uTexte->setSpacing(abstaende::haar);
    m_u = besText({}, TextStil::abschnitt, u"uWert"_s, uBox);
    m_r = besText({}, TextStil::klein, u"rGesamt"_s, uBox);
    uTexte->addWidget(m_u);
    uTexte->addWidget(m_r);
    uZeile->addLayout(uTexte, 1);
    uBox->spalte()->addLayout(uZeile);
    inhalt()->addWidget(uBox);

    m_glas = new QWidget(w);
    m_glas->setObjectName(u"verglasungTeil"_s);
    auto *glas = design::spalte(m_glas, {}, abstaende::normal);
    glas->addWidget(
        design::text(u"Verglasungs-Wizard (Ug nach DIN EN 673 / Uw nach EN ISO 10077)"_s,
                     TextStil::abschnitt,
                     m_glas));
    auto *chips = new QWidget(m_glas);
    auto *reihe = new design::UmbruchReihe(abstaende::eng, chips);
    m_vorlagen.clear();
    for (const VerglasungsPreset &v : heizlast::verglasungsPresets()) {
        QPushButton *chip = design::segmentKnopf(v.bezeichnung, chips);
        chip->setObjectName(u"vorlage_"_s + v.id);
        chip->setCheckable(true);
        // the chosen chip is drawn bold; it keeps the width that needs, not the plain one
        chip->ensurePolished();
        QFont fett = chip->font();
        fett.setBold(true);
        chip->setMinimumWidth(chip->sizeHint().width()
                              + QFontMetrics(fett).horizontalAdvance(chip->text())
                              - chip->fontMetrics().horizontalAdvance(chip->text()));
        connect(chip, &QPushButton::clicked, this, [this, id = v.id] {
            std::optional<Bauteil> jetzt = bauteil();
            const VerglasungsPreset *vorlage = heizlast::verglasungsPreset(id);
            if (!jetzt || !vorlage)
                return;
            // switching a chosen chip off changes nothing
            if (jetzt->verglasungsTyp == id) {
                auffrischen(*jetzt);
                return;
            }
            const Bauteil neu = vorlage->anwenden(*jetzt);
            m_name->setText(neu.bezeichnung);
            m_uw->setText(zahl::anzeige(vorlage->uWertW, 2));
            m_g->setText(zahl::anzeige(vorlage->gWert, 2));
            speichern(neu);
        });
        reihe->addWidget(chip);
        m_vorlagen.append(chip);
    }
    glas->addWidget(chips);
    m_vorlageText = besText({}, TextStil::klein, u"vorlageBeschreibung"_s, m_glas);
    QFont kursiv = m_vorlageText->font();
    kursiv.setItalic(true);
    m_vorlageText->setFont(kursiv);
    design::setzeTon(m_vorlageText, Ton::neutral);
    glas->addWidget(m_vorlageText);
    auto *felder = new QHBoxLayout;
    felder->setSpacing(abstaende::normal);
    m_uw = design::zahlFeld(
        zahl::anzeige(b.uWertDirekt.value_or(besStandardUw), 2), u"uwFeld"_s, m_glas);
    m_g = design::zahlFeld(zahl::anzeige(b.gWert.value_or(besStandardG), 2), u"gFeld"_s, m_glas);
    connect(m_uw, &QLineEdit::textEdited, this, [this](const QString &text) {
        const std::optional<double> wert = zahl::lese(text);
        std::optional<Bauteil> neu = bauteil();
        // a U-value of 0 or less would make the window lose no heat or gain some
        if (!wert || !(*wert > 0) || !neu)
            return;
        neu->uWertDirekt = *wert;
        speichern(*neu);
    });
    connect(m_g, &QLineEdit::textEdited, this, [this](const QString &text) {
        const std::optional<double> wert = zahl::lese(text);
        std::optional<Bauteil> neu = bauteil();
        if (!wert || *wert < 0 || *wert > 1 || !neu)
            return;
        neu->gWert = *wert;
        speichern(*neu);
    });
    for (const auto &[label, feld] :
         {std::pair {u"U_w (W/(m²·K))"_s, m_uw}, std::pair {u"g-Wert (0..1)"_s, m_g}}) {
        auto *spalte = new QVBoxLayout;
        spalte->setSpacing(abstaende::eng);
        spalte->addWidget(design::text(label, TextStil::klein, m_glas));
        spalte->addWidget(feld);
        felder->addLayout(spalte, 1);
    }
    glas->addLayout(felder);
    inhalt()->addWidget(m_glas);

    m_schichtenTeil = new QWidget(w);
    m_schichtenTeil->setObjectName(u"schichtenTeil"_s);
    auto *teil = design::spalte(m_schichtenTeil, {}, abstaende::normal);
    teil->addWidget(
        design::text(u"Schichten (von außen nach innen)"_s, TextStil::abschnitt, m_schichtenTeil));
    m_schichten = new QVBoxLayout;
    m_schichten->setSpacing(abstaende::eng);
    teil->addLayout(m_schichten);
    QPushButton *dazu = design::konturKnopf(u"Schicht hinzufügen"_s, m_schichtenTeil, u"add"_s);
    dazu->setObjectName(u"schichtHinzufuegen"_s);
    dazu->setEnabled(m_materialien != nullptr);
    connect(dazu, &QPushButton::clicked, this, &BauteilEditorSeite::schichtHinzufuegen);
    teil->addWidget(dazu, 0, Qt::AlignLeft);
    inhalt()->addWidget(m_schichtenTeil);
    inhalt()->addStretch();
}

void BauteilEditorSeite::auffrischen(const Bauteil &b)
{
    m_typ->setCurrentIndex(static_cast<int>(besTypen().indexOf(b.typ)));
    const double u = b.berechneUWert();
    m_u->setText(u"U = "_s + (std::isfinite(u) ? zahl::anzeige(u, 2) : u"∞"_s) + u" W/(m²·K)"_s);
    const bool fenster = b.typ == BauteilTyp::fenster;
    m_r->setVisible(!fenster);
    if (!fenster) {
        const double rsi = heizlast::rsi(b.typ);
        const double rse = heizlast::rse(b.typ);
        m_r->setText(u"R_total = "_s
                     + zahl::anzeige(rsi + b.waermedurchlasswiderstandGesamt() + rse, 2)
                     + u" m²·K/W (Rsi="_s + besKurz(rsi) + u", Rse="_s + besKurz(rse) + u")"_s);
    }
    m_glas->setVisible(fenster);
    m_schichtenTeil->setVisible(!fenster);
    const QList<VerglasungsPreset> &vorlagen = heizlast::verglasungsPresets();
    for (qsizetype i = 0; i < m_vorlagen.size() && i < vorlagen.size(); ++i) {
        m_vorlagen[i]->setChecked(b.verglasungsTyp == vorlagen[i].id);
    }
    m_vorlageText->setVisible(b.verglasungsTyp.has_value());
    if (b.verglasungsTyp) {
        const VerglasungsPreset *v = heizlast::verglasungsPreset(*b.verglasungsTyp);
        m_vorlageText->setText(v ? v->beschreibung : QString());
    }
    if (m_gezeigteSchichten != b.schichten)
        schichtenZeigen(b);
}

void BauteilEditorSeite::schichtenZeigen(const Bauteil &b)
{
    m_gezeigteSchichten = b.schichten;
    design::leere(m_schichten);
    for (qsizetype i = 0; i < b.schichten.size(); ++i) {
        const BauteilSchicht &s = b.schichten[i];
        auto *karte = new Karte(m_schichtenTeil);
        karte->setObjectName(u"schicht_%1"_s.arg(i));
        auto *zeile = new QHBoxLayout;
        zeile->setSpacing(abstaende::normal);
        QLabel *nummer =
            besText(QString::number(i + 1), TextStil::abschnitt, u"schichtNummer"_s, karte);
        nummer->setAlignment(Qt::AlignCenter);
        nummer->setFixedWidth(besNummerBreite);
        design::setzeTon(nummer, Ton::akzent);
        zeile->addWidget(nummer);
        auto *texte = new QVBoxLayout;
        texte->setSpacing(abstaende::haar);
        texte->addWidget(
            besText(s.effektiveBezeichnung(), TextStil::koerper, u"schichtName"_s, karte));
        texte->addWidget(
            besText(u"λ = "_s + zahl::anzeige(s.effektivLambda(), 3) + u" W/m·K · R = "_s
                        + zahl::anzeige(s.waermedurchlasswiderstand(), 2) + u" m²·K/W"_s,
                    TextStil::klein,
                    u"schichtWerte"_s,
                    karte));
        zeile->addLayout(texte, 1);
        QLineEdit *dicke =
            design::zahlFeld(zahl::anzeige(s.dickeM * besCmProM, 1), u"schichtDicke"_s, karte);
        dicke->setMaximumWidth(96);
        connect(dicke, &QLineEdit::returnPressed, this, [this, i, dicke] {
            const std::optional<double> cm = zahl::lese(dicke->text());
            std::optional<Bauteil> neu = bauteil();
            if (!cm || !(*cm > 0) || !neu || i >= neu->schichten.size())
                return;
            neu->schichten[i].dickeM = *cm / besCmProM;
            speichern(*neu);
        });
        zeile->addWidget(dicke);
        zeile->addWidget(design::text(u"cm"_s, TextStil::hinweis, karte));
        auto *weg = new QToolButton(karte);
        weg->setObjectName(u"schichtLoeschen"_s);
        weg->setText(u"✕"_s);
        weg->setToolTip(u"Schicht entfernen"_s);
        weg->setAccessibleName(u"Schicht entfernen"_s);
        design::setzeTon(weg, Ton::fehler);
        connect(weg, &QToolButton::clicked, this, [this, i] {
            std::optional<Bauteil> neu = bauteil();
            if (!neu || i >= neu->schichten.size())
                return;
            neu->schichten.removeAt(i);
            speichern(*neu);
        });
        zeile->addWidget(weg);
        karte->spalte()->addLayout(zeile);
        m_schichten->addWidget(karte);
    }
}

void BauteilEditorSeite::schichtHinzufuegen()
{
    if (!m_materialien)
        return;
    auto *picker = new MaterialPickerSheet(
        *m_materialien, {u"Schicht-Material wählen"_s, MaterialAspekt::bauphysik, {}}, this);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &MaterialPickerSheet::gewaehlt, this, [this](const Material &m) {
        std::optional<Bauteil> neu = bauteil();
        if (!neu)
            return;
        BauteilSchicht s;
        s.id = ids::uuid();
        s.materialId = m.id;
        s.dickeM = besNeueSchichtDickeM;
        neu->schichten.append(s);
        speichern(*neu);
    });
    picker->open();
}

void BauteilEditorSeite::speichern(const Bauteil &b)
{
    const ProjektModel *p = projekt();
    if (!m_operationen || !p)
        return;
    // keys this version does not know stay in the stored object
    json::Json objekt = json::Json::object();
    for (const json::Json &j : p->bauteile)
        if (j.is_object() && json::textOder(j, "id") == b.id)
            objekt = j;
    const json::Json neu = json::schreibe(b);
    for (const auto &[schluessel, wert] : neu.items())
        objekt[schluessel] = wert;
    fortsetzung::wennFertig(
        TechnikOperationen(*m_operationen).bauteilAktualisieren(projektId(), objekt),
        this,
        [this](const Aenderung &a) {
            if (a.ausgang == Ausgang::angewendet)
                return;
            Hinweisleiste::zeigeIn(
                this,
                u"Bauteil nicht gespeichert: "_s
                    + (a.fehler.isEmpty() ? u"Das Projekt wurde nicht geändert."_s : a.fehler),
                Hinweisleiste::Art::fehler);
        });
}
