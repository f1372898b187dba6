#include "oberflaeche/design/UmbruchText.h"

#include <QPixmap>

UmbruchText::UmbruchText(const QString &text, QWidget *eltern)
    : QLabel(text, eltern)
{
    setWordWrap(true);
}

UmbruchText::Stand UmbruchText::stand() const
{
    return {text(),
            font(),
            contentsMargins(),
            margin(),
            indent(),
            frameWidth(),
            minimumWidth(),
            maximumWidth(),
            int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0),
            int(textFormat()),
            int(textInteractionFlags()),
            !pixmap().isNull(),
            buddy() != nullptr,
            layoutDirection()};
}

void UmbruchText::pruefeStand() const
{
    Stand jetzt = stand();
    if (jetzt == m_stand)
        return;
    m_stand = std::move(jetzt);
    m_hinweis.reset();
    m_mindestHinweis.reset();
    m_hoehen.fill({});
    m_naechster = 0;
}

QSize UmbruchText::sizeHint() const
{
    // the style sheet sets font and margins when it polishes: the state is read after that
    ensurePolished();
    pruefeStand();
    if (!m_hinweis)
        m_hinweis = QLabel::sizeHint();
    return *m_hinweis;
}

QSize UmbruchText::minimumSizeHint() const
{
    ensurePolished();
    pruefeStand();
    if (!m_mindestHinweis)
        m_mindestHinweis = QLabel::minimumSizeHint();
    return *m_mindestHinweis;
}

int UmbruchText::heightForWidth(int breite) const
{
    pruefeStand();
    for (const Eintrag &e : m_hoehen)
        if (e.breite == breite)
            return e.hoehe;
    const int hoehe = QLabel::heightForWidth(breite);
    m_hoehen[m_naechster] = {breite, hoehe};
    m_naechster = (m_naechster + 1) % m_hoehen.size();
    return hoehe;
}
