#pragma once

#include "logik/projektseiten/RaumNutzung.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/projekte/ProjektSeitenDienste.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class ProjektOperationen;
class Router;
class FormularTextfeld;

// Edits the usage profile of one room: kind of use, occupancy, heating, ventilation, acoustics,
// moisture and a note. Nothing is written before "Profil speichern", which puts the profile on
// the room as the project then holds it.
class ProfilEditor final : public QWidget
{
    Q_OBJECT

public:
    ProfilEditor(ProjektOperationen &operationen,
                 QString projektId,
                 const projektseiten::RaumMitKontext &raum,
                 QWidget *parent = nullptr);

    [[nodiscard]] const RaumNutzungsProfil &profil() const { return m_profil; }
    void typWaehlen(RaumNutzungsTyp typ);
    void defaultsLaden();
    void speichern();

private:
    void aufbauen();
    FormularTextfeld *zahlFeld(const QString &name,
                               const QString &label,
                               double wert,
                               bool ganzzahl,
                               std::function<void(double)> setzen);

    ProjektOperationen &m_operationen;
    QString m_projektId;
    projektseiten::RaumMitKontext m_raum;
    RaumNutzungsProfil m_profil;
    QWidget *m_inhalt = nullptr;
};

// Goes through every room of a project so that each gets a usage profile: the rooms with a
// mark for those done, the editor beside them on a wide window or in a sheet on a narrow one,
// and below how many are done.
class RaumnutzungSeite final : public SeitenRahmen
{
    Q_OBJECT

public:
    RaumnutzungSeite(const ProjektSeitenDienste &dienste,
                     QString projektId,
                     Router *router,
                     QWidget *parent = nullptr);

    void raumWaehlen(const QString &raumId);
    [[nodiscard]] ProfilEditor *editor() const { return m_editor; }
    // The width the layout is chosen by; the window's.
    void breiteSetzen(int breite);

protected:
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    void zeigen();
    void alsSheetOeffnen(const QString &raumId);

    void editorZeigen(const QList<projektseiten::RaumMitKontext> &raeume);

    ProjektSeitenDienste m_dienste;
    QString m_id;
    QPointer<Router> m_router;
    std::optional<QString> m_gewaehlt;
    bool m_breit = true;
    QWidget *m_listeRahmen = nullptr;
    QWidget *m_rechtsRahmen = nullptr;
    QWidget *m_liste = nullptr;
    QWidget *m_trenner = nullptr;
    QWidget *m_rechts = nullptr;
    QWidget *m_fortschritt = nullptr;
    QLabel *m_fehlt = nullptr;
    QPointer<ProfilEditor> m_editor;
};
