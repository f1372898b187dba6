#pragma once

#include "kern/json/JsonFwd.h"

#include <QList>

namespace json {
struct LeseKontext;
} // namespace json

// JSON forms of the project tree beyond the codec's own.
namespace projekt {

// A grid of lux values: rows of reals; integers in the text become reals, null is NaN.
using Gitter = QList<QList<double>>;

// Records of other areas that are held here as their stored JSON until their own records
// exist: a list of objects, kept and written back unchanged.
struct RohListe
{
    static json::Json lese(const json::Json &j, const json::LeseKontext &k);
    static json::Json schreibe(const json::Json &w);
};

// An object whose values are lists of such objects (push-button assignments per outlet).
struct RohListenObjekt
{
    static json::Json lese(const json::Json &j, const json::LeseKontext &k);
    static json::Json schreibe(const json::Json &w);
};

} // namespace projekt
