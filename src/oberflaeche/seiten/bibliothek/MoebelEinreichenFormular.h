#pragma once

#include "provider/material/MoebelEinreichung.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class DateiWahl;
class FormularTextfeld;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// The form that offers a furniture model to the community catalogue, as the library's sheet
// and the settings' page both show it. The submission itself lives in MoebelEinreichung; a
// form closed during the upload lets it run to its end without a notice.
class MoebelEinreichenFormular final : public QWidget
{
public:
    // The sheet and the page differ only in a few texts and the hint line under the files.
    enum class Gastgeber { blatt, seite };

    MoebelEinreichenFormular(Gastgeber gastgeber,
                             MoebelEinreichung::Dienste dienste,
                             DateiWahl &dateiWahl,
                             QWidget *parent = nullptr);
    ~MoebelEinreichenFormular() override;

    // Called after a successful submission with the host still shown; the host closes.
    void beiErfolg(std::function<void()> schliessen) { m_schliessen = std::move(schliessen); }

    [[nodiscard]] MoebelEinreichung &einreichung() const { return *m_einreichung; }
    // Reads the fields, checks them and starts the submission.
    void einreichen();
    void dateienWaehlen();

private:
    void zeigeDateien();
    void zeigeBeschaeftigt();
    void zeigeFehler(const QString &text);
    [[nodiscard]] QString hinweisText(const QString &text) const;

    Gastgeber m_gastgeber;
    DateiWahl &m_dateiWahl;
    QPointer<MoebelEinreichung> m_einreichung;
    std::function<void()> m_schliessen;
    QPushButton *m_dateiKnopf;
    QWidget *m_dateiBox;
    QVBoxLayout *m_dateiZeilen;
    FormularTextfeld *m_name;
    QComboBox *m_kategorie;
    FormularTextfeld *m_hoehe;
    FormularTextfeld *m_breite;
    FormularTextfeld *m_tiefe;
    QPlainTextEdit *m_notiz;
    QLabel *m_notizZaehler;
    QPushButton *m_senden;
    QWidget *m_overlay;
    QLabel *m_status;
};
