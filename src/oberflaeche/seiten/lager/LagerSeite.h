#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "provider/artikel/AppArtikel.h"

#include <QHash>
#include <QPointer>
#include <QString>

class LagerBereich;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class RechteStore;
class Router;
enum class LagerBuchungTyp;

// The stock: own articles taken into stock, each with its stock folded from its bookings, a
// booking row (receipt, exit or count) and its latest bookings.
class LagerSeite final : public SeitenRahmen
{
public:
    struct Dienste
    {
        LagerBereich &lager;
        AppArtikelService &artikel;
        const RechteStore &rechte;
    };

    LagerSeite(const Dienste &dienste, Router *router, QWidget *parent = nullptr);

private:
    struct ArtikelKarte
    {
        QPointer<QWidget> karte;
        QLabel *titel = nullptr;
        QLabel *bestand = nullptr;
        QComboBox *typ = nullptr;
        QLineEdit *menge = nullptr;
        QPushButton *buchen = nullptr;
        QLabel *verlauf = nullptr;
    };

    void aktualisiere();
    ArtikelKarte &karteFuer(const QString &lagerArtikelId);
    void fuelleKarte(const QString &lagerArtikelId, ArtikelKarte &k);
    void holeArtikel(const QString &appArtikelId);
    void nimmAuf();
    void bucheFuer(const QString &lagerArtikelId);
    void meldeFehler(const std::exception_ptr &fehler);

    Dienste m_dienste;
    QLineEdit *m_neuArtikel;
    QLineEdit *m_neuBestand;
    QPushButton *m_neuAnlegen;
    QLabel *m_leer;
    QVBoxLayout *m_liste;
    QHash<QString, ArtikelKarte> m_karten;
    // own articles by id as the catalogue answered, for the cards' titles and units
    QHash<QString, AppArtikel> m_eigene;
    QHash<QString, bool> m_angefragt;
};
