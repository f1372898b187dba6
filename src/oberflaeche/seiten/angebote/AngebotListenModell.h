#pragma once

#include "models/belege/AngebotModel.h"
#include "oberflaeche/seiten/belege/BelegListenModell.h"

#include <QList>
#include <QString>

class AngebotListeNotifier;

// The quotes the list page shows: those of the chosen state filter whose number, customer or
// commission contains the search text, newest first.
class AngebotListenModell final : public BelegListenModell
{
    Q_OBJECT

public:
    AngebotListenModell(const AngebotListeNotifier &angebote, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &eltern = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int rolle) const override;
    [[nodiscard]] const AngebotModel *angebot(int zeile) const;
    [[nodiscard]] Kachel kachel(int zeile) const override;

    // "alle", "offen" (draft or sent), or a state's name
    void setzeFilter(const QString &filter);
    void setzeSuche(const QString &text);
    void aktualisiere();

private:
    const AngebotListeNotifier &m_angebote;
    QString m_filter = QStringLiteral("alle");
    QString m_suche;
    QList<AngebotModel> m_zeilen;
};

namespace angebotliste {
// Whether the quote is shown under the filter and search text.
[[nodiscard]] bool passt(const AngebotModel &a, const QString &filter, const QString &suche);
// The tone of a quote's state, on its tile and on its page alike.
[[nodiscard]] Ton ton(AngebotStatus status);
} // namespace angebotliste
