#pragma once

#include "oberflaeche/seiten/kunden/KundenSeitenDienste.h"

#include <QDateTime>
#include <QDialog>

#include <optional>

class StrassenSuche;
class FehlerBox;
class FormularTextfeld;
class QPushButton;
class QVBoxLayout;
struct AdressTreffer;

// The master data of a new customer and an optional contact person; postcode and town are
// proposed from the street. A refusal of the store (a number already taken) is shown in the
// dialog, which keeps its input.
class KundeAnlegenDialog final : public QDialog
{
    Q_OBJECT

public:
    KundeAnlegenDialog(const KundenSeitenDienste &dienste, QWidget *parent = nullptr);

signals:
    void angelegt(const QString &kundeId);

private:
    FormularTextfeld *feld(const QString &label, const QString &hinweis, const QString &name);
    void pruefeAktiv();
    void uebernimm(const AdressTreffer &treffer);
    void anlegen();
    // The data-protection strip at the top; a dispatch confirmed before the customer exists is
    // recorded on him once he is created.
    void dsgvoStreifen(const std::optional<QDateTime> &versendetAm);

    KundenSeitenDienste m_dienste;
    StrassenSuche *m_adresse;
    FormularTextfeld *m_nummer;
    FormularTextfeld *m_firma;
    FormularTextfeld *m_strasse;
    FormularTextfeld *m_plz;
    FormularTextfeld *m_ort;
    FormularTextfeld *m_apName;
    FormularTextfeld *m_apTelefon;
    FormularTextfeld *m_apEmail;
    FehlerBox *m_fehler;
    QPushButton *m_anlegen;
    QVBoxLayout *m_spalte;
    QWidget *m_dsgvo = nullptr;
    std::optional<QString> m_dsgvoAn;
    bool m_automatisch = false;
};
