#include "oberflaeche/seiten/aufgaben/TodoAnhangDialoge.h"

#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/seiten/personal/DatumWahl.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

QLineEdit *feld(DialogRahmen *dialog, const QString &beschriftung, const QString &name)
{
    dialog->koerper()->addWidget(design::text(beschriftung, TextStil::hinweis, dialog));
    auto *f = new QLineEdit(dialog);
    f->setObjectName(name);
    dialog->koerper()->addWidget(f);
    return f;
}

// shown without blocking; the answer comes once it closes
template <typename D> void zeige(D *dialog, std::function<void(const AufgabenAnhangModel &)> fertig)
{
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, fertig = std::move(fertig)](int) {
        if (dialog->result() == QDialog::Accepted && dialog->ergebnis() && fertig)
            fertig(*dialog->ergebnis());
        dialog->deleteLater();
    });
    dialog->open();
}

} // namespace

TodoEmailAblageDialog::TodoEmailAblageDialog(std::function<QDate()> heute, QWidget *parent)
    : DialogRahmen({u"E-Mail ablegen"_s, u"Speichern"_s}, parent)
    , m_heute(std::move(heute))
{
    setObjectName(u"todoEmailAblageDialog"_s);
    m_betreff = feld(this, u"Betreff"_s, u"emailBetreff"_s);
    m_absender = feld(this, u"Absender"_s, u"emailAbsender"_s);
    m_datumKnopf = design::konturKnopf(u"Datum wählen"_s, this, u"calendar_today"_s);
    m_datumKnopf->setObjectName(u"emailDatum"_s);
    connect(m_datumKnopf, &QPushButton::clicked, this, &TodoEmailAblageDialog::waehleDatum);
    koerper()->addWidget(m_datumKnopf, 0, Qt::AlignLeft);
}

void TodoEmailAblageDialog::waehleDatum()
{
    const QDate heute = m_heute ? m_heute() : QDate::currentDate();
    QPointer<TodoEmailAblageDialog> selbst(this);
    personalseiten::waehleDatum(
        this, u"Datum wählen"_s, QDate(2000, 1, 1), heute, heute, [selbst](const QDate &tag) {
            if (!selbst)
                return;
            selbst->m_datum = tag;
            selbst->m_datumKnopf->setText(tag.toString(u"dd.MM.yyyy"_s));
        });
}

std::optional<QString> TodoEmailAblageDialog::pruefen()
{
    const QString betreff = m_betreff->text().trimmed();
    // no subject: the dialog stays, without a message
    if (betreff.isEmpty())
        return QString();
    AufgabenAnhangModel x = aufgabe::neuerAnhang(TodoAnhangTyp::email, QString());
    x.bezeichnung = betreff;
    if (const QString absender = m_absender->text().trimmed(); !absender.isEmpty())
        x.absender = absender;
    if (m_datum)
        x.datum = QDateTime(*m_datum, QTime(0, 0));
    m_ergebnis = x;
    return std::nullopt;
}

void TodoEmailAblageDialog::oeffne(QWidget *eltern,
                                   std::function<QDate()> heute,
                                   std::function<void(const AufgabenAnhangModel &)> fertig)
{
    zeige(new TodoEmailAblageDialog(std::move(heute), eltern), std::move(fertig));
}

TodoLinkDialog::TodoLinkDialog(QWidget *parent)
    : DialogRahmen({u"Link hinzufügen"_s, u"Hinzufügen"_s}, parent)
{
    setObjectName(u"todoLinkDialog"_s);
    m_adresse = feld(this, u"URL *"_s, u"linkAdresse"_s);
    m_adresse->setPlaceholderText(u"https://…"_s);
    m_adresse->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    m_titel = feld(this, u"Titel (optional)"_s, u"linkTitel"_s);
}

std::optional<QString> TodoLinkDialog::pruefen()
{
    // as typed: no check of its form and no scheme added
    const QString adresse = m_adresse->text().trimmed();
    if (adresse.isEmpty())
        return QString();
    AufgabenAnhangModel x = aufgabe::neuerAnhang(TodoAnhangTyp::link, adresse);
    const QString titel = m_titel->text().trimmed();
    x.bezeichnung = titel.isEmpty() ? adresse : titel;
    m_ergebnis = x;
    return std::nullopt;
}

void TodoLinkDialog::oeffne(QWidget *eltern,
                            std::function<void(const AufgabenAnhangModel &)> fertig)
{
    zeige(new TodoLinkDialog(eltern), std::move(fertig));
}
