#pragma once

#include "plattform/cloud/CloudWert.h"

#include <QList>
#include <QString>

// How `setze` treats the stored document: replace it whole, or merge the fields into it.
enum class Schreibart { ersetzen, zusammenfuehren };

// One write of a batch or transaction.
struct Schreibvorgang
{
    enum class Art { ersetzen, zusammenfuehren, aktualisieren, loeschen };

    Art art = Art::ersetzen;
    QString pfad;
    CloudMap daten;

    bool operator==(const Schreibvorgang &) const = default;
};

// Writes collected to be applied together: all of them or none.
class SchreibStapel
{
public:
    void setze(const QString &pfad, const CloudMap &daten, Schreibart art);
    void aktualisiere(const QString &pfad, const CloudMap &felder);
    void loesche(const QString &pfad);

    [[nodiscard]] const QList<Schreibvorgang> &vorgaenge() const { return m_vorgaenge; }
    [[nodiscard]] bool istLeer() const { return m_vorgaenge.isEmpty(); }

private:
    QList<Schreibvorgang> m_vorgaenge;
};
