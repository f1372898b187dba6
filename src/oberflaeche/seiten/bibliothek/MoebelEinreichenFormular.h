#pragma once

#include "oberflaeche/seiten/bibliothek/EinreichenFormular.h"
#include "provider/material/MoebelEinreichung.h"

#include <QPointer>
#include <QString>

class DateiWahl;
class FormularTextfeld;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// The form that offers a furniture model to the community catalogue, as the library's sheet
// and the settings' page both show it. The submission itself lives in MoebelEinreichung.
class MoebelEinreichenFormular final : public EinreichenFormular
{
public:
    // The sheet and the page differ only in a few texts and the hint line under the files.
    enum class Gastgeber { blatt, seite };

    MoebelEinreichenFormular(Gastgeber gastgeber,
                             MoebelEinreichung::Dienste dienste,
                             DateiWahl &dateiWahl,
                             QWidget *parent = nullptr);
    [[nodiscard]] MoebelEinreichung &einreichung() const { return *m_einreichung; }
    // Reads the fields, checks them and starts the submission.
    void einreichen();
    void dateienWaehlen();

private:
    void zeigeAuswahl() override;
    [[nodiscard]] QString hinweisText(const QString &text) const override;

    Gastgeber m_gastgeber;
    DateiWahl &m_dateiWahl;
    QPointer<MoebelEinreichung> m_einreichung;
    QPushButton *m_dateiKnopf;
    QWidget *m_dateiBox;
    QVBoxLayout *m_dateiZeilen;
    FormularTextfeld *m_name;
    QComboBox *m_kategorie;
    FormularTextfeld *m_hoehe;
    FormularTextfeld *m_breite;
    FormularTextfeld *m_tiefe;
    QPlainTextEdit *m_notiz;
};
