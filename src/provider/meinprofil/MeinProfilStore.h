#pragma once

#include "models/firma/MitgliedsEintrag.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Dokumente;

// The signed-in employee's own member record with its address, private phone and bank data,
// and his request to change them. Only his own record is read, found by his address within his
// company; colleagues' records never reach this device.
class MeinProfilStore : public QObject
{
    Q_OBJECT

public:
    // The fields an employee may ask to change, in the order of the request.
    [[nodiscard]] static const QStringList &antragsFelder();
    // What a field shows: the open request's value for it, else the record's own.
    [[nodiscard]] static QString feldWert(const MitgliedsEintrag &eintrag, const QString &feld);
    // The fields whose trimmed text differs from the record's trimmed value, trimmed.
    [[nodiscard]] static QMap<QString, QString> antragAus(const MitgliedsEintrag &eintrag,
                                                          const QMap<QString, QString> &eingaben);

    // `email` and `firmenSchluessel` are read at each lookup.
    MeinProfilStore(Dokumente &dokumente,
                    std::function<std::optional<QString>()> email,
                    std::function<QString()> firmenSchluessel,
                    QObject *parent = nullptr);

    [[nodiscard]] const std::optional<MitgliedsEintrag> &eintrag() const { return m_eintrag; }
    [[nodiscard]] bool laedt() const { return m_laedt; }
    [[nodiscard]] const QString &fehler() const { return m_fehler; }

    void laden();
    // Stores the request in the own record, replacing an open one, and reads the record again.
    // Fails with the cloud's error.
    QFuture<void> antragStellen(const QMap<QString, QString> &antrag);

signals:
    void geaendert();

private:
    Dokumente &m_dokumente;
    std::function<std::optional<QString>()> m_email;
    std::function<QString()> m_firmenSchluessel;
    std::optional<MitgliedsEintrag> m_eintrag;
    bool m_laedt = false;
    QString m_fehler;
    int m_anfrage = 0;
};
