#pragma once

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "plattform/cloud/Dokumente.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class DatenpflegeBereich;
class DateiWahl;
class GesammelteAbfrage;
class QButtonGroup;
class QLineEdit;
class QStackedWidget;
class QVBoxLayout;
class Router;
struct Belegsammlung;

// "Datenpflege": the company's business documents by kind with their retention, deletion after
// it and anonymisation at any time, customers and suppliers with their linked documents, and
// the audit log of all these actions. Every change is made by the cloud's functions.
class DatenpflegeSeite final : public SeitenRahmen
{
public:
    DatenpflegeSeite(DatenpflegeBereich &bereich,
                     DateiWahl &dateiWahl,
                     Router *router,
                     QWidget *parent = nullptr);
    ~DatenpflegeSeite() override;

    // 0 documents, 1 persons, 2 audit log.
    void zeigeTab(int tab);
    void oeffneArt(const QString &belegTyp);

private:
    void baue();
    void starteAbfragen();
    void zeigeArten();
    // The subtitle and tone of a kind's row, from what its query has answered so far.
    [[nodiscard]] std::pair<QString, Ton> artStand(const Belegsammlung &art) const;
    void aktualisiereArt(const QString &sammlung);
    void zeigeArtListe(const Belegsammlung &art);
    void zeigePersonen();
    void zeigePersonDetail(const QString &personTyp, const Dokument &person);
    void zeigeAudit();

    void
    exportiere(const QString &personTyp, const Dokument &person, const QList<Dokument> &belege);

    DatenpflegeBereich &m_bereich;
    DateiWahl &m_dateiWahl;
    QWidget *m_koerper = nullptr;
    QStackedWidget *m_tabs = nullptr;
    QButtonGroup *m_tabKnoepfe = nullptr;
    QVBoxLayout *m_belege = nullptr;
    QVBoxLayout *m_personenListe = nullptr;
    QVBoxLayout *m_audit = nullptr;
    QLineEdit *m_suche = nullptr;
    QString m_personTyp;
    QString m_abfrageFuer;
    std::vector<std::pair<QString, std::unique_ptr<GesammelteAbfrage>>> m_artAbfragen;
    // The tone each kind's row was built in.
    QHash<QString, Ton> m_artTon;
    std::unique_ptr<GesammelteAbfrage> m_personenAbfrage;
    std::unique_ptr<Beobachtung> m_auditBeobachtung;
    std::optional<QList<Dokument>> m_auditEintraege;
    std::optional<QString> m_auditFehler;
};
