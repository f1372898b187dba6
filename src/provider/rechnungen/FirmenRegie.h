#pragma once

#include "plattform/cloud/CloudWert.h"
#include "provider/rechnungen/RechnungAusAuftrag.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Dokumente;

// The time-and-material entries of the whole company as the time clock and the site material
// records mirror them into the company's cloud collections, and what an invoice of one project
// may bill from them. Only read here; the billing marks are written by the invoice store.
namespace firmenregie {

// A finished or running time stamp of a fitter.
struct Stempel
{
    QString id;
    QString projektId;
    QString projektName;
    QDateTime start;
    // none while the stamp runs
    std::optional<QDateTime> ende;
    QString stundensatzArtikelNummer;
    double stundensatzVk = 0;
    // the qualification's name, empty when the stamp has none
    QString qualifikation;
    // the invoice that billed the stamp, empty while none has
    QString abgerechnetInRechnungId;
};

// Material a fitter logged on site.
struct Material
{
    QString id;
    QString projektId;
    QString projektName;
    QString artikelNummer;
    QString bezeichnung;
    double menge = 0;
    QString einheit;
    QString notizen;
    QString abgerechnetInRechnungId;
};

// One cloud document to one entry; missing fields take their defaults, unreadable times an
// invalid start or no end, and such a stamp bills nothing. Throws Fehler for a field of the wrong
// kind, which fails the read of the whole collection rather than billing a half-read entry.
[[nodiscard]] Stempel stempelAus(const CloudMap &daten);
[[nodiscard]] Material materialAus(const CloudMap &daten);

// "Meister", "Techniker", "Geselle", "Lehrling", "Helfer", else "Mitarbeiter".
[[nodiscard]] QString qualifikationLabel(const QString &name);

// An entry belongs to the project by its id; only an entry without a project id belongs to
// it by its name, blanks at the ends and letter case aside.
[[nodiscard]] bool gehoertZu(const QString &projektId,
                             const QString &projektName,
                             const QString &eintragProjektId,
                             const QString &eintragProjektName);

// "1.5 h × 52,00 € = 78,00 €"
[[nodiscard]] QString kurz(double menge, const QString &einheit, double einzelpreisEuro);

// Whether an entry may go on the invoice, from its id and its cloud billing mark.
using Auswahl = std::function<bool(const QString &id, const QString &abgerechnetIn)>;

// The project's positions: one per hourly-rate article with the summed hours of the finished
// stamps (rounded to a tenth, at the group's highest rate), then one per material entry at
// price 0; only the entries `nimm` accepts.
[[nodiscard]] QList<rechnungausauftrag::RegieEintrag> positionen(const QList<Stempel> &stempel,
                                                                 const QList<Material> &material,
                                                                 const QString &projektId,
                                                                 const QString &projektName,
                                                                 const Auswahl &nimm);

} // namespace firmenregie

// Who reads the company's entries, as far as the cloud's rules ask.
struct RegieLeser
{
    // empty without a company
    QString lizenzSchluessel;
    bool angemeldet = false;
    // The rules give every member the material but the fitters' stamps only to those who bill
    // or approve working time; anyone else reads his own stamps in the time clock.
    bool stempelLesbar = false;
};

// The company's entries read once from the cloud, again when the company or the reader's
// rights change or the invoice editor opens; reading and decoding run off the interface thread.
// Nothing is asked that the rules would refuse: without a sign-in nothing, without the right to
// the stamps no stamps. A failed read of one collection leaves that kind empty and is logged.
class FirmenRegieQuelle final : public rechnungausauftrag::RegieQuelle
{
    Q_OBJECT

public:
    FirmenRegieQuelle(Dokumente &cloud,
                      std::function<RegieLeser()> leser,
                      QObject *parent = nullptr);

    [[nodiscard]] QList<rechnungausauftrag::RegieEintrag>
    fuerProjekt(const QString &projektId) const override;
    [[nodiscard]] QList<rechnungausauftrag::RegieEintrag>
    fuerRechnung(const rechnungausauftrag::RegieAuswahl &auswahl) const override;
    void neuLaden() override;

    [[nodiscard]] bool laedt() const { return m_laeufe > 0; }

private:
    Dokumente &m_cloud;
    std::function<RegieLeser()> m_leser;
    QList<firmenregie::Stempel> m_stempel;
    QList<firmenregie::Material> m_material;
    // a later read wins; an older one that answers late is dropped
    int m_lauf = 0;
    int m_laeufe = 0;
};
