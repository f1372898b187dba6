#include "kern/json/Json.h"

#include "kern/json/TeilLeser.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace json {

LeseFehler::LeseFehler(QString pfad, const QString &meldung)
    : Fehler(pfad + u": "_s + meldung)
    , m_pfad(std::move(pfad))
{}

namespace {
// Position (from 1) of the bracket that opens one level more than allowed; 0 when the text stays
// within the limit. Brackets inside strings do not count; malformed text is left to the parser.
qsizetype zuTiefAb(const QByteArray &text)
{
    int tiefe = 0;
    bool inText = false;
    bool maskiert = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (maskiert)
                maskiert = false;
            else if (c == '\\')
                maskiert = true;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++tiefe > maxTiefe)
                return i + 1;
        } else if (c == ']' || c == '}') {
            --tiefe;
        }
    }
    return 0;
}
} // namespace

Json lies(const QByteArray &text)
{
    // Copying, comparing and writing a value recurse once per level, so a deep value from a
    // shared file would overflow the stack long after it was read; it is refused here instead.
    if (const qsizetype stelle = zuTiefAb(text))
        throw LeseFehler(
            u"$"_s,
            u"JSON zu tief verschachtelt (mehr als %1 Ebenen, Zeichen %2)"_s.arg(maxTiefe).arg(
                stelle));
    // A large value tree is built on several threads; any text that does not split cleanly is
    // parsed whole below, which also reports its fault.
    if (text.size() >= 4 * intern::standardTeilGroesse)
        if (std::optional<Json> wert = intern::liesInTeilen(text))
            return std::move(*wert);
    try {
        return intern::parseGanz(text.constBegin(), text.constEnd());
    } catch (const Json::parse_error &e) {
        throw LeseFehler(u"$"_s,
                         u"Kein gültiges JSON (Zeichen %1)"_s.arg(static_cast<qulonglong>(e.byte)));
    } catch (const Json::out_of_range &) {
        // a number literal beyond double, such as 1e999
        throw LeseFehler(u"$"_s, u"Zahl außerhalb des Wertebereichs"_s);
    } catch (const Json::exception &e) {
        throw LeseFehler(u"$"_s, u"Kein gültiges JSON (%1)"_s.arg(QString::fromUtf8(e.what())));
    }
}

QByteArray schreibe(const Json &wert, int einzug)
{
    // Invalid UTF-8 in a text is replaced, never a reason to lose the whole document.
    const std::string text = wert.dump(einzug, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QString artName(const Json &wert)
{
    switch (wert.type()) {
    case Json::value_t::null:
        return u"null"_s;
    case Json::value_t::boolean:
        return u"Wahrheitswert"_s;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return u"Ganzzahl"_s;
    case Json::value_t::number_float:
        return u"Zahl"_s;
    case Json::value_t::string:
        return u"Text"_s;
    case Json::value_t::array:
        return u"Liste"_s;
    case Json::value_t::object:
        return u"Objekt"_s;
    default:
        return u"unbekannt"_s;
    }
}

namespace {
const Json *finde(const Json &objekt, std::string_view schluessel)
{
    if (!objekt.is_object())
        return nullptr;
    const auto it = objekt.find(schluessel);
    return it == objekt.end() ? nullptr : &*it;
}
} // namespace

QString textOder(const Json &objekt, std::string_view schluessel, const QString &ersatz)
{
    const Json *w = finde(objekt, schluessel);
    return w && w->is_string() ? text(w->get<std::string>()) : ersatz;
}

double zahlOder(const Json &objekt, std::string_view schluessel, double ersatz)
{
    const Json *w = finde(objekt, schluessel);
    return w && w->is_number() ? w->get<double>() : ersatz;
}

qint64 ganzOder(const Json &objekt, std::string_view schluessel, qint64 ersatz)
{
    const Json *w = finde(objekt, schluessel);
    if (!w || !w->is_number())
        return ersatz;
    if (w->is_number_integer())
        return w->get<qint64>();
    return ganzzahlAus<qint64>(w->get<double>()).value_or(ersatz);
}

bool flagOder(const Json &objekt, std::string_view schluessel, bool ersatz)
{
    const Json *w = finde(objekt, schluessel);
    return w && w->is_boolean() ? w->get<bool>() : ersatz;
}

} // namespace json
