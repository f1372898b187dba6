#include "plattform/Einstellungen.h"

#include "kern/Log.h"
#include "kern/json/Json.h"
#include "plattform/Datenbank.h"

using namespace Qt::StringLiterals;

namespace {

const DatenbankSchema &schema()
{
    static const DatenbankSchema s {
        1,
        [](Datenbank &db) {
            db.ausfuehren(u"CREATE TABLE IF NOT EXISTS einstellungen ("
                          "schluessel TEXT PRIMARY KEY, art INTEGER NOT NULL, wert)"_s);
        },
        {},
        {},
        {},
        {},
    };
    return s;
}

QVariant listeAlsText(const QStringList &liste)
{
    json::Json j = json::Json::array();
    for (const QString &s : liste)
        j.push_back(json::utf8(s));
    return QString::fromUtf8(json::schreibe(j));
}

std::optional<QStringList> listeAusText(const QString &text)
{
    try {
        const json::Json j = json::lies(text.toUtf8());
        if (!j.is_array())
            return std::nullopt;
        QStringList liste;
        for (const auto &e : j)
            if (e.is_string())
                liste << json::text(e.get<std::string>());
        return liste;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace

Einstellungen::Einstellungen(const QString &dateiPfad)
    : m_db(Datenbank::oeffne(dateiPfad, schema()))
{
    const auto zeilen = m_db->abfrage(u"SELECT schluessel, art, wert FROM einstellungen"_s);
    for (const QVariantMap &z : zeilen) {
        const int art = z.value(u"art"_s).toInt();
        if (art < 0 || art > static_cast<int>(Art::liste))
            continue;
        m_werte.insert(z.value(u"schluessel"_s).toString(),
                       Wert {static_cast<Art>(art), z.value(u"wert"_s)});
    }
}

Einstellungen::~Einstellungen() = default;

std::optional<QVariant> Einstellungen::lies(const QString &schluessel, Art art) const
{
    const auto it = m_werte.constFind(schluessel);
    if (it == m_werte.cend() || it->art != art)
        return std::nullopt;
    return it->wert;
}

std::optional<QString> Einstellungen::text(const QString &schluessel) const
{
    const auto w = lies(schluessel, Art::text);
    return w ? std::optional(w->toString()) : std::nullopt;
}

std::optional<bool> Einstellungen::flag(const QString &schluessel) const
{
    const auto w = lies(schluessel, Art::flag);
    return w ? std::optional(w->toLongLong() != 0) : std::nullopt;
}

std::optional<qint64> Einstellungen::ganz(const QString &schluessel) const
{
    const auto w = lies(schluessel, Art::ganz);
    return w ? std::optional(w->toLongLong()) : std::nullopt;
}

std::optional<QStringList> Einstellungen::liste(const QString &schluessel) const
{
    const auto w = lies(schluessel, Art::liste);
    return w ? listeAusText(w->toString()) : std::nullopt;
}

QString Einstellungen::dateiPfad() const
{
    return m_db->pfad();
}

bool Einstellungen::enthaelt(const QString &schluessel) const
{
    return m_werte.contains(schluessel);
}

QStringList Einstellungen::schluessel(const QString &praefix) const
{
    QStringList liste;
    for (auto it = m_werte.cbegin(); it != m_werte.cend(); ++it)
        if (it.key().startsWith(praefix))
            liste << it.key();
    liste.sort();
    return liste;
}

void Einstellungen::schreibe(const QString &schluessel, Art art, const QVariant &wert)
{
    m_db->ausfuehren(
        u"INSERT OR REPLACE INTO einstellungen (schluessel, art, wert) VALUES (?, ?, ?)"_s,
        {schluessel, static_cast<int>(art), wert});
    m_werte.insert(schluessel, Wert {art, wert});
}

void Einstellungen::setzeText(const QString &schluessel, const QString &wert)
{
    schreibe(schluessel, Art::text, wert);
}

void Einstellungen::setzeFlag(const QString &schluessel, bool wert)
{
    schreibe(schluessel, Art::flag, wert ? 1 : 0);
}

void Einstellungen::setzeGanz(const QString &schluessel, qint64 wert)
{
    schreibe(schluessel, Art::ganz, wert);
}

void Einstellungen::setzeListe(const QString &schluessel, const QStringList &wert)
{
    schreibe(schluessel, Art::liste, listeAlsText(wert));
}

void Einstellungen::entferne(const QString &schluessel)
{
    m_db->ausfuehren(u"DELETE FROM einstellungen WHERE schluessel = ?"_s, {schluessel});
    m_werte.remove(schluessel);
}
