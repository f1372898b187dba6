#pragma once

#include "kern/json/Schema.h"
#include "models/projekt/ProjektModel.h"
#include "plattform/Einstellungen.h"
#include "provider/projekte/ProjektListeSpeicher.h"
#include "provider/projekte/ProjektListeTabelle.h"

#include <QList>
#include <QString>

// A user's stored rows as the one JSON array an earlier version kept in the preferences, in list
// order: what tests compare stored lists by.
inline QString gespeicherteListe(const Einstellungen &einstellungen, const QString &uid)
{
    const ProjektListeTabelle tabelle(ProjektListeSpeicher::tabellenPfad(einstellungen));
    QByteArray text = "[";
    const QList<ProjektListeTabelle::Zeile> zeilen = tabelle.zeilen(uid);
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (i > 0)
            text += ',';
        text += zeilen[i].json;
    }
    return QString::fromUtf8(text + ']');
}

// Replaces a user's stored rows by `liste`, as if he had saved it.
inline void speichereListe(const Einstellungen &einstellungen,
                           const QString &uid,
                           const QList<ProjektModel> &liste)
{
    ProjektListeTabelle tabelle(ProjektListeSpeicher::tabellenPfad(einstellungen));
    ProjektListeTabelle::Aenderung aenderung;
    for (const ProjektListeTabelle::Zeile &z : tabelle.zeilen(uid))
        aenderung.entfernen.append(z.schluessel);
    for (const ProjektModel &p : liste)
        aenderung.schreiben.append({p.id,
                                    json::schreibe(json::schreibe(p)),
                                    p.geaendertAm.mikrosekunden(),
                                    aenderung.schreiben.size(),
                                    {}});
    tabelle.anwenden(uid, aenderung);
}
