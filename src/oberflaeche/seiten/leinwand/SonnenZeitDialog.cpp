#include "oberflaeche/seiten/leinwand/SonnenZeitDialog.h"

#include "oberflaeche/design/Bausteine.h"

#include <QDateEdit>
#include <QLabel>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SonnenZeitDialog::SonnenZeitDialog(const QDateTime &aktuell, QWidget *parent)
    : DialogRahmen({u"Sonnenstand"_s, u"Übernehmen"_s, 380}, parent)
{
    setObjectName(u"SonnenZeitDialog"_s);
    const auto [von, bis] = datumsBereich(aktuell.date());
    koerper()->addWidget(design::text(u"Datum für Sonnenstand"_s, TextStil::klein, this));
    m_datum = new QDateEdit(aktuell.date(), this);
    m_datum->setObjectName(u"sonnenDatum"_s);
    m_datum->setCalendarPopup(true);
    m_datum->setDisplayFormat(u"dd.MM.yyyy"_s);
    m_datum->setDateRange(von, bis);
    koerper()->addWidget(m_datum);
    koerper()->addWidget(design::text(u"Uhrzeit für Sonnenstand"_s, TextStil::klein, this));
    m_zeit = new QTimeEdit(QTime(aktuell.time().hour(), aktuell.time().minute()), this);
    m_zeit->setObjectName(u"sonnenZeit"_s);
    m_zeit->setDisplayFormat(u"HH:mm"_s);
    koerper()->addWidget(m_zeit);
}

std::pair<QDate, QDate> SonnenZeitDialog::datumsBereich(const QDate &aktuell)
{
    return {QDate(aktuell.year() - 1, 1, 1), QDate(aktuell.year() + 2, 12, 31)};
}

std::optional<QString> SonnenZeitDialog::pruefen()
{
    const QTime t = m_zeit->time();
    m_ergebnis = QDateTime(m_datum->date(), QTime(t.hour(), t.minute()));
    return std::nullopt;
}
