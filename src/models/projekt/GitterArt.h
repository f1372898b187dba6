#pragma once

#include "kern/json/JsonFwd.h"
#include "kern/json/LeseKontext.h"
#include "models/projekt/Gitter.h"

#include <QVariant>

#include <string>

namespace json {
class Knoten;
} // namespace json

namespace projekt {

// The JSON form of a lux grid: a list of rows of reals, read straight into the grid's block.
// Integers in the text become reals, null is NaN and NaN is written as null, each row as a list
// of reals would be; a text that is no such grid is read row by row, value by value, so that its
// error names the place a list of lists of reals would.
struct GitterArt
{
    static Gitter lese(const json::Json &j, const json::LeseKontext &k);
    static Gitter lese(const json::Knoten &j, const json::LeseKontext &k);
    static json::Json schreibe(const Gitter &w);
    static void schreibeText(const Gitter &w, std::string &aus);
    static QVariant zelle(const Gitter &w);
};

} // namespace projekt

namespace json {
template <> struct Art<projekt::Gitter> : projekt::GitterArt
{};
} // namespace json
