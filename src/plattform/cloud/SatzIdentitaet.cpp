#include "plattform/cloud/SatzIdentitaet.h"

#include "kern/Fehler.h"

using namespace Qt::StringLiterals;

namespace cloud {

bool traegtEigeneId(const Dokument &dokument)
{
    return !dokument.id.isEmpty() && dokument.daten.value(u"id"_s).textOder() == dokument.id;
}

void pruefeSatzId(const QString &erwartet, const QString &gelesen)
{
    if (erwartet.isEmpty() || gelesen != erwartet)
        throw Fehler(u"Datensatz-ID \""_s + gelesen + u"\" gehört nicht zu \""_s + erwartet
                     + u"\""_s);
}

} // namespace cloud
