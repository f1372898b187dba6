#pragma once

#include "models/lieferanten/LieferantModel.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "provider/artikel/AppArtikel.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class LagerBereich;
class LagerBestellungenReiter;
class QCheckBox;
class QStackedWidget;
class QTabBar;
class QLabel;
class QPushButton;
class QVBoxLayout;
class RechteStore;
class Router;
enum class LagerBuchungTyp;

// The stock in three tabs. "Bestand": own articles taken into stock, those under their minimum
// first (or alone), each with its stock folded from its bookings, storage place, a booking row
// (receipt, exit or count) and its latest bookings. "Bestellungen": the purchase orders, and a
// new one to a supplier.
// "Buchungen": every booking, newest first.
class LagerSeite final : public SeitenRahmen
{
public:
    struct Dienste
    {
        LagerBereich &lager;
        AppArtikelService &artikel;
        const RechteStore &rechte;
        // the suppliers a new purchase order may go to; none: no order is started here
        std::function<QList<LieferantModel>()> lieferanten = {};
    };

    LagerSeite(const Dienste &dienste, Router *router, QWidget *parent = nullptr);

private:
    struct ArtikelKarte
    {
        QPointer<QWidget> karte;
        QLabel *titel = nullptr;
        QLabel *angaben = nullptr;
        QLabel *bestand = nullptr;
        QPushButton *buchen = nullptr;
        QLabel *verlauf = nullptr;
    };

    void aktualisiere();
    void zeigeBuchungen();
    void angabenBearbeiten(const QString &lagerArtikelId);
    [[nodiscard]] QString einheitVon(const QString &appArtikelId) const;
    ArtikelKarte &karteFuer(const QString &lagerArtikelId);
    void fuelleKarte(const QString &lagerArtikelId, ArtikelKarte &k);
    // Asks the catalogue once for those of the own articles not asked for yet; the page is
    // drawn again once with all their answers.
    void holeArtikel(const QStringList &appArtikelIds);
    // "Artikel ins Lager": which own article not in stock yet, then its starting values
    void nimmAuf();
    void fragStartwerte(const AppArtikel &eigen);
    void bucheFuer(const QString &lagerArtikelId);
    void meldeFehler(const std::exception_ptr &fehler);

    Dienste m_dienste;
    Router *m_router;
    QTabBar *m_tabs;
    QStackedWidget *m_reiter;
    QCheckBox *m_nurKnapp;
    LagerBestellungenReiter *m_bestellungen;
    QLabel *m_keinZugriff;
    QWidget *m_buchungen;
    QLabel *m_buchungenLeer;
    QVBoxLayout *m_buchungsListe;
    QPushButton *m_neuAnlegen;
    QPushButton *m_mehrArtikel;
    // how many cards the tab shows: a stock of a thousand articles would build a thousand
    // cards before the first one is painted
    qsizetype m_kartenGrenze;
    QLabel *m_leer;
    QVBoxLayout *m_liste;
    QHash<QString, ArtikelKarte> m_karten;
    // own articles by id as the catalogue answered, for the cards' titles and units
    QHash<QString, AppArtikel> m_eigene;
    QHash<QString, bool> m_angefragt;
};
