#include "logik/leuchten/KatalogRegeln.h"

#include "models/leuchte/Wartungsfaktor.h"
#include "plattform/cloud/SpeicherAdressen.h"

#include <QSet>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// The storage service and bucket of the catalogue's public addresses, set at build time.
const QString katalogSpeicherHost = u"storage.quorvane.invalid"_s;
const QString katalogSpeicherBucket = u"quorvane-katalog"_s;

constexpr qint64 katalogSekundenProStunde = 3600;
constexpr qint64 katalogHoechstesAlterStunden = 24;

bool katalogIstOeffentlicherOrdner(const QString &pfad)
{
    if (!pfad.startsWith(u"leuchten_katalog/"_s) && !pfad.startsWith(u"leuchten_3d_modelle/"_s))
        return false;
    // A path that climbs or names no file would leave the public folders.
    const QStringList teile = pfad.split(u'/');
    for (const QString &teil : teile)
        if (teil.isEmpty() || teil == u"."_s || teil == u".."_s || teil.contains(u'\\'))
            return false;
    return true;
}

} // namespace

namespace katalog {

const IndexDatei &katalogIndex()
{
    static const IndexDatei d {u"leuchten_katalog/katalog_index.json"_s,
                               u"katalog_index_json"_s,
                               u"katalog_index_datum"_s};
    return d;
}

const IndexDatei &ugrIndex()
{
    static const IndexDatei d {u"leuchten_katalog/ugr_datenblatt_index.json"_s,
                               u"ugr_datenblatt_index_json"_s,
                               u"ugr_datenblatt_index_datum"_s};
    return d;
}

const IndexDatei &lebensdauerIndex()
{
    static const IndexDatei d {u"leuchten_katalog/lebensdauer_datenblatt_index.json"_s,
                               u"lebensdauer_datenblatt_index_json"_s,
                               u"lebensdauer_datenblatt_index_datum"_s};
    return d;
}

const IndexDatei &modell3dIndex()
{
    static const IndexDatei d {u"leuchten_3d_modelle/index.json"_s,
                               u"leuchten_3d_index_json"_s,
                               u"leuchten_3d_index_datum"_s};
    return d;
}

QStringList cacheSchluessel()
{
    QStringList schluessel;
    for (const IndexDatei *d :
         {&katalogIndex(), &modell3dIndex(), &ugrIndex(), &lebensdauerIndex()})
        schluessel << d->bodySchluessel << d->datumSchluessel;
    return schluessel;
}

QString storagePfadZuUrl(const QString &pfad)
{
    return cloud::ladeAdresse(katalogSpeicherHost, katalogSpeicherBucket, pfad);
}

std::optional<QString> oeffentlicherPfad(const QString &adresse)
{
    const QString praefix = cloud::objektAdresse(katalogSpeicherHost, katalogSpeicherBucket, {});
    if (!adresse.startsWith(praefix))
        return std::nullopt;
    const QString rest = adresse.mid(praefix.size());
    const qsizetype frage = rest.indexOf(u'?');
    if (frage <= 0)
        return std::nullopt;
    const QUrlQuery query(rest.mid(frage + 1));
    if (query.queryItemValue(u"alt"_s) != u"media"_s || query.hasQueryItem(u"token"_s))
        return std::nullopt;
    const QString pfad = QUrl::fromPercentEncoding(rest.left(frage).toLatin1());
    if (!katalogIstOeffentlicherOrdner(pfad))
        return std::nullopt;
    return pfad;
}

QDateTime letzteSonntagMitternacht(const QDateTime &jetzt)
{
    const QDate heute = jetzt.date();
    const int tage = heute.dayOfWeek() % 7;
    // A copy keeps the time's kind (local, UTC, offset).
    QDateTime mitternacht = jetzt;
    mitternacht.setDate(heute.addDays(-tage));
    mitternacht.setTime(QTime(0, 0));
    return mitternacht;
}

std::optional<QDateTime> liesDatum(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    QDateTime zeit = QDateTime::fromString(*text, Qt::ISODateWithMs);
    if (!zeit.isValid())
        zeit = QDateTime::fromString(*text, Qt::ISODate);
    if (!zeit.isValid())
        return std::nullopt;
    return zeit;
}

bool istWoechentlicheAktualisierungFaellig(const QDateTime &gespeichert, const QDateTime &jetzt)
{
    return gespeichert < letzteSonntagMitternacht(jetzt);
}

namespace {

qint64 katalogAlterStunden(const QDateTime &gespeichert, const QDateTime &jetzt)
{
    return gespeichert.secsTo(jetzt) / katalogSekundenProStunde;
}

} // namespace

bool istFrisch(const std::optional<QDateTime> &gespeichert,
               const QDateTime &jetzt,
               bool woechentlich)
{
    if (!gespeichert || katalogAlterStunden(*gespeichert, jetzt) >= katalogHoechstesAlterStunden)
        return false;
    return !woechentlich || !istWoechentlicheAktualisierungFaellig(*gespeichert, jetzt);
}

bool istRefreshFaellig(const std::optional<QDateTime> &gespeichert, const QDateTime &jetzt)
{
    return !istFrisch(gespeichert, jetzt, true);
}

QList<KatalogIndexEintrag> mitZusatzIndizes(QList<KatalogIndexEintrag> eintraege,
                                            const ZusatzIndizes &zusatz)
{
    if (zusatz.leer())
        return eintraege;
    for (KatalogIndexEintrag &e : eintraege) {
        if (const auto it = zusatz.modelle3d.constFind(e.pfad); it != zusatz.modelle3d.cend())
            e.modell3dUrl = storagePfadZuUrl(it.value());
        const QString basis = basisArtNr(e.dateiname);
        if (const auto it = zusatz.ugr.constFind(basis); it != zusatz.ugr.cend())
            e.manuellUgr = it.value();
        if (const auto it = zusatz.lebensdauer.constFind(basis); it != zusatz.lebensdauer.cend()) {
            e.lebensdauerLxx = it->lxx;
            e.lebensdauerStunden = it->stunden;
        }
    }
    return eintraege;
}

std::optional<QString> ugrKategorie(std::optional<double> manuellUgr)
{
    if (!manuellUgr)
        return std::nullopt;
    if (*manuellUgr <= 16)
        return u"UGR < 16"_s;
    if (*manuellUgr <= 19)
        return u"UGR < 19"_s;
    if (*manuellUgr <= 22)
        return u"UGR < 22"_s;
    return std::nullopt;
}

LeuchteModel
alsLeuchte(const KatalogIndexEintrag &eintrag, const LeuchteModel &gelesen, const QDateTime &jetzt)
{
    LeuchteModel l;
    l.id = eintrag.cacheId();
    l.hersteller = gelesen.hersteller;
    l.modellName = eintrag.anzeigeName();
    l.artikelNummer = eintrag.anzeigeName();
    l.isStandard = true;
    l.needsReview = gelesen.needsReview;
    l.leistungW = gelesen.leistungW;
    l.effizienzLmW = gelesen.effizienzLmW;
    l.lichtstromLm = gelesen.lichtstromLm;
    l.cri = gelesen.cri;
    l.lorl = gelesen.lorl;
    l.wartungsfaktor = gelesen.wartungsfaktor;
    l.form = gelesen.form;
    l.laengeM = gelesen.laengeM;
    l.breiteM = gelesen.breiteM;
    l.hoeheM = gelesen.hoeheM;
    l.durchmesserM = gelesen.durchmesserM;
    l.lichtaustrittLaengeM = gelesen.lichtaustrittLaengeM;
    l.lichtaustrittBreiteM = gelesen.lichtaustrittBreiteM;
    l.isym = gelesen.isym;
    l.cAngles = gelesen.cAngles;
    l.gAngles = gelesen.gAngles;
    l.candelaMatrix = gelesen.candelaMatrix;
    l.ugrTabelle = gelesen.ugrTabelle;
    l.parserWarnungen = gelesen.parserWarnungen;
    if (eintrag.montageArt)
        l.montageArten = {*eintrag.montageArt};
    l.bauart = eintrag.bauart;
    l.dimmTyp = eintrag.dimmTyp;
    l.leuchteTyp = eintrag.leuchteTyp;
    l.manuellUgr = eintrag.manuellUgr;
    l.modell3dUrl = eintrag.modell3dUrl;
    l.bereich = eintrag.bereich;
    l.cctK = eintrag.kannTunableWhite ? 0 : gelesen.cctK;
    l.lichtKanalTyp =
        eintrag.kannTunableWhite ? LichtKanalTyp::tunableWhite : LichtKanalTyp::singleChannel;
    l.ugrKategorie = ugrKategorie(eintrag.manuellUgr).value_or(gelesen.ugrKategorie);
    l.importiertAm = jetzt;
    l.lebensdauerLxx = eintrag.lebensdauerLxx.value_or(80);
    l.lebensdauerStunden = eintrag.lebensdauerStunden.value_or(50000);
    return l;
}

json::Json
communityLeuchtenDaten(const QString &dokumentId, json::Json daten, const QDateTime &jetzt)
{
    if (!daten.is_object())
        daten = json::Json::object();
    const auto fehlt = [&daten](const char *s) {
        const auto it = daten.find(s);
        return it == daten.end() || it->is_null();
    };
    daten["id"] = json::utf8(u"community_"_s + dokumentId);
    daten["isStandard"] = true;
    daten["gemeinschaftGeteilt"] = false;
    if (fehlt("modellName") && !fehlt("modellbezeichnung"))
        daten["modellName"] = daten["modellbezeichnung"];
    if (fehlt("manuellUgr") && !fehlt("manuellUGR"))
        daten["manuellUgr"] = daten["manuellUGR"];
    const json::Json vorgaben = {
        {"cAngles", json::Json::array()},
        {"gAngles", json::Json::array()},
        {"candelaMatrix", json::Json::array()},
        {"parserWarnungen", json::Json::array()},
        {"effizienzLmW", 0.0},
        {"wartungsfaktor", standardWartungsfaktor},
        {"form", "rechteckig"},
        {"lorl", 1.0},
        {"lichtaustrittLaengeM", 0.0},
        {"lichtaustrittBreiteM", 0.0},
        {"durchmesserM", 0.0},
        {"hoeheM", 0.1},
        {"breiteM", 0.1},
        {"laengeM", 0.1},
        {"isym", 0},
        {"ugrKategorie", "Unbekannt"},
        {"importiertAm", json::utf8(jetzt.toString(Qt::ISODateWithMs))},
        {"leuchteTyp", "normal"},
        {"cctK", 0},
        {"cri", 80},
        {"artikelNummer", ""},
        {"hersteller", ""},
        {"modellName", json::utf8(dokumentId)},
    };
    for (const auto &[schluessel, wert] : vorgaben.items())
        if (fehlt(schluessel.c_str()))
            daten[schluessel] = wert;
    return daten;
}

bool passt(const LeuchtenFilter &filter, const KatalogIndexEintrag &e)
{
    if (!filter.suche.isEmpty()) {
        const QString s = filter.suche.toLower();
        const auto enthaelt = [&s](const std::optional<QString> &text) {
            return text && text->toLower().contains(s);
        };
        if (!e.dateiname.toLower().contains(s) && !e.anzeigeName().toLower().contains(s)
            && !enthaelt(e.modellName) && !enthaelt(e.hersteller))
            return false;
    }
    // Catalogue entries carry no shape, and "Dimmbar" narrows only the own luminaires.
    if (filter.ugr && !leuchtenfilter::passtUgr(*filter.ugr, e.manuellUgr))
        return false;
    if (filter.farbtemperatur
        && !leuchtenfilter::passtFarbtemperatur(*filter.farbtemperatur, e.kannTunableWhite, e.cctK))
        return false;
    if (filter.montage && e.montageArt != filter.montage)
        return false;
    if (filter.bauart && e.bauart != *filter.bauart)
        return false;
    return true;
}

QList<KatalogIndexEintrag> gefiltert(const LeuchtenFilter &filter,
                                     const QList<KatalogIndexEintrag> &eintraege,
                                     const QList<LeuchteModel> &eigene)
{
    QSet<QString> eigeneIds;
    eigeneIds.reserve(eigene.size());
    for (const LeuchteModel &l : eigene)
        eigeneIds.insert(l.id);
    QList<KatalogIndexEintrag> treffer;
    for (const KatalogIndexEintrag &e : eintraege)
        if (!eigeneIds.contains(e.cacheId()) && passt(filter, e))
            treffer.append(e);
    return treffer;
}

} // namespace katalog
