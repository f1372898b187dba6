#pragma once

#include "provider/belege/VerfuegbarkeitsQuelle.h"

#include <QObject>

#include <optional>

// One price check of one article: asks the catalogues by EAN, else by manufacturer number,
// prices the hits, adds the manual sources and keeps the rows cheapest first with the message
// the dialog shows; takes a row's supplier as standard.
class VerfuegbarkeitsPruefung : public QObject
{
    Q_OBJECT

public:
    static constexpr int trefferGrenze = 100;

    VerfuegbarkeitsPruefung(VerfuegbarkeitsQuelle &quelle,
                            VerfuegbarkeitsArtikel artikel,
                            QObject *parent = nullptr);

    // Starts the search; the answer arrives with geaendert().
    void suchen();

    [[nodiscard]] const VerfuegbarkeitsArtikel &artikel() const { return m_artikel; }
    [[nodiscard]] bool laedt() const { return m_laedt; }
    [[nodiscard]] const QList<verfuegbarkeit::Treffer> &treffer() const { return m_treffer; }
    [[nodiscard]] const std::optional<QString> &meldung() const { return m_meldung; }
    [[nodiscard]] const QString &standardLieferantId() const
    {
        return m_artikel.standardLieferantId;
    }

    // Makes the row's supplier the article's standard supplier with the row's prices; a row
    // without supplier changes nothing. Fails as the article store does.
    QFuture<void> alsStandard(const verfuegbarkeit::Treffer &treffer);

signals:
    void geaendert();

private:
    void uebernimm(const QList<verfuegbarkeit::KatalogTreffer> &katalog);

    VerfuegbarkeitsQuelle &m_quelle;
    VerfuegbarkeitsArtikel m_artikel;
    bool m_laedt = true;
    QList<verfuegbarkeit::Treffer> m_treffer;
    std::optional<QString> m_meldung;
};
