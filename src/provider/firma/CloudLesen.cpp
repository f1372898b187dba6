#include "provider/firma/CloudLesen.h"

#include "kern/Log.h"
#include "kern/json/Schema.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"

using namespace Qt::StringLiterals;

namespace firma {

namespace {

void meldeWarnungen(const Dokument &dokument, const Warnungen &warnungen)
{
    for (const Warnung &w : warnungen)
        logbuch::eintrag(u"MitgliedsEintrag"_s,
                         dokument.pfad + u": "_s + w.ort + u": "_s + w.text
                             + u" – Standardwert verwendet"_s);
}

} // namespace

MitgliedsEintrag leseMitgliedsEintrag(const Dokument &dokument)
{
    Warnungen warnungen;
    MitgliedsEintrag eintrag =
        json::leseNachsichtig<MitgliedsEintrag>(cloud::zuJson(dokument.daten), warnungen);
    eintrag.id = dokument.id;
    meldeWarnungen(dokument, warnungen);
    return eintrag;
}

FirmenDokument leseFirmenDokument(const Dokument &dokument)
{
    Warnungen warnungen;
    FirmenDokument firma =
        firmenDokumentAus(dokument.id, cloud::zuJson(dokument.daten), {u"$"_s, &warnungen});
    meldeWarnungen(dokument, warnungen);
    return firma;
}

json::Json rechteFelder(const MitgliedsEintrag &eintrag)
{
    const json::Json voll = json::schreibe(eintrag);
    json::Json j = json::Json::object();
    for (const char *schluessel :
         {"slotNr", "lizenzSchluessel", "email", "status", "rolle", "rechte"})
        if (voll.contains(schluessel))
            j[schluessel] = voll[schluessel];
    return j;
}

bool istDokumentId(const QString &text)
{
    return !text.isEmpty() && !text.contains(u'/');
}

} // namespace firma
