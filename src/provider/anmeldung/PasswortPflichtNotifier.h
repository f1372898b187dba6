#pragma once

#include <QFuture>
#include <QObject>
#include <QString>

#include <optional>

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
    // Nothing changes and nobody is told when the flag already has this value. Once the user
    // changed his password in this run, a raise is refused for him: a membership lookup begun
    // before the change (the new sign-in starts one) reads the record as it stood.
    void setzen(bool wert);
    // Notes the changed password in the member record (failures ignored), then clears the flag.
    QFuture<void> alsErledigtMarkieren();

signals:
    void geaendert(bool wert);

private:
    Anmeldung &m_anmeldung;
    MitgliedschaftsQuelle &m_quelle;
    [[nodiscard]] QString angemeldet() const;

    bool m_wert = false;
    std::optional<QString> m_erledigtFuer;
};
