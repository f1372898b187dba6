#pragma once

#include "kern/json/Json.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"
#include "models/reisen/ReiseZeilen.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/arbeitszeit/PersonalArt.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <QVariant>
#include <QVariantMap>

#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace personalart {

// a cloud field and the row's column it is read into
using Feld = std::pair<const char *, QString>;

// The cloud's copy of a kind whose cloud form names its fields otherwise than its row: each
// of `felder` read into its column, then by `leser`; none when it does not read or names
// another record than its document. A copy read back waits for nothing.
template <typename T, typename Leser>
[[nodiscard]] std::optional<T>
ausKopie(const Dokument &d, std::span<const Feld> felder, Leser leser)
{
    const json::Json j = cloud::zuJson(d.daten);
    if (!j.is_object())
        return std::nullopt;
    QVariantMap z;
    for (const auto &[schluessel, spalte] : felder)
        if (const auto it = j.find(schluessel); it != j.end())
            z.insert(spalte, reisezeilen::zelleAusJson(*it));
    try {
        T satz = leser(z);
        if (satz.id != d.id)
            return std::nullopt;
        if constexpr (requires { satz.synced; })
            satz.synced = true;
        return satz;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// The cloud form of such a kind, from its row: each of `felder` under its cloud name with its
// column's value; a null column (an optional field not set) is left out. `felder` so names
// the cloud's fields once, for writing and for reading back.
[[nodiscard]] inline json::Json kopieAusZeile(const QVariantMap &zeile,
                                              std::span<const Feld> felder)
{
    json::Json j = json::Json::object();
    for (const auto &[schluessel, spalte] : felder) {
        const QVariant wert = zeile.value(spalte);
        if (wert.isNull())
            continue;
        switch (wert.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
            j[schluessel] = wert.toLongLong();
            break;
        case QMetaType::Double:
            j[schluessel] = wert.toDouble();
            break;
        case QMetaType::Bool:
            j[schluessel] = wert.toBool();
            break;
        default:
            j[schluessel] = json::utf8(wert.toString());
        }
    }
    return j;
}

} // namespace personalart

// A staff kind's fields in one table: each with its column, its name in the cloud's copy and
// how it is written to and read from the row. The row, the cloud's field list and the reading
// of both are made from it, so they cannot name different columns. A kind lists its fields in
// its columns' order; the cloud's copy keeps that order.
namespace personalfeld {

template <typename T> struct Feld
{
    QString spalte;
    // the cloud's name; none for a column its copy does not hold as the row does
    const char *schluessel = nullptr;
    std::function<QVariant(const T &)> schreiben;
    // none for a time the record cannot do without (`pflicht`)
    std::function<void(T &, const QVariantMap &, const QTimeZone &)> lesen;
    QDateTime T::*pflicht = nullptr;
};

// A field from how its value is written to its column (`schreiber`, a QVariant or a text)
// and read from the row (`leser`: the row, the column and the record's zone).
template <typename T, typename W, typename Schreiber, typename Leser>
[[nodiscard]] Feld<T>
feld(W T::*m, const QString &spalte, const char *schluessel, Schreiber schreiber, Leser leser)
{
    return {spalte,
            schluessel,
            [m, schreiber](const T &t) -> QVariant { return schreiber(t.*m); },
            [m, spalte, leser](T &t, const QVariantMap &z, const QTimeZone &zone) {
                t.*m = leser(z, spalte, zone);
            }};
}

// how the columns read: a text "" for NULL, an absent text or time as none, a number as it
// stands, a flag from 1
[[nodiscard]] inline QString textAus(const QVariantMap &z, const QString &spalte, const QTimeZone &)
{
    return personaldb::textSpalte(z, spalte);
}
[[nodiscard]] inline std::optional<QString>
optionalerTextAus(const QVariantMap &z, const QString &spalte, const QTimeZone &)
{
    return personaldb::optionalSpalte(z, spalte);
}
[[nodiscard]] inline std::optional<QDateTime>
zeitAus(const QVariantMap &z, const QString &spalte, const QTimeZone &zone)
{
    return arbeitszeitform::liesZeit(personaldb::textSpalte(z, spalte), zone);
}
template <typename Zahl>
[[nodiscard]] Zahl zahlAus(const QVariantMap &z, const QString &spalte, const QTimeZone &)
{
    return z.value(spalte).template value<Zahl>();
}
[[nodiscard]] inline bool
schalterAus(const QVariantMap &z, const QString &spalte, const QTimeZone &)
{
    return z.value(spalte).toLongLong() == 1;
}

// the record's id, as it stands
template <typename T> [[nodiscard]] Feld<T> id()
{
    return feld(
        &T::id, QStringLiteral("id"), "id", [](const QString &v) { return v; }, &textAus);
}

// a text
template <typename T>
[[nodiscard]] Feld<T> text(QString T::*m, const QString &spalte, const char *schluessel = nullptr)
{
    return feld(m, spalte, schluessel, &personaldb::alsText, &textAus);
}

// a text that may be absent, NULL then
template <typename T>
[[nodiscard]] Feld<T> optionalerText(std::optional<QString> T::*m,
                                     const QString &spalte,
                                     const char *schluessel = nullptr)
{
    return feld(m, spalte, schluessel, &personaldb::textOderNull, &optionalerTextAus);
}

// a number as the row holds it (int, double)
template <typename T, typename Zahl>
[[nodiscard]] Feld<T>
zahlenwert(Zahl T::*m, const QString &spalte, const char *schluessel = nullptr)
{
    return feld(
        m, spalte, schluessel, [](Zahl v) { return QVariant(v); }, &zahlAus<Zahl>);
}

// a flag, 1 or 0
template <typename T>
[[nodiscard]] Feld<T> schalter(bool T::*m, const QString &spalte, const char *schluessel = nullptr)
{
    return feld(
        m, spalte, schluessel, [](bool v) { return QVariant(v ? 1 : 0); }, &schalterAus);
}

// a value the row keeps as text
template <typename T, typename W, typename Schreiber, typename Leser>
[[nodiscard]] Feld<T>
alsText(W T::*m, const QString &spalte, const char *schluessel, Schreiber schreiber, Leser leser)
{
    return feld(m,
                spalte,
                schluessel,
                schreiber,
                [leser](const QVariantMap &z, const QString &s, const QTimeZone &zone) {
                    return leser(textAus(z, s, zone));
                });
}

// a value of an enumeration, by its name
template <typename T, typename E>
[[nodiscard]] Feld<T> aufzaehlung(E T::*m,
                                  const QString &spalte,
                                  const char *schluessel,
                                  QString (*name)(E),
                                  E (*von)(const QString &))
{
    return alsText(m, spalte, schluessel, name, von);
}

// a list the row keeps as JSON text; the kind writes its cloud form itself
template <typename T, typename W, typename Schreiber, typename Leser>
[[nodiscard]] Feld<T> liste(W T::*m, const QString &spalte, Schreiber schreiber, Leser leser)
{
    return alsText(m, spalte, nullptr, schreiber, leser);
}

// a time that may be absent, NULL then; read in the record's zone
template <typename T>
[[nodiscard]] Feld<T>
zeit(std::optional<QDateTime> T::*m, const QString &spalte, const char *schluessel = nullptr)
{
    return feld(m, spalte, schluessel, &personaldb::zeitOderNull, &zeitAus);
}

// a time the record cannot do without: a row where it does not read fails (`lies`)
template <typename T>
[[nodiscard]] Feld<T>
pflichtZeit(QDateTime T::*m, const QString &spalte, const char *schluessel = nullptr)
{
    return {spalte,
            schluessel,
            [m](const T &t) -> QVariant { return arbeitszeitform::zeitText(t.*m); },
            {},
            m};
}

// whether the cloud accepted the row as it stands; the cloud's copy does not hold it
template <typename T> [[nodiscard]] Feld<T> syncMarke()
{
    const QString synced = QStringLiteral("synced");
    return feld(
        &T::synced,
        QStringLiteral("sync_status"),
        nullptr,
        [synced](bool v) { return v ? synced : QStringLiteral("pending"); },
        [synced](const QVariantMap &z, const QString &spalte, const QTimeZone &zone) {
            return textAus(z, spalte, zone) == synced;
        });
}

// who a request is of: its id, the employee's user id and address, and his company's key
template <typename T> [[nodiscard]] std::vector<Feld<T>> antragsteller()
{
    return {id<T>(),
            text(&T::mitarbeiterUid, QStringLiteral("mitarbeiter_uid"), "mitarbeiterUid"),
            text(&T::mitarbeiterEmail, QStringLiteral("mitarbeiter_email"), "mitarbeiterEmail"),
            text(&T::lizenzSchluessel, QStringLiteral("lizenz_schluessel"), "lizenzSchluessel")};
}

// where a record stands: whether the cloud accepted it, when it was made (`seit`) and last
// changed
template <typename T>
[[nodiscard]] std::vector<Feld<T>>
stand(QDateTime T::*seit, const QString &spalte, const char *schluessel)
{
    return {syncMarke<T>(),
            pflichtZeit(seit, spalte, schluessel),
            pflichtZeit(&T::geaendertAm, QStringLiteral("geaendert_iso"), "geaendertAm")};
}

// when a record was made and last changed, both times it cannot do without
template <typename T> [[nodiscard]] std::vector<Feld<T>> angelegtUndGeaendert()
{
    return {pflichtZeit(&T::erstelltAm, QStringLiteral("erstellt_iso"), "erstelltAm"),
            pflichtZeit(&T::geaendertAm, QStringLiteral("geaendert_iso"), "geaendertAm")};
}

// whose file a record belongs to: its id, the member's number, the company's key and the
// member's address as his record held it
template <typename T> [[nodiscard]] std::vector<Feld<T>> akteVon()
{
    return {id<T>(),
            zahlenwert(&T::slotNr, QStringLiteral("slot_nr")),
            text(&T::lizenzSchluessel, QStringLiteral("lizenz_schluessel")),
            text(&T::mitarbeiterUid, QStringLiteral("mitarbeiter_uid"))};
}

// A kind's fields, given in parts in their columns' order, with the name its records bear in
// a refusal ("Urlaubsantrag") and its rules for reading them.
template <typename T> class Tabelle
{
public:
    struct Regeln
    {
        // a row without id fails the load
        bool idPflicht = true;
        // the column naming the zone a record's times are read in; where it names none this
        // machine knows, or is none, the store's zone
        QString zoneSpalte {};
        // what a copy of the cloud must hold to be taken (a leave request its dates)
        std::function<bool(const T &)> kopieGilt {};
        // The cloud's copy is the row: every column under its own name in the row's order, a
        // null as null, numbers as numbers and all else as text; it is read back as a row
        // (`hrabgleich::alsZeile`), so the cloud names of the fields are not used.
        bool kopieIstZeile = false;
    };

    Tabelle(QString art, std::initializer_list<std::vector<Feld<T>>> teile, Regeln regeln = {})
        : m_art(std::move(art))
        , m_regeln(std::move(regeln))
    {
        for (const std::vector<Feld<T>> &teil : teile)
            m_felder.insert(m_felder.end(), teil.begin(), teil.end());
        for (const Feld<T> &f : m_felder)
            if (f.schluessel)
                m_kopie.emplace_back(f.schluessel, f.spalte);
    }

    // every column of the record, so that writing it replaces the whole row
    [[nodiscard]] QVariantMap zeile(const T &t) const
    {
        QVariantMap z;
        for (const Feld<T> &f : m_felder)
            z.insert(f.spalte, f.schreiben(t));
        return z;
    }

    // The record of a row, its times in `zone` (or the row's own). A row whose own times do
    // not read throws "<art> <id> hat keine lesbare Zeit.", which fails the load: it is not
    // shown with invented times.
    [[nodiscard]] T lies(const QVariantMap &z, const QTimeZone &zone) const
    {
        const QTimeZone zeitzone = zoneFuer(z, zone);
        T t;
        for (const Feld<T> &f : m_felder)
            if (!f.pflicht)
                f.lesen(t, z, zeitzone);
        arbeitszeitform::pflichtZeiten(z, zeitzone, {}, m_art, t.id, m_regeln.idPflicht);
        for (const Feld<T> &f : m_felder)
            if (f.pflicht)
                arbeitszeitform::pflichtZeiten(
                    z, zeitzone, {{f.spalte, &(t.*f.pflicht)}}, m_art, t.id, false);
        return t;
    }

    // the cloud's fields and the row's columns they are read into
    [[nodiscard]] std::span<const personalart::Feld> kopieFelder() const { return m_kopie; }
    // the cloud's copy: the row's fields under their cloud names, optional ones only when set
    [[nodiscard]] json::Json kopie(const T &t) const
    {
        if (!m_regeln.kopieIstZeile)
            return personalart::kopieAusZeile(zeile(t), m_kopie);
        arbeitszeitform::Zellen zellen;
        for (const Feld<T> &f : m_felder)
            zellen.append({f.spalte, f.schreiben(t)});
        return arbeitszeitform::zeilenForm(zellen);
    }
    [[nodiscard]] bool kopieIstZeile() const { return m_regeln.kopieIstZeile; }
    [[nodiscard]] std::optional<T> ausKopie(const Dokument &d, const QTimeZone &zone) const
    {
        std::optional<T> t = personalart::ausKopie<T>(
            d, m_kopie, [this, &zone](const QVariantMap &z) { return lies(z, zone); });
        if (t && m_regeln.kopieGilt && !m_regeln.kopieGilt(*t))
            return std::nullopt;
        return t;
    }

private:
    [[nodiscard]] QTimeZone zoneFuer(const QVariantMap &z, const QTimeZone &zone) const
    {
        if (m_regeln.zoneSpalte.isEmpty())
            return zone;
        // Qt reads an empty name as the system's zone, which is not the record's
        const QString name = personaldb::textSpalte(z, m_regeln.zoneSpalte);
        const QTimeZone eigene(name.toUtf8());
        return !name.isEmpty() && eigene.isValid() ? eigene : zone;
    }

    QString m_art;
    Regeln m_regeln;
    std::vector<Feld<T>> m_felder;
    std::vector<personalart::Feld> m_kopie;
};

// `art` with the row and cloud forms `felder` make where it names none of its own; a copy
// that is the row is read back by the frame as a row.
template <typename T>
[[nodiscard]] PersonalArt<T> mitFeldern(PersonalArt<T> art, Tabelle<T> tabelle)
{
    const auto felder = std::make_shared<const Tabelle<T>>(std::move(tabelle));
    if (!art.ausZeile)
        art.ausZeile = [felder](const QVariantMap &z, const QTimeZone &zone) {
            return felder->lies(z, zone);
        };
    if (!art.alsZeile)
        art.alsZeile = [felder](const T &t) { return felder->zeile(t); };
    if (!art.cloudForm)
        art.cloudForm = [felder](const T &t) { return felder->kopie(t); };
    if (!art.ausKopie && !felder->kopieIstZeile())
        art.ausKopie = [felder](const Dokument &d, const QTimeZone &zone) {
            return felder->ausKopie(d, zone);
        };
    return art;
}

// `art` with its fields `teile` where its cloud copy is its row (`Regeln::kopieIstZeile`);
// `name` is what its records are called in a refusal.
template <typename T>
[[nodiscard]] PersonalArt<T>
zeileAlsKopie(PersonalArt<T> art, QString name, std::initializer_list<std::vector<Feld<T>>> teile)
{
    return mitFeldern<T>(std::move(art),
                         Tabelle<T>(std::move(name), teile, {.kopieIstZeile = true}));
}

// such a kind of a member's file: whose file it is (`akteVon`), its own fields, and when it
// was made and changed
template <typename T>
[[nodiscard]] PersonalArt<T> akte(PersonalArt<T> art, QString name, std::vector<Feld<T>> eigene)
{
    return zeileAlsKopie<T>(std::move(art),
                            std::move(name),
                            {akteVon<T>(), std::move(eigene), angelegtUndGeaendert<T>()});
}

} // namespace personalfeld
