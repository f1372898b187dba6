#pragma once

#include "models/belege/AnfrageModel.h"
#include "models/belege/BestellEinheit.h"
#include "models/lieferanten/LieferantModel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// One material row of a project's bill of materials, as the inquiry wizard reads it.
struct StuecklistenZeile
{
    // the own article ("QV-…") the row is linked to; empty without one
    QString artikelId;
    QString bezeichnung;
    double menge = 0;
    QString einheit = QStringLiteral("Stk");
    AnfrageKategorie kategorie = AnfrageKategorie::sonstiges;
    // a known purchase price per unit, 0 for none
    qint64 ekProEinheitInCent = 0;
    // a caption row ("Leuchten"): shown, never asked for
    bool ueberschrift = false;
    // the linked own article's EAN; empty without one
    QString ean;
    QString beschreibung;
    QString quellArtikelnummer;
    // the unit and packing the line is ordered in, as the quote of the project has them
    BestellEinheit bestellEinheit = BestellEinheit::stueck;
    double verpackungsmenge = 1;

    bool operator==(const StuecklistenZeile &) const = default;
};

// Which supplier is asked for which row of the bill of materials. A row may go to several
// suppliers (a scatter inquiry): one inquiry per supplier, each with its own copy of the row.
class AnfrageZuordnung
{
public:
    // `vorschlag`: own article id → its standard supplier; rows linked to one start with it.
    AnfrageZuordnung(QList<StuecklistenZeile> zeilen, const QHash<QString, QString> &vorschlag);

    [[nodiscard]] const QList<StuecklistenZeile> &zeilen() const { return m_zeilen; }
    [[nodiscard]] const QStringList &lieferantenVon(int zeile) const;
    [[nodiscard]] int anzahlEchte() const;
    [[nodiscard]] int anzahlOhneLieferant() const;
    [[nodiscard]] int anzahlStreuanfragen() const;
    // supplier → its rows in the bill's order, suppliers by first appearance
    [[nodiscard]] QList<std::pair<QString, QList<int>>> gruppen() const;

    void fuegeHinzu(int zeile, const QString &lieferantId);
    void entferne(int zeile, const QString &lieferantId);
    // every row still without supplier to this one
    void alleOhneZu(const QString &lieferantId);
    // every row that has a supplier also to this one
    void alleAuchAn(const QString &lieferantId);

private:
    QList<StuecklistenZeile> m_zeilen;
    QList<QStringList> m_lieferanten;
};

namespace anfrageassistent {

// "2 Anfragen generieren", "1 Anfrage generieren", or the request to assign a supplier
[[nodiscard]] QString knopfText(int gruppen);
// "Vorschau · 3 Anfragen"
[[nodiscard]] QString vorschauTitel(int zeilen);
// "1 Lieferant ohne hinterlegte E-Mail — …"; empty for none
[[nodiscard]] QString ohneEmailHinweis(int anzahl);
// "12 Positionen aus Stückliste" and the state line under it
[[nodiscard]] QString bannerZeile(int echte);
[[nodiscard]] QString bannerStand(const AnfrageZuordnung &z);

// The inquiry line of a bill row: asked for, with a known price filled in.
[[nodiscard]] AnfragePosition zuPosition(const StuecklistenZeile &z);

// One row of the preview: supplier, chosen address, number of lines.
struct VorschauZeile
{
    QString lieferantId;
    QString name;
    QString email;
    int positionen = 0;
};
// The groups whose supplier still exists; the others are named in `verworfen`.
[[nodiscard]] QList<VorschauZeile> vorschau(const AnfrageZuordnung &z,
                                            const QList<LieferantModel> &lieferanten,
                                            int *verworfen = nullptr);
// The drafts, one per previewed supplier, in the order of the preview.
[[nodiscard]] QList<AnfrageModel> entwuerfe(const AnfrageZuordnung &z,
                                            const QList<LieferantModel> &lieferanten,
                                            const QString &projektId,
                                            const QString &kommission,
                                            const QString &bearbeiter,
                                            const QDateTime &jetzt);

} // namespace anfrageassistent
