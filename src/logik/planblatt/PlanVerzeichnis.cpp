#include "logik/planblatt/PlanVerzeichnis.h"

#include "logik/planblatt/BlattText.h"
#include "logik/planblatt/PlotLayout.h"

#include <QColor>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace planblatt {

namespace {

constexpr double randMm = 20;
// the columns' proportions; together they are wider than the page between its margins, so the
// table takes these shares of that width
constexpr std::array spaltenAnteile {80.0, 200.0, 80.0, 40.0, 30.0, 25.0, 50.0};
constexpr double tabellenBreitePt = (210 - 2 * randMm) * 72.0 / 25.4;
constexpr auto spaltenPt = [] {
    double summe = 0;
    for (double a : spaltenAnteile)
        summe += a;
    std::array<double, spaltenAnteile.size()> b {};
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = spaltenAnteile[i] * tabellenBreitePt / summe;
    return b;
}();
constexpr std::array fettInZeilen {true, false, false, false, false, true, false};
// the narrow columns hold "Format" and "Index" in one line only this close to their edges
constexpr double zelleInnenWaagPt = 1;
constexpr double zelleInnenSenkPt = 2.5;
const QColor kopfGrund(0xE0, 0xE0, 0xE0);
const QColor bandGrund(0xF5, 0xF5, 0xF5);

using Zeile = std::array<QString, spaltenPt.size()>;

Zeile kopfZeile()
{
    return {u"Plan-Nr."_s, u"Titel"_s, u"Art"_s, u"M."_s, u"Format"_s, u"Index"_s, u"Datum"_s};
}

Zeile datenZeile(const plandaten::PlanMetadaten &p, const QString &massstab)
{
    return {p.planNr(),
            p.titel(),
            plandaten::bezeichnung(p.art()),
            massstab,
            plandaten::bezeichnung(p.papierformat()) + plandaten::kurzzeichen(p.orientierung()),
            p.aktuellerIndex(),
            plandaten::datumFormatiert(p.aktuellesDatum())};
}

QString
massstabVon(const QList<plandaten::PlanMetadaten> &plaene, const QStringList &texte, qsizetype i)
{
    return i < texte.size() ? texte[i] : plandaten::bezeichnung(plaene[i].massstab());
}

// The lines of every cell of a row, each wrapped in its column.
std::array<QStringList, spaltenPt.size()> zellen(const Zeile &z, bool kopf)
{
    std::array<QStringList, spaltenPt.size()> linien;
    for (size_t i = 0; i < z.size(); ++i)
        linien[i] = umbrochen(
            z[i], blattSchrift(8, kopf || fettInZeilen[i]), spaltenPt[i] - 2 * zelleInnenWaagPt);
    return linien;
}

double zeilenHoehe(const std::array<QStringList, spaltenPt.size()> &linien)
{
    qsizetype hoechstens = 1;
    for (const QStringList &l : linien)
        hoechstens = std::max(hoechstens, l.size());
    return hoechstens * zeilenAbstandPt(blattSchrift(8)) + 2 * zelleInnenSenkPt;
}

double seitenRand()
{
    return randMm * ptProMm;
}

QString seitenTitel(int seite)
{
    return seite == 0 ? u"Plan-Verzeichnis"_s : u"Plan-Verzeichnis (Fortsetzung)"_s;
}

// Where the header row begins: below the title, the project's name and the gap before the table.
double tabellenOben(const QString &projekt)
{
    double y = seitenRand() + zeilenAbstandPt(blattSchrift(18, true));
    if (!projekt.isEmpty())
        y += 4 + zeilenAbstandPt(blattSchrift(11));
    return y + 16;
}

double zeileMalen(QPainter &m, double y, const Zeile &z, bool kopf, const QColor &grund)
{
    const auto linien = zellen(z, kopf);
    const double h = zeilenHoehe(linien);
    double breite = 0;
    for (double b : spaltenPt)
        breite += b;
    const double links = seitenRand();
    if (grund != Qt::white) {
        m.setPen(Qt::NoPen);
        m.setBrush(grund);
        m.drawRect(QRectF(links, y, breite, h));
        m.setBrush(Qt::NoBrush);
    }
    double x = links;
    for (size_t i = 0; i < z.size(); ++i) {
        maleZeilen(m,
                   QPointF(x + zelleInnenWaagPt, y + zelleInnenSenkPt),
                   linien[i],
                   blattSchrift(8, kopf || fettInZeilen[i]),
                   Qt::black);
        x += spaltenPt[i];
    }
    return h;
}

} // namespace

QSizeF verzeichnisSeitePt()
{
    return QPageSize(QPageSize::A4).size(QPageSize::Point);
}

QList<qsizetype> verzeichnisSeitenAnfaenge(const QList<plandaten::PlanMetadaten> &plaene,
                                           const QString &projekt,
                                           const QStringList &massstabTexte)
{
    const double unten = verzeichnisSeitePt().height() - seitenRand();
    const double kopf = zeilenHoehe(zellen(kopfZeile(), true));
    const double oben = tabellenOben(projekt) + kopf;
    QList<qsizetype> anfaenge {0};
    double y = oben;
    for (qsizetype i = 0; i < plaene.size(); ++i) {
        const double h = zeilenHoehe(
            zellen(datenZeile(plaene[i], massstabVon(plaene, massstabTexte, i)), false));
        // a row starts a page of its own when it would pass the bottom margin; a page always
        // takes at least one row, however tall
        if (y + h > unten && i > anfaenge.last()) {
            anfaenge.append(i);
            y = oben;
        }
        y += h;
    }
    return anfaenge;
}

void maleVerzeichnisSeite(QPainter &m,
                          const QList<plandaten::PlanMetadaten> &plaene,
                          const QString &projekt,
                          const QList<qsizetype> &anfaenge,
                          int seite,
                          const QStringList &massstabTexte)
{
    if (seite < 0 || seite >= anfaenge.size())
        return;
    m.save();
    const double links = seitenRand();
    double y = seitenRand();
    const QFont titel = blattSchrift(18, true);
    maleZeilen(m, QPointF(links, y), {seitenTitel(seite)}, titel, Qt::black);
    y += zeilenAbstandPt(titel);
    if (!projekt.isEmpty()) {
        const QFont f = blattSchrift(11);
        maleZeilen(m, QPointF(links, y + 4), {projekt}, f, blattGrau);
    }
    y = tabellenOben(projekt);
    y += zeileMalen(m, y, kopfZeile(), true, kopfGrund);
    const qsizetype bis = seite + 1 < anfaenge.size() ? anfaenge[seite + 1] : plaene.size();
    for (qsizetype i = anfaenge[seite]; i < bis; ++i)
        y += zeileMalen(m,
                        y,
                        datenZeile(plaene[i], massstabVon(plaene, massstabTexte, i)),
                        false,
                        // the first, third, … row of the whole directory, across its pages
                        i % 2 == 0 ? bandGrund : QColor(Qt::white));
    m.restore();
}

} // namespace planblatt
