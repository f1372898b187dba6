#include "oberflaeche/design/ZeilenFeld.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>
#include <QtMath>

namespace design {

namespace {

// Qt's plain text edit counts its last line as shown only with a pixel to spare below it: a
// field exactly `zeilen` lines high scrolled as soon as they were typed.
constexpr int zeilenReserve = 1;

int textHoehe(const QPlainTextEdit *feld, int zeilen)
{
    return feld->fontMetrics().lineSpacing() * zeilen
        + 2 * qCeil(feld->document()->documentMargin()) + zeilenReserve;
}

// After the layout: whatever the viewport lacks or has too much is added to or taken from the
// field's height.
void nachmessen(QPlainTextEdit *feld, int zeilen)
{
    const int fehlt = textHoehe(feld, zeilen) - feld->viewport()->height();
    if (fehlt != 0 && feld->viewport()->height() > 0)
        feld->setFixedHeight(feld->height() + fehlt);
}

class ZeilenWaechter final : public QObject
{
public:
    ZeilenWaechter(QPlainTextEdit *feld, int zeilen)
        : QObject(feld)
        , m_feld(feld)
        , m_zeilen(zeilen)
    {
        feld->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_feld
            && (e->type() == QEvent::Show || e->type() == QEvent::StyleChange
                || e->type() == QEvent::FontChange))
            QTimer::singleShot(0, m_feld, [f = m_feld, z = m_zeilen] { nachmessen(f, z); });
        return QObject::eventFilter(o, e);
    }

private:
    QPlainTextEdit *m_feld;
    int m_zeilen;
};

} // namespace

void setzeZeilenHoehe(QPlainTextEdit *feld, int zeilen)
{
    // a first guess for the layout: the text and the frame
    feld->setFixedHeight(textHoehe(feld, zeilen) + 2 * feld->frameWidth());
    new ZeilenWaechter(feld, zeilen);
}

} // namespace design
