#pragma once

#include "models/arbeitszeit/Bewerber.h"
#include "provider/sync/HrCloudSync.h"

#include <QDate>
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

// The company's job applicants, latest receipt first. Applicants are HR's: without the approval
// right the list is empty and every step is refused. Each step writes the staff file first and
// then the company's mirror without waiting; a removal takes the mirror's copy away too, so an
// applicant's data is erased everywhere it was kept. Refusals and failures of the staff file
// throw Fehler with the message the page shows, and leave list and file as they were.
class BewerberStore final : public QObject
{
    Q_OBJECT

public:
    struct Eingabe
    {
        QString name;
        QString email;
        QString telefon;
        QString position;
        QString quelle;
    };

    BewerberStore(Datenbank &db,
                  Dokumente &dokumente,
                  const Anmeldung &anmeldung,
                  Mitarbeiterkreis &kreis,
                  Uhr &uhr,
                  QTimeZone zone = QTimeZone::systemTimeZone(),
                  QObject *parent = nullptr);
    ~BewerberStore() override;

    // none for who may not see them
    [[nodiscard]] QList<Bewerber> liste() const;
    [[nodiscard]] const std::optional<QString> &ladeFehler() const { return m_ladeFehler; }
    // HR with the approval right in a company
    [[nodiscard]] bool darfSehen() const;

    Bewerber hinzufuegen(const Eingabe &eingabe);
    // An unknown id changes and writes nothing.
    void statusSetzen(const QString &id, BewerberStatus status);
    // The next appointment on `tag`, at the start of that day; it can be moved, not removed.
    void terminSetzen(const QString &id, const QDate &tag);
    void entfernen(const QString &id);

    void laden();

signals:
    void geaendert();

private:
    void pruefe() const;
    // the stored applicant changed by `aendern`, with a new change time; nothing for an unknown id
    template <typename F> void aendere(const QString &id, F aendern);
    void schreibe(const Bewerber &b);

    Datenbank &m_db;
    Mitarbeiterkreis &m_kreis;
    Uhr &m_uhr;
    QTimeZone m_zone;
    HrCloudSync<Bewerber> m_sync;
    QString m_uid;
    QString m_schluessel;
    bool m_recht = false;
    QList<Bewerber> m_liste;
    std::optional<QString> m_ladeFehler;
};
