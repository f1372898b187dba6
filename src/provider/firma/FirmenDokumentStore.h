#pragma once

#include "models/firma/FirmenDokument.h"
#include "provider/firma/EmailGebundenerWert.h"

#include <QObject>

#include <functional>
#include <optional>

class Anmeldung;
class Dokumente;
class Einstellungen;
class Uhr;

// The company document ("firmenLizenzen/<key>") of the signed-in user's company: looked up
// once per signed-in address, through the account it was set up for or through the user's
// member record. It tells who owns the company and what its trade is.
class FirmenDokumentStore : public QObject
{
    Q_OBJECT

public:
    FirmenDokumentStore(Anmeldung &anmeldung,
                        Dokumente &dokumente,
                        Einstellungen &einstellungen,
                        Uhr &uhr,
                        QObject *parent = nullptr);
    ~FirmenDokumentStore() override;

    // Nothing while unknown, when nothing was found and when the lookup failed without a
    // remembered answer.
    [[nodiscard]] const std::optional<FirmenDokument> &dokument() const;
    [[nodiscard]] const EmailGebundenerWert<FirmenDokument> &zustand() const { return *m_wert; }
    void neuLaden();

    // The lookup for a trimmed, lower-cased address: the first document whose `kundeEmail` is
    // the address; else the document named by the `lizenzSchluessel` of the user's invited or
    // active member record. Answers once, on `kontext`'s thread.
    static void suche(Dokumente &dokumente,
                      QObject *kontext,
                      const QString &email,
                      std::function<void(const std::optional<FirmenDokument> &)> gefunden,
                      std::function<void(const QString &)> gescheitert);

signals:
    void geaendert();

private:
    std::unique_ptr<EmailGebundenerWert<FirmenDokument>> m_wert;
};
