#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

class QTabWidget;
class QVBoxLayout;
class Router;

// The page of one business partner, customers and suppliers alike: its body is built anew on
// every change of the kind's store and rights, the chosen tab stays within the tabs there are,
// and a partner the page cannot show says why (loading, failed, gone, no right). A kind is a
// subclass giving its wording (`Art`) and the content of its body.
class PartnerDetailRahmen : public SeitenRahmen
{
public:
    enum class Zustand { laedt, fehler, nichtGefunden, keinRecht, inhalt };

    struct Art
    {
        QString titel;
        QString symbol;
        // prefix of the object names ("kunde" → "kundeZustand", "kundeReiter", "kundeTitel")
        QString praefix;
        int breite = 1100;
        int abstand = 0;
        QString laedtText;
        QString fehlerPraefix;
        QString nichtGefundenText;
    };

    [[nodiscard]] Zustand zustand() const { return m_zustand; }
    [[nodiscard]] QTabWidget *reiter() const { return m_reiter; }

    // A tab's content scrolls on its own; with `nurSenkrecht` a narrow window never widens
    // the page.
    [[nodiscard]] static QWidget *rollend(QWidget *inhalt, QWidget *eltern, bool nurSenkrecht);

protected:
    PartnerDetailRahmen(const Art &art, Router *router, QWidget *parent);

    // Throws the old body away, keeping the chosen tab, and gives the new body's column.
    QVBoxLayout *neuerKoerper();
    [[nodiscard]] QWidget *koerper() const { return m_koerper; }

    void zeigeText(Zustand zustand, const QString &text);
    // Why a partner the store does not hold is not shown: only a loaded list knows it is gone.
    void zeigeFehlend(bool laedt, const QString &ladeFehler);
    // The partner's name as the page's title line, with `davor` (a mark) left of it; from here
    // on the page shows its content.
    void zeigeTitel(const QString &name, QWidget *davor = nullptr);
    // The tabs of the body, named after the kind; `setzeReiter` puts them below what stands.
    [[nodiscard]] QTabWidget *neueReiter();
    void setzeReiter();

private:
    Art m_art;
    QWidget *m_koerper = nullptr;
    QTabWidget *m_reiter = nullptr;
    int m_reiterIndex = 0;
    QString m_reiterName;
    Zustand m_zustand = Zustand::laedt;
};
