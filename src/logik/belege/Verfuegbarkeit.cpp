#include "logik/belege/Verfuegbarkeit.h"

#include "kern/Geld.h"
#include "logik/belege/Belegfluss.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace verfuegbarkeit {

Kondition Zugang::konditionFuer(const QString &rabattGruppe) const
{
    if (rabattGruppen.isEmpty())
        return global;
    return rabattGruppen.value(rabattGruppe);
}

qint64 einkaufspreis(qint64 listenpreisInCent, const Kondition &k)
{
    return geld::abzueglich(listenpreisInCent, {k.rabatt1Bp, k.rabatt2Bp, k.bonusBp});
}

qint64 basispunkte(double prozent)
{
    return std::llround(prozent * 100.0);
}

QList<Treffer> treffer(const QList<KatalogTreffer> &katalog,
                       const QList<Quelle> &quellen,
                       const QList<Zugang> &zugaenge,
                       const QList<Lieferant> &lieferanten)
{
    QHash<QString, const Zugang *> zugangVon;
    for (const Zugang &z : zugaenge)
        zugangVon.insert(z.id, &z);
    // Several suppliers naming one access: the last in the list wins.
    QHash<QString, QString> lieferantVonZugang;
    QHash<QString, QString> nameVon;
    for (const Lieferant &l : lieferanten) {
        if (!l.grosshandelZugangId.isEmpty())
            lieferantVonZugang.insert(l.grosshandelZugangId, l.id);
        nameVon.insert(l.id, l.name);
    }
    QList<Treffer> liste;
    for (const KatalogTreffer &k : katalog) {
        const Zugang *z = zugangVon.value(k.zugangId);
        Treffer t;
        t.quelle = z ? z->anzeigename : u"Unbekannter Großhändler"_s;
        t.listenpreisInCent = k.preisInCent;
        t.rabattGruppe = k.rabattGruppe;
        t.ekInCent =
            z ? einkaufspreis(k.preisInCent, z->konditionFuer(k.rabattGruppe)) : k.preisInCent;
        t.artikelNummer = k.artikelNummer;
        t.lieferantId = lieferantVonZugang.value(k.zugangId);
        liste << t;
    }
    for (const Quelle &q : quellen) {
        if (!q.manuell)
            continue;
        Treffer t;
        const auto name = nameVon.constFind(q.lieferantId);
        t.quelle = q.lieferantId.isEmpty() || name == nameVon.cend() ? u"Lieferant"_s : *name;
        t.listenpreisInCent = q.listenpreisInCent;
        t.rabattGruppe = q.rabattGruppe;
        t.ekInCent = q.letzterEkInCent;
        t.manuell = true;
        t.lieferantId = q.lieferantId;
        liste << t;
    }
    std::stable_sort(liste.begin(), liste.end(), [](const Treffer &a, const Treffer &b) {
        return a.ekInCent < b.ekInCent;
    });
    return liste;
}

StandardLieferant alsStandard(const Treffer &t)
{
    return {
        t.lieferantId, t.ekInCent, t.listenpreisInCent, t.rabattGruppe, t.listenpreisInCent > 0};
}

QString preisText(qint64 cent)
{
    return belegfluss::betragText(cent);
}

QString detailZeile(const Treffer &t)
{
    QStringList teile;
    if (t.listenpreisInCent > 0)
        teile << u"Liste "_s + preisText(t.listenpreisInCent);
    if (!t.rabattGruppe.isEmpty())
        teile << u"RG "_s + t.rabattGruppe;
    if (!t.artikelNummer.isEmpty())
        teile << u"Art. "_s + t.artikelNummer;
    if (t.manuell)
        teile << u"manuell"_s;
    return teile.join(u" · "_s);
}

} // namespace verfuegbarkeit
