#include "oberflaeche/seiten/rechnungen/AusstellenDialog.h"

#include "oberflaeche/design/Bausteine.h"

#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// An invoice may be dated back to the service it bills, never ahead of the day it is issued.
constexpr int ausstellenTageZurueck = 365;

bool fehltIn(const QList<rechnungspflicht::Angabe> &liste, rechnungspflicht::Ort ort)
{
    return std::any_of(liste.cbegin(), liste.cend(), [ort](const rechnungspflicht::Angabe &a) {
        return a.ort == ort;
    });
}

// The words of the document being issued.
struct Woerter
{
    QString titel;
    QString fehlt;
    QString datum;
    QString ohneKunde;
    QString einDokument;
};

Woerter woerter(bool gutschrift)
{
    if (gutschrift)
        return {u"Gutschrift ausstellen"_s,
                u"Für die Gutschrift fehlt noch:"_s,
                u"Gutschriftsdatum"_s,
                u"Der Gutschrift fehlt der Kunde. Bitte im Editor einen Kunden wählen."_s,
                u"eine Gutschrift"_s};
    return {u"Rechnung ausstellen"_s,
            u"Für eine Rechnung nach § 14 UStG fehlt noch:"_s,
            u"Rechnungsdatum"_s,
            u"Der Rechnung fehlt der Kunde. Bitte im Editor einen Kunden wählen."_s,
            u"eine Rechnung"_s};
}

} // namespace

AusstellenDialog::AusstellenDialog(const Angaben &angaben, QWidget *parent)
    : DialogRahmen({woerter(angaben.gutschrift).titel, u"Ausstellen"_s, 460}, parent)
    , m_angaben(angaben)
{
    const Woerter w = woerter(angaben.gutschrift);
    setObjectName(u"ausstellenDialog"_s);
    using rechnungspflicht::Ort;
    if (!angaben.fehlend.isEmpty()) {
        QStringList zeilen;
        for (const auto &a : angaben.fehlend)
            zeilen << u"• "_s + a.text;
        auto *kopf = design::text(w.fehlt, TextStil::abschnitt, this);
        kopf->setWordWrap(true);
        koerper()->addWidget(kopf);
        auto *liste = design::text(zeilen.join(u'\n'), TextStil::koerper, this);
        liste->setObjectName(u"ausstellenFehlt"_s);
        liste->setWordWrap(true);
        koerper()->addWidget(liste);
    }
    if (fehltIn(angaben.fehlend, Ort::einstellungen)) {
        auto *hinweis = design::text(u"Die Angaben des Unternehmens werden beim Drucken aus den "
                                     u"Einstellungen gelesen und können dort ergänzt werden."_s,
                                     TextStil::hinweis,
                                     this);
        hinweis->setWordWrap(true);
        koerper()->addWidget(hinweis);
        auto *einstellungen = design::konturKnopf(u"Einstellungen öffnen"_s, this, u"settings"_s);
        einstellungen->setObjectName(u"ausstellenEinstellungen"_s);
        koerper()->addWidget(einstellungen, 0, Qt::AlignLeft);
        connect(einstellungen, &QPushButton::clicked, this, [this] {
            reject();
            if (m_angaben.einstellungenOeffnen)
                m_angaben.einstellungenOeffnen();
        });
        primaerKnopf()->setText(u"Trotzdem ausstellen"_s);
    }
    if (fehltIn(angaben.fehlend, Ort::kunde) && !angaben.kundenname.trimmed().isEmpty()) {
        koerper()->addWidget(
            design::text(u"Anschrift von "_s + angaben.kundenname + u" (Straße, PLZ und Ort)"_s,
                         TextStil::klein,
                         this));
        m_adresse = new QPlainTextEdit(angaben.kundenAdresse, this);
        m_adresse->setObjectName(u"ausstellenKundenAdresse"_s);
        m_adresse->setTabChangesFocus(true);
        m_adresse->setMaximumHeight(fontMetrics().lineSpacing() * 4 + 16);
        koerper()->addWidget(m_adresse);
    }
    koerper()->addWidget(design::text(w.datum, TextStil::klein, this));
    m_datum = new QDateEdit(angaben.heute, this);
    m_datum->setObjectName(u"ausstellenDatum"_s);
    m_datum->setCalendarPopup(true);
    m_datum->setDisplayFormat(u"dd.MM.yyyy"_s);
    // The field takes any date a user types; bounded here, it would turn a day beyond today
    // into another one as it is typed ("20" becomes the 2nd). The range is checked on issuing.
    m_datum->setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
    // room for the whole date beside the calendar button
    m_datum->setMinimumWidth(m_datum->fontMetrics().horizontalAdvance(u"00.00.00000"_s) + 56);
    koerper()->addWidget(m_datum, 0, Qt::AlignLeft);
    primaerKnopf()->setObjectName(u"ausstellenBestaetigen"_s);
}

AusstellenDialog::Wahl AusstellenDialog::wahl() const
{
    return {m_datum->date(),
            m_adresse ? m_adresse->toPlainText().trimmed() : m_angaben.kundenAdresse};
}

std::optional<QString> AusstellenDialog::pruefen()
{
    // A date the field could not read is named, never replaced by the one it held before.
    const Woerter w = woerter(m_angaben.gutschrift);
    const QString text = m_datum->text();
    const QDate getippt = QDate::fromString(text, m_datum->displayFormat());
    if (!getippt.isValid())
        return u"Bitte ein gültiges "_s + w.datum + u" eingeben (TT.MM.JJJJ); „"_s + text
            + u"“ ist keins."_s;
    const QDate frueheste = m_angaben.heute.addDays(-ausstellenTageZurueck);
    if (getippt > m_angaben.heute || getippt < frueheste)
        return u"Das "_s + w.datum + u" "_s + text + u" liegt außerhalb von "_s
            + frueheste.toString(u"dd.MM.yyyy"_s) + u" bis "_s
            + m_angaben.heute.toString(u"dd.MM.yyyy"_s) + u": "_s + w.einDokument
            + u" wird nicht im Voraus und höchstens ein Jahr zurück datiert."_s;
    if (m_angaben.kundenname.trimmed().isEmpty())
        return w.ohneKunde;
    if (!rechnungspflicht::vollstaendigeAnschrift(wahl().kundenAdresse))
        return u"Bitte die Anschrift des Kunden mit Straße, PLZ und Ort eintragen."_s;
    return std::nullopt;
}
