#include "provider/austausch/IfcLeser.h"

#include "logik/austausch/IfcImport.h"
#include "plattform/Uhr.h"

IfcImportErgebnis IfcLeser::importiere(const QString &text) const
{
    ifc::ImportErgebnis e = ifc::importiere(text.toUtf8(), m_uhr.jetzt());
    return {std::move(e.projekt),
            std::move(e.warnungen),
            std::move(e.anzahlen),
            std::move(e.neueLeuchten)};
}
