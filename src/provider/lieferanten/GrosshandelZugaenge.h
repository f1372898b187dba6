#pragma once

#include "models/lieferanten/LieferantModel.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// A wholesaler access as the supplier pages read it: its name, the overall purchasing
// conditions and those per discount group.
struct GrosshandelZugang
{
    QString id;
    QString anzeigename;
    LieferantKondition globaleKondition;
    QList<std::pair<QString, LieferantKondition>> rabattGruppen;

    bool operator==(const GrosshandelZugang &) const = default;
};

// The user's wholesaler accesses. Writing one returns an error text or nothing.
class GrosshandelZugaenge : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~GrosshandelZugaenge() override;

    [[nodiscard]] virtual QList<GrosshandelZugang> alle() const = 0;
    [[nodiscard]] std::optional<GrosshandelZugang> finde(const QString &id) const;
    [[nodiscard]] virtual std::optional<QString> speichere(const GrosshandelZugang &zugang) = 0;

signals:
    void geaendert();
};

// The accesses in one JSON file of the user's documents folder, written atomically and only
// readable by the user.
class DateiGrosshandelZugaenge final : public GrosshandelZugaenge
{
public:
    explicit DateiGrosshandelZugaenge(QString pfad, QObject *parent = nullptr);

    [[nodiscard]] QList<GrosshandelZugang> alle() const override { return m_zugaenge; }
    [[nodiscard]] std::optional<QString> speichere(const GrosshandelZugang &zugang) override;

private:
    QString m_pfad;
    QList<GrosshandelZugang> m_zugaenge;
};
