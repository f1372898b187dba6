#include "models/projekt/PlanMetadaten.h"

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace plandaten {

namespace {

template <typename E> struct MetaZeile
{
    E wert;
    const char *name;
    const char16_t *bezeichnung;
};

constexpr std::array<MetaZeile<PlanArt>, 16> metaPlanArten {{
    {PlanArt::lageplan, "lageplan", u"Lageplan"},
    {PlanArt::uebersichtsplan, "uebersichtsplan", u"Übersichtsplan"},
    {PlanArt::genehmigungsplan, "genehmigungsplan", u"Genehmigungsplan"},
    {PlanArt::werkplan, "werkplan", u"Werkplan"},
    {PlanArt::detailplan, "detailplan", u"Detailplan"},
    {PlanArt::schnittplan, "schnittplan", u"Schnittplan"},
    {PlanArt::ansichtsplan, "ansichtsplan", u"Ansicht"},
    {PlanArt::elektroplan, "elektroplan", u"Elektroplan"},
    {PlanArt::beleuchtungsplan, "beleuchtungsplan", u"Beleuchtungsplan"},
    {PlanArt::sensorplan, "sensorplan", u"Sensorplan"},
    {PlanArt::kabelplan, "kabelplan", u"Kabelplan"},
    {PlanArt::rettungsweg, "rettungsweg", u"Rettungswegeplan"},
    {PlanArt::bemassungsplan, "bemassungsplan", u"Bemaßungsplan"},
    {PlanArt::fluchtRettung, "fluchtRettung", u"Flucht- und Rettungsplan"},
    {PlanArt::brandschutz, "brandschutz", u"Brandschutzplan"},
    {PlanArt::notleuchten, "notleuchten", u"Notleuchtenplan"},
}};

struct MetaMassstabZeile
{
    PlanMassstab wert;
    const char *name;
    int nenner;
};

constexpr std::array<MetaMassstabZeile, 10> metaMassstaebe {{
    {PlanMassstab::m_1_5000, "m_1_5000", 5000},
    {PlanMassstab::m_1_1000, "m_1_1000", 1000},
    {PlanMassstab::m_1_500, "m_1_500", 500},
    {PlanMassstab::m_1_200, "m_1_200", 200},
    {PlanMassstab::m_1_100, "m_1_100", 100},
    {PlanMassstab::m_1_50, "m_1_50", 50},
    {PlanMassstab::m_1_20, "m_1_20", 20},
    {PlanMassstab::m_1_10, "m_1_10", 10},
    {PlanMassstab::m_1_5, "m_1_5", 5},
    {PlanMassstab::m_1_1, "m_1_1", 1},
}};

struct MetaFormatZeile
{
    NormPapierformat wert;
    const char *name;
    const char16_t *bezeichnung;
    double breiteMm;
    double hoeheMm;
};

constexpr std::array<MetaFormatZeile, 5> metaFormate {{
    {NormPapierformat::a0, "a0", u"A0", 841, 1189},
    {NormPapierformat::a1, "a1", u"A1", 594, 841},
    {NormPapierformat::a2, "a2", u"A2", 420, 594},
    {NormPapierformat::a3, "a3", u"A3", 297, 420},
    {NormPapierformat::a4, "a4", u"A4", 210, 297},
}};

template <typename Tabelle, typename E> const auto &metaZeileVon(const Tabelle &t, E wert)
{
    for (const auto &z : t)
        if (z.wert == wert)
            return z;
    return t.front();
}

template <typename Tabelle, typename E>
E metaWertAus(const Tabelle &t, const QString &name, E ersatz)
{
    for (const auto &z : t)
        if (name == QLatin1String(z.name))
            return z.wert;
    return ersatz;
}

QString metaText(const json::Json &o, const char *schluessel, const QString &pfad)
{
    const auto it = o.find(schluessel);
    if (it == o.end())
        throw json::LeseFehler(pfad + u'.' + QLatin1String(schluessel), u"fehlt"_s);
    if (!it->is_string())
        throw json::LeseFehler(pfad + u'.' + QLatin1String(schluessel),
                               u"Text erwartet, "_s + json::artName(*it) + u" gefunden"_s);
    return json::text(it->get<std::string>());
}

// An enum's name: absent, or not text, is no match.
QString metaName(const json::Json &o, const char *schluessel)
{
    const auto it = o.find(schluessel);
    return it != o.end() && it->is_string() ? json::text(it->get<std::string>()) : QString();
}

std::optional<QString> metaOptional(const json::Json &o, const char *schluessel)
{
    const auto it = o.find(schluessel);
    if (it == o.end() || !it->is_string())
        return std::nullopt;
    return json::text(it->get<std::string>());
}

// Local wall-clock time without a zone, milliseconds kept: a time read back equals the one
// written.
QString metaLokalIso(const QDateTime &zeit)
{
    return zeit.toLocalTime().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
}

} // namespace

QString bezeichnung(PlanArt art)
{
    return QString::fromUtf16(metaZeileVon(metaPlanArten, art).bezeichnung);
}

QString bezeichnung(PlanMassstab massstab)
{
    return u"1:"_s + QString::number(nenner(massstab));
}

QString bezeichnung(NormPapierformat format)
{
    return QString::fromUtf16(metaZeileVon(metaFormate, format).bezeichnung);
}

QString kurzzeichen(PapierOrientierung orientierung)
{
    return orientierung == PapierOrientierung::hochkant ? u"h"_s : u"q"_s;
}

int nenner(PlanMassstab massstab)
{
    return metaZeileVon(metaMassstaebe, massstab).nenner;
}

std::optional<PlanMassstab> massstabMitNenner(int n)
{
    for (const MetaMassstabZeile &z : metaMassstaebe)
        if (z.nenner == n)
            return z.wert;
    return std::nullopt;
}

QSizeF hochkantMm(NormPapierformat format)
{
    const MetaFormatZeile &z = metaZeileVon(metaFormate, format);
    return QSizeF(z.breiteMm, z.hoeheMm);
}

QString name(PlanArt art)
{
    return QLatin1String(metaZeileVon(metaPlanArten, art).name);
}

QString name(PlanMassstab massstab)
{
    return QLatin1String(metaZeileVon(metaMassstaebe, massstab).name);
}

QString name(NormPapierformat format)
{
    return QLatin1String(metaZeileVon(metaFormate, format).name);
}

QString name(PapierOrientierung orientierung)
{
    return orientierung == PapierOrientierung::hochkant ? u"hochkant"_s : u"quer"_s;
}

PlanArt planArtAus(const QString &n)
{
    return metaWertAus(metaPlanArten, n, PlanArt::werkplan);
}

PlanMassstab massstabAus(const QString &n)
{
    return metaWertAus(metaMassstaebe, n, PlanMassstab::m_1_100);
}

NormPapierformat papierformatAus(const QString &n)
{
    return metaWertAus(metaFormate, n, NormPapierformat::a3);
}

PapierOrientierung orientierungAus(const QString &n)
{
    return n == u"hochkant"_s ? PapierOrientierung::hochkant : PapierOrientierung::quer;
}

json::Json Plankopf::toJson() const
{
    json::Json o = json::Json::object();
    for (const auto &[schluessel, wert] :
         {std::pair {"bauherr", &bauherr},
          std::pair {"bauvorhaben", &bauvorhaben},
          std::pair {"adresse", &adresse},
          std::pair {"planungsbuero", &planungsbuero},
          std::pair {"planungsbueroAnschrift", &planungsbueroAnschrift}})
        if (!wert->isEmpty())
            o[schluessel] = json::utf8(*wert);
    return o;
}

Plankopf Plankopf::fromJson(const json::Json &objekt)
{
    if (!objekt.is_object())
        throw json::LeseFehler(u"$.plankopf"_s, u"Objekt erwartet"_s);
    Plankopf k;
    for (const auto &[schluessel, wert] :
         {std::pair {"bauherr", &k.bauherr},
          std::pair {"bauvorhaben", &k.bauvorhaben},
          std::pair {"adresse", &k.adresse},
          std::pair {"planungsbuero", &k.planungsbuero},
          std::pair {"planungsbueroAnschrift", &k.planungsbueroAnschrift}})
        if (objekt.contains(schluessel))
            *wert = metaText(objekt, schluessel, u"$.plankopf"_s);
    return k;
}

PlanMetadaten::PlanMetadaten(PlanArt art,
                             QString planNr,
                             QString titel,
                             NormPapierformat papierformat,
                             PapierOrientierung orientierung,
                             Plankopf plankopf,
                             std::optional<QString> etageId,
                             std::optional<QString> gebaeudeId,
                             PlanOptionen optionen)
    : m_id(optionen.id.isEmpty() ? ids::uuid() : std::move(optionen.id))
    , m_planNr(std::move(planNr))
    , m_titel(std::move(titel))
    , m_art(art)
    , m_massstab(optionen.massstab)
    , m_papierformat(papierformat)
    , m_orientierung(orientierung)
    , m_erstAusgabe(optionen.erstAusgabe.isValid() ? optionen.erstAusgabe.toLocalTime()
                                                   : QDateTime::currentDateTime())
    , m_revisionen(std::move(optionen.revisionen))
    , m_plankopf(std::move(plankopf))
    , m_etageId(std::move(etageId))
    , m_gebaeudeId(std::move(gebaeudeId))
    , m_vorgaengerPlanId(std::move(optionen.vorgaengerPlanId))
    , m_pdfPfad(std::move(optionen.pdfPfad))
{
    for (const RevisionsEintrag &r : m_revisionen)
        if (!r.datum.isValid())
            throw Fehler(u"Revision „%1“ ohne gültiges Datum"_s.arg(r.index));
}

QString PlanMetadaten::aktuellerIndex() const
{
    return m_revisionen.isEmpty() ? u"—"_s : m_revisionen.constLast().index;
}

QDateTime PlanMetadaten::aktuellesDatum() const
{
    return m_revisionen.isEmpty() ? m_erstAusgabe : m_revisionen.constLast().datum;
}

QSizeF PlanMetadaten::blattMm() const
{
    const QSizeF hoch = hochkantMm(m_papierformat);
    return m_orientierung == PapierOrientierung::quer ? hoch.transposed() : hoch;
}

json::Json PlanMetadaten::toJson() const
{
    json::Json o = json::Json::object();
    o["id"] = json::utf8(m_id);
    o["planNr"] = json::utf8(m_planNr);
    o["titel"] = json::utf8(m_titel);
    o["art"] = json::utf8(name(m_art));
    o["massstab"] = json::utf8(name(m_massstab));
    o["papierformat"] = json::utf8(name(m_papierformat));
    o["orientierung"] = json::utf8(name(m_orientierung));
    o["erstAusgabe"] = json::utf8(metaLokalIso(m_erstAusgabe));
    if (!m_revisionen.isEmpty()) {
        json::Json liste = json::Json::array();
        for (const RevisionsEintrag &r : m_revisionen)
            liste.push_back(json::schreibe(r));
        o["revisionen"] = std::move(liste);
    }
    o["plankopf"] = m_plankopf.toJson();
    for (const auto &[schluessel, wert] : {std::pair {"etageId", &m_etageId},
                                           std::pair {"gebaeudeId", &m_gebaeudeId},
                                           std::pair {"vorgaengerPlanId", &m_vorgaengerPlanId},
                                           std::pair {"pdfPfad", &m_pdfPfad}})
        if (*wert)
            o[schluessel] = json::utf8(**wert);
    return o;
}

PlanMetadaten PlanMetadaten::fromJson(const json::Json &objekt)
{
    if (!objekt.is_object())
        throw json::LeseFehler(u"$"_s,
                               u"Objekt erwartet, "_s + json::artName(objekt) + u" gefunden"_s);
    const QString datumText = metaText(objekt, "erstAusgabe", u"$"_s);
    QDateTime erst = QDateTime::fromString(datumText, Qt::ISODateWithMs);
    if (!erst.isValid())
        throw json::LeseFehler(u"$.erstAusgabe"_s, u"Kein gültiges Datum: "_s + datumText);
    PlanOptionen opt;
    opt.id = metaOptional(objekt, "id").value_or(QString());
    opt.massstab = massstabAus(metaName(objekt, "massstab"));
    opt.erstAusgabe = erst.toLocalTime();
    if (const auto it = objekt.find("revisionen"); it != objekt.end() && !it->is_null()) {
        if (!it->is_array())
            throw json::LeseFehler(u"$.revisionen"_s, u"Liste erwartet"_s);
        for (std::size_t i = 0; i < it->size(); ++i) {
            const QString pfad = u"$.revisionen[%1]"_s.arg(i);
            try {
                opt.revisionen.append(json::lese<RevisionsEintrag>((*it)[i]));
            } catch (const json::LeseFehler &f) {
                throw json::LeseFehler(pfad, f.meldung());
            }
            if (!opt.revisionen.constLast().datum.isValid())
                throw json::LeseFehler(pfad + u".datum"_s, u"Kein gültiges Datum"_s);
        }
    }
    opt.vorgaengerPlanId = metaOptional(objekt, "vorgaengerPlanId");
    opt.pdfPfad = metaOptional(objekt, "pdfPfad");
    Plankopf kopf;
    if (const auto it = objekt.find("plankopf"); it != objekt.end() && !it->is_null())
        kopf = Plankopf::fromJson(*it);
    return PlanMetadaten(planArtAus(metaName(objekt, "art")),
                         metaText(objekt, "planNr", u"$"_s),
                         metaText(objekt, "titel", u"$"_s),
                         papierformatAus(metaName(objekt, "papierformat")),
                         orientierungAus(metaName(objekt, "orientierung")),
                         std::move(kopf),
                         metaOptional(objekt, "etageId"),
                         metaOptional(objekt, "gebaeudeId"),
                         std::move(opt));
}

QString datumFormatiert(const QDateTime &zeit)
{
    return zeit.toLocalTime().toString(u"dd.MM.yyyy"_s);
}

} // namespace plandaten
