#include "kern/json/TeilLeser.h"

#include <QtGlobal>

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace json::intern {
namespace {

// Moves `glieder` into the empty `objekt`, reserved once: a repeated key keeps its first place
// and takes the last value, as operator[] gives it.
void fuelleObjekt(Json::object_t &objekt, std::vector<std::pair<std::string, Json>> &glieder)
{
    objekt.reserve(glieder.size());
    // Records have a few dozen keys; a search through them is cheaper than a table. A large
    // object of a file is indexed, so a repeated key is found without a search per member.
    constexpr std::size_t kleinBis = 32;
    if (glieder.size() <= kleinBis) {
        for (auto &[schluessel, wert] : glieder) {
            auto it = objekt.begin();
            while (it != objekt.end() && it->first != schluessel)
                ++it;
            if (it != objekt.end())
                it->second = std::move(wert);
            else
                objekt.Json::object_t::Container::emplace_back(std::move(schluessel),
                                                               std::move(wert));
        }
        return;
    }
    // the keys live in the reserved object, so the views into them stay valid
    std::unordered_map<std::string_view, std::size_t> platz;
    platz.reserve(glieder.size());
    for (auto &[schluessel, wert] : glieder) {
        if (const auto it = platz.find(schluessel); it != platz.end()) {
            (objekt.begin() + static_cast<std::ptrdiff_t>(it->second))->second = std::move(wert);
            continue;
        }
        objekt.Json::object_t::Container::emplace_back(std::move(schluessel), std::move(wert));
        platz.emplace(objekt.back().first, objekt.size() - 1);
    }
}

// nlohmann's own tree builder appends each member to its object as it is read. A member's key is
// const, so every time an object grows its vector copies the members, values and all, instead of
// moving them: a value five levels down is copied again for each level above it. This builder
// collects an object's members first and moves them into an object of exactly their size, with
// the same values, key order and errors; a repeated key keeps its first place and its last value,
// as operator[] gives it.
class BaumBauer
{
public:
    using Objekt = Json::object_t;
    using Liste = Json::array_t;

    bool null()
    {
        ablegen(Json(nullptr));
        return true;
    }
    bool boolean(bool wert)
    {
        ablegen(Json(wert));
        return true;
    }
    bool number_integer(Json::number_integer_t wert)
    {
        ablegen(Json(wert));
        return true;
    }
    bool number_unsigned(Json::number_unsigned_t wert)
    {
        ablegen(Json(wert));
        return true;
    }
    bool number_float(Json::number_float_t wert, const Json::string_t &)
    {
        ablegen(Json(wert));
        return true;
    }
    bool string(Json::string_t &wert)
    {
        ablegen(Json(std::move(wert)));
        return true;
    }
    bool binary(Json::binary_t &wert)
    {
        ablegen(Json(wert));
        return true;
    }
    bool start_object(std::size_t)
    {
        oeffne(true);
        return true;
    }
    bool key(Json::string_t &schluessel)
    {
        m_ebenen[m_tiefe - 1].glieder.emplace_back(std::move(schluessel), Json());
        return true;
    }
    bool end_object()
    {
        Ebene &e = m_ebenen[--m_tiefe];
        Json wert(Json::value_t::object);
        fuelleObjekt(wert.get_ref<Objekt &>(), e.glieder);
        e.glieder.clear();
        ablegen(std::move(wert));
        return true;
    }
    bool start_array(std::size_t)
    {
        oeffne(false);
        return true;
    }
    bool end_array()
    {
        Ebene &e = m_ebenen[--m_tiefe];
        Json wert(Json::value_t::array);
        wert.get_ref<Liste &>().assign(std::make_move_iterator(e.liste.begin()),
                                       std::make_move_iterator(e.liste.end()));
        e.liste.clear();
        ablegen(std::move(wert));
        return true;
    }
    // The exception's own type, as the parser made it (parse_error, out_of_range), is thrown.
    template <typename Ausnahme>
    [[noreturn]] bool parse_error(std::size_t, const std::string &, const Ausnahme &ausnahme)
    {
        throw ausnahme;
    }

    [[nodiscard]] Json ergebnis() { return std::move(m_wurzel); }

private:
    struct Ebene
    {
        bool objekt = false;
        std::vector<std::pair<std::string, Json>> glieder;
        Liste liste;
    };

    void oeffne(bool objekt)
    {
        // the levels stay for the next container of their depth, with their room
        if (m_tiefe == m_ebenen.size())
            m_ebenen.emplace_back();
        m_ebenen[m_tiefe++].objekt = objekt;
    }

    void ablegen(Json &&wert)
    {
        if (m_tiefe == 0) {
            m_wurzel = std::move(wert);
            return;
        }
        Ebene &e = m_ebenen[m_tiefe - 1];
        if (e.objekt)
            e.glieder.back().second = std::move(wert);
        else
            e.liste.push_back(std::move(wert));
    }

    std::vector<Ebene> m_ebenen;
    std::size_t m_tiefe = 0;
    Json m_wurzel;
};

} // namespace

Json parseGanz(const char *von, const char *bis)
{
    BaumBauer bauer;
    // every fault throws from parse_error, so the parse ends only with a whole value
    const bool ganz = Json::sax_parse(von, bis, &bauer, Json::input_format_t::json, true, false);
    Q_ASSERT(ganz);
    Q_UNUSED(ganz);
    return bauer.ergebnis();
}

} // namespace json::intern
