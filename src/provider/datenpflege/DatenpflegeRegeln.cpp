#include "provider/datenpflege/DatenpflegeRegeln.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace datenpflege {

QList<QStringList> uidChunks(const QStringList &uids)
{
    QStringList einmal;
    for (const QString &uid : uids)
        if (!einmal.contains(uid))
            einmal.append(uid);
    QList<QStringList> laeufe;
    for (qsizetype i = 0; i < einmal.size(); i += inGrenze)
        laeufe.append(einmal.mid(i, inGrenze));
    return laeufe;
}

QList<Dokument> zusammenfuehren(const QList<QList<Dokument>> &laeufe)
{
    QList<Dokument> alle;
    QSet<QString> gesehen;
    for (const QList<Dokument> &lauf : laeufe)
        for (const Dokument &d : lauf)
            if (!gesehen.contains(d.id)) {
                gesehen.insert(d.id);
                alle.append(d);
            }
    return alle;
}

BelegStats
statistik(const QList<Dokument> &dokumente, const Belegsammlung &art, const QDateTime &jetzt)
{
    BelegStats s;
    for (const Dokument &d : dokumente) {
        ++s.gesamt;
        if (belegsammlung::fristAbgelaufen(
                belegsammlung::belegDatum(d.daten, art), art.aufbewahrungsJahre, jetzt))
            ++s.abgelaufen;
        else
            ++s.aufbewahrt;
    }
    return s;
}

namespace {

std::optional<QString> nummerVon(const CloudMap &daten)
{
    const CloudWert nummer = daten.contains(u"nummer"_s) && !daten.value(u"nummer"_s).istNull()
        ? daten.value(u"nummer"_s)
        : daten.value(u"belegnummer"_s);
    return nummer.text();
}

} // namespace

QString anzeigeTitel(const CloudMap &daten, const QString &id)
{
    const CloudWert name = daten.contains(u"kundeName"_s) && !daten.value(u"kundeName"_s).istNull()
        ? daten.value(u"kundeName"_s)
        : daten.value(u"lieferantName"_s);
    const std::optional<QString> nummer = nummerVon(daten);
    if (nummer && !nummer->isEmpty())
        return name.text() && !name.text()->isEmpty() ? *nummer + u" · "_s + *name.text() : *nummer;
    if (const auto n = name.text())
        return *n;
    return id;
}

QString kurzTitel(const CloudMap &daten, const QString &id)
{
    const std::optional<QString> nummer = nummerVon(daten);
    if (nummer && !nummer->isEmpty())
        return *nummer;
    return id.size() > 8 ? id.left(8) + u"…"_s : id;
}

QList<MonatsGruppe> monatsGruppen(const QList<Dokument> &dokumente, const Belegsammlung &art)
{
    static const QStringList monate = {u"Januar"_s,
                                       u"Februar"_s,
                                       u"März"_s,
                                       u"April"_s,
                                       u"Mai"_s,
                                       u"Juni"_s,
                                       u"Juli"_s,
                                       u"August"_s,
                                       u"September"_s,
                                       u"Oktober"_s,
                                       u"November"_s,
                                       u"Dezember"_s};
    QList<BelegEintrag> eintraege;
    for (const Dokument &d : dokumente)
        eintraege.append({d.id, d.daten, belegsammlung::belegDatum(d.daten, art)});
    const QDateTime ohne(QDate(2000, 1, 1), QTime(0, 0));
    std::stable_sort(
        eintraege.begin(), eintraege.end(), [&ohne](const BelegEintrag &a, const BelegEintrag &b) {
            return a.datum.value_or(ohne) > b.datum.value_or(ohne);
        });
    QList<MonatsGruppe> gruppen;
    QHash<QString, qsizetype> platz;
    for (const BelegEintrag &e : std::as_const(eintraege)) {
        const QString schluessel = e.datum ? e.datum->toString(u"yyyy-MM"_s) : u"unbekannt"_s;
        if (!platz.contains(schluessel)) {
            platz.insert(schluessel, gruppen.size());
            gruppen.append({schluessel,
                            e.datum ? monate[e.datum->date().month() - 1] + u' '
                                    + QString::number(e.datum->date().year())
                                    : u"Datum unbekannt"_s,
                            {}});
        }
        gruppen[platz.value(schluessel)].eintraege.append(e);
    }
    return gruppen;
}

bool darfDatenpflegen(const BerechtigungsEingaben &e)
{
    const QString email = e.email.trimmed().toLower();
    if (email.isEmpty() || e.firmaLaedt)
        return false;
    if (!e.hatFirma)
        return true;
    if (e.inhaberEmail.trimmed().toLower() == email)
        return true;
    for (const auto &[adresse, rolle] : e.mitglieder)
        if (adresse.trimmed().toLower() == email)
            return rolle == u"datenpfleger"_s || rolle == u"geschaeftsfuehrer"_s
                || rolle == u"admin"_s;
    return false;
}

Abfrage auditAbfrage(const QString &lizenzSchluessel, const QString &uid)
{
    const Abfrage basis = Abfrage::auf(u"dsgvo_audit"_s);
    if (!lizenzSchluessel.isEmpty())
        return basis.wo(u"lizenzSchluessel"_s, Vergleich::gleich, lizenzSchluessel)
            .sortiertNach(u"zeitpunkt"_s, true)
            .begrenzt(200);
    // Without a company only the user's own entries: others' are none of his business.
    return basis.wo(u"lizenzSchluessel"_s, Vergleich::gleich, u""_s)
        .wo(u"aufruferUid"_s, Vergleich::gleich, uid)
        .sortiertNach(u"zeitpunkt"_s, true)
        .begrenzt(50);
}

namespace {

QString auditText(const CloudMap &m, const QString &feld)
{
    const auto t = m.value(feld).text();
    return t ? *t : u"?"_s;
}

} // namespace

QString auditTitel(const CloudMap &eintrag)
{
    const QString nummer = eintrag.contains(u"belegNummer"_s) ? auditText(eintrag, u"belegNummer"_s)
                                                              : auditText(eintrag, u"belegId"_s);
    return auditText(eintrag, u"aktion"_s) + u" · "_s + auditText(eintrag, u"belegTyp"_s) + u" · "_s
        + nummer;
}

QString auditUntertitel(const CloudMap &eintrag)
{
    const auto zeit = eintrag.value(u"zeitpunkt"_s).zeit();
    const QString wann =
        zeit ? zeit->alsDatumZeit().toLocalTime().toString(u"dd.MM.yyyy HH:mm"_s) : u"?"_s;
    return wann + u" · "_s + auditText(eintrag, u"aufruferEmail"_s) + u" ("_s
        + auditText(eintrag, u"aufruferRolle"_s) + u")\n"_s
        + eintrag.value(u"begruendung"_s).textOder();
}

} // namespace datenpflege
