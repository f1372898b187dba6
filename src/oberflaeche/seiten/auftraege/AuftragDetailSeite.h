#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/auftraege/AuftragSeiten.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

// One confirmed order: its head, the quote it came from, its lines at their frozen prices and
// its totals; from here the order's invoice is written or brought up to date.
class AuftragDetailSeite final : public SeitenRahmen
{
public:
    AuftragDetailSeite(const AuftragSeitenDienste &dienste,
                       QString id,
                       Router *router,
                       QWidget *parent = nullptr);

private:
    void aktualisiere();
    void rechnungSchreiben();

    AuftragSeitenDienste m_dienste;
    QString m_id;
    Router *m_router = nullptr;
    QWidget *m_zeilenKarte = nullptr;
    QLabel *m_kopf = nullptr;
    QLabel *m_kunde = nullptr;
    QTableWidget *m_zeilen = nullptr;
    QLabel *m_summen = nullptr;
    QPushButton *m_rechnung = nullptr;
    QPushButton *m_editor = nullptr;
    QPushButton *m_angebot = nullptr;
    bool m_speichert = false;
};
