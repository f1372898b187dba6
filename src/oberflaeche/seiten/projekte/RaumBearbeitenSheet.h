#pragma once

#include "logik/projektseiten/RaumBearbeiten.h"
#include "models/leuchte/LeuchteModel.h"
#include "provider/projekte/ProjektBaum.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <functional>
#include <optional>

class FehlerBox;
class FormularTextfeld;
class MaterialStore;
class ProjektOperationen;
class QHBoxLayout;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;
class ZeichenZustandNotifier;

// Changes the name, lighting task, ceiling height, the materials and reflectances of ceiling,
// each wall and floor, maintenance factor (by hand or after CIE 97), maintenance plan inputs and
// heating circuits of a stored room. Saving writes these fields onto the room as the project then
// holds it (a material only where the user picked or removed one), after raising the floor when
// the room grows above it, and closes once the project holds the change; a refused or failed save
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
    // Without a drawing of the floor (the project page): the same writes, and the outline takes
    // the new name when the floor is next opened. `zeichnung` is the project's open drawing, if
    // any: an outline of the room drawn there is renamed at once.
    RaumBearbeitenSheet(ProjektOperationen &rahmen,
                        ZeichenZustandNotifier *zeichnung,
                        const projekte::KnotenPfad &raum,
                        QList<LeuchteModel> katalog,
                        QWidget *parent = nullptr,
                        MaterialStore *materialien = nullptr);

    [[nodiscard]] projektseiten::RaumEingaben eingaben() const;
    void setzeWartungsfaktor(double mf);
    void speichern();

private:
    void aktualisieren();
    struct MaterialZeile;
    // The material line of a surface: swatch, name, remove and choose, in `zeile`; `name` and
    // `nummer` make the parts' object names ("wandMaterialName_0", "deckenMaterialName").
    MaterialZeile baueMaterialZeile(QHBoxLayout *zeile, const QString &name, const QString &nummer);
    void zeigeMaterial(const MaterialZeile &zeile, const std::optional<QString> &id, bool eigenes);
    void wandMaterialWaehlen(int wand);
    // the ceiling (0) or the floor (2)
    void flaechenMaterialWaehlen(int flaeche);
    void cie97Oeffnen();
    void raumSchreiben();

    QPointer<ProjektOperationen> m_rahmen;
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
    struct MaterialZeile
    {
        QLabel *feld = nullptr;
        QLabel *name = nullptr;
        QToolButton *entfernen = nullptr;
        QPushButton *waehlen = nullptr;
    };
    // each wall's material line, and the ceiling's and the floor's (none for the walls' row)
    QList<MaterialZeile> m_wandMaterial;
    MaterialZeile m_flaechenMaterial[3];
    QToolButton *m_weniger;
    FehlerBox *m_fehler;
    QPushButton *m_speichern;
};
