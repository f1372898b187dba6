#include "logik/austausch/ProjektMappe.h"

#include "kern/DateiName.h"
#include "kern/Runden.h"
#include "kern/json/Schema.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"

#include <QSet>

#include <cmath>
#include <span>

using namespace Qt::StringLiterals;

namespace austausch {

namespace {

QString zahl(double wert, int stellen)
{
    // C-locale decimals; a NaN or infinite field would make the file unreadable for every tool
    return QString::number(std::isfinite(wert) ? wert : 0.0, 'f', stellen);
}

QString mm(double meter)
{
    return QString::number(runden::ganz(std::isfinite(meter) ? meter * 1000.0 : 0.0));
}

QString oder(const QString &text, const QString &ersatz)
{
    return text.isEmpty() ? ersatz : text;
}

QString isoZeit(const QDateTime &t)
{
    // The document keeps the local time without a zone, with milliseconds as the fraction.
    return t.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
}

QStringList leuchtenIdsVon(std::span<const ProjektModel> projekte)
{
    QStringList ids;
    QSet<QString> gesehen;
    for (const ProjektModel &p : projekte)
        for (const auto &g : p.grundstuecke)
            for (const auto &b : g.gebaeude)
                for (const auto &e : b.etagen)
                    for (const auto &r : e.raeume)
                        for (const auto &l : r.leuchten)
                            if (!l.leuchtenId.isEmpty() && !gesehen.contains(l.leuchtenId)) {
                                gesehen.insert(l.leuchtenId);
                                ids.append(l.leuchtenId);
                            }
    return ids;
}

} // namespace

QStringList verwendeteLeuchtenIds(const ProjektModel &projekt)
{
    return leuchtenIdsVon(std::span(&projekt, 1));
}

QStringList verwendeteLeuchtenIds(const QList<ProjektModel> &projekte)
{
    return leuchtenIdsVon(std::span(projekte.constData(), size_t(projekte.size())));
}

json::Json projektDokument(const ProjektModel &projekt,
                           const QList<LeuchteModel> &leuchten,
                           const QDateTime &jetzt)
{
    json::Json dok = json::Json::object();
    dok["version"] = 2;
    dok["exportiertAm"] = json::utf8(isoZeit(jetzt));
    dok["typ"] = "einzelprojekt";
    // A project that never had its creation time would be written with an empty one,
    // which the reader (rightly) refuses: the export's time stands in, so the file reads back.
    ProjektModel p = projekt;
    if (!p.erstelltAm.istGueltig())
        p.erstelltAm = Zeitpunkt(jetzt);
    if (!p.geaendertAm.istGueltig())
        p.geaendertAm = p.erstelltAm;
    dok["projekt"] = json::schreibe(p);
    json::Json liste = json::Json::array();
    for (const auto &l : leuchten)
        liste.push_back(json::schreibe(l));
    dok["leuchten"] = std::move(liste);
    return dok;
}

QByteArray projektDatei(const ProjektModel &projekt,
                        const QList<LeuchteModel> &leuchten,
                        const QDateTime &jetzt)
{
    return json::schreibe(projektDokument(projekt, leuchten, jetzt), 2);
}

QByteArray ldtText(const LeuchteModel &l)
{
    const qsizetype mc = l.cAngles.size();
    const qsizetype ng = l.gAngles.size();
    const double dc = mc >= 2 ? l.cAngles[1] - l.cAngles[0] : 0.0;
    const double dg = ng >= 2 ? l.gAngles[1] - l.gAngles[0] : 0.0;
    const double lampenFluss = l.lorl > 0 ? l.lichtstromLm / l.lorl : l.lichtstromLm;

    QStringList z;
    z << oder(l.hersteller, u"Unbekannt"_s) // 1
      << QString() // 2 type indicator
      << u"0"_s // 3 Isym: every plane written
      << QString::number(mc) << zahl(dc, 1) << QString::number(ng) << zahl(dg, 1)
      << QString() // 8 report number
      << oder(l.modellName, u"Unbekannt"_s) << l.artikelNummer << QString() // 11 file name
      << QString() // 12 date, user
      << mm(l.laengeM) << mm(l.breiteM) << mm(l.hoeheM) << mm(l.lichtaustrittLaengeM)
      << mm(l.lichtaustrittBreiteM) << mm(l.leuchtendeHoeheC0M) << mm(l.leuchtendeHoeheC90M)
      << mm(l.leuchtendeHoeheC180M) << mm(l.leuchtendeHoeheC270M)
      << u"100.0"_s // 22 downward flux fraction, not kept by the type
      // 23: EULUMDAT states the light output ratio in per cent
      << zahl(l.lorl * 100.0, 2) << u"1.0"_s << u"0.0"_s // 25 tilt
      << u"1"_s // 26 lamp sets
      << u"1"_s
      << QString::number(l.cctK) + u"K Ra"_s + QString::number(l.cri)
      // to the digit the type holds: whole lumens would change its flux on the way back
      << QString::number(std::isfinite(lampenFluss) ? lampenFluss : 0.0, 'g', 10)
      << QString::number(l.cctK) << QString::number(l.cri) << zahl(l.leistungW, 1);
    for (int i = 0; i < 10; ++i)
        z << u"0"_s;
    for (double c : l.cAngles)
        z << zahl(c, 1);
    for (double g : l.gAngles)
        z << zahl(g, 1);
    for (const auto &zeile : l.candelaMatrix)
        for (double wert : zeile)
            z << zahl(wert, 2);
    return (z.join(u'\n') + u'\n').toUtf8();
}

QString readmeText(const ProjektModel &p, const QDateTime &jetzt)
{
    const QStringList z {
        u"QUORVANE – Projektmappe"_s,
        u"==================================="_s,
        QString(),
        u"Projekt:   "_s + p.name,
        u"Adresse:   "_s + p.strasse + u", "_s + p.plz + u' ' + p.ort,
        u"Exportiert: "_s + jetzt.toString(u"yyyy-MM-dd HH:mm"_s),
        QString(),
        u"INHALT DIESER MAPPE"_s,
        u"-------------------"_s,
        u"- projekt.json   : Vollständige Projektdaten (BIM-Hierarchie)"_s,
        u"- ldt/           : LDT-Photometriedateien aller verwendeten Leuchten"_s,
        QString(),
        u"IMPORT IN LICHTPLANUNGS-TOOL"_s,
        u"----------------------------"_s,
        u"1. Starten Sie Ihr Lichtplanungs-Tool und erstellen Sie ein neues Projekt."_s,
        u"2. Importieren Sie die LDT-Dateien aus dem Ordner \"ldt/\" in Ihre Leuchtenbibliothek"_s,
        u"   (üblicherweise unter Leuchtmittel → Bibliothek → LDT importieren)."_s,
        u"3. Legen Sie die Räume gemäß den Abmessungen in projekt.json an."_s,
        u"4. Platzieren Sie die Leuchten entsprechend der Positionen (leuchten[]) je Raum."_s,
        u"5. Setzen Sie Reflexionsgrade und Wartungsfaktor aus den Raumdaten."_s,
        u"6. Starten Sie die Berechnung."_s,
        QString(),
        u"HINWEIS"_s,
        u"-------"_s,
        u"Die JSON-Datei enthält alle Berechnungsergebnisse (Em, Uo, UGR) die mit"_s,
        u"Quorvane ermittelt wurden und dienen als Referenzwerte."_s,
    };
    return z.join(u'\n') + u'\n';
}

QList<ZipEintrag> projektMappe(const ProjektModel &projekt,
                               const QList<LeuchteModel> &leuchten,
                               const QDateTime &jetzt,
                               const QHash<QString, QByteArray> &ldtDateien)
{
    const QStringList ids = verwendeteLeuchtenIds(projekt);
    const QSet<QString> verwendet(ids.cbegin(), ids.cend());
    QList<LeuchteModel> benutzt;
    for (const auto &l : leuchten)
        if (verwendet.contains(l.id))
            benutzt.append(l);

    QList<ZipEintrag> eintraege {
        {u"projekt.json"_s, projektDatei(projekt, benutzt, jetzt)},
        {u"README.txt"_s, readmeText(projekt, jetzt).toUtf8()},
    };
    QSet<QString> namen;
    for (const auto &l : benutzt) {
        const QString stamm =
            dateiname::sicher(l.hersteller) + u'_' + dateiname::sicher(l.modellName);
        QString name = stamm;
        for (int n = 2; namen.contains(name.toLower()); ++n)
            name = stamm + u'_' + QString::number(n);
        namen.insert(name.toLower());
        const auto original = ldtDateien.constFind(l.id);
        eintraege.append(
            {u"ldt/"_s + name + u".ldt"_s,
             original != ldtDateien.cend() && !original->isEmpty() ? *original : ldtText(l)});
    }
    return eintraege;
}

} // namespace austausch
