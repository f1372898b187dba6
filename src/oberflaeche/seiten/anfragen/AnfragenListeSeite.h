#pragma once

#include "logik/anfragen/AnfrageRegeln.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/anfragen/AnfrageSeiten.h"
#include "oberflaeche/seiten/belege/BelegListenModell.h"

class ListenAnsicht;
class QLabel;
class QPushButton;

// The inquiries the filters leave, in the store's order.
class AnfragenListenModell final : public BelegListenModell
{
public:
    using BelegListenModell::BelegListenModell;
    void setze(QList<AnfrageModel> anfragen);
    [[nodiscard]] int rowCount(const QModelIndex &eltern = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int rolle) const override;
    [[nodiscard]] const AnfrageModel *anfrage(int zeile) const;
    [[nodiscard]] Kachel kachel(int zeile) const override;

private:
    QList<AnfrageModel> m_anfragen;
};

// "/anfragen": every inquiry the user may see, filtered by state, owner, creation range and
// search, and the way to a new one for a chosen supplier.
class AnfragenListeSeite final : public SeitenRahmen
{
public:
    AnfragenListeSeite(const AnfrageSeitenDienste &dienste,
                       Router *router,
                       QWidget *parent = nullptr);

    [[nodiscard]] anfragen::ListenFilter &filter() { return m_filter; }
    void aktualisiere();

private:
    void neueAnfrage();
    void waehleZeitraum();

    AnfrageSeitenDienste m_dienste;
    Router *m_router;
    anfragen::ListenFilter m_filter;
    AnfragenListenModell *m_modell;
    ListenAnsicht *m_ansicht = nullptr;
    QLabel *m_anzahl = nullptr;
    QPushButton *m_nurMeine = nullptr;
    QPushButton *m_datum = nullptr;
    QPushButton *m_datumWeg = nullptr;
    QPushButton *m_neu = nullptr;
};
