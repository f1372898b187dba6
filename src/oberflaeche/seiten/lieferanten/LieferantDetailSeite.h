#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/lieferanten/LieferantenSeitenDienste.h"

class QTabWidget;
class Router;
struct LieferantModel;

// One supplier: the right is asked first, then the page shows that the list is loading, failed,
// has no such supplier, or the supplier with its actions and tabs (master data, articles, the
// interfaces and conditions of a wholesaler, activities, notes, contacts). A refresh keeps the
// chosen tab by its name, as a wholesaler has tabs the others lack.
class LieferantDetailSeite final : public SeitenRahmen
{
public:
    enum class Zustand { laedt, fehler, nichtGefunden, keinRecht, inhalt };

    LieferantDetailSeite(const LieferantenSeitenDienste &dienste,
                         QString id,
                         Router *router,
                         QWidget *parent = nullptr);

    [[nodiscard]] Zustand zustand() const { return m_zustand; }
    [[nodiscard]] QTabWidget *reiter() const { return m_reiter; }

private:
    void aktualisiere();
    void zeigeText(Zustand zustand, const QString &text);
    QWidget *konditionen(const LieferantModel &l);
    QWidget *kontakte(const LieferantModel &l);
    void bearbeiten();
    void archivieren();
    void reaktivieren();

    LieferantenSeitenDienste m_dienste;
    QString m_id;
    QWidget *m_koerper = nullptr;
    QTabWidget *m_reiter = nullptr;
    QString m_reiterName;
    Zustand m_zustand = Zustand::laedt;
};
