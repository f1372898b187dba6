#include "plattform/cloud/Dokumente.h"

#include "kern/json/Json.h"

QFuture<QList<DokumentText>> Dokumente::abfragenText(const Abfrage &abfrage)
{
    return abfragen(abfrage).then([](const QList<Dokument> &dokumente) {
        QList<DokumentText> texte;
        texte.reserve(dokumente.size());
        for (const Dokument &d : dokumente)
            texte.append({d.pfad, d.id, json::schreibe(cloud::zuJson(d.daten))});
        return texte;
    });
}
