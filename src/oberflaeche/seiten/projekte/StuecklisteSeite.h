#pragma once

#include "logik/stueckliste/Zeilen.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/projekte/ProjektSeitenDienste.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QStackedWidget;
class QTabBar;
class Router;

// A project's bill of materials by trade, live from the project tree: seven tabs for the whole
// project, or the luminaire and electrical tabs of one room. "Projekt → Angebot" turns it into
// a quote linked to own articles. Nothing on the page is stored.
class StuecklisteSeite final : public SeitenRahmen
{
public:
    StuecklisteSeite(const ProjektSeitenDienste &dienste,
                     QString projektId,
                     std::optional<QString> raumId,
                     Router *router,
                     QWidget *parent = nullptr);

    // The tab titles in their order.
    [[nodiscard]] QStringList tabs() const;
    [[nodiscard]] QTabBar *tabLeiste() const { return m_tabs; }
    // The lines of the tab shown; computed when the tab is first shown.
    [[nodiscard]] stueckliste::Zeilen zeilenDesTabs(int index);

private:
    struct Tab
    {
        QString titel;
        QString schluessel;
        std::function<stueckliste::Zeilen(const ProjektModel &)> zeilen;
    };

    void zeigen();
    void tabZeigen(int index);
    void zuAngebot();
    void csvKopieren();

    ProjektSeitenDienste m_dienste;
    QString m_id;
    std::optional<QString> m_raumId;
    QPointer<Router> m_router;
    // the project the tabs were computed from; a changed project is another value
    std::optional<ProjektModel> m_projekt;
    QList<Tab> m_tabDefinitionen;
    // per tab: built already for `m_projekt`
    QList<bool> m_gebaut;
    QList<stueckliste::Zeilen> m_zeilen;
    QLabel *m_untertitel = nullptr;
    QTabBar *m_tabs = nullptr;
    QStackedWidget *m_stapel = nullptr;
    QWidget *m_koerper = nullptr;
    QLabel *m_nichtGefunden = nullptr;
};
