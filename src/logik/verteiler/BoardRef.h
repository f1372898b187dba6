#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// Which fitting a board id names: the project's meter cabinet ("__zaehler__"), a building's
// ("__zaehler__:" + building id) or a sub-distribution board (its id).
struct BoardRef
{
    enum class Art { projektZaehlerkasten, gebaeudeZaehlerkasten, unterverteilung };

    Art art = Art::unterverteilung;
    // building id or board id; empty for the project's cabinet
    QString id;

    [[nodiscard]] static BoardRef aus(const QString &boardId);
    [[nodiscard]] static BoardRef projektZaehlerkasten() { return {Art::projektZaehlerkasten, {}}; }
    [[nodiscard]] static BoardRef gebaeudeZaehlerkasten(const QString &gebaeudeId)
    {
        return {Art::gebaeudeZaehlerkasten, gebaeudeId};
    }
    [[nodiscard]] static BoardRef unterverteilung(const QString &uvId)
    {
        return {Art::unterverteilung, uvId};
    }

    [[nodiscard]] QString text() const;
    [[nodiscard]] bool istZaehlerkasten() const { return art != Art::unterverteilung; }
    [[nodiscard]] std::optional<QString> gebaeudeId() const;

    bool operator==(const BoardRef &) const = default;
};

// The boards an editor steps through and where it stands; an index outside the list never
// reaches the list.
class BoardFolge
{
public:
    explicit BoardFolge(QStringList ids, int index = 0);

    [[nodiscard]] const QStringList &ids() const { return m_ids; }
    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] BoardRef aktuell() const { return BoardRef::aus(m_ids[m_index]); }
    [[nodiscard]] bool hatVorherige() const { return m_index > 0; }
    [[nodiscard]] bool hatNaechste() const { return m_index + 1 < m_ids.size(); }
    bool zu(int index);

private:
    QStringList m_ids;
    int m_index = 0;
};

// What the board editor opens with: the project, the boards it steps through in order and the
// position of the one shown first. Every page that opens the editor hands it over as the
// navigation value in its map form.
struct SchaltschrankEditorParams
{
    QString id;
    QStringList uvIds;
    int index = 0;

    // The navigation value read as a map ("uvIds", "index"; an absent or foreign value counts
    // as an empty map); the project id is the route's.
    [[nodiscard]] static SchaltschrankEditorParams aus(const QVariant &wert, const QString &pfadId);
    [[nodiscard]] QVariantMap alsWert() const;

    bool operator==(const SchaltschrankEditorParams &) const = default;
};
