#include "plattform/cloud/postgres/PostgresDatenLeser.h"

#include "kern/json/Json.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Builds the values straight from the parser's events. An object is a map unless it is one of
// the stored form's special values, which shows only once it is complete: exactly one member,
// "$zeit" with an integer or "$real" with a text.
class PgDatenAufbau
{
public:
    using Json = json::Json;

    explicit PgDatenAufbau(PostgresDatenLeser &leser)
        : m_leser(leser)
    {}

    CloudMap ergebnis;

    bool null() { return wert(CloudWert()); }
    bool boolean(bool b) { return wert(CloudWert(b)); }
    bool number_integer(Json::number_integer_t z)
    {
        merkeGanzzahl(qint64(z));
        return wert(CloudWert(qint64(z)));
    }
    bool number_unsigned(Json::number_unsigned_t z)
    {
        // as a signed reader takes it, for a timestamp's microseconds
        merkeGanzzahl(static_cast<qint64>(z));
        if (z > std::uint64_t(std::numeric_limits<qint64>::max()))
            return wert(CloudWert(double(z)));
        return wert(CloudWert(qint64(z)));
    }
    bool number_float(Json::number_float_t r, const Json::string_t &)
    {
        return wert(CloudWert(double(r)));
    }
    bool string(Json::string_t &s)
    {
        if (!m_rahmen.empty() && m_rahmen.back().sonder == Sonder::real
            && m_rahmen.back().anzahl == 0)
            m_rahmen.back().realText = s == "NaN" ? RealText::nan
                : s == "Infinity"                 ? RealText::unendlich
                                                  : RealText::minusUnendlich;
        return wert(CloudWert(QString::fromUtf8(s.data(), qsizetype(s.size()))));
    }
    bool binary(Json::binary_t &) { return wert(CloudWert()); }
    bool start_object(std::size_t)
    {
        pruefeTiefe();
        m_rahmen.emplace_back().istMap = true;
        return true;
    }
    bool key(Json::string_t &s)
    {
        Rahmen &r = m_rahmen.back();
        r.sonder = r.anzahl > 0 ? Sonder::kein
            : s == "$zeit"      ? Sonder::zeit
            : s == "$real"      ? Sonder::real
                                : Sonder::kein;
        // "$$x" is the escaped field "$x"
        const std::string_view feld = s.size() >= 2 && s[0] == '$' && s[1] == '$'
            ? std::string_view(s).substr(1)
            : std::string_view(s);
        r.schluessel = m_leser.feldname(QByteArrayView(feld.data(), qsizetype(feld.size())));
        return true;
    }
    bool end_object()
    {
        Rahmen r = std::move(m_rahmen.back());
        m_rahmen.pop_back();
        if (m_rahmen.empty()) {
            ergebnis = std::move(r.map);
            return true;
        }
        if (r.anzahl == 1) {
            if (r.sonder == Sonder::zeit && r.ersteGanzzahl)
                return wert(CloudWert(Zeitstempel {*r.ersteGanzzahl}));
            if (r.sonder == Sonder::real && r.realText) {
                if (*r.realText == RealText::nan)
                    return wert(CloudWert(std::numeric_limits<double>::quiet_NaN()));
                return wert(CloudWert(*r.realText == RealText::unendlich
                                          ? std::numeric_limits<double>::infinity()
                                          : -std::numeric_limits<double>::infinity()));
            }
        }
        return wert(CloudWert(r.map));
    }
    bool start_array(std::size_t)
    {
        pruefeTiefe();
        m_rahmen.emplace_back().istMap = false;
        return true;
    }
    bool end_array()
    {
        Rahmen r = std::move(m_rahmen.back());
        m_rahmen.pop_back();
        if (m_rahmen.empty())
            return true;
        return wert(CloudWert(r.liste));
    }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &e)
    {
        if (const auto *p = dynamic_cast<const nlohmann::detail::parse_error *>(&e))
            throw json::LeseFehler(
                u"$"_s, u"Kein gültiges JSON (Zeichen %1)"_s.arg(static_cast<qulonglong>(p->byte)));
        if (dynamic_cast<const nlohmann::detail::out_of_range *>(&e))
            // a number literal beyond double, such as 1e999
            throw json::LeseFehler(u"$"_s, u"Zahl außerhalb des Wertebereichs"_s);
        throw json::LeseFehler(u"$"_s,
                               u"Kein gültiges JSON (%1)"_s.arg(QString::fromUtf8(e.what())));
    }

private:
    // the key of an object's first member, where it may make a special value
    enum class Sonder { kein, zeit, real };
    enum class RealText { nan, unendlich, minusUnendlich };

    struct Rahmen
    {
        bool istMap = true;
        CloudMap map;
        CloudListe liste;
        QString schluessel;
        int anzahl = 0;
        Sonder sonder = Sonder::kein;
        std::optional<qint64> ersteGanzzahl;
        std::optional<RealText> realText;
    };

    void pruefeTiefe() const
    {
        if (int(m_rahmen.size()) >= json::maxTiefe)
            throw json::LeseFehler(
                u"$"_s, u"JSON zu tief verschachtelt (mehr als %1 Ebenen)"_s.arg(json::maxTiefe));
    }

    void merkeGanzzahl(qint64 z)
    {
        if (!m_rahmen.empty() && m_rahmen.back().sonder == Sonder::zeit
            && m_rahmen.back().anzahl == 0)
            m_rahmen.back().ersteGanzzahl = z;
    }

    // A top-level value that is no object gives an empty map, as for the embedded home.
    bool wert(CloudWert w)
    {
        if (m_rahmen.empty())
            return true;
        Rahmen &r = m_rahmen.back();
        if (r.istMap) {
            r.map.insert(r.schluessel, std::move(w));
            ++r.anzahl;
        } else {
            r.liste.append(std::move(w));
        }
        return true;
    }

    PostgresDatenLeser &m_leser;
    std::vector<Rahmen> m_rahmen;
};

} // namespace

CloudMap PostgresDatenLeser::lies(QByteArrayView text)
{
    PgDatenAufbau aufbau(*this);
    json::Json::sax_parse(text.begin(), text.end(), &aufbau);
    return std::move(aufbau.ergebnis);
}

QString PostgresDatenLeser::feldname(QByteArrayView schluessel)
{
    // The documents of one answer repeat the same few field names.
    const QByteArray roh = QByteArray::fromRawData(schluessel.data(), schluessel.size());
    const auto it = m_feldnamen.constFind(roh);
    if (it != m_feldnamen.cend())
        return it.value();
    const QString name = QString::fromUtf8(schluessel);
    m_feldnamen.insert(QByteArray(schluessel.data(), schluessel.size()), name);
    return name;
}
