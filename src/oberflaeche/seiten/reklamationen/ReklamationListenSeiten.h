#pragma once

#include "models/belege/ReklamationModel.h"
#include "models/belege/RetoureModel.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/belege/BelegListenModell.h"
#include "oberflaeche/seiten/reklamationen/ReklamationSeiten.h"

#include <optional>

class ListenAnsicht;
class QPushButton;

// The complaints the filters leave, in the store's order (newest first).
class ReklamationenListenModell final : public BelegListenModell
{
public:
    using BelegListenModell::BelegListenModell;
    void setze(QList<ReklamationModel> reklamationen);
    [[nodiscard]] int rowCount(const QModelIndex &eltern = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int rolle) const override;
    [[nodiscard]] const ReklamationModel *reklamation(int zeile) const;
    [[nodiscard]] Kachel kachel(int zeile) const override;

private:
    QList<ReklamationModel> m_liste;
};

class RetourenListenModell final : public BelegListenModell
{
public:
    using BelegListenModell::BelegListenModell;
    void setze(QList<RetoureModel> retouren);
    [[nodiscard]] int rowCount(const QModelIndex &eltern = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int rolle) const override;
    [[nodiscard]] const RetoureModel *retoure(int zeile) const;
    [[nodiscard]] Kachel kachel(int zeile) const override;

private:
    QList<RetoureModel> m_liste;
};

// "/reklamationen": the customers' complaints by state and search, and a new one for a
// customer chosen in the picker.
class ReklamationenListeSeite final : public SeitenRahmen
{
public:
    ReklamationenListeSeite(const ReklamationSeitenDienste &dienste,
                            Router *router,
                            QWidget *parent = nullptr);
    void aktualisiere();

private:
    void neueReklamation();

    ReklamationSeitenDienste m_dienste;
    Router *m_router;
    std::optional<ReklamationStatus> m_status;
    QString m_suche;
    ReklamationenListenModell *m_modell;
    ListenAnsicht *m_ansicht = nullptr;
    QPushButton *m_neu = nullptr;
};

// "/retouren": the returns to suppliers by state and search, and a new one for a chosen
// supplier.
class RetourenListeSeite final : public SeitenRahmen
{
public:
    RetourenListeSeite(const ReklamationSeitenDienste &dienste,
                       Router *router,
                       QWidget *parent = nullptr);
    void aktualisiere();

private:
    void neueRetoure();

    ReklamationSeitenDienste m_dienste;
    Router *m_router;
    std::optional<RetoureStatus> m_status;
    QString m_suche;
    RetourenListenModell *m_modell;
    ListenAnsicht *m_ansicht = nullptr;
    QPushButton *m_neu = nullptr;
};
