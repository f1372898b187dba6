#pragma once

#include "models/belege/ReklamationModel.h"
#include "oberflaeche/seiten/belege/KopfBogenRahmen.h"
#include "oberflaeche/seiten/reklamationen/RueckgabeKopfTeile.h"

#include <QString>
#include <QTimer>

#include <functional>

class Formular;
class QLabel;
class QPushButton;

// The complaint's head in one sheet: main reason and solution, how the money goes, the texts
// and the head notes. Every change goes at once into the page's copy; the sheet stores nothing,
// the page saves later. The customer and the references are the complaint's origin and are
// not edited here.
class ReklamationKopfBogen final : public KopfBogenRahmen
{
public:
    using Anbindung = rueckgabekopf::Anbindung<ReklamationModel>;

    ReklamationKopfBogen(Anbindung anbindung, QWidget *parent);

    // the refusal of an internal settlement, shown beside the choice for a few seconds
    static inline const QString internNurOffen =
        QStringLiteral("Interne Verrechnung nur möglich, wenn die Bezugs-Rechnung noch nicht "
                       "bezahlt ist");
    // the explanation of a correction path, as the box under the choice shows it
    [[nodiscard]] static QString pfadErklaerung(ReklamationKorrekturPfad pfad);

private:
    void aendere(const std::function<void(ReklamationModel &)> &aenderung);
    void zeigeAuszahlung();

    Anbindung m_an;
    Formular *m_grund;
    QPushButton *m_extern;
    QPushButton *m_intern;
    QLabel *m_internFehler;
    QLabel *m_pfad;
    QTimer m_fehlerZeit;
};
