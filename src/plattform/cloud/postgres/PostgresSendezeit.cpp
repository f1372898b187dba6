#include "plattform/cloud/postgres/PostgresSendezeit.h"

#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/postgres/PostgresDokumente.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace pgsendezeit {

namespace {

const QString sendezeitFeld = u"gesendtAm"_s;

// ASCII text compares on the server ("C" collation) as the answers compare it.
std::optional<QString> asciiText(const CloudWert &wert)
{
    static const QRegularExpression ascii(u"^[\\x{0}-\\x{7f}]*$"_s);
    const auto text = wert.text();
    if (!text || !ascii.match(*text).hasMatch())
        return std::nullopt;
    return text;
}

PgWert textOderNull(const std::optional<QString> &t)
{
    return t ? PgWert::text(*t) : PgWert::null();
}

} // namespace

bool geeignet(const Abfrage &abfrage)
{
    return !abfrage.sammlungsGruppe && abfrage.grenze && !abfrage.sortierungen.isEmpty()
        && abfrage.sortierungen.first().feld == sendezeitFeld;
}

bool lies(PostgresVerbindung &db,
          const Abfrage &abfrage,
          const std::function<bool(QByteArrayView pfad, QByteArrayView text)> &nimm)
{
    const QList<PgWert> basis = PostgresDokumente::abfrageParameter(abfrage);
    // The range filters on the send time narrow the index read, each side to its tightest
    // bound; the exact comparison (strict or not) stays with the caller.
    std::optional<QString> ab;
    std::optional<QString> bis;
    for (const Bedingung &b : abfrage.bedingungen) {
        const auto text = b.feld == sendezeitFeld ? asciiText(b.wert) : std::nullopt;
        if (!text)
            continue;
        const bool unten = b.vergleich == Vergleich::groesser
            || b.vergleich == Vergleich::groesserGleich || b.vergleich == Vergleich::gleich;
        const bool oben = b.vergleich == Vergleich::kleiner
            || b.vergleich == Vergleich::kleinerGleich || b.vergleich == Vergleich::gleich;
        if (unten && (!ab || *ab < *text))
            ab = text;
        if (oben && (!bis || *text < *bis))
            bis = text;
    }
    const bool aufsteigend = abfrage.sortierungen.first().absteigend == abfrage.grenzeVonHinten;
    const auto rufe = [&](const std::optional<QString> &von,
                          const std::optional<QString> &nach,
                          const std::optional<QString> &hinter,
                          std::optional<qint64> anzahl) {
        return db.ergebnis(
            u"SELECT pfad, daten::text, sendezeit FROM qv.abfragen_nach_sendezeit($1, $2::jsonb, "
            "$3::jsonb, $4::boolean, $5, $6, $7, $8::integer)"_s,
            {basis[0],
             basis[2],
             basis[3],
             PgWert::text(aufsteigend ? u"false"_s : u"true"_s),
             textOderNull(von),
             textOderNull(nach),
             textOderNull(hinter),
             anzahl ? PgWert::text(QString::number(*anzahl)) : PgWert::null()});
    };
    const auto umleiten = [](const PgErgebnis &e) {
        return e.anzahl() > 0 && e.wert(0, 0).isEmpty();
    };
    const auto grenze = qint64(*abfrage.grenze);
    qint64 angenommen = 0;
    qint64 verlangt = 0;
    std::optional<QString> letzter;
    while (angenommen < grenze) {
        // a few more than needed, as the filters may drop some; where they drop many, each run
        // twice the last, so that a chat read to its start takes a few calls, not thousands
        verlangt = std::max(grenze - angenommen + 16, 2 * verlangt);
        const PgErgebnis lauf = rufe(ab, bis, letzter, verlangt);
        if (umleiten(lauf))
            return false;
        const int n = lauf.anzahl();
        if (n == 0)
            break;
        // the run of the last instant whole: the rest of the order decides within it
        const QByteArrayView letzterWert = lauf.wert(n - 1, 2);
        for (int i = 0; i < n; ++i)
            if (lauf.wert(i, 2) != letzterWert && nimm(lauf.wert(i, 0), lauf.wert(i, 1)))
                ++angenommen;
        const QString wert = QString::fromUtf8(letzterWert);
        const PgErgebnis gleich = rufe(wert, wert, std::nullopt, std::nullopt);
        if (umleiten(gleich))
            return false;
        for (int i = 0; i < gleich.anzahl(); ++i)
            if (nimm(gleich.wert(i, 0), gleich.wert(i, 1)))
                ++angenommen;
        if (n < verlangt)
            break;
        letzter = wert;
    }
    return true;
}

} // namespace pgsendezeit
