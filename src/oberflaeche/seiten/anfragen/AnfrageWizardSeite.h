#pragma once

#include "logik/anfragen/AnfrageAssistent.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/anfragen/AnfrageSeiten.h"

#include <QString>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

// "/projekt/:id/anfragen-erstellen": the project's bill of materials, each row assigned to one
// or more suppliers (standard supplier of its own article to start with), then one draft per
// supplier, optionally handed to the mail program at once.
class AnfrageWizardSeite final : public SeitenRahmen
{
public:
    AnfrageWizardSeite(const AnfrageSeitenDienste &dienste,
                       QString projektId,
                       Router *router,
                       QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<AnfrageZuordnung> &zuordnung() const { return m_zuordnung; }
    [[nodiscard]] bool beschaeftigt() const { return m_beschaeftigt; }

private:
    void baue();
    void zeigeZeilen();
    void aktualisiereLeiste();
    void generiere();
    void legeAn(QList<AnfrageModel> entwuerfe, QList<AnfrageModel> fertig, bool senden);
    void fertig(const QList<AnfrageModel> &angelegt, bool senden);

    AnfrageSeitenDienste m_dienste;
    QString m_projektId;
    Router *m_router;
    std::optional<AnfrageZuordnung> m_zuordnung;
    bool m_beschaeftigt = false;
    QLabel *m_banner = nullptr;
    QLabel *m_stand = nullptr;
    QWidget *m_zeilenHalter = nullptr;
    QVBoxLayout *m_zeilen = nullptr;
    QWidget *m_massen = nullptr;
    QWidget *m_massenInhalt = nullptr;
    QPushButton *m_generieren = nullptr;
};
