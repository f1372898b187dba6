#include "oberflaeche/seiten/anhaenge/AnhangDatumDialog.h"

#include "oberflaeche/design/Bausteine.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int anhangDatumTageZurueck = 365;
constexpr int anhangDatumTageVor = 730;

} // namespace

AnhangDatumDialog::AnhangDatumDialog(const QDate &heute, const QDate &start, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"anhangDatumDialog"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Datum wählen"_s);
    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(design::text(u"Datum wählen"_s, TextStil::titel, this));
    auto *kalender = new QCalendarWidget(this);
    kalender->setObjectName(u"anhangKalender"_s);
    kalender->setGridVisible(false);
    kalender->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    kalender->setDateRange(heute.addDays(-anhangDatumTageZurueck),
                           heute.addDays(anhangDatumTageVor));
    // A stored date outside the range opens the calendar at its nearest end.
    kalender->setSelectedDate(start.isValid() ? start : heute);
    spalte->addWidget(kalender);
    auto *knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(u"Abbrechen"_s, QDialogButtonBox::RejectRole);
    auto *ok = design::primaerKnopf(u"Übernehmen"_s, this, u"check"_s);
    ok->setObjectName(u"anhangDatumOk"_s);
    knoepfe->addButton(ok, QDialogButtonBox::AcceptRole);
    spalte->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, [this, kalender] {
        emit datumGewaehlt(kalender->selectedDate());
        accept();
    });
}
