#include "oberflaeche/seiten/projekte/StuecklistePanel.h"

#include "kern/Zahl.h"
#include "logik/kabel/KabelmengenQuelle.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Zeile = StuecklistePanel::Zeile;
using Art = Zeile::Art;

// the kinds' colours: general luminaires orange, emergency green, exit signs and consumers red,
// strips and wall outlets cyan, switching devices yellow, cable teal
constexpr QRgb orange = 0xFFF39C12;
constexpr QRgb gruen = 0xFF2ECC71;
constexpr QRgb rot = 0xFFE74C3C;
constexpr QRgb cyan = 0xFF00ACC1;
constexpr QRgb gelb = 0xFFF1C40F;
constexpr QRgb petrol = 0xFF009688;

constexpr int innenX = 10;
constexpr int innenY = 6;
constexpr int teilEinzug = 12;
constexpr int abstand = 8;
constexpr int teilAbstand = 2;
constexpr qreal radius = 6;

QColor getoent(QRgb farbe, double deckkraft)
{
    QColor c = QColor::fromRgba(farbe);
    c.setAlphaF(deckkraft);
    return c;
}

// The bill's lines painted in one widget: a project's bill has hundreds of lines, and a widget
// with its layout and style per line cost more to build than the whole take-off. Heights come
// from the fonts alone (no line wraps), so building lays out no text; a paint lays out only the
// lines it shows.
class StuecklistenListe final : public QWidget
{
public:
    StuecklistenListe(QList<Zeile> zeilen, QWidget *parent)
        : QWidget(parent)
        , m_zeilen(std::move(zeilen))
    {
        setObjectName(u"stuecklisteZeilen"_s);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        m_titel = AppDesign::schrift(TextStil::koerper, font());
        m_klein = AppDesign::schrift(TextStil::klein, font());
        m_kopf = AppDesign::schrift(TextStil::hinweis, font());
        m_kopf.setWeight(QFont::DemiBold);
        m_fett = m_titel;
        m_fett.setWeight(QFont::Bold);
        const int titelH = QFontMetrics(m_titel).height();
        const int kleinH = QFontMetrics(m_klein).height();
        const int kopfH = std::max(QFontMetrics(m_kopf).height(), kleinH + 2);
        m_oben.reserve(m_zeilen.size() + 1);
        int y = 0;
        for (qsizetype i = 0; i < m_zeilen.size(); ++i) {
            const Zeile &z = m_zeilen[i];
            if (i > 0)
                y += z.art == Art::teil ? teilAbstand : abstand;
            m_oben.append(y);
            switch (z.art) {
            case Art::abschnitt:
                y += abstand + kopfH;
                break;
            case Art::position:
                y += 2 * innenY + titelH + (z.detail.isEmpty() ? 0 : kleinH);
                break;
            case Art::teil:
                y += kleinH;
                break;
            case Art::summe:
                y += 2 * (innenY + 2) + titelH;
                break;
            }
        }
        m_oben.append(y);
        m_hoehe = y;
    }

    QSize sizeHint() const override { return {240, m_hoehe}; }
    QSize minimumSizeHint() const override { return {120, m_hoehe}; }

protected:
    void paintEvent(QPaintEvent *ereignis) override
    {
        QPainter maler(this);
        maler.setRenderHint(QPainter::Antialiasing);
        const bool dunkel = AppDesign::istDunkel(this);
        const QColor text = AppDesign::textFarbe(TextStil::koerper, dunkel);
        const QColor leise = AppDesign::textFarbe(TextStil::klein, dunkel);
        // only the lines the paint reaches
        const QRect bereich = ereignis->rect();
        auto erste = std::upper_bound(m_oben.cbegin(), m_oben.cend() - 1, bereich.top());
        qsizetype i = std::max<qsizetype>(0, std::distance(m_oben.cbegin(), erste) - 1);
        for (; i < m_zeilen.size() && m_oben[i] <= bereich.bottom(); ++i)
            male(maler, m_zeilen[i], QRect(0, m_oben[i], width(), hoeheVon(i)), text, leise);
    }

    bool event(QEvent *ereignis) override
    {
        // a line cut short shows in full under the pointer
        if (ereignis->type() == QEvent::ToolTip) {
            const auto *hilfe = static_cast<QHelpEvent *>(ereignis);
            const qsizetype i = zeileBei(hilfe->pos().y());
            if (i >= 0 && m_zeilen[i].art != Art::summe) {
                const Zeile &z = m_zeilen[i];
                QString tipp = z.titel;
                if (!z.detail.isEmpty())
                    tipp += u'\n' + z.detail;
                QToolTip::showText(hilfe->globalPos(), tipp, this);
            } else {
                QToolTip::hideText();
            }
            return true;
        }
        return QWidget::event(ereignis);
    }

private:
    int hoeheVon(qsizetype i) const
    {
        // the line's own height: the gap to the next one belongs to neither
        const int naechste = m_oben[i + 1];
        if (i + 1 >= m_zeilen.size())
            return naechste - m_oben[i];
        return naechste - m_oben[i] - (m_zeilen[i + 1].art == Art::teil ? teilAbstand : abstand);
    }

    qsizetype zeileBei(int y) const
    {
        for (qsizetype i = 0; i < m_zeilen.size(); ++i)
            if (y >= m_oben[i] && y < m_oben[i] + hoeheVon(i))
                return i;
        return -1;
    }

    void male(QPainter &maler,
              const Zeile &z,
              const QRect &r,
              const QColor &text,
              const QColor &leise) const
    {
        const QColor farbe = QColor::fromRgba(z.farbe);
        switch (z.art) {
        case Art::abschnitt: {
            const QRect kopf = r.adjusted(0, abstand, 0, 0);
            const QFontMetrics fm(m_kopf);
            const QFontMetrics km(m_klein);
            const int markeB = km.horizontalAdvance(z.wert) + 12;
            // a pixel over the advance: the whole-pixel advance may round a title's width down
            const int titelB =
                std::min(fm.horizontalAdvance(z.titel) + 1, std::max(0, kopf.width() - markeB - 8));
            maler.setFont(m_kopf);
            maler.setPen(farbe);
            maler.drawText(QRect(kopf.left(), kopf.top(), titelB, kopf.height()),
                           Qt::AlignLeft | Qt::AlignVCenter,
                           fm.elidedText(z.titel, Qt::ElideRight, titelB));
            maler.setFont(m_klein);
            const QRect marke(kopf.left() + titelB + 8,
                              kopf.center().y() - (km.height() + 2) / 2,
                              markeB,
                              km.height() + 2);
            maler.setPen(Qt::NoPen);
            maler.setBrush(getoent(z.farbe, 0.15));
            maler.drawRoundedRect(marke, radius, radius);
            maler.setPen(farbe);
            maler.drawText(marke, Qt::AlignCenter, z.wert);
            return;
        }
        case Art::position: {
            maler.setPen(Qt::NoPen);
            maler.setBrush(getoent(z.farbe, 0.06));
            maler.drawRoundedRect(r, radius, radius);
            QFont zahl = m_titel;
            zahl.setWeight(QFont::DemiBold);
            const int zahlB = QFontMetrics(zahl).horizontalAdvance(z.wert);
            const QRect innen = r.adjusted(innenX, innenY, -innenX, -innenY);
            maler.setFont(zahl);
            maler.setPen(farbe);
            maler.drawText(innen, Qt::AlignRight | Qt::AlignVCenter, z.wert);
            const int textB = std::max(0, innen.width() - zahlB - 8);
            const QFontMetrics tm(m_titel);
            maler.setFont(m_titel);
            maler.setPen(text);
            maler.drawText(QRect(innen.left(), innen.top(), textB, tm.height()),
                           Qt::AlignLeft | Qt::AlignVCenter,
                           tm.elidedText(z.titel, Qt::ElideRight, textB));
            if (!z.detail.isEmpty()) {
                const QFontMetrics km(m_klein);
                maler.setFont(m_klein);
                maler.setPen(leise);
                maler.drawText(QRect(innen.left(), innen.top() + tm.height(), textB, km.height()),
                               Qt::AlignLeft | Qt::AlignVCenter,
                               km.elidedText(z.detail, Qt::ElideRight, textB));
            }
            return;
        }
        case Art::teil: {
            const QFontMetrics km(m_klein);
            maler.setFont(m_klein);
            maler.setPen(leise);
            const QRect zeile = r.adjusted(teilEinzug, 0, 0, 0);
            maler.drawText(zeile,
                           Qt::AlignLeft | Qt::AlignVCenter,
                           km.elidedText(z.titel, Qt::ElideRight, zeile.width()));
            return;
        }
        case Art::summe: {
            // a grey tint reads on both themes, the text keeps the theme's colour
            maler.setPen(Qt::NoPen);
            maler.setBrush(QColor(128, 128, 128, 56));
            maler.drawRoundedRect(r, radius, radius);
            const QRect innen = r.adjusted(innenX, 0, -innenX, 0);
            maler.setFont(m_fett);
            maler.setPen(text);
            maler.drawText(innen, Qt::AlignRight | Qt::AlignVCenter, z.wert);
            maler.drawText(innen, Qt::AlignLeft | Qt::AlignVCenter, z.titel);
            return;
        }
        }
    }

    QList<Zeile> m_zeilen;
    // the top of each line, and the end of the last one
    QList<int> m_oben;
    int m_hoehe = 0;
    QFont m_titel;
    QFont m_klein;
    QFont m_kopf;
    QFont m_fett;
};

// A whole length without decimals, any other with a decimal comma: 6, 7,5, 1,25.
QString laenge(double m, bool eineStelle)
{
    if (std::abs(m - std::round(m)) < 1e-9)
        return QString::number(std::lround(m));
    return (eineStelle ? QString::number(m, 'f', 1) : QString::number(m)).replace(u'.', u',');
}

QString mal(int anzahl)
{
    return QString::number(anzahl) + u"×"_s;
}

QList<Zeile> zeilenVon(const projektseiten::Stueckliste &s)
{
    QList<Zeile> zeilen;
    const auto abschnitt = [&zeilen](const QString &titel, int anzahl, QRgb farbe) {
        zeilen.append({Art::abschnitt, titel, {}, QString::number(anzahl) + u" Pos."_s, farbe});
    };
    const auto position = [&zeilen](const projektseiten::StuecklistenZeile &z, QRgb farbe) {
        zeilen.append({Art::position, z.titel, z.detail, mal(z.anzahl), farbe});
    };
    const auto teil = [&zeilen](const QString &text) {
        zeilen.append({Art::teil, text, {}, {}, 0});
    };
    const auto liste = [&](const QString &titel,
                           const QList<projektseiten::StuecklistenZeile> &eintraege,
                           int anzahl,
                           QRgb farbe) {
        if (eintraege.isEmpty())
            return;
        abschnitt(titel, anzahl, farbe);
        for (const auto &z : eintraege)
            position(z, farbe);
    };
    liste(u"Leuchten"_s, s.leuchten, static_cast<int>(s.leuchten.size()), orange);
    liste(u"Notleuchten"_s, s.notleuchten, static_cast<int>(s.notleuchten.size()), gruen);
    liste(u"Rettungszeichen"_s, s.rettungszeichen, static_cast<int>(s.rettungszeichen.size()), rot);

    if (!s.lichtbaender.isEmpty()) {
        int baender = 0;
        for (const auto &b : s.lichtbaender)
            baender += b.anzahlBaender;
        abschnitt(u"Lichtbänder"_s, baender, orange);
        for (const projektseiten::LichtbandZeile &b : s.lichtbaender) {
            position({u"Lichtband "_s + laenge(b.laengeM, true) + u" m"_s, {}, b.anzahlBaender},
                     orange);
            if (b.leuchte) {
                QStringList teile {b.leuchte->hersteller + u' ' + b.leuchte->modellName};
                if (!b.leuchte->artikelNummer.isEmpty())
                    teile << u"Art. "_s + b.leuchte->artikelNummer;
                teile << QString::number(std::lround(b.leuchte->leistungW)) + u" W"_s;
                teil(u"Geräteträger: "_s + teile.join(u" · "_s));
            }
            teil(u"ein Lichtband besteht aus:"_s);
            teil(u"  %1×  Leuchten-Modul"_s.arg(b.leuchtenJeBand));
            if (b.segmenteJeBand > b.leuchtenJeBand)
                teil(u"  %1×  Blindabdeckung"_s.arg(b.segmenteJeBand - b.leuchtenJeBand));
            for (const auto &[l, anzahl] : b.schienenJeBand)
                teil(u"  %1×  Schiene %2 m"_s.arg(QString::number(anzahl), laenge(l, false)));
            if (b.verbinderJeBand > 0)
                teil(u"  %1×  Verbinder"_s.arg(b.verbinderJeBand));
            teil(u"  1×  Einspeisung"_s);
            teil(u"  2×  Endkappe"_s);
            teil(u"  %1×  Befestigung"_s.arg(b.befestigungJeBand));
        }
    }

    if (!s.stripes.isEmpty()) {
        int stripes = 0;
        for (const auto &z : s.stripes)
            stripes += z.anzahlStripes;
        abschnitt(u"LED-Stripes"_s, stripes, cyan);
        for (const projektseiten::StripeZeile &z : s.stripes) {
            QStringList detail;
            if (z.variante) {
                detail << z.variante->hersteller + u' ' + z.variante->modellName;
                if (!z.variante->artikelNummer.isEmpty())
                    detail << u"Art. "_s + z.variante->artikelNummer;
            }
            detail << QString::number(z.cctK) + u" K"_s;
            detail << (z.tunableWhite ? u"Tunable White"_s : z.rgbw ? u"RGB-W"_s : u"Einfarbig"_s);
            const QString meter = QString::number(z.laengeJeStripeM, 'f', 2).replace(u'.', u',');
            position({u"LED-Stripe "_s + meter + u" m"_s, detail.join(u" · "_s), z.anzahlStripes},
                     cyan);
            teil(u"ein Stripe besteht aus:"_s);
            teil(u"  "_s + meter + u" m  LED-Stripe (Meterware)"_s);
            teil(u"  "_s + meter + u" m  U-Profil (alt. Profil wählbar)"_s);
            teil(u"  1×  Einspeisung"_s);
            teil(u"  2×  Endkappen"_s);
        }
    }

    zeilen.append({Art::summe,
                   u"Gesamt Leuchten"_s,
                   {},
                   QString::number(s.leuchtenGesamt()) + u" Stk."_s,
                   0});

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
    if (!s.kabel.isEmpty()) {
        abschnitt(
            u"Kabel und Verlegematerial (gesamt)"_s, static_cast<int>(s.kabel.size()), petrol);
        for (const projektseiten::KabelZeile &k : s.kabel)
            zeilen.append({Art::position,
                           projektseiten::kabelBezeichnung(k.name),
                           {},
                           zahl::mitEinheit(k.meter, 1, u"m"_s),
                           petrol});
    }
    return zeilen;
}

} // namespace

StuecklistePanel::StuecklistePanel(const ProjektModel &projekt,
                                   const QList<LeuchteModel> &katalog,
                                   QWidget *parent)
    : Karte({u"Stückliste"_s, u"list_alt"_s, Ton::warnung, Karte::Grund::flaeche}, parent)
{
    setObjectName(u"stuecklistePanel"_s);
    const projektseiten::Stueckliste s =
        projektseiten::stueckliste(projekt, katalog, kabel::KabelmengenQuelle {});
    if (s.leer()) {
        auto *leer = design::text(u"Noch keine Materialien erfasst."_s, TextStil::hinweis, this);
        leer->setObjectName(u"stuecklisteLeer"_s);
        leer->setAlignment(Qt::AlignCenter);
        fuegeHinzu(leer);
        return;
    }
    m_zeilen = zeilenVon(s);
    fuegeHinzu(new StuecklistenListe(m_zeilen, this));
}

QStringList StuecklistePanel::texte(Zeile::Art art) const
{
    QStringList t;
    for (const Zeile &z : m_zeilen)
        if (z.art == art)
            t << (art == Zeile::Art::summe ? z.wert : z.titel);
    return t;
}
