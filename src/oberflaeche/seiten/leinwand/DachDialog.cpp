#include "oberflaeche/seiten/leinwand/DachDialog.h"

#include "logik/plan/DachSchema.h"
#include "oberflaeche/design/Bausteine.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize dachSchemaGroesse {64, 40};

// One roof form: its schema above its name; checked when chosen.
class DachFormKachel final : public QPushButton
{
public:
    DachFormKachel(DachForm form, QWidget *parent)
        : QPushButton(parent)
        , m_form(form)
    {
        setCheckable(true);
        setAutoDefault(false);
        setObjectName(u"dachForm_"_s + namensTabelle(form).name(form));
        setAccessibleName(elemente::anzeige(form));
        setToolTip(elemente::anzeige(form));
        setMinimumSize(dachSchemaGroesse.width() + 12, dachSchemaGroesse.height() + 30);
    }
    [[nodiscard]] QSize sizeHint() const override
    {
        return {dachSchemaGroesse.width() + 16, dachSchemaGroesse.height() + 34};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor rand =
            isChecked() ? QColor::fromRgba(0xFFF39C12) : palette().color(QPalette::Mid);
        p.setPen(QPen(rand, isChecked() ? 2 : 1));
        p.setBrush(QColor::fromRgba(0xFF242B3E));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
        p.save();
        p.translate((width() - dachSchemaGroesse.width()) / 2.0, 4);
        plan::zeichneDachSchema(p, QSizeF(dachSchemaGroesse), m_form, isChecked());
        p.restore();
        QFont schrift = font();
        schrift.setPixelSize(11);
        p.setFont(schrift);
        p.setPen(QColor::fromRgba(0xFFECF0F1));
        p.drawText(QRectF(2,
                          dachSchemaGroesse.height() + 6,
                          width() - 4,
                          height() - dachSchemaGroesse.height() - 8),
                   Qt::AlignHCenter | Qt::AlignTop,
                   elemente::anzeige(m_form));
    }

private:
    DachForm m_form;
};

QDoubleSpinBox *dachMeter(double wert, double bis, const QString &name, QWidget *eltern)
{
    auto *feld = new QDoubleSpinBox(eltern);
    feld->setObjectName(name);
    feld->setRange(0, bis);
    feld->setDecimals(2);
    feld->setSingleStep(0.1);
    feld->setSuffix(u" m"_s);
    feld->setValue(std::isfinite(wert) ? wert : 0);
    return feld;
}

} // namespace

DachDialog::DachDialog(const std::optional<DachData> &bisher, QWidget *parent)
    : DialogRahmen({bisher ? u"Dach bearbeiten"_s : u"Dach konfigurieren"_s, u"Speichern"_s, 460},
                   parent)
    , m_dach(bisher.value_or(DachData {}))
{
    setObjectName(u"DachDialog"_s);
    auto *formen = new QHBoxLayout;
    formen->setSpacing(8);
    for (DachForm f : {DachForm::flachdach,
                       DachForm::pultdach,
                       DachForm::satteldach,
                       DachForm::walmdach,
                       DachForm::zeltdach}) {
        auto *k = new DachFormKachel(f, this);
        connect(k, &QPushButton::clicked, this, [this, f] { waehleForm(f); });
        m_kacheln.append(k);
        formen->addWidget(k);
    }
    koerper()->addWidget(design::text(u"Dachform"_s, TextStil::abschnitt, this));
    koerper()->addLayout(formen);

    auto *felder = new QFormLayout;
    felder->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    felder->setFormAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_traufe = dachMeter(m_dach.traufhoeheM, 30, u"dachTraufhoehe"_s, this);
    m_first = dachMeter(m_dach.firsthoeheM, 20, u"dachFirsthoehe"_s, this);
    m_ueberstand = dachMeter(m_dach.ueberstandM, 2, u"dachUeberstand"_s, this);
    m_richtung = new QComboBox(this);
    m_richtung->setObjectName(u"dachFirstrichtung"_s);
    m_richtung->addItem(u"Entlang der Längsseite"_s, 0.0);
    m_richtung->addItem(u"Quer zur Längsseite"_s, 90.0);
    m_richtung->setCurrentIndex(std::fmod(std::abs(m_dach.firstWinkelGrad), 180.0) >= 45 ? 1 : 0);
    // labels as high as their fields, so they stand level with the values
    const auto zeile = [this, felder](const QString &titel, QWidget *feld) {
        auto *label = design::text(titel, TextStil::koerper, this);
        label->setMinimumHeight(feld->sizeHint().height());
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        felder->addRow(label, feld);
    };
    zeile(u"Traufhöhe"_s, m_traufe);
    zeile(u"Firsthöhe über Traufe"_s, m_first);
    zeile(u"Firstrichtung"_s, m_richtung);
    zeile(u"Dachüberstand"_s, m_ueberstand);
    koerper()->addLayout(felder);

    if (bisher) {
        auto *entfernen = design::konturKnopf(u"Dach entfernen"_s, this, u"delete_outline"_s);
        entfernen->setObjectName(u"dachEntfernen"_s);
        entfernen->setAutoDefault(false);
        connect(entfernen, &QPushButton::clicked, this, [this] {
            m_ergebnis = DachDialogErgebnis {true, m_dach};
            accept();
        });
        koerper()->addWidget(entfernen, 0, Qt::AlignLeft);
    }
    waehleForm(m_dach.form);
}

void DachDialog::waehleForm(DachForm form)
{
    m_dach.form = form;
    const int i = static_cast<int>(form);
    for (int k = 0; k < m_kacheln.size(); ++k)
        m_kacheln[k]->setChecked(k == i);
    // a flat roof has no ridge
    m_first->setEnabled(form != DachForm::flachdach);
    m_richtung->setEnabled(form != DachForm::flachdach && form != DachForm::zeltdach);
}

std::optional<QString> DachDialog::pruefen()
{
    DachData d = m_dach;
    d.traufhoeheM = m_traufe->value();
    d.firsthoeheM = d.form == DachForm::flachdach ? 0 : m_first->value();
    d.firstWinkelGrad = m_richtung->currentData().toDouble();
    d.ueberstandM = m_ueberstand->value();
    if (d.form != DachForm::flachdach && !(d.firsthoeheM > 0))
        return u"Die Firsthöhe muss über der Traufe liegen."_s;
    m_ergebnis = DachDialogErgebnis {false, d};
    return std::nullopt;
}
