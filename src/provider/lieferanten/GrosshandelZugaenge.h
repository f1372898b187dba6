#pragma once

#include "models/lieferanten/LieferantModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// A wholesaler access as the supplier pages read it: its name, the login it uses at the
// wholesaler (never the password), how often its catalogue is fetched, the overall purchasing
// conditions and those per discount group.
struct GrosshandelZugang
{
    QString id;
    QString anzeigename;
    LieferantKondition globaleKondition;
    QList<std::pair<QString, LieferantKondition>> rabattGruppen;
    // the provider's name as the user chose it; empty reads "Anderer Anbieter"
    QString anbieterTyp {};
    QString customer {};
    QString username {};
    // index into `grosshandel::updateZyklen()`
    int updateZyklus = 0;
    QStringList sortimente {};

    bool operator==(const GrosshandelZugang &) const = default;
};

namespace grosshandel {
// "Manuell auf Anforderung" … "Einmal im Jahr", in the order `updateZyklus` counts.
[[nodiscard]] const QStringList &updateZyklen();
[[nodiscard]] QString anbieterBezeichnung(const GrosshandelZugang &zugang);
} // namespace grosshandel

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
    // Removes the access; an unknown id changes nothing.
    [[nodiscard]] virtual std::optional<QString> loesche(const QString &id) = 0;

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
    [[nodiscard]] std::optional<QString> loesche(const QString &id) override;

private:
    [[nodiscard]] std::optional<QString> schreibe(QList<GrosshandelZugang> neu);

    QString m_pfad;
    QList<GrosshandelZugang> m_zugaenge;
};
