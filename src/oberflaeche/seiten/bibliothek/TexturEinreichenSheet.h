#pragma once

#include "oberflaeche/seiten/bibliothek/EinreichenFormular.h"
#include "oberflaeche/seiten/bibliothek/MoebelEinreichenSeite.h"
#include "provider/material/TexturEinreichung.h"

#include <QDialog>
#include <QPointer>

class DateiWahl;
class FormularTextfeld;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The form that offers an image texture (wood, fabric, stone, metal …) to the community
// catalogue. The submission itself lives in TexturEinreichung.
class TexturEinreichenFormular final : public EinreichenFormular
{
public:
    TexturEinreichenFormular(TexturEinreichung::Dienste dienste,
                             DateiWahl &dateiWahl,
                             QWidget *parent = nullptr);

    [[nodiscard]] TexturEinreichung &einreichung() const { return *m_einreichung; }
    // Reads the fields, checks them and starts the submission.
    void einreichen();
    void dateiWaehlen();

private:
    void zeigeAuswahl() override;

    DateiWahl &m_dateiWahl;
    QPointer<TexturEinreichung> m_einreichung;
    QPushButton *m_dateiKnopf;
    QFrame *m_dateiKarte;
    QLabel *m_dateiName;
    QLabel *m_dateiGroesse;
    FormularTextfeld *m_name;
    QComboBox *m_kategorie;
    FormularTextfeld *m_tags;
    FormularTextfeld *m_farbe;
    QPlainTextEdit *m_notiz;
};

// "Textur einreichen" as a sheet over the library page's texture tab.
class TexturEinreichenSheet final : public QDialog
{
public:
    TexturEinreichenSheet(const MoebelEinreichenDienste &dienste, QWidget *parent);
    [[nodiscard]] TexturEinreichenFormular *formular() const { return m_formular; }

private:
    TexturEinreichenFormular *m_formular;
};
