#pragma once

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

// How the planning and canvas dialogs that return a value are opened: window-modal through
// `open()`, deleting themselves when closed, and handing their result on only when they were
// confirmed and whoever asked is still there. The dialog keeps its choices in a state struct of
// its own; `ergebnis` reads the result from the dialog at the moment it is confirmed.
namespace ergebnisdialog {

struct Optionen
{
    // Whether Escape or the window's close button dismiss the dialog like "Abbrechen"; off for
    // choices that must be answered.
    bool danebenSchliesst = true;
};

namespace detail {

// Eats the keys and close requests that would dismiss a dialog that must be answered.
class NichtVerwerfbar final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(ereignis)->key() == Qt::Key_Escape)
            return true;
        if (ereignis->type() == QEvent::Close && !ziel->property("qvAntwort").toBool()) {
            ereignis->ignore();
            return true;
        }
        return QObject::eventFilter(ziel, ereignis);
    }
};

} // namespace detail

// Opens `dialog`; once it is accepted, `weiter(ergebnis(*dialog))` runs, but only while
// `kontext` lives. Returns the dialog, which is gone after it closed.
template <typename D, typename Lesen, typename Weiter>
D *oeffne(D *dialog, QObject *kontext, Lesen ergebnis, Weiter weiter, Optionen optionen = {})
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (!optionen.danebenSchliesst) {
        dialog->installEventFilter(new detail::NichtVerwerfbar(dialog));
        // the dialog's own buttons still close it
        QObject::connect(dialog, &QDialog::finished, dialog, [dialog](int) {
            dialog->setProperty("qvAntwort", true);
        });
    }
    QPointer<QObject> wer(kontext);
    QObject::connect(dialog,
                     &QDialog::accepted,
                     dialog,
                     [dialog,
                      wer,
                      mitKontext = kontext != nullptr,
                      ergebnis = std::move(ergebnis),
                      weiter = std::move(weiter)] {
                         if (mitKontext && !wer)
                             return;
                         weiter(ergebnis(*dialog));
                     });
    dialog->open();
    return dialog;
}

} // namespace ergebnisdialog
