#pragma once

#include "models/arbeitszeit/Notfallkontakt.h"
#include "models/firma/MitgliedsEintrag.h"
#include "provider/arbeitszeit/HrAbgleich.h"
#include "provider/sync/HrCloudSync.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimeZone>

#include <optional>

class Anmeldung;
class Datenbank;
class Dokumente;
class Mitarbeiterkreis;
class Uhr;

// The emergency contacts of the company's members, each member's list in the order of its
// priorities. Each step writes the staff file first and then the company's mirror without
// waiting; a removal takes the mirror's copy away too, and HR's loading takes in what HR on
// other computers changed. A member keeps his own list, HR with the approval right any member's;
// refusals throw Fehler with the message the page shows, as do failures of the staff file.
class NotfallkontaktStore final : public QObject
{
    Q_OBJECT

public:
    struct Eingabe
    {
        NotfallBeziehung beziehung = NotfallBeziehung::sonstiges;
        QString email;
        QString name;
        QString telefon;
    };

    NotfallkontaktStore(Datenbank &db,
                        Dokumente &dokumente,
                        const Anmeldung &anmeldung,
                        Mitarbeiterkreis &kreis,
                        Uhr &uhr,
                        QTimeZone zone = QTimeZone::systemTimeZone(),
                        QObject *parent = nullptr);
    ~NotfallkontaktStore() override;

    // The member's contacts by ascending priority; none for whom may not see them.
    [[nodiscard]] QList<Notfallkontakt> liste(int slotNr) const;
    [[nodiscard]] const std::optional<QString> &ladeFehler() const { return m_ladeFehler; }
    // the first of the company's member records with this number; none while they load
    [[nodiscard]] std::optional<MitgliedsEintrag> mitglied(int slotNr) const;
    // the signed-in user's own record, found by his e-mail address
    [[nodiscard]] std::optional<MitgliedsEintrag> eigenesMitglied() const;
    // the member's own list, or HR with the approval right
    [[nodiscard]] bool darfSehen(int slotNr) const;

    // `mitarbeiterEmail` is the address on the member record, kept with the contact.
    Notfallkontakt hinzufuegen(int slotNr, const Eingabe &eingabe, const QString &mitarbeiterEmail);
    // Name, relationship, phone and e-mail of `kontakt`; everything else stays as stored.
    void aktualisieren(const Notfallkontakt &kontakt);
    void entfernen(const QString &id);

    void laden();
    // HR's: takes in the company's copies; the newer change wins, a removal on another computer
    // removes the contact here, and what is newer here or never went up goes up again. A
    // failed read changes nothing here.
    QFuture<void> synchronisiere();

signals:
    void geaendert();

private:
    void pruefe(int slotNr) const;
    void schreibe(const Notfallkontakt &k);
    void zeileSchreiben(const Notfallkontakt &k);
    void ladeLokal();

    Datenbank &m_db;
    Mitarbeiterkreis &m_kreis;
    Uhr &m_uhr;
    QTimeZone m_zone;
    HrCloudSync<Notfallkontakt> m_sync;
    HrAbgleich<Notfallkontakt> m_abgleich;
    QString m_uid;
    QString m_schluessel;
    // whether the user had the HR right when the circle last changed
    bool m_hrRecht = false;
    QList<Notfallkontakt> m_alle;
    std::optional<QString> m_ladeFehler;
};
