#include "oberflaeche/seiten/projekte/GemessenerText.h"

#include <QHash>
#include <QLabel>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QVariant>

#include <utility>

namespace {

// Everything the label's own measure reads, so a label whose text, font or box changed asks
// anew and a stale measure is never handed out.
struct GemessenSchluessel
{
    QString text;
    QString schrift;
    int dpi = 0;
    // 1 size hint, 2 smallest size, 3 height for `breite`
    int art = 0;
    int breite = 0;
    bool umbruch = false;
    int format = 0;
    int ausrichtung = 0;
    int randText = 0;
    int einzug = 0;
    int hoechstBreite = 0;
    // the label's measure never goes below its smallest size
    QSize mindestens;
    QMargins rand;
    bool operator==(const GemessenSchluessel &) const = default;
};

size_t qHash(const GemessenSchluessel &s, size_t seed = 0)
{
    return qHashMulti(seed, s.text, s.schrift, s.art, s.breite, s.rand.left(), s.rand.top());
}

class GemessenesLabel final : public QLabel
{
public:
    using QLabel::QLabel;

    [[nodiscard]] QSize sizeHint() const override
    {
        return mass(1, 0, [this] { return QLabel::sizeHint(); });
    }
    [[nodiscard]] QSize minimumSizeHint() const override
    {
        return mass(2, 0, [this] { return QLabel::minimumSizeHint(); });
    }
    [[nodiscard]] int heightForWidth(int breite) const override
    {
        return mass(3, breite, [this, breite] { return QSize(0, QLabel::heightForWidth(breite)); })
            .height();
    }

private:
    template <typename Messen> QSize mass(int art, int breite, Messen messen) const
    {
        // a label showing a picture, or nothing, is measured as it is
        if (text().isEmpty())
            return messen();
        static QHash<GemessenSchluessel, QSize> gemessen;
        // As the label's own size hints do, and only they: the style sheet may still set the
        // font. A height is asked for during layout, where polishing would change the font
        // under the pass that asks.
        if (art != 3)
            ensurePolished();
        const int f = frameWidth();
        GemessenSchluessel schluessel {text(),
                                       font().key(),
                                       logicalDpiY(),
                                       art,
                                       breite,
                                       wordWrap(),
                                       int(textFormat()),
                                       int(alignment()),
                                       margin(),
                                       indent(),
                                       maximumWidth(),
                                       minimumSize(),
                                       contentsMargins() + QMargins(f, f, f, f)};
        if (const auto it = gemessen.constFind(schluessel); it != gemessen.cend())
            return *it;
        if (gemessen.size() > 50'000)
            gemessen.clear();
        const QSize ergebnis = messen();
        gemessen.insert(std::move(schluessel), ergebnis);
        return ergebnis;
    }
};

} // namespace

namespace gemessen {

QLabel *text(const QString &inhalt, TextStil stil, QWidget *eltern)
{
    // as design::text builds it
    auto *l = new GemessenesLabel(inhalt, eltern);
    l->setWordWrap(true);
    l->setFont(AppDesign::schrift(stil, l->font()));
    l->setProperty("textStil", AppDesign::name(stil));
    return l;
}

} // namespace gemessen
