#pragma once

#include "oberflaeche/design/Gebuendelt.h"
#include "oberflaeche/seiten/leinwand/ErgebnisListe.h"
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
    Gebuendelt m_spaeter {this, [this] { aktualisieren(); }};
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
