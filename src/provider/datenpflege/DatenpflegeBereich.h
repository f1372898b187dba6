#pragma once

#include "kern/json/Json.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class Anmeldung;
struct AppDienste;
class Dokumente;
class FirmaBereich;
class FirmenDokumentStore;
class FirmenSlots;
class Funktionen;
class Uhr;

// Data maintenance: who may use it, the company's user ids and the calls of the cloud
// functions that delete and anonymise. Deciding what may go is the cloud's; this side reads and
// asks.
class DatenpflegeBereich final : public QObject
{
    Q_OBJECT

public:
    // The company's user ids: loading, loaded or failed. A failed look-up stays an error: it
    // never narrows the company to the user's own id.
    struct Uids
    {
        QStringList daten;
        bool laedt = false;
        std::optional<QString> fehler;
        bool geladen = false;
    };

    DatenpflegeBereich(const AppDienste &dienste, FirmaBereich &firma, QObject *parent = nullptr);
    ~DatenpflegeBereich() override;

    [[nodiscard]] bool berechtigt() const;
    // The company key; empty without a company.
    [[nodiscard]] QString lizenzSchluessel() const;
    [[nodiscard]] QString uid() const;
    [[nodiscard]] const Uids &uids() const { return m_uids; }
    void ladeUids();

    // Calls a data-maintenance function with the company key added to the arguments; once it
    // has changed the cloud, `cloudGeaendert` is sent.
    [[nodiscard]] QFuture<json::Json> rufe(const QString &name, json::Json argumente);

    [[nodiscard]] Dokumente &dokumente() const { return m_dienste.dokumente; }
    [[nodiscard]] Uhr &uhr() const { return m_dienste.uhr; }

signals:
    void geaendert();
    // The cloud has deleted or anonymised records that the device holds copies of: a person
    // erased there must not stay readable here until the next sync.
    void cloudGeaendert();

private:
    struct Dienste
    {
        Anmeldung &anmeldung;
        Dokumente &dokumente;
        Funktionen &funktionen;
        Uhr &uhr;
        FirmenDokumentStore &firmenDokument;
        FirmenSlots &firmenSlots;
    };

    Dienste m_dienste;
    Uids m_uids;
    QString m_uidsFuer;
};
