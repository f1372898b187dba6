#include "oberflaeche/seiten/leinwand/LichtbandDialog.h"

#include "kern/Zahl.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/leinwand/LeinwandDialogTeile.h"
#include "oberflaeche/seiten/leuchten/LeuchtenFilterKnopf.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int lbBreite = 360;

struct MusterWahl
{
    QString text;
    QList<int> muster;
};

const QList<MusterWahl> &musterWahlen()
{
    static const QList<MusterWahl> wahlen {
        {u"Voll"_s, {1}},
        {u"1-0"_s, {1, 0}},
        {u"2-0"_s, {1, 1, 0}},
        {u"1-00"_s, {1, 0, 0}},
    };
    return wahlen;
}

QLabel *lbText(const QString &text, QWidget *eltern, const QString &name = {})
{
    auto *l = new QLabel(text, eltern);
    l->setWordWrap(true);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QLabel *lbFarbig(const QString &text, QRgb farbe, QWidget *eltern, const QString &name = {})
{
    auto *l = lbText(text, eltern, name);
    l->setStyleSheet(u"color:%1;"_s.arg(QColor(farbe).name()));
    return l;
}

// A line with an icon in front, in one colour.
QWidget *lbMeldung(const QString &symbolName,
                   const QString &text,
                   QRgb farbe,
                   QWidget *eltern,
                   const QString &name)
{
    auto *zeile = new QWidget(eltern);
    auto *z = design::reihe(zeile, {});
    z->addWidget(symbol::label(symbolName, QColor(farbe), 16, zeile), 0, Qt::AlignTop);
    z->addWidget(lbFarbig(text, farbe, zeile, name), 1);
    return zeile;
}

} // namespace

LichtbandDialog::LichtbandDialog(Eingabe eingabe, Antwort antwort, QWidget *parent)
    : QDialog(parent)
    , m_eingabe(std::move(eingabe))
    , m_antwort(std::move(antwort))
{
    setObjectName(u"lichtbandDialog"_s);
    setWindowTitle(u"Lichtband konfigurieren"_s);
    const auto erinnert = lichtband::erinnerung().constFind(m_eingabe.leuchte.id);
    m_e = lichtband::startEinstellungen(
        m_eingabe.raum.raumHoeheM,
        erinnert != lichtband::erinnerung().constEnd() ? std::optional(*erinnert) : std::nullopt,
        m_eingabe.start);
    auto *l = new QVBoxLayout(this);
    auto *titel = new QHBoxLayout;
    titel->addWidget(symbol::label(u"view_week"_s, QColor(farbe::warnung), 22, this));
    auto *kopf = lbFarbig(u"Lichtband konfigurieren"_s, farbe::warnung, this);
    kopf->setStyleSheet(kopf->styleSheet() + u"font-size:16px;font-weight:bold;"_s);
    titel->addWidget(kopf, 1);
    l->addLayout(titel);
    const LeuchteModel &t = m_eingabe.leuchte;
    QString unter = (t.hersteller + u' ' + t.modellName).trimmed() + u" · "_s
        + zahl::anzeige(lichtband::segmentLaengeM(t), 2) + u" m/Segment"_s;
    if (!m_eingabe.raumName.isEmpty())
        unter += u" · "_s + m_eingabe.raumName;
    auto *untertitel = design::text(unter, TextStil::klein, this);
    untertitel->setObjectName(u"lichtbandUntertitel"_s);
    l->addWidget(untertitel);

    auto *rollen = design::rollFlaeche(this);
    rollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_inhalt = new QWidget(rollen);
    m_inhaltLayout = new QVBoxLayout(m_inhalt);
    m_inhaltLayout->setContentsMargins(0, 0, abstaende::eng, 0);
    rollen->setWidget(m_inhalt);
    l->addWidget(rollen, 1);

    m_setzen = leinwanddialog::setzenLeiste(this, l, u"lichtband"_s);
    setMinimumWidth(lbBreite + 40);
    resize(lbBreite + 60, 760);
    berechnen();
}

void LichtbandDialog::berechnen()
{
    m_eingabe.raum.montagehoeheM = lichtband::montagehoehe(m_e, m_eingabe.raum.raumHoeheM);
    beleuchtung::LichtbandOptionen o;
    o.muster = m_e.muster;
    o.emSoll = m_eingabe.normZiel;
    o.erzwungeneZuege = m_e.zuege;
    o.laengsAusgerichtet = m_e.laengs;
    m_ergebnis = beleuchtung::LichtbandAnordnung::berechne(o, m_eingabe.leuchte, m_eingabe.raum);
    baueAnzeige();
}

void LichtbandDialog::baueAnzeige()
{
    // The controls are built anew after each change; the one clicked goes once its click has
    // been handled, and leaves the dialog at once so that nothing finds it by name.
    design::leereUndLoese(m_inhaltLayout);
    QWidget *e = m_inhalt;
    const auto abschnitt = [&](const QString &text) {
        auto *l = design::text(text, TextStil::abschnitt, e);
        m_inhaltLayout->addWidget(l);
    };
    const auto chips =
        [&](const QList<std::tuple<QString, QString, bool, std::function<void()>>> &liste) {
            auto *zeile = new QWidget(e);
            auto *z = design::reihe(zeile, {});
            for (const auto &[name, text, gewaehlt, tippen] : liste) {
                auto *k = new LeuchtenFilterKnopf(text, gewaehlt, gewaehlt, zeile);
                k->setObjectName(name);
                connect(k, &QPushButton::clicked, this, [this, tippen] {
                    tippen();
                    berechnen();
                });
                z->addWidget(k);
            }
            z->addStretch();
            m_inhaltLayout->addWidget(zeile);
        };
    const auto stepper = [&](const QString &name,
                             const QString &label,
                             const QString &wert,
                             QWidget *extra,
                             const zahl::Bereich &bereich,
                             double aktuell,
                             std::function<void(int)> schritt) {
        auto *zeile = new QWidget(e);
        auto *z = design::reihe(zeile, {});
        z->addWidget(lbText(label, zeile));
        if (extra) {
            extra->setParent(zeile);
            z->addWidget(extra);
        }
        z->addStretch();
        const QColor farbe = AppDesign::textPrimaer(this);
        const auto [minus, plus] = leinwanddialog::schrittKnoepfe(zeile, name, farbe, schritt);
        auto *w = lbText(wert, zeile, name);
        w->setWordWrap(false);
        w->setAlignment(Qt::AlignCenter);
        w->setFixedWidth(64);
        // the buttons stop at the ends of the range and say where they are
        const QString erlaubt = u"Erlaubt: "_s + zahl::bereichText(bereich)
            + (bereich.grund.isEmpty() ? QString {} : u" ("_s + bereich.grund + u')');
        for (QWidget *teil : std::initializer_list<QWidget *> {minus, plus, w})
            teil->setToolTip(erlaubt);
        minus->setEnabled(aktuell > bereich.min + 1e-9);
        plus->setEnabled(aktuell < bereich.max - 1e-9);
        z->addWidget(minus);
        z->addWidget(w);
        z->addWidget(plus);
        m_inhaltLayout->addWidget(zeile);
    };
    const double decke = m_eingabe.raum.raumHoeheM;

    abschnitt(u"Montage"_s);
    using M = LichtbandMontageArt;
    const auto montage = [this](M art) { return [this, art] { m_e.montageArt = art; }; };
    chips({{u"lichtbandDecke"_s, u"Decke"_s, m_e.montageArt == M::decke, montage(M::decke)},
           {u"lichtbandKette"_s,
            u"Kette"_s,
            m_e.montageArt == M::kettenabhaengung,
            montage(M::kettenabhaengung)},
           {u"lichtbandSeil"_s,
            u"Seil"_s,
            m_e.montageArt == M::seilabhaengung,
            montage(M::seilabhaengung)}});
    if (m_e.montageArt == M::decke) {
        auto *zeile = new QWidget(e);
        auto *z = design::reihe(zeile, {});
        z->addWidget(lbText(u"Montagehöhe"_s, zeile));
        z->addStretch();
        z->addWidget(lbText(zahl::anzeige(montagehoeheM(), 1) + u" m  (Deckenhöhe)"_s,
                            zeile,
                            u"lichtbandMontagehoehe"_s));
        m_inhaltLayout->addWidget(zeile);
    } else {
        stepper(u"lichtbandHoehe"_s,
                u"Höhe ab Boden"_s,
                zahl::anzeige(m_e.abhaengeHoeheM, 1) + u" m"_s,
                nullptr,
                {u"Höhe ab Boden"_s,
                 lichtband::abhaengeMin,
                 decke - 0.1,
                 u"m"_s,
                 1,
                 u"bis 10 cm unter die Decke"_s},
                m_e.abhaengeHoeheM,
                [this, decke](int s) {
                    m_e.abhaengeHoeheM = lichtband::abhaengeSchritt(m_e.abhaengeHoeheM, s, decke);
                    berechnen();
                });
    }

    abschnitt(u"Ausrichtung"_s);
    chips({{u"lichtbandLaengs"_s, u"Längs"_s, m_e.laengs, [this] { m_e.laengs = true; }},
           {u"lichtbandQuer"_s, u"Quer"_s, !m_e.laengs, [this] { m_e.laengs = false; }}});

    QPushButton *auto_ = nullptr;
    if (m_e.zuege) {
        auto_ = design::textKnopf(u"Auto"_s, e);
        auto_->setObjectName(u"lichtbandZuegeAuto"_s);
        connect(auto_, &QPushButton::clicked, this, [this] {
            m_e.zuege.reset();
            berechnen();
        });
    }
    stepper(u"lichtbandZuege"_s,
            u"Züge"_s,
            QString::number(m_e.zuege.value_or(m_ergebnis.anzahlZuege)),
            auto_,
            {u"Züge"_s, 1, double(lichtband::zuegeMax), {}, 0, {}},
            m_e.zuege.value_or(m_ergebnis.anzahlZuege),
            [this](int s) {
                m_e.zuege = lichtband::zuegeSchritt(m_e.zuege, m_ergebnis.anzahlZuege, s);
                berechnen();
            });

    abschnitt(u"Muster"_s);
    QList<std::tuple<QString, QString, bool, std::function<void()>>> muster;
    for (const MusterWahl &w : musterWahlen())
        muster.append(
            {u"lichtbandMuster_"_s + w.text, w.text, w.muster == m_e.muster, [this, m = w.muster] {
                 m_e.muster = m;
             }});
    chips(muster);

    // the figures
    auto *kasten = design::rahmen(e, u"lichtbandKennwerte"_s);
    auto *raster = new QGridLayout(kasten);
    int zeile = 0;
    const auto kennwert = [&](const QString &label, const QString &wert, const QString &name) {
        auto *l = lbText(label, kasten);
        l->setStyleSheet(u"color:#95A5B5;"_s);
        raster->addWidget(l, zeile, 0);
        raster->addWidget(lbText(wert, kasten, name), zeile, 1, Qt::AlignRight);
        ++zeile;
    };
    const auto &r = m_ergebnis;
    kennwert(u"Segmente/Zug"_s,
             QString::number(r.segmenteProZug) + u" (Muster: "_s + r.musterText + u')',
             u"lichtbandSegmenteProZug"_s);
    kennwert(u"Zugabstand"_s, zahl::anzeige(r.zugabstandM, 2) + u" m"_s, u"lichtbandZugabstand"_s);
    kennwert(u"Zuglänge"_s, zahl::anzeige(r.zuglaengeM, 2) + u" m"_s, u"lichtbandZuglaenge"_s);
    kennwert(u"Leuchten ges."_s,
             QString::number(r.anzahlSegmenteGesamt()),
             u"lichtbandLeuchtenGesamt"_s);
    m_inhaltLayout->addWidget(kasten);

    // the uniformity check of the rows' spacing
    const bool u0ok = r.gleichmaessigkeitU0 >= u0Mindestens;
    m_inhaltLayout->addWidget(lbMeldung(u0ok ? u"check_circle"_s : u"warning_amber"_s,
                                        u"Gleichmäßigkeit U₀ (DIN EN 12464-1) "_s
                                            + zahl::anzeige(r.gleichmaessigkeitU0, 2)
                                            + (u0ok ? u"  ≥ 0.60 ✓"_s : u"  < 0.60 ✗"_s),
                                        u0ok ? farbe::erfolg : farbe::fehler,
                                        e,
                                        u"lichtbandU0"_s));
    if (!u0ok) {
        m_inhaltLayout->addWidget(
            lbFarbig(u"Zugabstand zu groß für gleichmäßige Ausleuchtung.\nEmpfehlung: mindestens "_s
                         + QString::number(r.empfohleneZuege) + u" Züge (e/h ≤ 1.5)."_s,
                     farbe::fehler,
                     e));
        auto *uebernehmen = design::textKnopf(
            u"→ "_s + QString::number(r.empfohleneZuege) + u" Züge übernehmen"_s, e);
        uebernehmen->setObjectName(u"lichtbandEmpfehlung"_s);
        connect(uebernehmen, &QPushButton::clicked, this, [this, n = r.empfohleneZuege] {
            // the stepper's bounds hold here too
            m_e.zuege = std::clamp(n, 1, lichtband::zuegeMax);
            berechnen();
        });
        m_inhaltLayout->addWidget(uebernehmen, 0, Qt::AlignLeft);
    }

    // the accessories for the bill of materials
    auto *zubehoer = design::rahmen(e, u"lichtbandZubehoer"_s);
    auto *zl = new QVBoxLayout(zubehoer);
    auto *zkopf = lbText(u"Zubehör (Stückliste Stufe 8)"_s, zubehoer);
    zkopf->setStyleSheet(u"font-weight:bold;"_s);
    zl->addWidget(zkopf);
    QStringList zeilen;
    const std::optional<Schienensystem> system = m_eingabe.leuchte.schienensystem;
    if (!system) {
        zeilen << u"Schienen:  – System unbekannt –"_s;
    } else {
        const auto stuecke =
            beleuchtung::LichtbandAnordnung::schienenAufteilung(system, r.zuglaengeM);
        zeilen << u"── Schienen je Zug ("_s + lichtband::systemName(*system) + u"):"_s;
        for (const auto &[laenge, n] : stuecke)
            zeilen << QString::number(n) + u"× "_s + lichtband::schienenLaenge(laenge);
        zeilen << u"── Gesamt (×"_s + QString::number(r.anzahlZuege) + u" Züge):"_s;
        for (const auto &[laenge, n] : stuecke)
            zeilen << QString::number(n * r.anzahlZuege) + u"× "_s
                    + lichtband::schienenLaenge(laenge);
    }
    const int traeger = r.segmenteProZug - r.leermoduleProZug;
    zeilen << u"Geräteträger (best.): "_s + QString::number(traeger * r.anzahlZuege) + u" ("_s
            + QString::number(traeger) + u"× je Zug)"_s;
    if (r.leermoduleProZug > 0)
        zeilen << u"Leermodule: "_s + QString::number(r.leermoduleProZug * r.anzahlZuege) + u" ("_s
                + QString::number(r.leermoduleProZug) + u"× je Zug)"_s;
    zeilen << u"Verbinder: "_s + QString::number(r.anzahlVerbinder)
           << u"Einspeiser: "_s + QString::number(r.anzahlEinspeiser)
           << u"Endkappen: "_s + QString::number(r.anzahlEndkappen);
    const int punkte = lichtband::abhaengepunkteJeZug(r.zuglaengeM);
    zeilen << u"Abhängepunkte: "_s + QString::number(punkte * r.anzahlZuege) + u" ("_s
            + QString::number(punkte) + u"× je Zug, ≤1500 mm Abst.)"_s;
    auto *liste = lbText(zeilen.join(u'\n'), zubehoer, u"lichtbandZubehoerText"_s);
    zl->addWidget(liste);
    m_inhaltLayout->addWidget(zubehoer);

    if (const auto dali = lichtband::daliHinweis(m_eingabe.leuchte.dimmTyp, system)) {
        using A = lichtband::DaliHinweis::Art;
        m_inhaltLayout->addWidget(lbMeldung(dali->art == A::passt      ? u"check_circle"_s
                                                : dali->art == A::info ? u"info_outline"_s
                                                                       : u"warning_amber"_s,
                                            dali->text,
                                            dali->art == A::passt ? farbe::erfolg : farbe::warnung,
                                            e,
                                            u"lichtbandDali"_s));
    }
    if (r.emErwartet > 0) {
        const bool erfuellt = m_eingabe.normZiel && r.emErwartet >= *m_eingabe.normZiel;
        QString text = u"Em ca. "_s + zahl::anzeige(r.emErwartet, 0) + u" lx"_s;
        if (m_eingabe.normZiel)
            text += u"  (Soll: "_s + QString::number(*m_eingabe.normZiel) + u" lx)"_s;
        m_inhaltLayout->addWidget(lbMeldung(erfuellt ? u"check_circle"_s : u"warning_amber"_s,
                                            text,
                                            erfuellt ? farbe::erfolg : farbe::fehler,
                                            e,
                                            u"lichtbandEm"_s));
    }
    m_inhaltLayout->addStretch();

    const auto anzahl = r.anzahlSegmenteGesamt();
    m_setzen->setText(QString::number(anzahl) + u" Segmente setzen"_s);
    m_setzen->setEnabled(anzahl > 0);
}

void LichtbandDialog::done(int ergebnis)
{
    if (m_antwort) {
        std::optional<Ergebnis> a;
        if (ergebnis == QDialog::Accepted && m_ergebnis.anzahlSegmenteGesamt() > 0) {
            lichtband::erinnerung().insert(m_eingabe.leuchte.id, m_e);
            Ergebnis r {m_ergebnis.instanzen, m_ergebnis.anzahlZuege, m_ergebnis.segmenteProZug};
            for (LeuchtenInstanz &l : r.module) {
                l.montagehoeheM = montagehoeheM();
                l.lichtbandMontageArt = m_e.montageArt;
            }
            a = std::move(r);
        }
        std::exchange(m_antwort, {})(a);
    }
    QDialog::done(ergebnis);
}
