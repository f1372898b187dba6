#include "plattform/Datenbank.h"

#include <QString>
#include <QVariant>

#include <cstddef>
#include <sqlite3.h>
#include <string_view>

ZeilenSicht::Art ZeilenSicht::art(int spalte) const
{
    switch (sqlite3_column_type(m_anweisung, spalte)) {
    case SQLITE_NULL:
        return Art::leer;
    case SQLITE_INTEGER:
        return Art::ganz;
    case SQLITE_FLOAT:
        return Art::zahl;
    default:
        return Art::text;
    }
}

qint64 ZeilenSicht::ganz(int spalte) const
{
    return sqlite3_column_int64(m_anweisung, spalte);
}

double ZeilenSicht::zahl(int spalte) const
{
    return sqlite3_column_double(m_anweisung, spalte);
}

std::string_view ZeilenSicht::text(int spalte) const
{
    const auto *zeichen = reinterpret_cast<const char *>(sqlite3_column_text(m_anweisung, spalte));
    if (!zeichen)
        return {};
    return {zeichen, static_cast<std::size_t>(sqlite3_column_bytes(m_anweisung, spalte))};
}

ZeilenSicht::Zelle ZeilenSicht::zelle(int spalte) const
{
    // One call that takes the connection's lock instead of three: the value is then read
    // without it, which is safe because a connection is only ever used by the thread that
    // opened it (the rule of Qt's SQL module, through which it is opened).
    sqlite3_value *wert = sqlite3_column_value(m_anweisung, spalte);
    Zelle z;
    switch (sqlite3_value_type(wert)) {
    case SQLITE_NULL:
        break;
    case SQLITE_INTEGER:
        z.art = Art::ganz;
        z.ganz = sqlite3_value_int64(wert);
        break;
    case SQLITE_FLOAT:
        z.art = Art::zahl;
        z.zahl = sqlite3_value_double(wert);
        break;
    default: {
        z.art = Art::text;
        if (const auto *zeichen = reinterpret_cast<const char *>(sqlite3_value_text(wert)))
            z.text = {zeichen, static_cast<std::size_t>(sqlite3_value_bytes(wert))};
        break;
    }
    }
    return z;
}

QVariant ZeilenSicht::wert(int spalte) const
{
    switch (art(spalte)) {
    case Art::leer:
        return {};
    case Art::ganz:
        return ganz(spalte);
    case Art::zahl:
        return zahl(spalte);
    case Art::text:
        break;
    }
    const std::string_view t = text(spalte);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}
