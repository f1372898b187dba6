#pragma once

#include <QFuture>
#include <QString>

#include <optional>

// What the membership lookup reads of the user's own member record.
struct EigenerMitgliedsEintrag
{
    // the record's document id
    QString id;
    QString email;
    // "eingeladen" or "aktiv"
    QString status;
    QString lizenzSchluessel;
    // absent counts as changed
    std::optional<bool> passwortGeaendert;
    std::optional<QString> qualifikation;
    std::optional<QString> stundensatzId;
    std::optional<QString> vorname;
    // the role key; only `monteur` makes a fitter's profile
    std::optional<QString> rolle;
    std::optional<QString> nachname;

    bool operator==(const EigenerMitgliedsEintrag &) const = default;
};

// Where the membership lookup reads and writes company member records. Failures arrive in the
// futures.
class MitgliedschaftsQuelle
{
public:
    virtual ~MitgliedschaftsQuelle() = default;

    // The key of the company whose licence was made for this address (lower case), the one
    // its owner works under; none when no licence names it.
    [[nodiscard]] virtual QFuture<std::optional<QString>>
    inhaberSchluessel(const QString &email) = 0;
    // The member record of this address whose status is "eingeladen" or "aktiv".
    [[nodiscard]] virtual QFuture<std::optional<EigenerMitgliedsEintrag>>
    eigenerEintrag(const QString &email) = 0;
    // The trade of the company with this key ("" when it names none); none when there is no
    // such company.
    [[nodiscard]] virtual QFuture<std::optional<QString>>
    branche(const QString &lizenzSchluessel) = 0;
    // Invited becomes active, with the activation time of the server.
    virtual QFuture<void> aktivieren(const QString &eintragId) = 0;
    // Notes in the record of this address that the initial password has been replaced.
    virtual QFuture<void> passwortGeaendertVermerken(const QString &email) = 0;
};
