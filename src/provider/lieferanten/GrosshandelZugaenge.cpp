#include "provider/lieferanten/GrosshandelZugaenge.h"

#include "kern/Log.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

json::Json alsJson(const GrosshandelZugang &z)
{
    json::Json gruppen = json::Json::object();
    for (const auto &[name, k] : z.rabattGruppen)
        gruppen[json::utf8(name)] = json::schreibe(k);
    json::Json sortimente = json::Json::array();
    for (const QString &s : z.sortimente)
        sortimente.push_back(json::utf8(s));
    return {{"id", json::utf8(z.id)},
            {"anzeigename", json::utf8(z.anzeigename)},
            {"anbieterTyp", json::utf8(z.anbieterTyp)},
            {"customer", json::utf8(z.customer)},
            {"username", json::utf8(z.username)},
            {"updateZyklus", z.updateZyklus},
            {"sortimente", sortimente},
            {"globaleKondition", json::schreibe(z.globaleKondition)},
            {"rabattGruppen", gruppen}};
}

GrosshandelZugang ausJson(const json::Json &j)
{
    GrosshandelZugang z;
    z.id = json::textOder(j, "id");
    z.anzeigename = json::textOder(j, "anzeigename");
    z.anbieterTyp = json::textOder(j, "anbieterTyp");
    z.customer = json::textOder(j, "customer");
    z.username = json::textOder(j, "username");
    if (const auto u = j.find("updateZyklus"); u != j.end() && u->is_number_integer())
        z.updateZyklus = std::clamp<int>(
            u->get<int>(), 0, static_cast<int>(grosshandel::updateZyklen().size()) - 1);
    if (const auto s = j.find("sortimente"); s != j.end() && s->is_array())
        for (const json::Json &e : *s)
            if (e.is_string())
                z.sortimente.append(json::text(e.get<std::string>()));
    if (const auto k = j.find("globaleKondition"); k != j.end() && k->is_object())
        z.globaleKondition = json::lese<LieferantKondition>(*k);
    if (const auto g = j.find("rabattGruppen"); g != j.end() && g->is_object())
        for (auto it = g->begin(); it != g->end(); ++it)
            if (it.value().is_object())
                z.rabattGruppen.append(
                    {json::text(it.key()), json::lese<LieferantKondition>(it.value())});
    return z;
}

} // namespace

namespace grosshandel {

const QStringList &updateZyklen()
{
    static const QStringList z {u"Manuell auf Anforderung"_s,
                                u"Wöchentlich"_s,
                                u"Monatlich"_s,
                                u"Einmal im Quartal"_s,
                                u"Einmal im Halbjahr"_s,
                                u"Einmal im Jahr"_s};
    return z;
}

QString anbieterBezeichnung(const GrosshandelZugang &zugang)
{
    return zugang.anbieterTyp.trimmed().isEmpty() ? u"Anderer Anbieter"_s : zugang.anbieterTyp;
}

} // namespace grosshandel

GrosshandelZugaenge::~GrosshandelZugaenge() = default;

std::optional<GrosshandelZugang> GrosshandelZugaenge::finde(const QString &id) const
{
    for (const GrosshandelZugang &z : alle())
        if (!id.isEmpty() && z.id == id)
            return z;
    return std::nullopt;
}

DateiGrosshandelZugaenge::DateiGrosshandelZugaenge(QString pfad, QObject *parent)
    : GrosshandelZugaenge(parent)
    , m_pfad(std::move(pfad))
{
    QFile datei(m_pfad);
    if (!datei.exists() || !datei.open(QIODevice::ReadOnly))
        return;
    try {
        const json::Json liste = json::lies(datei.readAll());
        if (liste.is_array())
            for (const json::Json &j : liste)
                if (j.is_object())
                    m_zugaenge.append(ausJson(j));
    } catch (const std::exception &e) {
        logbuch::eintrag(u"Grosshandel"_s,
                         u"Zugänge nicht lesbar: "_s + QString::fromUtf8(e.what()));
    }
}

std::optional<QString> DateiGrosshandelZugaenge::speichere(const GrosshandelZugang &zugang)
{
    QList<GrosshandelZugang> neu = m_zugaenge;
    bool ersetzt = false;
    for (GrosshandelZugang &z : neu)
        if (z.id == zugang.id) {
            z = zugang;
            ersetzt = true;
        }
    if (!ersetzt)
        neu.append(zugang);
    return schreibe(std::move(neu));
}

std::optional<QString> DateiGrosshandelZugaenge::loesche(const QString &id)
{
    QList<GrosshandelZugang> neu = m_zugaenge;
    if (neu.removeIf([&id](const GrosshandelZugang &z) { return z.id == id; }) == 0)
        return std::nullopt;
    return schreibe(std::move(neu));
}

std::optional<QString> DateiGrosshandelZugaenge::schreibe(QList<GrosshandelZugang> neu)
{
    json::Json liste = json::Json::array();
    for (const GrosshandelZugang &z : std::as_const(neu))
        liste.push_back(alsJson(z));
    QSaveFile datei(m_pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return datei.errorString();
    // the access names the company's purchasing terms: the user's alone
    datei.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    datei.write(json::schreibe(liste, 2));
    if (!datei.commit())
        return datei.errorString();
    m_zugaenge = std::move(neu);
    emit geaendert();
    return std::nullopt;
}
