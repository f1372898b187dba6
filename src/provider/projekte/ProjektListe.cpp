/*
 * Converts the stored project list between text and models, and merges and sorts such lists in
 * place. An element that cannot be read travels beside the projects from lesen to schreiben, so a
 * save does not drop it.
 */
#include "provider/projekte/ProjektListe.h"

#include "kern/Fehler.h"
#include "kern/json/Schema.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace projekte {

QString projektListeKey(const QString &uid)
{
    return uid.isEmpty() ? u"projekte_v2_local"_s : u"projekte_v2_"_s + uid;
}

QString legacyKey()
{
    return u"projekte_v2"_s;
}

GeleseneListe lesen(const QString &text)
{
    GeleseneListe ergebnis;
    json::Json wurzel;
    try {
        wurzel = json::lies(text.toUtf8());
    } catch (const std::exception &e) {
        // The whole text becomes one string entry: broken text `[{` is written back as the array
        // `["[{"]`, and the next read refuses that string as no object and keeps it again.
        ergebnis.unlesbar.append({json::utf8(text), {}, {}, fehlerText(e)});
        return ergebnis;
    }
    if (!wurzel.is_array()) {
        ergebnis.unlesbar.append(
            {json::utf8(text), {}, {}, u"Die gespeicherte Projektliste ist keine Liste"_s});
        return ergebnis;
    }
    ergebnis.projekte.reserve(qsizetype(wurzel.size()));
    for (json::Json &element : wurzel) {
        try {
            if (!element.is_object())
                throw Fehler(u"Kein Projekt: "_s + json::artName(element));
            ergebnis.projekte.append(json::lese<ProjektModel>(element));
        } catch (const std::exception &e) {
            // The element is moved from here, so id and name must come from `u.roh`.
            UnlesbaresProjekt u {std::move(element), {}, {}, fehlerText(e)};
            if (u.roh.is_object()) {
                u.id = json::textOder(u.roh, "id");
                u.name = json::textOder(u.roh, "name");
            }
            ergebnis.unlesbar.append(std::move(u));
        }
    }
    return ergebnis;
}

QString schreiben(const QList<ProjektModel> &liste, const QList<UnlesbaresProjekt> &unlesbar)
{
    json::Json feld = json::Json::array();
    for (const ProjektModel &p : liste)
        feld.push_back(json::schreibe(p));
    // Unreadable entries end up behind the projects, whatever their stored position.
    for (const UnlesbaresProjekt &u : unlesbar)
        feld.push_back(u.roh);
    return QString::fromUtf8(json::schreibe(feld));
}

qsizetype finde(const QList<ProjektModel> &liste, const QString &id)
{
    // With duplicate ids the first one wins.
    for (qsizetype i = 0; i < liste.size(); ++i)
        if (liste[i].id == id)
            return i;
    return -1;
}

bool zusammenfuehren(QList<ProjektModel> &liste, const ProjektModel &cloud)
{
    const qsizetype i = finde(liste, cloud.id);
    if (i < 0) {
        liste.append(cloud);
        return true;
    }
    if (cloud.geaendertAm > liste[i].geaendertAm) {
        // The copy takes over the old index, so the list may be out of time order until it is
        // sorted again.
        liste[i] = cloud;
        return true;
    }
    return false;
}

void nachAenderungSortieren(QList<ProjektModel> &liste)
{
    std::stable_sort(liste.begin(), liste.end(), [](const ProjektModel &a, const ProjektModel &b) {
        // Must stay strict: with >= equal times would break the ordering std::stable_sort
        // requires.
        return a.geaendertAm > b.geaendertAm;
    });
}

} // namespace projekte
