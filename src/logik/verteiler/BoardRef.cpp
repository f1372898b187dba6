#include "logik/verteiler/BoardRef.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString zaehlerId = u"__zaehler__"_s;
const QString zaehlerPraefix = u"__zaehler__:"_s;

} // namespace

BoardRef BoardRef::aus(const QString &boardId)
{
    if (boardId == zaehlerId)
        return projektZaehlerkasten();
    if (boardId.startsWith(zaehlerPraefix))
        return gebaeudeZaehlerkasten(boardId.mid(zaehlerPraefix.size()));
    return unterverteilung(boardId);
}

QString BoardRef::text() const
{
    switch (art) {
    case Art::projektZaehlerkasten:
        return zaehlerId;
    case Art::gebaeudeZaehlerkasten:
        return zaehlerPraefix + id;
    case Art::unterverteilung:
        break;
    }
    return id;
}

std::optional<QString> BoardRef::gebaeudeId() const
{
    if (art == Art::gebaeudeZaehlerkasten)
        return id;
    return std::nullopt;
}

BoardFolge::BoardFolge(QStringList ids, int index)
    : m_ids(std::move(ids))
{
    // without boards the editor shows the project's meter cabinet
    if (m_ids.isEmpty())
        m_ids.append(zaehlerId);
    m_index = std::clamp(index, 0, static_cast<int>(m_ids.size()) - 1);
}

bool BoardFolge::zu(int index)
{
    if (index < 0 || index >= m_ids.size())
        return false;
    m_index = index;
    return true;
}

SchaltschrankEditorParams SchaltschrankEditorParams::aus(const QVariant &wert,
                                                         const QString &pfadId)
{
    const QVariantMap m = wert.toMap();
    SchaltschrankEditorParams p;
    p.id = pfadId;
    p.uvIds = m.value(u"uvIds"_s).toStringList();
    bool zahl = false;
    const int index = m.value(u"index"_s).toInt(&zahl);
    p.index = zahl ? index : 0;
    return p;
}

QVariantMap SchaltschrankEditorParams::alsWert() const
{
    return {{u"id"_s, id}, {u"uvIds"_s, uvIds}, {u"index"_s, index}};
}
