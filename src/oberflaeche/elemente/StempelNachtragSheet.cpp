#include "oberflaeche/elemente/StempelNachtragSheet.h"

#include "kern/Fehler.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "provider/arbeitszeit/StempelNachtragStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// the days a forgotten day may lie back
constexpr int nachtragTageZurueck = 60;

QWidget *feld(const QString &titel, QWidget *eingabe, QWidget *eltern)
{
    auto *w = new QWidget(eltern);
    auto *spalte = new QVBoxLayout(w);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(abstaende::eng);
    spalte->addWidget(design::text(titel, TextStil::klein, w));
    spalte->addWidget(eingabe);
    return w;
}

QTimeEdit *zeitFeld(const QString &name, QTime zeit, QWidget *eltern)
{
    auto *e = new QTimeEdit(zeit, eltern);
    e->setObjectName(name);
    e->setDisplayFormat(u"HH:mm"_s);
    return e;
}

QPlainTextEdit *textFeld(const QString &name, const QString &hinweis, QWidget *eltern)
{
    auto *e = new QPlainTextEdit(eltern);
    e->setObjectName(name);
    e->setPlaceholderText(hinweis);
    e->setTabChangesFocus(true);
    // two lines, and a third's room for the field's own padding
    e->setFixedHeight(e->fontMetrics().lineSpacing() * 3 + 2 * abstaende::weit);
    return e;
}

} // namespace

StempelNachtragSheet::StempelNachtragSheet(StempelNachtragStore &store, QWidget *eltern)
    : DialogRahmen({u"Arbeitstag nachtragen"_s, u"Antrag einreichen"_s, 460}, eltern)
    , m_store(store)
{
    setObjectName(u"stempelNachtragSheet"_s);
    QPushButton *senden = primaerKnopf();
    senden->setObjectName(u"nachtragEinreichen"_s);
    design::setzeTon(senden, Ton::erfolg);
    auto *info = design::text(
        u"Wenn du an einem Tag vergessen hast zu stempeln, kannst du hier einen Antrag "
        u"einreichen. HR muss genehmigen, dann wird der Tag mit Audit-Eintrag in deine "
        u"Stundenliste eingetragen."_s,
        TextStil::hinweis,
        this);
    info->setWordWrap(true);
    koerper()->addWidget(info);

    const QDate heute = store.heute();
    m_datum = new QDateEdit(heute.addDays(-1), this);
    m_datum->setObjectName(u"nachtragDatum"_s);
    m_datum->setCalendarPopup(true);
    m_datum->setDisplayFormat(u"dd.MM.yyyy"_s);
    m_datum->setDateRange(heute.addDays(-nachtragTageZurueck), heute);
    koerper()->addWidget(feld(u"Datum"_s, m_datum, this));

    auto *zeiten = new QHBoxLayout;
    zeiten->setSpacing(abstaende::normal);
    m_kommen = zeitFeld(u"nachtragKommen"_s, QTime(8, 0), this);
    m_gehen = zeitFeld(u"nachtragGehen"_s, QTime(16, 30), this);
    zeiten->addWidget(feld(u"Kommen"_s, m_kommen, this), 1);
    zeiten->addWidget(feld(u"Gehen"_s, m_gehen, this), 1);
    koerper()->addLayout(zeiten);

    m_modus = new QComboBox(this);
    m_modus->setObjectName(u"nachtragModus"_s);
    for (ArbeitszeitPhaseTyp typ : arbeitszeitform::arbeitsTypen())
        m_modus->addItem(arbeitszeitform::bezeichnung(typ), static_cast<int>(typ));
    design::radNurMitFokus(m_modus);
    koerper()->addWidget(feld(u"Modus"_s, m_modus, this));

    m_begruendung = textFeld(
        u"nachtragBegruendung"_s, u"z.B. „Handy-Akku leer\", „Notfall in der Familie\""_s, this);
    koerper()->addWidget(feld(u"Begründung *"_s, m_begruendung, this));
    m_notiz = textFeld(u"nachtragNotiz"_s, {}, this);
    koerper()->addWidget(feld(u"Notiz für HR (optional)"_s, m_notiz, this));
}

std::optional<QString> StempelNachtragSheet::pruefen()
{
    const QString begruendung = m_begruendung->toPlainText();
    if (begruendung.trimmed().isEmpty())
        return u"Bitte Begründung angeben."_s;
    // a span over midnight cannot be asked for: leaving is on the same day
    if (m_gehen->time() <= m_kommen->time())
        return u"Fehler: Gehen-Zeit muss nach Kommen-Zeit liegen."_s;
    try {
        m_store.einreichen(begruendung,
                           m_datum->date(),
                           m_kommen->time(),
                           m_gehen->time(),
                           m_notiz->toPlainText(),
                           static_cast<ArbeitszeitPhaseTyp>(m_modus->currentData().toInt()));
    } catch (const std::exception &e) {
        return u"Fehler: "_s + fehlerText(e);
    }
    return std::nullopt;
}

void zeigeStempelNachtragSheet(QWidget *eltern, StempelNachtragStore &store)
{
    auto *sheet = new StempelNachtragSheet(store, eltern);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(sheet, &QDialog::accepted, eltern, [w = QPointer<QWidget>(eltern)] {
        // said as it is: the request waits in the approvers' list, nobody was messaged
        if (w)
            Hinweisleiste::zeigeIn(w,
                                   u"Antrag eingereicht — wartet auf HR-Entscheidung."_s,
                                   Hinweisleiste::Art::erfolg);
    });
    sheet->open();
}
