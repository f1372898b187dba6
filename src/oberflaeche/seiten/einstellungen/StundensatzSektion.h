#pragma once

#include <QWidget>

class FirmenDokumentStore;
class QVBoxLayout;
class StundensatzStore;
struct StundensatzModel;

// "Stundensätze": the wage groups of a craft business, with templates for a start, editing,
// activating and deleting. Shown only for a company whose trade is a craft business; redrawn
// whenever the rates or the company document change.
class StundensatzSektion final : public QWidget
{
public:
    StundensatzSektion(StundensatzStore &store, FirmenDokumentStore &firma, QWidget *eltern);

private:
    void zeige();
    [[nodiscard]] QWidget *zeile(const StundensatzModel &satz, QWidget *eltern);
    void bearbeiten(const StundensatzModel *satz);
    void loeschen(const StundensatzModel &satz);

    StundensatzStore &m_store;
    FirmenDokumentStore &m_firma;
    QVBoxLayout *m_spalte;
};
