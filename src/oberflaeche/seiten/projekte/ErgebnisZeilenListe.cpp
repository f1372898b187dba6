#include "oberflaeche/seiten/projekte/ErgebnisZeilenListe.h"

#include "oberflaeche/design/Abstaende.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSizePolicy>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int statusBalkenBreite = 4;
constexpr int balkenRadius = 2;
// as high as a label lays out any text
constexpr int hoechsteTextHoehe = 2000;
// the texts of a row wrap as a label's do; a chip keeps to its side
constexpr int namenFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
constexpr int chipFlags = Qt::AlignRight | Qt::TextWordWrap;

// The width a wrapping label asks for its text, as QLabel works it out: it tries a width of 80
// average characters and narrows it for a short text that would leave most of a line empty.
int labelBreite(const QFontMetrics &fm, int flags, const QString &text)
{
    // measured from the top, as a label measures: centred in the tall rectangle, a line of a
    // fractional height would round to a pixel more
    flags &= ~int(Qt::AlignVertical_Mask);
    int breite = fm.averageCharWidth() * 80;
    QRect r = fm.boundingRect(0, 0, breite, hoechsteTextHoehe, flags, text);
    if (r.height() < 4 * fm.lineSpacing() && r.width() > breite / 2)
        r = fm.boundingRect(0, 0, breite / 2, hoechsteTextHoehe, flags, text);
    if (r.height() < 2 * fm.lineSpacing() && r.width() > breite / 4)
        r = fm.boundingRect(0, 0, breite / 4, hoechsteTextHoehe, flags, text);
    return r.width();
}

int textHoehe(const QFontMetrics &fm, int flags, int breite, const QString &text)
{
    flags &= ~int(Qt::AlignVertical_Mask);
    return fm.boundingRect(0, 0, std::max(breite, 1), hoechsteTextHoehe, flags, text).height();
}

QString oben(const projektseiten::UebersichtZeile &z)
{
    return z.gebBez + u" · "_s + z.etageBez;
}

// The heights a column's box gives its texts in `hoehe`, as a box layout shares it among items
// that ask for no stretch: the room in equal shares, in 1/256 pixel with the rounding carried to
// the next item; an item whose share is below its own height keeps that, and the others share
// the rest anew.
QList<int> verteile(const QList<int> &teile, int abstand, int hoehe)
{
    const qsizetype n = teile.size();
    int platz = hoehe - abstand * int(std::max<qsizetype>(n - 1, 0));
    int summe = 0;
    for (int t : teile)
        summe += t;
    if (n == 0 || platz <= summe)
        return teile;
    QList<int> groesse(n, 0);
    QList<bool> fest(n, false);
    for (;;) {
        qint64 offen = 0;
        for (bool f : fest)
            offen += f ? 0 : 1;
        const qint64 anteil = qint64(platz) * 256 / offen;
        qint64 stand = 0;
        bool zuKlein = false;
        for (qsizetype i = 0; i < n; ++i) {
            if (fest[i])
                continue;
            stand += anteil;
            const qint64 ganz = stand % 256 < 128 ? stand / 256 : 1 + stand / 256;
            stand -= ganz * 256;
            groesse[i] = int(ganz);
            zuKlein = zuKlein || groesse[i] < teile[i];
        }
        if (!zuKlein)
            return groesse;
        for (qsizetype i = 0; i < n; ++i)
            if (!fest[i] && groesse[i] < teile[i]) {
                groesse[i] = teile[i];
                fest[i] = true;
                platz -= teile[i];
            }
    }
}

QColor balkenFarbe(const projektseiten::UebersichtZeile &z)
{
    // a room without a target gets no verdict: grey, as the room page shows it
    if (z.veraltet)
        return QColor::fromRgba(farbe::warnung);
    if (!z.erfuellt)
        return QColor::fromRgba(farbe::textSekundaerAufDunkel);
    return QColor::fromRgba(*z.erfuellt ? farbe::erfolg : farbe::fehler);
}

} // namespace

QFontMetrics ErgebnisZeilenListe::masse(const QFont &schrift) const
{
    // measured for this widget's device, as a label measures its text
    return {schrift, this};
}

ErgebnisZeilenListe::ErgebnisZeilenListe(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"ergebnisZeilen"_s);
    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
}

QList<ErgebnisZeilenListe::Chip> ErgebnisZeilenListe::chips(const projektseiten::UebersichtZeile &z)
{
    QList<Chip> liste;
    for (const projektseiten::WertChip &c : z.chips)
        liste.append({c.label + u"  "_s + c.wert,
                      !c.erfuellt       ? Ton::neutral
                          : *c.erfuellt ? Ton::erfolg
                                        : Ton::fehler});
    return liste;
}

QString ErgebnisZeilenListe::veraltetText()
{
    return u"Änderungen seit letzter Berechnung"_s;
}

void ErgebnisZeilenListe::changeEvent(QEvent *ereignis)
{
    QWidget::changeEvent(ereignis);
    if (ereignis->type() == QEvent::FontChange) {
        m_masse.clear();
        m_gemessen.clear();
        m_breite = -1;
        m_hinweis.reset();
        m_mindestens.reset();
        updateGeometry();
    }
}

void ErgebnisZeilenListe::haengeAn(const QList<Zeile> &zeilen)
{
    m_zeilen.append(zeilen);
    m_breite = -1;
    m_hinweis.reset();
    m_mindestens.reset();
    updateGeometry();
    update();
}

int ErgebnisZeilenListe::werteBreite(const Zeile &z) const
{
    if (z.raum->veraltet)
        return breiteWieLabel(TextStil::hinweis, namenFlags, veraltetText());
    int breite = 0;
    for (const Chip &c : chips(*z.raum))
        breite = std::max(breite, breiteWieLabel(TextStil::abschnitt, chipFlags, c.text));
    return breite;
}

QSize ErgebnisZeilenListe::gemessen(TextStil stil, int flags, int breite, const QString &text) const
{
    // rows repeat their texts (a floor's name, "Em  500 lx"): each is measured once, as labels
    // in the same state share what one of them measured
    const QString schluessel = u"%1|%2|%3|"_s.arg(int(stil)).arg(flags).arg(breite) + text;
    if (const auto alt = m_gemessen.constFind(schluessel); alt != m_gemessen.cend())
        return *alt;
    const QFontMetrics fm = masse(AppDesign::schrift(stil, font()));
    const QSize g = breite < 0 ? fm.boundingRect(0, 0, 2000, hoechsteTextHoehe, flags, text).size()
                               : QSize(0, textHoehe(fm, flags, breite, text));
    m_gemessen.insert(schluessel, g);
    return g;
}

int ErgebnisZeilenListe::breiteWieLabel(TextStil stil, int flags, const QString &text) const
{
    const QString schluessel = u"%1|%2|label|"_s.arg(int(stil)).arg(flags) + text;
    if (const auto alt = m_gemessen.constFind(schluessel); alt != m_gemessen.cend())
        return alt->width();
    const int b = labelBreite(masse(AppDesign::schrift(stil, font())), flags, text);
    m_gemessen.insert(schluessel, QSize(b, 0));
    return b;
}

const ErgebnisZeilenListe::Mass &ErgebnisZeilenListe::mass(qsizetype i) const
{
    // What a row's texts measure apart from the width: worked out once, as the page's layouts
    // ask the list's height for one width after another.
    while (m_masse.size() <= i) {
        const Zeile &z = m_zeilen[m_masse.size()];
        Mass m;
        const auto natuerlich = [this](TextStil stil, const QString &text) {
            return Text {stil, text, gemessen(stil, Qt::AlignLeft, -1, text)};
        };
        if (!z.raum) {
            m.namen = {natuerlich(z.stil, z.text)};
        } else {
            const projektseiten::UebersichtZeile &r = *z.raum;
            m.werteBreite = werteBreite(z);
            m.namen = {natuerlich(TextStil::klein, oben(r)),
                       natuerlich(TextStil::abschnitt, r.bezeichnung)};
            if (r.veraltet) {
                m.werte = {gemessen(TextStil::hinweis, namenFlags, m.werteBreite, veraltetText())
                               .height()};
            } else {
                for (const Chip &c : chips(r))
                    m.werte.append(
                        gemessen(TextStil::abschnitt, chipFlags, m.werteBreite, c.text).height());
            }
        }
        m_masse.append(std::move(m));
    }
    return m_masse[i];
}

int ErgebnisZeilenListe::hoeheBei(const Text &t, int breite) const
{
    // a text that fits keeps its one line; only a wrapping one is laid out at the width
    if (t.natuerlich.width() <= breite)
        return t.natuerlich.height();
    return gemessen(t.stil, namenFlags, breite, t.text).height();
}

ErgebnisZeilenListe::Lage ErgebnisZeilenListe::lage(qsizetype i, int breite) const
{
    const Zeile &z = m_zeilen[i];
    const Mass &m = mass(i);
    Lage l;
    if (!z.raum) {
        l.namenBreite = breite;
        l.namen = {hoeheBei(m.namen.front(), breite)};
        l.hoehe = l.namen.front();
        return l;
    }
    l.werteBreite = m.werteBreite;
    l.namenBreite =
        std::max(0, breite - statusBalkenBreite - l.werteBreite - 2 * int(abstaende::weit));
    for (const Text &t : m.namen)
        l.namen.append(hoeheBei(t, l.namenBreite));
    l.werte = m.werte;
    int namenHoehe = 0;
    for (int h : l.namen)
        namenHoehe += h;
    int werteHoehe = l.werte.isEmpty() ? 0 : abstaende::haar * int(l.werte.size() - 1);
    for (int h : l.werte)
        werteHoehe += h;
    const int innen = std::max(namenHoehe, werteHoehe);
    l.namen = verteile(l.namen, 0, innen);
    l.werte = verteile(l.werte, abstaende::haar, innen);
    l.hoehe = innen + 2 * abstaende::eng;
    return l;
}

const QList<int> &ErgebnisZeilenListe::hoehen(int breite) const
{
    if (breite != m_breite) {
        m_breite = breite;
        m_hoehen.clear();
        m_hoehen.reserve(m_zeilen.size());
        for (qsizetype i = 0; i < m_zeilen.size(); ++i)
            m_hoehen.append(lage(i, breite).hoehe);
    }
    return m_hoehen;
}

int ErgebnisZeilenListe::heightForWidth(int breite) const
{
    const QList<int> &h = hoehen(breite);
    int summe = h.isEmpty() ? 0 : abstaende::eng * int(h.size() - 1);
    for (int z : h)
        summe += z;
    return summe;
}

QSize ErgebnisZeilenListe::sizeHint() const
{
    if (m_hinweis)
        return *m_hinweis;
    // as wide as the widest row's texts would make it, as the labels asked
    int breite = 0;
    for (qsizetype i = 0; i < m_zeilen.size(); ++i) {
        const Zeile &z = m_zeilen[i];
        if (!z.raum) {
            breite = std::max(breite, breiteWieLabel(z.stil, namenFlags, z.text));
            continue;
        }
        const int namen =
            std::max(breiteWieLabel(TextStil::klein, namenFlags, oben(*z.raum)),
                     breiteWieLabel(TextStil::abschnitt, namenFlags, z.raum->bezeichnung));
        breite = std::max(
            breite, statusBalkenBreite + namen + mass(i).werteBreite + 2 * int(abstaende::weit));
    }
    m_hinweis = QSize(breite, heightForWidth(breite));
    return *m_hinweis;
}

QSize ErgebnisZeilenListe::minimumSizeHint() const
{
    if (m_mindestens)
        return *m_mindestens;
    // a name wraps down to its longest word, as a wrapping label does
    int breite = 0;
    const auto laengstesWort = [](const QFontMetrics &fm, const QString &text) {
        int w = 0;
        for (const QString &wort : text.split(u' ', Qt::SkipEmptyParts))
            w = std::max(w, fm.horizontalAdvance(wort));
        return w;
    };
    for (qsizetype i = 0; i < m_zeilen.size(); ++i) {
        const Zeile &z = m_zeilen[i];
        if (!z.raum) {
            breite =
                std::max(breite, laengstesWort(masse(AppDesign::schrift(z.stil, font())), z.text));
            continue;
        }
        const int namen = std::max(
            laengstesWort(masse(AppDesign::schrift(TextStil::klein, font())), oben(*z.raum)),
            laengstesWort(masse(AppDesign::schrift(TextStil::abschnitt, font())),
                          z.raum->bezeichnung));
        breite = std::max(
            breite, statusBalkenBreite + namen + mass(i).werteBreite + 2 * int(abstaende::weit));
    }
    m_mindestens = QSize(breite, 0);
    return *m_mindestens;
}

void ErgebnisZeilenListe::paintEvent(QPaintEvent *ereignis)
{
    QPainter maler(this);
    const QList<int> &h = hoehen(width());
    int y = 0;
    for (qsizetype i = 0; i < m_zeilen.size(); ++i) {
        const QRect ort(0, y, width(), h[i]);
        y += h[i] + abstaende::eng;
        if (ort.bottom() < ereignis->rect().top())
            continue;
        if (ort.top() > ereignis->rect().bottom())
            break;
        zeichne(maler, i, ort);
    }
}

void ErgebnisZeilenListe::zeichne(QPainter &maler, qsizetype i, const QRect &ort) const
{
    const Zeile &z = m_zeilen[i];
    const bool dunkel = AppDesign::istDunkel(this);
    const auto farbeVon = [&](TextStil stil) {
        // the secondary styles are grey in the theme; the others take the page's text colour
        return stil == TextStil::hinweis || stil == TextStil::klein
            ? AppDesign::textFarbe(stil, dunkel)
            : palette().color(QPalette::WindowText);
    };
    const auto text =
        [&](const QRect &r, int flags, TextStil stil, const QColor &farbe, const QString &t) {
            // within its own box, as a label is: a mark above a capital stays cut off there
            maler.setClipRect(r);
            maler.setFont(AppDesign::schrift(stil, font()));
            maler.setPen(farbe);
            maler.drawText(r, flags, t);
            maler.setClipping(false);
        };
    const Lage l = lage(i, ort.width());
    if (!z.raum) {
        text(ort, namenFlags, z.stil, farbeVon(z.stil), z.text);
        return;
    }
    const projektseiten::UebersichtZeile &r = *z.raum;
    const QRect innen = ort.adjusted(0, abstaende::eng, 0, -abstaende::eng);
    QPainterPath balken;
    balken.addRoundedRect(QRectF(innen.left(), innen.top(), statusBalkenBreite, innen.height()),
                          balkenRadius,
                          balkenRadius);
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.fillPath(balken, balkenFarbe(r));
    maler.restore();

    const int namenX = innen.left() + statusBalkenBreite + abstaende::weit;
    int y = innen.top();
    text(QRect(namenX, y, l.namenBreite, l.namen[0]),
         namenFlags,
         TextStil::klein,
         farbeVon(TextStil::klein),
         oben(r));
    y += l.namen[0];
    text(QRect(namenX, y, l.namenBreite, l.namen[1]),
         namenFlags,
         TextStil::abschnitt,
         farbeVon(TextStil::abschnitt),
         r.bezeichnung);

    const int werteRechts = innen.right() + 1;
    y = innen.top();
    if (r.veraltet) {
        const int b = breiteWieLabel(TextStil::hinweis, namenFlags, veraltetText());
        text(QRect(werteRechts - b, y, b, l.werte[0]),
             namenFlags,
             TextStil::hinweis,
             AppDesign::tonFarbe(Ton::warnung, dunkel),
             veraltetText());
        return;
    }
    const QList<Chip> c = chips(r);
    for (qsizetype i = 0; i < c.size(); ++i) {
        text(QRect(werteRechts - l.werteBreite, y, l.werteBreite, l.werte[i]),
             chipFlags,
             TextStil::abschnitt,
             AppDesign::tonFarbe(c[i].ton, dunkel),
             c[i].text);
        y += l.werte[i] + abstaende::haar;
    }
}
