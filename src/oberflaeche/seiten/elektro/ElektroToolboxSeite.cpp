#include "oberflaeche/seiten/elektro/ElektroToolboxSeite.h"

#include "kern/Zahl.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/UmbruchReihe.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;
using elektro::Stromart;

namespace {

// a chosen size this far above the required one gets the "Rechnerisch" line
constexpr double querschnittToleranzMm2 = 0.01;
const QString wechselstromText = u"230"_s;
const QString gleichstromText = u"24"_s;

QString querschnittText(double q)
{
    return q == std::floor(q) ? zahl::anzeige(q, 0) : zahl::anzeige(q, 1);
}

QPushButton *chip(const QString &text, const QString &name, QWidget *eltern, QLayout *ziel)
{
    QPushButton *k = rechner::chip(text, name, eltern);
    ziel->addWidget(k);
    return k;
}

} // namespace

ElektroToolboxSeite::ElektroToolboxSeite(Router *router, QWidget *parent)
    : PlanungsSeite(
        {.titel = u"Elektro-Toolbox"_s, .maxBreite = 720, .rueckfall = u"/werkzeuge-rechner"_s},
        nullptr,
        {},
        router,
        parent)
{
    setObjectName(u"ElektroToolboxSeite"_s);
    QWidget *w = inhaltsWidget();

    auto *daten = new Karte({u"Leitungsdaten"_s, u"cable"_s, Ton::warnung}, w);
    QVBoxLayout *d = daten->spalte();
    m_laenge = rechner::eingabe(d, daten, u"Leitungslänge"_s, u"m"_s, u"20"_s, u"laenge"_s);
    m_last = rechner::eingabe(d, daten, u"Anschlussleistung"_s, u"W"_s, u"1000"_s, u"last"_s);
    m_lastLabel = daten->findChild<QLabel *>(u"lastLabel"_s);
    m_lastEinheit = daten->findChild<QLabel *>(u"lastEinheit"_s);
    auto *modus = new QHBoxLayout;
    modus->addStretch();
    modus->addWidget(design::text(u"Eingabe in"_s, TextStil::hinweis, daten));
    m_modusW = chip(u"W"_s, u"modusW"_s, daten, modus);
    m_modusA = chip(u"A"_s, u"modusA"_s, daten, modus);
    d->addLayout(modus);
    m_spannung =
        rechner::eingabe(d, daten, u"Nennspannung"_s, u"V"_s, wechselstromText, u"spannung"_s);
    m_prozent = rechner::eingabe(d, daten, u"Zul. Spannungsfall"_s, u"%"_s, u"3"_s, u"prozent"_s);
    inhalt()->addWidget(daten);

    auto *konfig = new Karte({u"Konfiguration"_s, u"tune"_s, Ton::warnung}, w);
    QVBoxLayout *k = konfig->spalte();
    k->addWidget(design::text(u"Leitermaterial"_s, TextStil::abschnitt, konfig));
    auto *material = new design::UmbruchReihe(abstaende::normal);
    m_kupfer = chip(u"Kupfer"_s, u"kupfer"_s, konfig, material);
    m_aluminium = chip(u"Aluminium"_s, u"aluminium"_s, konfig, material);
    k->addLayout(material);
    k->addWidget(design::text(u"Stromart"_s, TextStil::abschnitt, konfig));
    auto *arten = new design::UmbruchReihe(abstaende::normal);
    m_ac1 = chip(u"AC (1~)"_s, u"ac1ph"_s, konfig, arten);
    m_ac3 = chip(u"3~ (400V)"_s, u"ac3ph"_s, konfig, arten);
    m_dc = chip(u"DC"_s, u"dc"_s, konfig, arten);
    k->addLayout(arten);
    inhalt()->addWidget(konfig);

    auto *ergebnis = new Karte(w);
    m_ergebnisKarte = ergebnis;
    ergebnis->setObjectName(u"ergebnisKarte"_s);
    QVBoxLayout *e = ergebnis->spalte();
    m_status = rechner::status(e, ergebnis);
    e->addWidget(design::text(u"Empfohlener Querschnitt"_s, TextStil::hinweis, ergebnis));
    m_querschnitt = design::text({}, TextStil::gross, ergebnis);
    m_querschnitt->setObjectName(u"querschnitt"_s);
    design::setzeTon(m_querschnitt, Ton::warnung);
    e->addWidget(m_querschnitt);
    m_rechnerisch = design::text({}, TextStil::hinweis, ergebnis);
    m_rechnerisch->setObjectName(u"rechnerisch"_s);
    QFont kursiv = m_rechnerisch->font();
    kursiv.setItalic(true);
    m_rechnerisch->setFont(kursiv);
    e->addWidget(m_rechnerisch);
    m_strom = rechner::kennwert(e, ergebnis, u"Strom"_s, u"strom"_s);
    m_leistung = rechner::kennwert(e, ergebnis, u"Leistung"_s, u"leistung"_s);
    m_fallV = rechner::kennwert(e, ergebnis, u"Spannungsfall (real)"_s, u"spannungsfallV"_s);
    m_fallProzent =
        rechner::kennwert(e, ergebnis, u"Spannungsfall in %"_s, u"spannungsfallProzent"_s);
    m_zulaessig = rechner::kennwert(e, ergebnis, u"Zulässiger Spannungsfall"_s, u"zulaessig"_s);
    design::setzeTon(m_strom, Ton::warnung);
    design::setzeTon(m_leistung, Ton::warnung);
    auto *box = new Karte({{}, {}, Ton::erfolg, Karte::Grund::getoent}, ergebnis);
    auto *boxZeile = new QHBoxLayout;
    boxZeile->addWidget(design::symbolBild(u"straighten"_s, Ton::erfolg, 22, box));
    auto *boxTexte = new QVBoxLayout;
    boxTexte->addWidget(design::text(u"Max. unkritische Leitungslänge"_s, TextStil::koerper, box));
    m_maxLaenge = design::text({}, TextStil::titel, box);
    m_maxLaenge->setObjectName(u"maxLaenge"_s);
    design::setzeTon(m_maxLaenge, Ton::erfolg);
    boxTexte->addWidget(m_maxLaenge);
    QLabel *notiz = design::text(
        u"Bei diesem Querschnitt & Strom noch im zul. Spannungsfall"_s, TextStil::klein, box);
    notiz->setFont(kursiv);
    boxTexte->addWidget(notiz);
    boxZeile->addLayout(boxTexte, 1);
    box->spalte()->addLayout(boxZeile);
    e->addWidget(box);
    QLabel *fuss = design::text(
        u"Berechnung nach VDE 0100 – AC: cos φ = 0,95 (Drehstrom), cos φ = 1,0 (AC 1~ / DC). "
        "Ohne Temperatur- und Häufungskorrektur."_s,
        TextStil::klein,
        ergebnis);
    fuss->setFont(kursiv);
    e->addWidget(fuss);
    inhalt()->addWidget(ergebnis);

    m_hinweisKarte = rechner::ungueltigKarte(w);
    inhalt()->addWidget(m_hinweisKarte);
    inhalt()->addStretch();

    rechner::waehle({m_modusW, m_modusA}, m_modusW);
    rechner::waehle({m_kupfer, m_aluminium}, m_kupfer);
    rechner::waehle({m_ac1, m_ac3, m_dc}, m_ac1);
    for (QLineEdit *feld : {m_laenge, m_last, m_spannung, m_prozent})
        connect(feld, &QLineEdit::textChanged, this, [this] { berechnen(); });
    connect(m_modusW, &QPushButton::clicked, this, [this] { modusWaehlen(false); });
    connect(m_modusA, &QPushButton::clicked, this, [this] { modusWaehlen(true); });
    connect(m_kupfer, &QPushButton::clicked, this, [this] {
        m_kupferGewaehlt = true;
        berechnen();
    });
    connect(m_aluminium, &QPushButton::clicked, this, [this] {
        m_kupferGewaehlt = false;
        berechnen();
    });
    connect(m_ac1, &QPushButton::clicked, this, [this] { stromartWaehlen(Stromart::ac1ph); });
    connect(m_ac3, &QPushButton::clicked, this, [this] { stromartWaehlen(Stromart::ac3ph); });
    connect(m_dc, &QPushButton::clicked, this, [this] { stromartWaehlen(Stromart::dc); });
    berechnen();
}

void ElektroToolboxSeite::modusWaehlen(bool strom)
{
    if (strom != m_stromModus) {
        m_stromModus = strom;
        const auto last = rechner::zahlAus(m_last);
        const auto spannung = rechner::zahlAus(m_spannung);
        if (last && *last > 0 && spannung && *spannung > 0) {
            const QSignalBlocker still(m_last);
            m_last->setText(
                strom ? zahl::anzeige(elektro::stromAusLeistung(m_art, *last, *spannung), 2)
                      : zahl::anzeige(elektro::leistungAusStrom(m_art, *last, *spannung), 0));
        }
    }
    m_lastLabel->setText(m_stromModus ? u"Strom"_s : u"Anschlussleistung"_s);
    m_lastEinheit->setText(m_stromModus ? u"A"_s : u"W"_s);
    m_last->setAccessibleName(m_lastLabel->text());
    berechnen();
}

void ElektroToolboxSeite::stromartWaehlen(Stromart art)
{
    m_art = art;
    const QString text = m_spannung->text();
    {
        const QSignalBlocker still(m_spannung);
        if (art == Stromart::dc && text == wechselstromText)
            m_spannung->setText(gleichstromText);
        else if (art != Stromart::dc && text == gleichstromText)
            m_spannung->setText(wechselstromText);
    }
    berechnen();
}

void ElektroToolboxSeite::berechnen()
{
    rechner::waehle({m_modusW, m_modusA}, m_stromModus ? m_modusA : m_modusW);
    rechner::waehle({m_kupfer, m_aluminium}, m_kupferGewaehlt ? m_kupfer : m_aluminium);
    rechner::waehle({m_ac1, m_ac3, m_dc},
                    m_art == Stromart::ac1ph       ? m_ac1
                        : m_art == Stromart::ac3ph ? m_ac3
                                                   : m_dc);
    const double laenge = rechner::zahlAus(m_laenge).value_or(0);
    const double spannung = rechner::zahlAus(m_spannung).value_or(0);
    const double prozent = rechner::zahlAus(m_prozent).value_or(0);
    double last = rechner::zahlAus(m_last).value_or(0);
    if (m_stromModus)
        last = elektro::leistungAusStrom(m_art, last, spannung);
    m_ergebnis = elektro::berechnen(m_kupferGewaehlt, m_art, laenge, last, spannung, prozent);
    zeigeErgebnis();
}

void ElektroToolboxSeite::zeigeErgebnis()
{
    m_ergebnisKarte->setVisible(m_ergebnis.has_value());
    m_hinweisKarte->setVisible(!m_ergebnis);
    if (!m_ergebnis)
        return;
    const auto &e = *m_ergebnis;
    const bool ok = !(e.spannungsfallProzent > e.zulSpannungsfallProzent);
    rechner::setzeStatus(m_status, ok, u"Spannungsfall OK"_s, u"Spannungsfall zu hoch!"_s);
    const Ton ton = ok ? Ton::erfolg : Ton::fehler;
    m_querschnitt->setText(querschnittText(e.querschnittMm2) + u" mm²"_s);
    const bool rechnerisch =
        e.querschnittMm2 - e.querschnittErforderlichMm2 > querschnittToleranzMm2;
    m_rechnerisch->setVisible(rechnerisch);
    m_rechnerisch->setText(u"Rechnerisch: "_s
                           + zahl::mitEinheit(e.querschnittErforderlichMm2, 2, u"mm²"_s));
    m_strom->setText(zahl::mitEinheit(e.stromA, 2, u"A"_s));
    m_leistung->setText(zahl::mitEinheit(e.leistungW, 0, u"W"_s));
    m_fallV->setText(zahl::mitEinheit(e.spannungsfallV, 2, u"V"_s));
    m_fallProzent->setText(zahl::mitEinheit(e.spannungsfallProzent, 2, u"%"_s));
    m_zulaessig->setText(zahl::mitEinheit(e.zulSpannungsfallProzent, 1, u"%"_s));
    m_maxLaenge->setText(zahl::mitEinheit(e.maxLaengeUnkritischM, 1, u"m"_s));
    design::setzeTon(m_fallV, ton);
    design::setzeTon(m_fallProzent, ton);
}
