#include "provider/lieferanten/LieferantenBoni.h"

#include "kern/Zahl.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace lieferantenboni {

namespace {

QString euroText(double euro)
{
    return zahl::fest(euro, 2, u',');
}

QString centText(qint64 cent)
{
    return euroText(static_cast<double>(cent) / 100.0);
}

// A cell that a spreadsheet would run as a formula is opened as text.
QString zelle(QString text)
{
    text.replace(u';', u',');
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    if (!text.isEmpty() && QStringLiteral("=+-@").contains(text.front()))
        text.prepend(u'\'');
    return text;
}

} // namespace

QList<int> verfuegbareJahre(const QList<Einkauf> &einkaeufe)
{
    QSet<int> jahre;
    for (const Einkauf &e : einkaeufe)
        if (!e.storniert && e.rechnungsdatum.isValid())
            jahre.insert(e.rechnungsdatum.year());
    QList<int> liste(jahre.cbegin(), jahre.cend());
    std::sort(liste.begin(), liste.end(), std::greater<>());
    return liste;
}

QList<int> jahresListe(int gewaehlt, const QList<Einkauf> &einkaeufe)
{
    QList<int> liste = verfuegbareJahre(einkaeufe);
    if (!liste.contains(gewaehlt))
        liste.append(gewaehlt);
    std::sort(liste.begin(), liste.end(), std::greater<>());
    return liste;
}

QList<LieferantBonusZeile> berechne(int jahr,
                                    const QList<LieferantModel> &lieferanten,
                                    const QList<Einkauf> &einkaeufe,
                                    const QList<GrosshandelZugang> &zugaenge)
{
    QHash<QString, qint64> summen;
    QStringList reihenfolge;
    for (const Einkauf &e : einkaeufe) {
        if (e.storniert || e.lieferantId.isEmpty() || e.rechnungsdatum.year() != jahr)
            continue;
        if (!summen.contains(e.lieferantId))
            reihenfolge << e.lieferantId;
        summen[e.lieferantId] += e.nettoCent;
    }
    QList<LieferantBonusZeile> zeilen;
    for (const QString &id : std::as_const(reihenfolge)) {
        const qint64 einkauf = summen.value(id);
        if (einkauf <= 0)
            continue;
        LieferantBonusZeile z;
        z.einkaufCent = einkauf;
        z.lieferantName = u"Unbekannter Lieferant"_s;
        const GrosshandelZugang *zugang = nullptr;
        for (const LieferantModel &l : lieferanten)
            if (l.id == id) {
                z.lieferantName = l.name;
                for (const GrosshandelZugang &g : zugaenge)
                    if (!l.grosshandelZugangId.isEmpty() && g.id == l.grosshandelZugangId)
                        zugang = &g;
            }
        if (!zugang) {
            z.ohneKonditionen = true;
        } else if (zugang->rabattGruppen.isEmpty()) {
            const LieferantKondition &k = zugang->globaleKondition;
            z.bonusProzent = k.bonus;
            z.bonusMindestumsatzEur = k.bonusMindestumsatzEur;
            z.versteckterBonusProzent = k.versteckterBonus;
            z.versteckterBonusMindestumsatzEur = k.versteckterBonusMindestumsatzEur;
        } else {
            z.ausRabattGruppen = true;
            bool ersterBonus = true;
            bool ersterVersteckt = true;
            for (const auto &[gruppe, k] : zugang->rabattGruppen) {
                if (ersterBonus || k.bonus > z.bonusProzent) {
                    z.bonusProzent = k.bonus;
                    z.bonusMindestumsatzEur = k.bonusMindestumsatzEur;
                    ersterBonus = false;
                }
                if (ersterVersteckt || k.versteckterBonus > z.versteckterBonusProzent) {
                    z.versteckterBonusProzent = k.versteckterBonus;
                    z.versteckterBonusMindestumsatzEur = k.versteckterBonusMindestumsatzEur;
                    ersterVersteckt = false;
                }
            }
        }
        const double euro = static_cast<double>(einkauf) / 100.0;
        z.bonusErreicht = z.bonusMindestumsatzEur <= euro;
        z.versteckterBonusErreicht = z.versteckterBonusMindestumsatzEur <= euro;
        const double satz = (z.bonusErreicht ? z.bonusProzent : 0.0)
            + (z.versteckterBonusErreicht ? z.versteckterBonusProzent : 0.0);
        z.bonusCent = std::llround(static_cast<double>(einkauf) * satz / 100.0);
        zeilen << z;
    }
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const auto &a, const auto &b) {
        return a.bonusCent > b.bonusCent;
    });
    return zeilen;
}

qint64 gesamtEinkaufCent(const QList<LieferantBonusZeile> &zeilen)
{
    qint64 s = 0;
    for (const auto &z : zeilen)
        s += z.einkaufCent;
    return s;
}

qint64 gesamtBonusCent(const QList<LieferantBonusZeile> &zeilen)
{
    qint64 s = 0;
    for (const auto &z : zeilen)
        s += z.bonusCent;
    return s;
}

QByteArray csv(const QList<LieferantBonusZeile> &zeilen, int jahr)
{
    QString t = u"\uFEFFLieferantenboni "_s + QString::number(jahr) + u'\n';
    t += u"Lieferant;Einkauf-Netto EUR;Bonus %;Versteckter Bonus %;Mindestumsatz Bonus EUR;"
         "Mindestumsatz verst. EUR;Schwelle;Bonus EUR;Hinweis\n"_s;
    for (const auto &z : zeilen) {
        const QString schwelle = z.bonusErreicht && z.versteckterBonusErreicht ? u"erreicht"_s
            : z.bonusErreicht || z.versteckterBonusErreicht                    ? u"teilweise"_s
                                                            : u"nicht erreicht"_s;
        const QString hinweis = z.ohneKonditionen ? u"kein Grosshandel-Zugang"_s
            : z.ausRabattGruppen                  ? u"Naeherung aus Rabattgruppen"_s
                                                  : QString();
        t += QStringList {zelle(z.lieferantName),
                          centText(z.einkaufCent),
                          euroText(z.bonusProzent),
                          euroText(z.versteckterBonusProzent),
                          euroText(z.bonusMindestumsatzEur),
                          euroText(z.versteckterBonusMindestumsatzEur),
                          schwelle,
                          centText(z.bonusCent),
                          hinweis}
                 .join(u';')
            + u'\n';
    }
    t += u"Gesamt;"_s + centText(gesamtEinkaufCent(zeilen)) + u";;;;;;"_s
        + centText(gesamtBonusCent(zeilen)) + u";\n"_s;
    return t.toUtf8();
}

} // namespace lieferantenboni
