#pragma once

#include "models/firma/FirmaMitglied.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class Dokumente;
class FirmaStore;
class Uhr;

// The member list of the user's company for the chat's contacts, in the order they were added;
// read once per company id. Entries without a time of adding are not listed.
class FirmaMitgliederStore : public QObject
{
    Q_OBJECT

public:
    FirmaMitgliederStore(FirmaStore &firma,
                         Dokumente &dokumente,
                         Uhr &uhr,
                         QObject *parent = nullptr);

    // Empty without a company and in the error state.
    [[nodiscard]] const QList<FirmaMitglied> &liste() const { return m_liste; }
    [[nodiscard]] bool laedt() const { return m_laedt; }
    [[nodiscard]] const std::optional<QString> &fehler() const { return m_fehler; }

signals:
    void geaendert();

private:
    void folge();

    FirmaStore &m_firma;
    Dokumente &m_dokumente;
    Uhr &m_uhr;
    QString m_firmaId;
    QList<FirmaMitglied> m_liste;
    bool m_laedt = false;
    std::optional<QString> m_fehler;
    quint64 m_lauf = 0;
};
