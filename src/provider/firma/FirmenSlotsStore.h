#pragma once

#include "models/firma/MitgliedsEintrag.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class Dokumente;

// The member records of one company, sorted by member number: read once, and again when an
// operation that wrote a member record asks for it.
class FirmenSlotsStore : public QObject
{
    Q_OBJECT

public:
    // Starts reading at once.
    FirmenSlotsStore(Dokumente &dokumente, QString lizenzSchluessel, QObject *parent = nullptr);

    [[nodiscard]] const QString &lizenzSchluessel() const { return m_lizenzSchluessel; }
    [[nodiscard]] const QList<MitgliedsEintrag> &liste() const { return m_liste; }
    // A list has been read (it may be empty).
    [[nodiscard]] bool geladen() const { return m_geladen; }
    [[nodiscard]] bool laedt() const { return m_laedt; }
    // Why the last reading failed; the list then stays as it was.
    [[nodiscard]] const std::optional<QString> &fehler() const { return m_fehler; }

    void laden();

signals:
    void geaendert();

private:
    Dokumente &m_dokumente;
    QString m_lizenzSchluessel;
    QList<MitgliedsEintrag> m_liste;
    bool m_geladen = false;
    bool m_laedt = false;
    std::optional<QString> m_fehler;
    quint64 m_lauf = 0;
};
