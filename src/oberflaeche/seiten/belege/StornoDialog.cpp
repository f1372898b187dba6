#include "oberflaeche/seiten/belege/StornoDialog.h"

#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Formular.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

StornoDialog::StornoDialog(const QString &beleg, QWidget *parent)
    : DialogRahmen({beleg + u" stornieren"_s, u"Stornieren"_s}, parent)
{
    setObjectName(u"stornoDialog"_s);
    auto *text = design::text(
        u"Der Beleg bleibt erhalten und wird als storniert markiert. Der Grund wird mit Datum "
        "in der internen Notiz festgehalten."_s,
        TextStil::hinweis,
        this);
    text->setWordWrap(true);
    koerper()->addWidget(text);
    m_formular = new Formular(
        {{u"Storno-Grund"_s, u"stornoGrund"_s, FeldArt::mehrzeilig, {}, {}, {}, true}}, this);
    koerper()->addWidget(m_formular);
    connect(this, &QDialog::accepted, this, [this] { emit bestaetigt(grund()); });
}

QString StornoDialog::grund() const
{
    return m_formular->werte().value(u"stornoGrund"_s).toString();
}

std::optional<QString> StornoDialog::pruefen()
{
    if (grund().isEmpty())
        return u"Storno-Grund ist Pflicht."_s;
    return std::nullopt;
}
