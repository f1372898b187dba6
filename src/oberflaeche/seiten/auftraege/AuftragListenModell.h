#pragma once

#include "models/belege/AuftragModel.h"
#include "oberflaeche/seiten/belege/BelegListenModell.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class AuftragListeNotifier;

namespace auftragliste {

// What the order list is narrowed to; every part left empty lets every order pass.
struct Filter
{
    std::optional<AuftragStatus> status;
    // the signed-in user's id; "only mine" does nothing while nobody is signed in
    bool nurMeine = false;
    QString uid;
    // whole days: created after local midnight of `von` and before the midnight after `bis`
    std::optional<QDate> von;
    std::optional<QDate> bis;
    // number, customer or the customer's order number, case ignored
    QString suche;
};

[[nodiscard]] bool passt(const AuftragModel &a, const Filter &f);

// The days a range may be chosen from: 1 January five years back to 1 January of next year,
// counted from `heute`, so the choice never runs out as the years go by.
struct Spanne
{
    QDate frueheste;
    QDate spaeteste;
};
[[nodiscard]] Spanne spanne(const QDate &heute);
// `tag` moved into the span
[[nodiscard]] QDate eingepasst(const QDate &tag, const Spanne &s);

// "12.50 €": the gross amount with a decimal point, as the tile shows it
[[nodiscard]] QString betrag(const AuftragModel &a);

} // namespace auftragliste

// The orders the list page shows, in the store's order (newest first).
class AuftragListenModell final : public BelegListenModell
{
    Q_OBJECT

public:
    AuftragListenModell(const AuftragListeNotifier &auftraege, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &eltern = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int rolle) const override;
    [[nodiscard]] const AuftragModel *auftrag(int zeile) const;
    [[nodiscard]] Kachel kachel(int zeile) const override;
    [[nodiscard]] const auftragliste::Filter &filter() const { return m_filter; }

    void setzeFilter(auftragliste::Filter filter);
    void aktualisiere();

private:
    const AuftragListeNotifier &m_auftraege;
    auftragliste::Filter m_filter;
    QList<AuftragModel> m_zeilen;
};
