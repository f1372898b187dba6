#include "oberflaeche/seiten/belege/StornoDialog.h"

#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Formular.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

StornoDialog::Texte StornoDialog::stornoTexte(const QString &beleg)
{
    return {beleg + u" stornieren"_s,
            u"Stornieren"_s,
            u"Der Beleg bleibt erhalten und wird als storniert markiert. Der Grund wird mit Datum "
            "in der internen Notiz festgehalten."_s,
            u"Storno-Grund"_s,
            u"z.B. \"Kunde hat abgesagt\", \"Doppelt erfasst\", …"_s};
}

StornoDialog::StornoDialog(const QString &beleg, QWidget *parent)
    : StornoDialog(stornoTexte(beleg), parent)
{}

StornoDialog::StornoDialog(const Texte &texte, QWidget *parent)
    : DialogRahmen({texte.titel, texte.aktion}, parent)
    , m_fehlt(texte.fehlt.isEmpty() ? texte.feld + u" ist Pflicht."_s : texte.fehlt)
{
    setObjectName(texte.name.isEmpty() ? u"stornoDialog"_s : texte.name);
    auto *text = design::text(texte.beschreibung, TextStil::hinweis, this);
    text->setWordWrap(true);
    koerper()->addWidget(text);
    m_formular = new Formular(
        {{texte.feld, u"stornoGrund"_s, FeldArt::mehrzeilig, {}, {}, {}, true, texte.platzhalter}},
        this);
    koerper()->addWidget(m_formular);
    if (!texte.hinweis.isEmpty()) {
        auto *hinweis = design::text(texte.hinweis, TextStil::klein, this);
        hinweis->setObjectName(u"stornoHinweis"_s);
        hinweis->setWordWrap(true);
        koerper()->addWidget(hinweis);
    }
    if (QWidget *feld = m_formular->feld(u"stornoGrund"_s))
        feld->setFocus();
    connect(this, &QDialog::accepted, this, [this] { emit bestaetigt(grund()); });
}

QString StornoDialog::grund() const
{
    return m_formular->werte().value(u"stornoGrund"_s).toString().trimmed();
}

std::optional<QString> StornoDialog::pruefen()
{
    if (grund().isEmpty())
        return m_fehlt;
    return std::nullopt;
}
