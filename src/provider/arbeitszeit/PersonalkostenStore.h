#pragma once

#include "logik/arbeitszeit/Personalkosten.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class Dokumente;
class Mitarbeiterkreis;

// The company's finished project time stamps as the personnel cost reads them from the cloud,
// and the cost per project reckoned from them with the members' wages. HR's only: without the
// approval right nothing is read. Stamps still loading or failed to load count as none; a
// failure is logged, never shown as an error.
class PersonalkostenStore final : public QObject
{
    Q_OBJECT

public:
    // `inhaberEmail` gives the company owner's address as stored, "" while unknown.
    PersonalkostenStore(Dokumente &cloud,
                        Mitarbeiterkreis &kreis,
                        std::function<QString()> inhaberEmail,
                        QObject *parent = nullptr);
    ~PersonalkostenStore() override;

    [[nodiscard]] bool darfSehen() const;
    [[nodiscard]] bool laedt() const { return m_laedt; }
    [[nodiscard]] const QList<personalkosten::Stempel> &stempel() const { return m_stempel; }
    // each project's cost, in the order given
    [[nodiscard]] QList<personalkosten::Aggregat>
    jeProjekt(const QList<personalkosten::Projekt> &projekte) const;

    // reads the stamps again
    void laden();

signals:
    void geaendert();

private:
    Dokumente &m_cloud;
    Mitarbeiterkreis &m_kreis;
    std::function<QString()> m_inhaberEmail;
    QList<personalkosten::Stempel> m_stempel;
    QString m_schluessel;
    bool m_recht = false;
    bool m_laedt = false;
    bool m_gefragt = false;
    // a later read wins; an older one that answers late is dropped
    int m_lauf = 0;
};
