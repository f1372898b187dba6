#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class Einstellungen;

// One developer switch: its key and the texts of the debug page.
struct DebugFlagDef
{
    QString schluessel;
    QString titel;
    QString beschreibung;
};

// Four developer switches that turn on extra log output; stored per device.
class DebugFlags : public QObject
{
    Q_OBJECT

public:
    explicit DebugFlags(Einstellungen &einstellungen, QObject *parent = nullptr);

    [[nodiscard]] static const QList<DebugFlagDef> &definitionen();

    // Reads the four stored values, then notifies once.
    void laden();
    // False for a key that is not one of the four.
    [[nodiscard]] bool wert(const QString &schluessel) const;
    // Changes one flag, stores it and notifies; nothing for an unknown key or an unchanged value.
    void setze(const QString &schluessel, bool neu);

    [[nodiscard]] bool lightmap() const;
    [[nodiscard]] bool lightmapPlumbing() const;
    [[nodiscard]] bool radiosityPatches() const;
    [[nodiscard]] bool radiosityShadows() const;

signals:
    void geaendert();

private:
    static QString praeferenzSchluessel(const QString &schluessel);

    Einstellungen &m_einstellungen;
    QMap<QString, bool> m_werte;
};
