#pragma once

#include "models/baustelle/MaterialNachtrag.h"
#include "provider/baustelle/MonteurDienste.h"
#include "provider/sync/AusstehendeZeilen.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The fitter's own site material, newest first, in the company database of the device. Only a
// signed-in fitter with a company key has a list; every new entry starts the upload at once.
class MaterialNachtragStore final : public QObject
{
    Q_OBJECT

public:
    struct Dienste : MonteurDienste
    {
        // the pending upload, not waited for
        std::function<void()> syncJetzt;
    };

    explicit MaterialNachtragStore(Dienste dienste, QObject *parent = nullptr);
    ~MaterialNachtragStore() override;

    [[nodiscard]] const QList<MaterialNachtrag> &liste() const { return m_liste; }
    // Created since today's local midnight, in list order.
    [[nodiscard]] QList<MaterialNachtrag> heute() const;
    // the fitter's entries still waiting for their upload
    [[nodiscard]] int offeneAnzahl() const;
    void laden();

    // Nothing without a signed-in user or a company key: nothing is stored. A quantity that is
    // not a positive finite number is refused with its message.
    std::optional<MaterialNachtrag> hinzufuegen(const QString &artikelNummer,
                                                const QString &bezeichnung,
                                                const QString &einheit,
                                                const QString &notizen,
                                                const std::optional<QString> &projektId,
                                                double menge,
                                                const QString &projektName);
    // The edit is uploaded again: the billing reads the cloud copy, not this device.
    void aktualisieren(MaterialNachtrag m);
    void loeschen(const QString &id);

    // The rows the pending uploader sends, as the kind "Material".
    [[nodiscard]] std::unique_ptr<AusstehendeZeilen> ausstehendeZeilen();

signals:
    void geaendert();

private:
    void schreibe(const MaterialNachtrag &m);

    Dienste m_dienste;
    QList<MaterialNachtrag> m_liste;
};
