#include "models/firma/FirmaMitglied.h"

#include "kern/Datum.h"

using namespace Qt::StringLiterals;

namespace {

// ISO-8601 text; text that is no date reads as an invalid time, any other kind fails.
struct IsoZeitArt
{
    static QDateTime lese(const json::Json &j, const json::LeseKontext &k)
    {
        if (!j.is_string())
            k.fehler(u"Text erwartet, "_s + json::artName(j) + u" gefunden"_s);
        return datum::ausIso(json::text(j.get<std::string>())).value_or(QDateTime());
    }
    static json::Json schreibe(const QDateTime &w)
    {
        return w.isValid() ? json::Json(json::utf8(datum::isoText(w))) : json::Json(nullptr);
    }
};

} // namespace

const json::Schema<FirmaMitglied> &jsonSchema(const FirmaMitglied *)
{
    using F = FirmaMitglied;
    static const json::Schema<F> s = [] {
        json::Schema<F> s;
        s.feld("id", &F::id);
        s.feld("email", &F::email);
        s.feld("uid", &F::uid);
        s.feld("name", &F::name);
        s.feld("rolle", &F::rolle);
        s.feld<QDateTime, IsoZeitArt>("hinzugefuegtAm", &F::hinzugefuegtAm);
        s.extras(&F::extras);
        return s;
    }();
    return s;
}

namespace firma {

FirmaMitglied firmaMitgliedAus(const json::Json &daten, const QDateTime &jetzt)
{
    FirmaMitglied mitglied = json::lese<FirmaMitglied>(daten);
    if (!mitglied.hinzugefuegtAm.isValid())
        mitglied.hinzugefuegtAm = jetzt;
    return mitglied;
}

} // namespace firma
