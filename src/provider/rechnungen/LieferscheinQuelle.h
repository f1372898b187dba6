#pragma once

#include <QDate>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

// An outgoing delivery note as far as an invoice links it.
struct LieferscheinVerweis
{
    QString id;
    QString nummer;
    QString kundenname;
    // empty when no invoice claims the note
    QString rechnungId;
    QDate lieferdatum;
    qint64 positionen = 0;

    bool operator==(const LieferscheinVerweis &) const = default;
};

// The outgoing delivery notes the invoice editor links to an invoice. Kept apart from the
// delivery-note store so the editor works before and without it.
class LieferscheinQuelle : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~LieferscheinQuelle() override;

    // Empty while loading or after a failed load.
    [[nodiscard]] virtual QList<LieferscheinVerweis> liste() const = 0;
    // Saves the note with this invoice id, or with none to unlink it; may fail (rights, store).
    virtual QFuture<void> rechnungSetzen(const QString &lieferscheinId,
                                         const QString &rechnungId) = 0;

signals:
    void geaendert();
};

namespace lieferscheine {

// The notes linked to the invoice; none for an empty id.
[[nodiscard]] QList<LieferscheinVerweis> zuRechnung(const QList<LieferscheinVerweis> &alle,
                                                    const QString &rechnungId);
// What the picker offers: every note not linked to this invoice, whatever project or state,
// newest delivery first.
[[nodiscard]] QList<LieferscheinVerweis> kandidaten(QList<LieferscheinVerweis> alle,
                                                    const QString &rechnungId);

} // namespace lieferscheine
