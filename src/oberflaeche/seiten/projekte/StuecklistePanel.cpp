#include "oberflaeche/seiten/projekte/StuecklistePanel.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Symbol.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// the kinds' colours: general luminaires orange, emergency green, exit signs and consumers red,
// wall outlets cyan, switching devices yellow
constexpr QRgb orange = 0xFFF39C12;
constexpr QRgb gruen = 0xFF2ECC71;
constexpr QRgb rot = 0xFFE74C3C;
constexpr QRgb cyan = 0xFF00ACC1;
constexpr QRgb gelb = 0xFFF1C40F;

QString farbName(QRgb farbe)
{
    return QColor::fromRgba(farbe).name().mid(1);
}

// One style sheet for the whole panel: a sheet per row costs more than the row itself, and a
// project's bill can have hundreds of rows.
QString panelStil()
{
    QString s;
    for (const QRgb f : {orange, gruen, rot, cyan, gelb}) {
        const QString n = farbName(f);
        const QString c = QColor::fromRgba(f).name();
        s += u"#stuecklisteZeile[farbe=\"%1\"] { background: %2; border-radius: 6px; }"_s.arg(
            n, ::farbe::css(f, 0.06));
        s += u"QLabel#stuecklisteAnzahl[farbe=\"%1\"], "
             u"QLabel#stuecklisteAbschnittTitel[farbe=\"%1\"]"
             u" { color: %2; font-weight: 600; }"_s.arg(n, c);
        s += u"QLabel#stuecklisteAbschnittAnzahl[farbe=\"%1\"] { color: %2; background: %3;"
             u" border-radius: 6px; padding: 1px 6px; }"_s.arg(n, c, ::farbe::css(f, 0.15));
    }
    // a grey tint reads on both themes, the text keeps the theme's colour
    s += u"#stuecklisteSumme { background: rgba(128, 128, 128, 22%); border-radius: 6px; }"_s;
    s += u"#stuecklisteSumme QLabel { font-weight: 700; }"_s;
    return s;
}

QWidget *abschnitt(const QString &titel, int anzahl, QRgb farbe, QWidget *eltern)
{
    auto *w = new QWidget(eltern);
    w->setObjectName(u"stuecklisteAbschnitt"_s);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 8, 0, 2);
    l->setSpacing(8);
    auto *t = new QLabel(titel, w);
    t->setObjectName(u"stuecklisteAbschnittTitel"_s);
    t->setProperty("farbe", farbName(farbe));
    l->addWidget(t);
    auto *zahl = new QLabel(QString::number(anzahl) + u" Pos."_s, w);
    zahl->setObjectName(u"stuecklisteAbschnittAnzahl"_s);
    zahl->setProperty("farbe", farbName(farbe));
    l->addWidget(zahl);
    l->addStretch(1);
    return w;
}

QWidget *zeile(const projektseiten::StuecklistenZeile &z, QRgb farbe, QWidget *eltern)
{
    auto *w = new QWidget(eltern);
    w->setObjectName(u"stuecklisteZeile"_s);
    w->setAttribute(Qt::WA_StyledBackground);
    w->setProperty("farbe", farbName(farbe));
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(10, 6, 10, 6);
    auto *texte = new QVBoxLayout;
    texte->setSpacing(0);
    auto *titel = design::text(z.titel, TextStil::koerper, w);
    titel->setObjectName(u"stuecklisteTitel"_s);
    titel->setTextFormat(Qt::PlainText);
    texte->addWidget(titel);
    if (!z.detail.isEmpty()) {
        QLabel *detail = design::text(z.detail, TextStil::klein, w);
        detail->setTextFormat(Qt::PlainText);
        texte->addWidget(detail);
    }
    l->addLayout(texte, 1);
    auto *anzahl = new QLabel(QString::number(z.anzahl) + u"×"_s, w);
    anzahl->setObjectName(u"stuecklisteAnzahl"_s);
    anzahl->setProperty("farbe", farbName(farbe));
    l->addWidget(anzahl);
    return w;
}

// A whole length without decimals, any other with a decimal comma: 6, 7,5, 1,25.
QString laenge(double m, bool eineStelle)
{
    if (std::abs(m - std::round(m)) < 1e-9)
        return QString::number(std::lround(m));
    return (eineStelle ? QString::number(m, 'f', 1) : QString::number(m)).replace(u'.', u',');
}

QLabel *unterzeile(const QString &text, QWidget *eltern)
{
    auto *l = design::text(text, TextStil::klein, eltern);
    l->setObjectName(u"stuecklisteUnterzeile"_s);
    // short parts lists: a wrapping label lays its text out again for every width it is asked
    // about, and a band's detail has a dozen of them
    l->setWordWrap(false);
    l->setTextFormat(Qt::PlainText);
    l->setContentsMargins(12, 0, 0, 0);
    return l;
}

} // namespace

StuecklistePanel::StuecklistePanel(const ProjektModel &projekt,
                                   const QList<LeuchteModel> &katalog,
                                   QWidget *parent)
    : Karte({u"Stückliste"_s, u"list_alt"_s, Ton::warnung, Karte::Grund::flaeche}, parent)
{
    setObjectName(u"stuecklistePanel"_s);
    setStyleSheet(panelStil());
    const projektseiten::Stueckliste s = projektseiten::stueckliste(projekt, katalog);
    if (s.leer()) {
        auto *leer = design::text(u"Noch keine Materialien erfasst."_s, TextStil::hinweis, this);
        leer->setObjectName(u"stuecklisteLeer"_s);
        leer->setAlignment(Qt::AlignCenter);
        fuegeHinzu(leer);
        return;
    }
    const auto liste = [this](const QString &titel,
                              const QList<projektseiten::StuecklistenZeile> &zeilen,
                              int anzahl,
                              QRgb farbe) {
        if (zeilen.isEmpty())
            return;
        fuegeHinzu(abschnitt(titel, anzahl, farbe, this));
        for (const auto &z : zeilen)
            fuegeHinzu(zeile(z, farbe, this));
    };
    liste(u"Leuchten"_s, s.leuchten, static_cast<int>(s.leuchten.size()), orange);
    liste(u"Notleuchten"_s, s.notleuchten, static_cast<int>(s.notleuchten.size()), gruen);
    liste(u"Rettungszeichen"_s, s.rettungszeichen, static_cast<int>(s.rettungszeichen.size()), rot);

    if (!s.lichtbaender.isEmpty()) {
        int baender = 0;
        for (const auto &b : s.lichtbaender)
            baender += b.anzahlBaender;
        fuegeHinzu(abschnitt(u"Lichtbänder"_s, baender, orange, this));
        for (const projektseiten::LichtbandZeile &b : s.lichtbaender) {
            fuegeHinzu(
                zeile({u"Lichtband "_s + laenge(b.laengeM, true) + u" m"_s, {}, b.anzahlBaender},
                      orange,
                      this));
            if (b.leuchte) {
                QStringList teile {b.leuchte->hersteller + u' ' + b.leuchte->modellName};
                if (!b.leuchte->artikelNummer.isEmpty())
                    teile << u"Art. "_s + b.leuchte->artikelNummer;
                teile << QString::number(std::lround(b.leuchte->leistungW)) + u" W"_s;
                fuegeHinzu(unterzeile(u"Geräteträger: "_s + teile.join(u" · "_s), this));
            }
            fuegeHinzu(unterzeile(u"ein Lichtband besteht aus:"_s, this));
            fuegeHinzu(unterzeile(u"  %1×  Leuchten-Modul"_s.arg(b.leuchtenJeBand), this));
            if (b.segmenteJeBand > b.leuchtenJeBand)
                fuegeHinzu(unterzeile(
                    u"  %1×  Blindabdeckung"_s.arg(b.segmenteJeBand - b.leuchtenJeBand), this));
            for (const auto &[l, anzahl] : b.schienenJeBand)
                fuegeHinzu(unterzeile(
                    u"  %1×  Schiene %2 m"_s.arg(QString::number(anzahl), laenge(l, false)), this));
            if (b.verbinderJeBand > 0)
                fuegeHinzu(unterzeile(u"  %1×  Verbinder"_s.arg(b.verbinderJeBand), this));
            fuegeHinzu(unterzeile(u"  1×  Einspeisung"_s, this));
            fuegeHinzu(unterzeile(u"  2×  Endkappe"_s, this));
            fuegeHinzu(unterzeile(u"  %1×  Befestigung"_s.arg(b.befestigungJeBand), this));
        }
    }

    auto *summe = new QWidget(this);
    summe->setObjectName(u"stuecklisteSumme"_s);
    summe->setAttribute(Qt::WA_StyledBackground);
    auto *sl = new QHBoxLayout(summe);
    sl->setContentsMargins(10, 8, 10, 8);
    auto *sLabel = new QLabel(u"Gesamt Leuchten"_s, summe);
    sl->addWidget(sLabel, 1);
    auto *sWert = new QLabel(QString::number(s.leuchtenGesamt()) + u" Stk."_s, summe);
    sWert->setObjectName(u"stuecklisteGesamt"_s);
    sl->addWidget(sWert);
    fuegeHinzu(summe);

    liste(u"Geräte / Sonderverbraucher"_s,
          s.sonderverbraucher,
          static_cast<int>(s.sonderverbraucher.size()),
          rot);
    int einsaetze = 0;
    for (const auto &z : s.wandauslaesse)
        einsaetze += z.anzahl;
    liste(u"Wandauslässe"_s, s.wandauslaesse, einsaetze, cyan);
    if (s.sensoren > 0)
        liste(u"Schaltgeräte"_s,
              {{u"Deckensensoren"_s, u"Präsenz-/Bewegungsmelder"_s, s.sensoren}},
              s.sensoren,
              gelb);
}
