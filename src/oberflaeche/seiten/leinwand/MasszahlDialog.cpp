#include "oberflaeche/seiten/leinwand/MasszahlDialog.h"

#include "provider/zeichnen/AnnotationsPanelInhalt.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MasszahlDialog::MasszahlDialog(const QString &bisher, QWidget *parent)
    : DialogRahmen({u"Maßzahl überschreiben"_s, u"OK"_s, 360}, parent)
{
    setObjectName(u"MasszahlDialog"_s);
    m_feld = new QLineEdit(bisher, this);
    m_feld->setObjectName(u"masszahlText"_s);
    m_feld->setPlaceholderText(u"z. B. 3,50 m"_s);
    koerper()->addWidget(m_feld);
    auto *zeile = new QHBoxLayout;
    auto *automatisch = new QPushButton(u"Auto"_s, this);
    automatisch->setObjectName(u"masszahlAuto"_s);
    automatisch->setAutoDefault(false);
    zeile->addWidget(automatisch);
    zeile->addStretch();
    koerper()->addLayout(zeile);
    connect(automatisch, &QPushButton::clicked, this, [this] {
        m_text.reset();
        accept();
    });
    m_feld->setFocus();
}

std::optional<QString> MasszahlDialog::pruefen()
{
    m_text = panel::manuelleMasszahl(m_feld->text());
    return std::nullopt;
}
