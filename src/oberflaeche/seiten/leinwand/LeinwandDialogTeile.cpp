#include "oberflaeche/seiten/leinwand/LeinwandDialogTeile.h"

#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Symbol.h"

#include <QBoxLayout>
#include <QColor>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace leinwanddialog {

QPushButton *setzenLeiste(QDialog *dialog, QBoxLayout *spalte, const QString &name)
{
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto *abbrechen = design::konturKnopf(u"Abbrechen"_s, dialog);
    abbrechen->setObjectName(name + u"Abbrechen"_s);
    QObject::connect(abbrechen, &QPushButton::clicked, dialog, &QDialog::reject);
    auto *setzen = new QPushButton(dialog);
    setzen->setObjectName(name + u"Setzen"_s);
    setzen->setIcon(symbol::icon(u"check"_s, Qt::white, 18));
    setzen->setMinimumHeight(48);
    setzen->setStyleSheet(
        u"QPushButton{background:#F39C12;color:white;font-weight:bold;padding:6px 16px;"
        u"border:none;border-radius:8px;}QPushButton:disabled{background:#7f8c8d;}"_s);
    QObject::connect(setzen, &QPushButton::clicked, dialog, &QDialog::accept);
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(setzen);
    spalte->addLayout(knoepfe);
    return setzen;
}

std::pair<QToolButton *, QToolButton *> schrittKnoepfe(QWidget *eltern,
                                                       const QString &name,
                                                       const QColor &farbe,
                                                       const std::function<void(int)> &schritt)
{
    const auto knopf = [&](const QString &teil, const QString &symbolName, int richtung) {
        auto *k = new QToolButton(eltern);
        k->setObjectName(name + teil);
        k->setIcon(symbol::icon(symbolName, farbe, 14));
        k->setFixedSize(28, 28);
        QObject::connect(k, &QToolButton::clicked, k, [schritt, richtung] { schritt(richtung); });
        return k;
    };
    auto *minus = knopf(u"Minus"_s, u"remove"_s, -1);
    return {minus, knopf(u"Plus"_s, u"add"_s, 1)};
}

} // namespace leinwanddialog
