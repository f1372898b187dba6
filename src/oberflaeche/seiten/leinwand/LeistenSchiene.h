#pragma once

#include <QPointer>
#include <QToolButton>
#include <QVariantAnimation>
#include <QWidget>

// A column of the canvas page that holds one bar and slides it out of sight towards its own
// edge of the page: the column narrows while the bar moves outwards, so the plan takes the
// room. The bar keeps its own width throughout.
class LeistenSchiene final : public QWidget
{
public:
    enum class Seite { links, rechts };

    LeistenSchiene(QWidget *leiste, Seite seite, QWidget *parent);
    // A column still empty: a bar built inside it from the start (see `nimm`) is not styled a
    // second time for a new parent.
    LeistenSchiene(Seite seite, QWidget *parent);
    // Takes the bar the column holds.
    void nimm(QWidget *leiste);

    // Slides the bar in or out over 220 ms; `sofort` puts it there at once.
    void setzeAusgefahren(bool ausgefahren, bool sofort = false);
    [[nodiscard]] bool ausgefahren() const { return m_ziel; }
    [[nodiscard]] QWidget *leiste() const { return m_leiste; }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    void anordnen();

    QPointer<QWidget> m_leiste;
    Seite m_seite;
    QVariantAnimation m_fahrt;
    // how much of the bar shows, 0 to 1
    double m_anteil = 1;
    bool m_ziel = true;
};

// On a narrow window the two bars beside the plan give way to it: they start hidden, and a
// handle at each edge of the plan slides both in and out together. A window 600 px wide or
// more starts with them shown and has no handles. Decided once, when the page is first shown;
// bars hidden keep their handles when the window is widened later.
class LeistenUmschalter final : public QObject
{
public:
    static constexpr int schmalUnter = 600;

    LeistenUmschalter(LeistenSchiene &links,
                      LeistenSchiene &rechts,
                      QWidget &flaeche,
                      QWidget &seite);

    [[nodiscard]] bool sichtbar() const { return m_sichtbar; }
    void umschalten();
    [[nodiscard]] QToolButton *griffLinks() const { return m_griffLinks; }
    [[nodiscard]] QToolButton *griffRechts() const { return m_griffRechts; }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void griffeAnordnen();

    LeistenSchiene &m_links;
    LeistenSchiene &m_rechts;
    QWidget &m_flaeche;
    QWidget &m_seite;
    QToolButton *m_griffLinks;
    QToolButton *m_griffRechts;
    bool m_entschieden = false;
    bool m_sichtbar = true;
};
