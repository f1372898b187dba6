#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "provider/artikel/AppArtikel.h"
#include "provider/lieferanten/GrosshandelZugaenge.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class VerfuegbarkeitsQuelle;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class RechteStore;
class Router;

// The company's own article catalogue: search, create and edit an article, and empty the
// catalogue of the articles the user created.
class ArtikelKatalogSeite final : public SeitenRahmen
{
public:
    struct Dienste
    {
        AppArtikelService &artikel;
        const RechteStore &rechte;
        // the signed-in user's id; empty when nobody is signed in
        std::function<QString()> nutzerUid;
        // where an article can be bought; without it the tiles offer no check
        VerfuegbarkeitsQuelle *verfuegbarkeit = nullptr;
        // the own articles that stock cards name; emptying the catalogue keeps them
        std::function<QSet<QString>()> imLager;
        // the active suppliers (id, name); none: the sheet offers no standard supplier
        std::function<QList<std::pair<QString, QString>>()> lieferanten = {};
        // the wholesaler access a supplier is linked to; prices "Liste + Rabatt" by its terms
        std::function<std::optional<GrosshandelZugang>(const QString &)> zugangFuer = {};
        // the price-list import is registered
        bool preislisten = false;
    };

    ArtikelKatalogSeite(const Dienste &dienste, Router *router, QWidget *parent = nullptr);

private:
    void lade();
    void zeige();
    void neuAnlegen();
    void bearbeiten(const AppArtikel &artikel);
    void loescheEinen(const AppArtikel &artikel);
    void alleLoeschenBestaetigen();
    [[nodiscard]] QList<AppArtikel> gefiltert() const;
    [[nodiscard]] int eigeneAnzahl() const;
    [[nodiscard]] QString ich() const;

    Dienste m_dienste;
    Router *m_router;
    QLabel *m_zaehler;
    QPushButton *m_import;
    QLineEdit *m_suche;
    QPushButton *m_neu;
    QPushButton *m_leeren;
    QLabel *m_leer;
    QWidget *m_listenFlaeche;
    QVBoxLayout *m_liste;
    QList<AppArtikel> m_artikel;
    bool m_geladen = false;
};
