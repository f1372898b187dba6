#pragma once

#include "logik/projektseiten/RaumBearbeiten.h"
#include "models/leuchte/LeuchteModel.h"
#include "provider/projekte/ProjektBaum.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <functional>

class FehlerBox;
class FormularTextfeld;
class MaterialStore;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;
class ZeichenZustandNotifier;

// Changes the name, lighting task, ceiling height, reflectances, maintenance factor (by hand or
// after CIE 97), maintenance plan inputs and heating circuits of a stored room. Saving writes
// these fields onto the room as the project then holds it, after raising the floor when the
// room grows above it, and closes once the project holds the change; a refused or failed save
// stays visible in the sheet.
class RaumBearbeitenSheet final : public QDialog
{
    Q_OBJECT

public:
    // `raum` names the room's full path; `katalog` gives the luminaires' lifetimes for CIE 97;
    // `materialien` names the walls' materials and lets each wall pick one (none: the walls
    // offer reflectances only).
    RaumBearbeitenSheet(ZeichenZustandNotifier &notifier,
                        const projekte::KnotenPfad &raum,
                        QList<LeuchteModel> katalog,
                        QWidget *parent = nullptr,
                        MaterialStore *materialien = nullptr);

    [[nodiscard]] projektseiten::RaumEingaben eingaben() const;
    void setzeWartungsfaktor(double mf);
    void speichern();

private:
    void aktualisieren();
    void wandMaterialZeigen(int wand);
    void wandMaterialWaehlen(int wand);
    void cie97Oeffnen();
    void raumSchreiben();

    QPointer<ZeichenZustandNotifier> m_n;
    QPointer<MaterialStore> m_materialien;
    projekte::KnotenPfad m_pfad;
    QList<LeuchteModel> m_katalog;
    QString m_gespeicherteNorm;
    double m_wartungsfaktor = 0.8;
    int m_heizkreise = 1;
    FormularTextfeld *m_name;
    QComboBox *m_norm;
    QLabel *m_aktuelleNorm;
    FormularTextfeld *m_hoehe;
    QSlider *m_reflexion[3];
    QLabel *m_reflexionWert[3];
    QSlider *m_mf;
    QLabel *m_mfWert;
    QLabel *m_verschmutzung;
    FormularTextfeld *m_stunden;
    FormularTextfeld *m_monate;
    QLabel *m_heizkreisWert;
    // the walls' rows and what the user changed on them
    projektseiten::RaumEingaben m_waende;
    QList<QSlider *> m_wandRegler;
    QList<QLabel *> m_wandWert;
    QList<QToolButton *> m_wandZurueck;
    // each wall's material line: swatch, name, remove and choose
    struct WandMaterial
    {
        QLabel *feld;
        QLabel *name;
        QToolButton *entfernen;
        QPushButton *waehlen;
    };
    QList<WandMaterial> m_wandMaterial;
    QToolButton *m_weniger;
    FehlerBox *m_fehler;
    QPushButton *m_speichern;
};
