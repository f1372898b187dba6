#pragma once

#include "provider/sync/AusstehendeZeilen.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class FirmaDatenbank;

// The pending rows of one table of the company database, as the uploader takes them: rows with
// sync_status "pending" (and the table's own condition), oldest first, each in its cloud form,
// marked "synced" once uploaded.
class FirmaTabellenZeilen final : public AusstehendeZeilen
{
public:
    struct Art
    {
        // "Stempel"
        QString name;
        // "stempelzeiten"
        QString sammlung;
        // "stempel_eintraege"; a fixed name of this build, never outside input
        QString tabelle;
        // what else a row must meet, e.g. "AND ende_iso IS NOT NULL"; empty for none
        QString bedingung;
        // the column of the order, "start_iso"
        QString ordnung;
        // the row's cloud form; none for a row that does not read
        std::function<std::optional<QVariantMap>(const QVariantMap &zeile)> cloudForm;
    };

    FirmaTabellenZeilen(FirmaDatenbank &db, Art art, std::function<void()> neuLaden);

    QString name() const override { return m_art.name; }
    QString sammlung() const override { return m_art.sammlung; }
    QList<AusstehendeZeile> offene(int grenze, const QSet<QString> &ausser) override;
    void alsHochgeladen(const QString &id) override;
    void neuLaden() override;

private:
    FirmaDatenbank &m_db;
    Art m_art;
    std::function<void()> m_neuLaden;
};
