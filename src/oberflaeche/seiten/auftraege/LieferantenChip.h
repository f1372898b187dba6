#pragma once

#include <QPointer>
#include <QString>
#include <QToolButton>

#include <functional>

class LieferantenStore;

// The supplier an order line is bought from, as a chip beside the line's notes: the name
// (one line, cut with an ellipsis), "— wählen —" without one, "…" while the suppliers load,
// "?" for one the list does not hold, also when the list could not be read. A tap opens the
// picker; only a supplier of the master data or "— kein Lieferant —" changes the line.
class LieferantenChip final : public QToolButton
{
public:
    using Wahl = std::function<void(const QString &lieferantId)>;

    LieferantenChip(const LieferantenStore &lieferanten, Wahl gewaehlt, QWidget *parent = nullptr);

    // The name is looked up now and kept until the next call, as the row draws it.
    void zeige(const QString &lieferantId);

private:
    void waehle();

    QPointer<const LieferantenStore> m_lieferanten;
    Wahl m_gewaehlt;
    QString m_id;
};
