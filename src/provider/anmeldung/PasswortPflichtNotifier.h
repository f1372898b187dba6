#pragma once

#include <QFuture>
#include <QObject>

class Anmeldung;
class MitgliedschaftsQuelle;

// The password duty: set while a member still signs in with the initial password of his
// invitation. Starts false at every program start and is never stored.
class PasswortPflichtNotifier final : public QObject
{
    Q_OBJECT

public:
    PasswortPflichtNotifier(Anmeldung &anmeldung,
                            MitgliedschaftsQuelle &quelle,
                            QObject *parent = nullptr);

    [[nodiscard]] bool wert() const { return m_wert; }
    // Nothing changes and nobody is told when the flag already has this value.
    void setzen(bool wert);
    // Notes the changed password in the member record (failures ignored), then clears the flag.
    QFuture<void> alsErledigtMarkieren();

signals:
    void geaendert(bool wert);

private:
    Anmeldung &m_anmeldung;
    MitgliedschaftsQuelle &m_quelle;
    bool m_wert = false;
};
