#include "provider/kollaboration/Sperren.h"

#include "kern/EnumTabelle.h"
#include "plattform/cloud/Sammlungen.h"

using namespace Qt::StringLiterals;

namespace {

struct DokumentArtDaten
{
    QString sperrSammlung;
    QString akkusativ;
};

const EnumTabelle<DokumentArt, DokumentArtDaten> &dokumentArtTabelle()
{
    using A = DokumentArt;
    static const EnumTabelle<A, DokumentArtDaten> t {
        {enumWert<A::angebot>, u"Angebot"_s, {u"angebote_locks"_s, u"das Angebot"_s}},
        {enumWert<A::lieferant_angebot>,
         u"Lieferant-Angebot"_s,
         {u"lieferant_angebote_locks"_s, u"das Lieferant-Angebot"_s}},
        {enumWert<A::ausgangslieferschein>,
         u"Lieferschein"_s,
         {u"ausgangslieferscheine_locks"_s, u"den Lieferschein"_s}},
        {enumWert<A::eingangsrechnung>,
         u"Eingangsrechnung"_s,
         {u"eingangsrechnungen_locks"_s, u"die Eingangsrechnung"_s}},
        {enumWert<A::rechnung>, u"Rechnung"_s, {u"rechnungen_locks"_s, u"die Rechnung"_s}},
        {enumWert<A::retoure>, u"Retoure"_s, {u"retouren_locks"_s, u"die Retoure"_s}},
        {enumWert<A::reklamation>,
         u"Reklamation"_s,
         {u"reklamationen_locks"_s, u"die Reklamation"_s}},
        {enumWert<A::bestellung>, u"Bestellung"_s, {u"bestellungen_locks"_s, u"die Bestellung"_s}},
        {enumWert<A::anfrage>, u"Anfrage"_s, {u"anfragen_locks"_s, u"die Anfrage"_s}},
        {enumWert<A::auftrag>, u"Auftrag"_s, {u"auftraege_locks"_s, u"den Auftrag"_s}},
        {enumWert<A::projekt>, u"Projekt"_s, {sammlungen::projekteLocks, u"das Projekt"_s}},
    };
    return t;
}

// A cloud timestamp, or ISO-8601 text as older writers left it.
std::optional<Zeitstempel> sperrZeitAus(const CloudWert &wert)
{
    if (const auto zeit = wert.zeit())
        return zeit;
    if (const auto text = wert.text()) {
        const QDateTime d = QDateTime::fromString(*text, Qt::ISODateWithMs);
        if (d.isValid())
            return Zeitstempel::aus(d);
    }
    return std::nullopt;
}

// Long past: a lock without a readable validity has none left.
constexpr Zeitstempel sperrLangeVorbei {0};

} // namespace

namespace kollaboration {

QString schluessel(DokumentArt art)
{
    return dokumentArtTabelle().name(art);
}

DokumentArt artAus(const QString &text)
{
    return dokumentArtTabelle().namen().aus(text, DokumentArt::angebot);
}

QString bezeichnung(DokumentArt art)
{
    return dokumentArtTabelle().bezeichnung(art);
}

QString akkusativ(DokumentArt art)
{
    return dokumentArtTabelle().daten(art).akkusativ;
}

QString dokumentLockPfad(DokumentArt art, const QString &id)
{
    return dokumentArtTabelle().daten(art).sperrSammlung + u'/' + id + u"/global_lock/global"_s;
}

QString etagenLockPfad(const QString &projektId, const QString &etageId)
{
    return sammlungen::projekteLocks + u'/' + projektId + u'/' + sammlungen::etagen + u'/'
        + etageId;
}

QString presenceSammlung(const QString &projektId)
{
    return sammlungen::projektePresence + u'/' + projektId + u"/users"_s;
}

QString presencePfad(const QString &projektId, const QString &uid)
{
    return presenceSammlung(projektId) + u'/' + uid;
}

DokumentLock
dokumentLockAus(const CloudMap &daten, DokumentArt art, const QString &id, Zeitstempel jetzt)
{
    DokumentLock l;
    l.ressourceTyp = schluessel(art);
    l.ressourceId = id;
    l.gehaltenVonUid = daten.value(u"gehaltenVonUid"_s).textOder();
    l.gehaltenVonName = daten.value(u"gehaltenVonName"_s).textOder(unbekannterName);
    l.gehaltenSeit = sperrZeitAus(daten.value(u"gehaltenSeit"_s)).value_or(jetzt);
    l.heartbeatBis = sperrZeitAus(daten.value(u"heartbeatBis"_s)).value_or(sperrLangeVorbei);
    l.uebernahmeAnforderungVon = daten.value(u"uebernahmeAnforderungVon"_s).text();
    l.uebernahmeAnforderungName = daten.value(u"uebernahmeAnforderungName"_s).text();
    l.uebernahmeAnforderungZeitpunkt =
        sperrZeitAus(daten.value(u"uebernahmeAnforderungZeitpunkt"_s));
    return l;
}

EtagenLock etagenLockAus(const CloudMap &daten, const QString &etageId, Zeitstempel jetzt)
{
    EtagenLock l;
    l.etageId = etageId;
    l.gehaltenVonUid = daten.value(u"gehaltenVonUid"_s).textOder();
    l.gehaltenVonName = daten.value(u"gehaltenVonName"_s).textOder(unbekannterName);
    l.gehaltenSeit = sperrZeitAus(daten.value(u"gehaltenSeit"_s)).value_or(jetzt);
    l.heartbeatBis = sperrZeitAus(daten.value(u"heartbeatBis"_s)).value_or(sperrLangeVorbei);
    return l;
}

CloudMap zuCloud(const DokumentLock &lock)
{
    CloudMap m {
        {u"ressourceTyp"_s, lock.ressourceTyp},
        {u"ressourceId"_s, lock.ressourceId},
        {u"gehaltenVonUid"_s, lock.gehaltenVonUid},
        {u"gehaltenVonName"_s, lock.gehaltenVonName},
        {u"gehaltenSeit"_s, lock.gehaltenSeit},
        {u"heartbeatBis"_s, lock.heartbeatBis},
    };
    if (lock.uebernahmeAnforderungVon)
        m.insert(u"uebernahmeAnforderungVon"_s, *lock.uebernahmeAnforderungVon);
    if (lock.uebernahmeAnforderungName)
        m.insert(u"uebernahmeAnforderungName"_s, *lock.uebernahmeAnforderungName);
    if (lock.uebernahmeAnforderungZeitpunkt)
        m.insert(u"uebernahmeAnforderungZeitpunkt"_s, *lock.uebernahmeAnforderungZeitpunkt);
    return m;
}

CloudMap zuCloud(const EtagenLock &lock)
{
    return {
        {u"etageId"_s, lock.etageId},
        {u"gehaltenVonUid"_s, lock.gehaltenVonUid},
        {u"gehaltenVonName"_s, lock.gehaltenVonName},
        {u"gehaltenSeit"_s, lock.gehaltenSeit},
        {u"heartbeatBis"_s, lock.heartbeatBis},
    };
}

LockOwnerInfo berechneLockOwnerInfo(const std::optional<DokumentLock> &lock,
                                    const QString &uid,
                                    Zeitstempel jetzt)
{
    LockOwnerInfo info;
    if (!lock || lock->istAbgelaufen(jetzt))
        return info;
    info.istFrei = false;
    if (!uid.isEmpty() && lock->gehaltenVonUid == uid) {
        info.istEigen = true;
        info.uebernahmeAngefordert =
            lock->uebernahmeAnforderungVon && !lock->uebernahmeAnforderungVon->isEmpty();
        info.uebernahmeAnforderungName = lock->uebernahmeAnforderungName;
        return info;
    }
    info.gehaltenVonName = lock->gehaltenVonName;
    info.gehaltenVonUid = lock->gehaltenVonUid;
    info.gehaltenSeit = lock->gehaltenSeit;
    return info;
}

Zeitstempel plusSek(Zeitstempel zeit, qint64 sekunden)
{
    return {zeit.mikrosekunden + sekunden * 1'000'000};
}

} // namespace kollaboration
