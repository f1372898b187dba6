#pragma once

#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "provider/artikel/AppArtikel.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class VerfuegbarkeitsQuelle;
class Formular;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class RechteStore;
class Router;

// One own article's fields as the user types them; the number is shown, never edited.
class ArtikelBearbeitenDialog final : public DialogRahmen
{
public:
    // `lieferanten`: the suppliers (id, name) to choose the standard supplier from
    ArtikelBearbeitenDialog(const QString &nummer,
                            const AppArtikel &artikel,
                            QWidget *parent,
                            const QList<std::pair<QString, QString>> &lieferanten = {});

    // `vorlage` with the typed fields; only valid once `pruefen` passed.
    [[nodiscard]] AppArtikel ergebnis() const;

protected:
    std::optional<QString> pruefen() override;

private:
    // the typed packing quantity, 1 when empty; none when it is no quantity above 0
    [[nodiscard]] std::optional<double> verpackung() const;
    void zeigeHinweis();

    AppArtikel m_vorlage;
    // the standard-supplier choice's ids in the order of its entries; the first is none
    QStringList m_lieferantIds;
    QStringList m_lieferantNamen;
    Formular *m_formular;
    QLabel *m_packHinweis = nullptr;
};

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
    QLabel *m_zaehler;
    QLineEdit *m_suche;
    QPushButton *m_neu;
    QPushButton *m_leeren;
    QLabel *m_leer;
    QWidget *m_listenFlaeche;
    QVBoxLayout *m_liste;
    QList<AppArtikel> m_artikel;
    bool m_geladen = false;
};
