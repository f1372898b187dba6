#include "oberflaeche/design/DatumTippen.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QString>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

class DatumTippenUeberall final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ereignis->type() != QEvent::KeyPress)
            return QObject::eventFilter(ziel, ereignis);
        auto *feld = qobject_cast<QDateTimeEdit *>(ziel);
        if (!feld || feld->isReadOnly())
            return QObject::eventFilter(ziel, ereignis);
        const QString text = static_cast<QKeyEvent *>(ereignis)->text();
        const QLineEdit *zeile = feld->findChild<QLineEdit *>();
        if (text.size() != 1 || !zeile)
            return QObject::eventFilter(ziel, ereignis);
        const QChar zeichen = text.front();
        if (!zeichen.isDigit()) {
            // A full section ("28") moves on to the next one by itself and marks it; the
            // separator typed after it names where the user already is and would otherwise
            // skip the month.
            const qsizetype anfang =
                zeile->hasSelectedText() ? zeile->selectionStart() : zeile->cursorPosition();
            const QString gezeigt = zeile->text();
            return (anfang > 0 && anfang <= gezeigt.size() && gezeigt[anfang - 1] == zeichen
                    && zeichen.isPunct())
                || QObject::eventFilter(ziel, ereignis);
        }
        if (zeile->hasSelectedText()) {
            // All marked (Ctrl+A) and a date typed over it: the field would refuse the first
            // digit and keep its day; the typed date starts at the first section instead.
            const QString markiert = zeile->selectedText();
            if (std::any_of(
                    markiert.cbegin(), markiert.cend(), [](QChar c) { return !c.isDigit(); }))
                feld->setSelectedSection(feld->sectionAt(0));
            return QObject::eventFilter(ziel, ereignis);
        }
        const QDateTimeEdit::Section teil = feld->currentSection();
        // the digits a section of the shown forms holds when full: "yyyy", "zzz", else two
        const qsizetype voll = teil == QDateTimeEdit::YearSection ? 4
            : teil == QDateTimeEdit::MSecSection                  ? 3
                                                                  : 2;
        if (teil != QDateTimeEdit::NoSection && teil != QDateTimeEdit::AmPmSection
            && feld->sectionText(teil).size() >= voll)
            feld->setSelectedSection(teil);
        return QObject::eventFilter(ziel, ereignis);
    }
};

} // namespace

namespace datumtippen {

void einrichten(QApplication &anwendung)
{
    const QString name = u"datumTippen"_s;
    if (anwendung.findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *filter = new DatumTippenUeberall(&anwendung);
    filter->setObjectName(name);
    anwendung.installEventFilter(filter);
}

} // namespace datumtippen
