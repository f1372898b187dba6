#include "oberflaeche/design/UmbruchText.h"

#include <QHash>
#include <QPixmap>

#include <utility>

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

struct UmbruchText::Geteilt
{
    Stand stand;
    Mass mass = Mass::hinweis;
    int breite = 0;
    bool operator==(const Geteilt &) const = default;
    friend size_t qHash(const Geteilt &g, size_t seed = 0)
    {
        return qHashMulti(seed, g.stand.text, g.stand.schrift, int(g.mass), g.breite);
    }
};

namespace {

// a bound, not a budget: a long session's many texts are measured afresh after it
constexpr qsizetype umbruchGeteiltHoechstens = 50'000;

template <typename Geteilt> QHash<Geteilt, QSize> &umbruchGeteilt()
{
    static QHash<Geteilt, QSize> tabelle;
    return tabelle;
}

} // namespace

std::optional<QSize> UmbruchText::geteiltGemessen(const Stand &s, Mass m, int breite)
{
    const auto &tabelle = umbruchGeteilt<Geteilt>();
    if (const auto it = tabelle.constFind(Geteilt {s, m, breite}); it != tabelle.cend())
        return *it;
    return std::nullopt;
}

void UmbruchText::geteiltMerken(const Stand &s, Mass m, int breite, QSize mass)
{
    auto &tabelle = umbruchGeteilt<Geteilt>();
    if (tabelle.size() >= umbruchGeteiltHoechstens)
        tabelle.clear();
    tabelle.insert(Geteilt {s, m, breite}, mass);
}

void UmbruchText::pruefeStand() const
{
    Stand jetzt = stand();
    if (jetzt == m_stand)
        return;
    // QLabel keeps its own hints across a change of its least or greatest width, which its
    // measure reads: setting the indent again makes it measure afresh
    if (m_hatStand
        && (jetzt.mindestBreite != m_stand.mindestBreite
            || jetzt.hoechstBreite != m_stand.hoechstBreite))
        const_cast<UmbruchText *>(this)->setIndent(indent());
    m_hatStand = true;
    m_stand = std::move(jetzt);
    m_hinweis.reset();
    m_mindestHinweis.reset();
    m_hoehen.fill({});
    m_naechster = 0;
}

QSize UmbruchText::hinweis(std::optional<QSize> &gemerkt, Mass mass) const
{
    // the style sheet sets font and margins when it polishes: the state is read after that
    ensurePolished();
    pruefeStand();
    if (!gemerkt)
        gemerkt = geteiltGemessen(m_stand, mass, 0);
    if (!gemerkt) {
        // QLabel's own measure, not this one's again
        gemerkt = mass == Mass::hinweis ? QLabel::sizeHint() : QLabel::minimumSizeHint();
        geteiltMerken(m_stand, mass, 0, *gemerkt);
    }
    return *gemerkt;
}

QSize UmbruchText::sizeHint() const
{
    return hinweis(m_hinweis, Mass::hinweis);
}

QSize UmbruchText::minimumSizeHint() const
{
    return hinweis(m_mindestHinweis, Mass::mindestHinweis);
}

int UmbruchText::heightForWidth(int breite) const
{
    pruefeStand();
    for (const Eintrag &e : m_hoehen)
        if (e.breite == breite)
            return e.hoehe;
    const auto geteilt = geteiltGemessen(m_stand, Mass::hoehe, breite);
    const int hoehe = geteilt ? geteilt->height() : QLabel::heightForWidth(breite);
    if (!geteilt)
        geteiltMerken(m_stand, Mass::hoehe, breite, QSize(0, hoehe));
    m_hoehen[m_naechster] = {breite, hoehe};
    m_naechster = (m_naechster + 1) % m_hoehen.size();
    return hoehe;
}
