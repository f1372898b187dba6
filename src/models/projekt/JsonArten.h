#pragma once

#include "kern/json/JsonFwd.h"

namespace json {
struct LeseKontext;
} // namespace json

// JSON forms of the project tree beyond the codec's own.
namespace projekt {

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
