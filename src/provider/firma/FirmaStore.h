#pragma once

#include "models/firma/FirmaMitgliedschaft.h"

#include <QObject>
#include <QString>

#include <optional>

class Anmeldung;
class Dokumente;
struct CloudNutzer;

// The signed-in user's membership in a company, determined once per user id: from the user's
// document in "nutzer_firmen", else by finding the user's own member entry below "firmen" by
// e-mail; a membership found that way is written to "nutzer_firmen" for every later start.
// Its company id names the company mirror of every store; it is not the company key.
class FirmaStore : public QObject
{
    Q_OBJECT

public:
    FirmaStore(Anmeldung &anmeldung, Dokumente &dokumente, QObject *parent = nullptr);

    // Nothing while it is determined, for a user of no company, and after a failure.
    [[nodiscard]] const std::optional<FirmaMitgliedschaft> &mitgliedschaft() const
    {
        return m_mitgliedschaft;
    }
    [[nodiscard]] bool laedt() const { return m_laedt; }
    [[nodiscard]] const std::optional<QString> &fehler() const { return m_fehler; }
    // The empty text while loading, without a membership and after a failure.
    [[nodiscard]] QString firmaId() const;

    void neuLaden();

signals:
    void geaendert();

private:
    void folge(const std::optional<CloudNutzer> &nutzer);
    void suche(quint64 lauf, const QString &uid, const QStringList &emails);
    void fertig(quint64 lauf, const std::optional<FirmaMitgliedschaft> &mitgliedschaft);
    void gescheitert(quint64 lauf, const QString &fehler);

    Anmeldung &m_anmeldung;
    Dokumente &m_dokumente;
    QString m_uid;
    std::optional<FirmaMitgliedschaft> m_mitgliedschaft;
    bool m_laedt = false;
    std::optional<QString> m_fehler;
    quint64 m_lauf = 0;
};
