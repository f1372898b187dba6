#include "oberflaeche/design/FormularTextfeld.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Symbol.h"

#include <QAction>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

std::optional<QString> validiereEmailFormular(const QString &text)
{
    static const QRegularExpression form(u"^[^@\\s]+@([^@\\s.]+\\.)+[a-zA-Z]{2,63}$"_s);
    const QString getrimmt = text.trimmed();
    if (getrimmt.isEmpty() || form.match(getrimmt).hasMatch())
        return std::nullopt;
    return u"Bitte eine gültige E-Mail-Adresse eingeben"_s;
}

FormularTextfeld::FormularTextfeld(Optionen optionen, QWidget *parent)
    : QWidget(parent)
    , m_optionen(std::move(optionen))
{
    setProperty("formularTextfeld", true);
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(4);

    auto *label = new QLabel(m_optionen.label, this);
    label->setProperty("feldLabel", true);
    spalte->addWidget(label);

    m_eingabe = new QLineEdit(this);
    m_eingabe->setPlaceholderText(m_optionen.hinweis);
    if (!m_optionen.icon.isNull())
        // the symbol before the input says what it takes; a screen reader reads the label
        m_eingabe->addAction(m_optionen.icon, QLineEdit::LeadingPosition)
            ->setToolTip(m_optionen.label);
    switch (m_optionen.tastatur) {
    case Tastatur::email:
        m_eingabe->setInputMethodHints(Qt::ImhEmailCharactersOnly);
        break;
    case Tastatur::telefon:
        m_eingabe->setInputMethodHints(Qt::ImhDialableCharactersOnly);
        break;
    case Tastatur::zahl:
        m_eingabe->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        break;
    case Tastatur::text:
        break;
    }
    spalte->addWidget(m_eingabe);
    // the label names the input for a screen reader (as a buddy it would take "&" for a
    // shortcut and drop it from "Vor- & Nachname")
    m_eingabe->setAccessibleName(m_optionen.label);

    m_meldung = design::text({}, TextStil::klein, this);
    m_meldung->setObjectName(u"feldMeldung"_s);
    design::setzeTon(m_meldung, Ton::fehler);
    m_meldung->hide();
    spalte->addWidget(m_meldung);

    connect(m_eingabe, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_optionen.onChanged)
            m_optionen.onChanged(text);
    });
}

FormularTextfeld *FormularTextfeld::benannt(QWidget *eltern,
                                            const QString &name,
                                            const QString &label,
                                            const QString &hinweis,
                                            Tastatur tastatur,
                                            std::function<void(const QString &)> geaendert)
{
    Optionen o;
    o.label = label;
    o.hinweis = hinweis;
    o.tastatur = tastatur;
    o.onChanged = std::move(geaendert);
    auto *feld = new FormularTextfeld(std::move(o), eltern);
    feld->setObjectName(name);
    return feld;
}

FormularTextfeld *FormularTextfeld::mitSymbol(QWidget *eltern,
                                              const QString &name,
                                              const QString &label,
                                              const QString &hinweis,
                                              bool pflicht,
                                              const QString &symbolName,
                                              const QColor &farbe)
{
    auto *feld = new FormularTextfeld(
        {label, hinweis, pflicht, Tastatur::text, symbol::icon(symbolName, farbe, 20), {}, {}},
        eltern);
    feld->setObjectName(name);
    return feld;
}

QString FormularTextfeld::text() const
{
    return m_eingabe->text();
}

void FormularTextfeld::setzeText(const QString &text)
{
    m_eingabe->setText(text);
}

std::optional<QString> FormularTextfeld::pruefe()
{
    std::optional<QString> meldung;
    if (m_optionen.validator)
        meldung = m_optionen.validator(text());
    else if (m_optionen.pflicht && text().trimmed().isEmpty())
        meldung = m_optionen.label + u" ist ein Pflichtfeld"_s;
    m_meldung->setText(meldung.value_or(QString()));
    m_meldung->setVisible(meldung.has_value());
    return meldung;
}

bool FormularTextfeld::pruefeAlle(QWidget *formular)
{
    bool alleOk = true;
    const auto felder = formular->findChildren<QWidget *>();
    for (QWidget *w : felder)
        if (w->property("formularTextfeld").toBool())
            alleOk = !static_cast<FormularTextfeld *>(w)->pruefe().has_value() && alleOk;
    return alleOk;
}

QAction *passwortAuge(QLineEdit *feld, int groesse, QLineEdit *mit)
{
    const auto farbe = [feld] { return AppDesign::textSekundaer(feld); };
    QAction *auge = feld->addAction(symbol::icon(u"visibility"_s, farbe(), groesse),
                                    QLineEdit::TrailingPosition);
    auge->setToolTip(u"Passwort anzeigen"_s);
    QObject::connect(
        auge, &QAction::triggered, feld, [feld, mit = QPointer(mit), auge, farbe, groesse] {
            const bool verdeckt = feld->echoMode() == QLineEdit::Password;
            const auto modus = verdeckt ? QLineEdit::Normal : QLineEdit::Password;
            feld->setEchoMode(modus);
            if (mit)
                mit->setEchoMode(modus);
            auge->setIcon(
                symbol::icon(verdeckt ? u"visibility_off"_s : u"visibility"_s, farbe(), groesse));
            auge->setToolTip(verdeckt ? u"Passwort verbergen"_s : u"Passwort anzeigen"_s);
        });
    return auge;
}
