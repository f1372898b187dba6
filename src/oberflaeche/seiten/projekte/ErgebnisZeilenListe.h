#pragma once

#include "logik/projektseiten/ErgebnisUebersicht.h"
#include "oberflaeche/design/AppDesign.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

class QEvent;
class QPainter;
class QPaintEvent;

// The rows of a results overview, drawn by one widget: a calculated room's row with the bar of
// its verdict, building and floor over its name, and its chips against the limits (or the note
// that it is outdated) on the right; or a line of text. A large project shows hundreds of rows,
// and labels and frames for each cost every one its own style rules under the application's
// style sheet. The rows look as those widgets laid them out: the same fonts, colours, spacing
// and wrapping.
class ErgebnisZeilenListe final : public QWidget
{
    Q_OBJECT

public:
    struct Zeile
    {
        // a calculated room; else `text` in `stil`
        std::optional<projektseiten::UebersichtZeile> raum;
        QString text;
        TextStil stil = TextStil::koerper;
    };
    // A chip as it shows: its text and the tone of its verdict.
    struct Chip
    {
        QString text;
        Ton ton = Ton::neutral;
    };

    explicit ErgebnisZeilenListe(QWidget *parent = nullptr);

    void haengeAn(const QList<Zeile> &zeilen);
    [[nodiscard]] qsizetype anzahl() const { return m_zeilen.size(); }
    [[nodiscard]] const QList<Zeile> &zeilen() const { return m_zeilen; }
    [[nodiscard]] static QList<Chip> chips(const projektseiten::UebersichtZeile &raum);
    // the text of the note an outdated room shows instead of its chips
    [[nodiscard]] static QString veraltetText();

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int breite) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *ereignis) override;
    void paintEvent(QPaintEvent *ereignis) override;

private:
    // Where the parts of a row lie at a width, as the row's layouts placed its widgets.
    struct Lage
    {
        int hoehe = 0;
        int namenBreite = 0;
        int werteBreite = 0;
        // the heights of the texts in each column, in their order
        QList<int> namen;
        QList<int> werte;
    };
    // a text of a row with the size it takes on one line
    struct Text
    {
        TextStil stil;
        QString text;
        QSize natuerlich;
    };
    struct Mass
    {
        int werteBreite = 0;
        QList<Text> namen;
        // the values' heights in their column, which is as wide as they ask
        QList<int> werte;
    };
    [[nodiscard]] QFontMetrics masse(const QFont &schrift) const;
    [[nodiscard]] const Mass &mass(qsizetype i) const;
    // a text's size on one line (`breite` < 0), or its height at `breite`
    [[nodiscard]] QSize gemessen(TextStil stil, int flags, int breite, const QString &text) const;
    // the width a wrapping label asks for the text
    [[nodiscard]] int breiteWieLabel(TextStil stil, int flags, const QString &text) const;
    [[nodiscard]] int hoeheBei(const Text &t, int breite) const;
    [[nodiscard]] Lage lage(qsizetype i, int breite) const;
    [[nodiscard]] int werteBreite(const Zeile &z) const;
    // the heights of all rows at `breite`, worked out once per width
    const QList<int> &hoehen(int breite) const;
    void zeichne(QPainter &maler, qsizetype i, const QRect &ort) const;

    QList<Zeile> m_zeilen;
    mutable QList<Mass> m_masse;
    mutable QHash<QString, QSize> m_gemessen;
    mutable std::optional<QSize> m_hinweis;
    mutable std::optional<QSize> m_mindestens;
    mutable int m_breite = -1;
    mutable QList<int> m_hoehen;
};
