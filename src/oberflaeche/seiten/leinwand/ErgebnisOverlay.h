#pragma once

#include "provider/zeichnen/ErgebnisPanelInhalt.h"

#include <QFrame>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <optional>

class ProjektListeNotifier;
class QButtonGroup;
class QPainter;
class QPropertyAnimation;
class QScrollArea;
class QVBoxLayout;
class ZeichenZustandNotifier;
struct LeuchteModel;

// The room cards of one tab, painted rather than built of widgets: a floor of hundreds of rooms
// must rebuild within a frame while the drawing changes. Only the cards in view are painted; a
// tap on a card's title row folds it.
class ErgebnisListe final : public QWidget
{
    Q_OBJECT

public:
    explicit ErgebnisListe(QWidget *parent = nullptr);

    // The cards folded by the user stay folded while the panel lives.
    void setzeInhalt(const ergebnispanel::Inhalt &inhalt);
    // Every text the cards show, in order, for the tests and for reading aloud.
    [[nodiscard]] QStringList texte() const;
    [[nodiscard]] QSize sizeHint() const override;
    // Folds or unfolds the card of a room, as a tap on its title does.
    void umschalten(const QString &raumId);
    [[nodiscard]] bool zugeklappt(const QString &raumId) const { return m_zu.contains(raumId); }
    // The title row of a room's card in the list's coordinates; empty when not shown.
    [[nodiscard]] QRect titelZeile(const QString &raumId) const;
    // how many cards are shown in full; the others wait as their title rows
    [[nodiscard]] int vollstaendig() const;

    // One painted line of a card, laid out top to bottom.
    struct Element
    {
        enum class Art {
            kartenAnfang,
            titel,
            trenner,
            abschnitt,
            text,
            leuchte,
            zeile,
            chips,
            notKopf,
            notWerte,
            notVerhaeltnis,
            hinweis,
            kartenEnde,
        };
        Art art = Art::text;
        QString raumId;
        QString text;
        QString neben;
        QStringList details;
        QRgb farbe = 0;
        // the badge of a section heading: none, met or failed
        std::optional<bool> plakette;
        ergebnispanel::Zeile zeile;
        QList<ergebnispanel::Chip> chips;
        int einzug = 0;
        int y = 0;
        int hoehe = 0;
    };

    // One card's lines, from its own top; kept while its card is the same.
    struct Teil
    {
        // empty for the floor's heading above the emergency cards
        QString raumId;
        quint64 fassung = 0;
        bool zu = false;
        // only the title row, held at the height of a built card until it is built
        bool platzhalter = false;
        int y = 0;
        int hoehe = 0;
        QList<Element> elemente;
    };

signals:
    // A card shown only as its title row came into view: the first `anzahl` cards are wanted
    // in full.
    void kartenGebraucht(int anzahl);

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    void anordnen();
    void maleElement(QPainter &p, const Element &e, int w);
    // how many cards come up to and including `teil`
    [[nodiscard]] int kartenBis(QList<Teil>::const_iterator teil) const;

    ergebnispanel::Inhalt m_inhalt;
    QSet<QString> m_zu;
    QList<Teil> m_teile;
    ergebnispanel::Reiter m_reiter = ergebnispanel::Reiter::allgemein;
    int m_hoehe = 0;
};

// The floating results panel over the canvas: the planning-mode banner, the floor's title with
// the note on how the values were calculated, the tabs "Allgemein", "Notbeleuchtung" and
// "Tageslicht", and the scrolling cards. It covers the whole window with a clear layer; a press
// outside the panel closes it.
class ErgebnisOverlay final : public QWidget
{
    Q_OBJECT

public:
    struct Quellen
    {
        const ProjektListeNotifier &projekte;
        const ZeichenZustandNotifier &zeichnung;
        QString projektId;
        // the luminaire catalogue as it is now; empty without one
        std::function<QList<LeuchteModel>()> katalog;
    };

    ErgebnisOverlay(const Quellen &quellen, QWidget *fenster);

    [[nodiscard]] ergebnispanel::Reiter reiter() const { return m_reiter; }
    void waehle(ergebnispanel::Reiter reiter);
    [[nodiscard]] QFrame *panel() const { return m_panel; }
    [[nodiscard]] ErgebnisListe *liste() const { return m_liste; }
    // Rebuilds from the sources as they are now; changes of the sources come here after the
    // frame, several in one.
    void aktualisieren();
    // Fades out, then deletes itself.
    void schliessen();

signals:
    void geschlossen();

protected:
    void mousePressEvent(QMouseEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void spaeterAktualisieren();
    void einpassen();
    void hinweisZeigen();
    void kopfBauen(const ergebnispanel::Inhalt &in);
    void tageslichtBauen(const ergebnispanel::Inhalt &in);

    // what the head shows; it is built again only when this changes
    struct KopfSchluessel
    {
        bool keineEtage = false;
        bool einzelraum = false;
        QString etage;
        ergebnispanel::Reiter reiter = ergebnispanel::Reiter::allgemein;

        bool operator==(const KopfSchluessel &) const = default;
    };

    Quellen m_quellen;
    ergebnispanel::Reiter m_reiter = ergebnispanel::Reiter::allgemein;
    QFrame *m_panel = nullptr;
    QWidget *m_kopf = nullptr;
    QVBoxLayout *m_kopfLayout = nullptr;
    std::optional<KopfSchluessel> m_kopfSchluessel;
    QButtonGroup *m_reiterKnoepfe = nullptr;
    QScrollArea *m_scroll = nullptr;
    ErgebnisListe *m_liste = nullptr;
    ergebnispanel::KartenSpeicher m_karten;
    // the cards built in full: those in view and a few beyond
    int m_vollAnzahl;
    QWidget *m_tageslicht = nullptr;
    QPropertyAnimation *m_animation = nullptr;
    bool m_geplant = false;
    bool m_schliesst = false;
};

// The layer bar's result button: a bar chart while closed, a chevron on teal while its panel is
// open; a tap opens or closes the panel.
class ErgebnisPanelButton final : public QToolButton
{
    Q_OBJECT

public:
    ErgebnisPanelButton(const ErgebnisOverlay::Quellen &quellen, QWidget *parent = nullptr);
    ~ErgebnisPanelButton() override;

    [[nodiscard]] bool offen() const { return m_offen; }
    // The open panel; none while closed.
    [[nodiscard]] ErgebnisOverlay *overlay() const { return m_overlay; }
    void umschalten();

protected:
    // The panel lies over the whole window, not over the page: a page pushed over the canvas
    // hides it, and going back shows it again as it was.
    void hideEvent(QHideEvent *ereignis) override;
    void showEvent(QShowEvent *ereignis) override;

private:
    // fixed colours: the bar is dark in both themes
    void aussehen();

    ErgebnisOverlay::Quellen m_quellen;
    QPointer<ErgebnisOverlay> m_overlay;
    bool m_offen = false;
};
