#pragma once

#include "logik/knx/KnxAdressplan.h"

#include <QAbstractItemModel>
#include <QList>

// The addresses of one tab of the plan page, grouped by floor (weather addresses under the
// building's name) in the order the groups' first addresses come; columns Adresse, Objekt, Raum,
// Datentyp. A model, so a plan of tens of thousands of addresses costs no widget per row.
class KnxAdressModell final : public QAbstractItemModel
{
public:
    explicit KnxAdressModell(QObject *parent = nullptr);

    // `hauptgruppe` none: every address.
    void setze(const QList<knx::KnxGruppenadresse> &adressen, std::optional<int> hauptgruppe);
    [[nodiscard]] int anzahlAdressen() const { return int(m_adressen.size()); }
    // the address of a row, none for a group heading
    [[nodiscard]] const knx::KnxGruppenadresse *adresse(const QModelIndex &index) const;

    [[nodiscard]] QModelIndex
    index(int zeile, int spalte, const QModelIndex &eltern = {}) const override;
    [[nodiscard]] QModelIndex parent(const QModelIndex &kind) const override;
    [[nodiscard]] int rowCount(const QModelIndex &eltern = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &eltern = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int rolle) const override;
    [[nodiscard]] QVariant
    headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    struct Gruppe
    {
        QString name;
        // positions in `m_adressen`
        QList<int> zeilen;
    };

    QList<knx::KnxGruppenadresse> m_adressen;
    QList<Gruppe> m_gruppen;
};
