#include "logik/arbeitszeit/Personalakte.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace personalakte {
namespace {

// Whole days as the calendar counts them where `bis` is: elapsed hours would make a payslip of
// 61 days ago a current one whenever a change of daylight-saving time lies between.
qint64 ganzeTage(const QDateTime &von, const QDateTime &bis)
{
    const QDateTime anfang = von.toTimeZone(bis.timeZone());
    qint64 tage = anfang.date().daysTo(bis.date());
    if (tage > 0 && anfang.time() > bis.time())
        --tage;
    return tage;
}

} // namespace

QList<PflichtCheck> pflichtDokumente(const MitgliedsEintrag &mitglied,
                                     const QList<MitarbeiterDokument> &dokumente,
                                     const QDateTime &jetzt)
{
    const auto hat = [&dokumente](DokumentTyp typ) {
        return std::any_of(
            dokumente.cbegin(), dokumente.cend(), [typ](const auto &d) { return d.typ == typ; });
    };
    QList<PflichtCheck> r;
    const bool vertrag = hat(DokumentTyp::arbeitsvertrag);
    r.append({u"Arbeitsvertrag"_s,
              vertrag,
              true,
              vertrag ? u"vorhanden"_s : u"fehlt — bitte Vertrag als PDF hochladen"_s});
    const bool steuer = !mitglied.steuerId.trimmed().isEmpty() || hat(DokumentTyp::bescheinigung);
    r.append({u"Steuer-/SV-Information"_s,
              steuer,
              false,
              steuer ? u"in Stammdaten oder Akte"_s
                     : u"Steuer-ID in Stammdaten ergänzen oder Bescheinigung hochladen"_s});
    if (mitglied.eintrittsDatum && mitglied.eintrittsDatum->daysTo(jetzt.date()) > lohnbelegTage) {
        std::optional<QDateTime> neueste;
        for (const MitarbeiterDokument &d : dokumente)
            if (d.typ == DokumentTyp::lohnabrechnung && (!neueste || d.erstelltAm > *neueste))
                neueste = d.erstelltAm;
        const bool aktuell = neueste && ganzeTage(*neueste, jetzt) <= lohnbelegTage;
        r.append(
            {u"Aktuelle Lohnabrechnung"_s,
             aktuell,
             false,
             aktuell ? u"letzte ≤ 60 Tage alt"_s : u"letzter Lohn-Beleg liegt > 60 Tage zurück"_s});
    }
    return r;
}

Vollstaendigkeit bewerte(const QList<PflichtCheck> &checks)
{
    Vollstaendigkeit r = Vollstaendigkeit::vollstaendig;
    for (const PflichtCheck &c : checks) {
        if (c.erfuellt)
            continue;
        if (c.pflicht)
            return Vollstaendigkeit::unvollstaendig;
        r = Vollstaendigkeit::empfehlungenOffen;
    }
    return r;
}

const QList<DokumentTyp> &gruppenReihenfolge()
{
    static const QList<DokumentTyp> reihe = {DokumentTyp::arbeitsvertrag,
                                             DokumentTyp::lohnabrechnung,
                                             DokumentTyp::bescheinigung,
                                             DokumentTyp::schulungsnachweis,
                                             DokumentTyp::krankmeldung,
                                             DokumentTyp::dienstwagenvereinbarung,
                                             DokumentTyp::sonstiges};
    return reihe;
}

bool nachJahren(DokumentTyp typ)
{
    return typ == DokumentTyp::lohnabrechnung || typ == DokumentTyp::krankmeldung;
}

QString anzahlText(qsizetype anzahl)
{
    return QString::number(anzahl) + (anzahl == 1 ? u" Dokument"_s : u" Dokumente"_s);
}

} // namespace personalakte
