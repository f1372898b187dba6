#pragma once

#include "logik/leuchten/LeuchtenAuswahl.h"
#include "models/leuchte/LeuchteModel.h"

#include <QDialog>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class DateiWahl;
class KatalogNotifier;
class LeuchtenStore;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;
class QWidget;
class AuswahlListenModell;

// The luminaire picker of the drawing tools: the own library ("Meine Leuchten") and the cloud
// catalogue ("Katalog (Cloud)") in one list, narrowed by one search and one set of chips. An own
// luminaire is chosen with a click; a catalogue entry is downloaded into the library first and
// then listed among the own ones. An EULUMDAT file can be imported and is chosen at once, but
// only once the library has stored it. The answer arrives once: the luminaire, or none for
// every way of closing without one.
class LeuchtenAuswahlDialog final : public QDialog
{
public:
    struct Dienste
    {
        LeuchtenStore &store;
        // none: only the own library
        KatalogNotifier *katalog = nullptr;
        // none: no import button
        DateiWahl *dateiWahl = nullptr;
    };
    struct Eingabe
    {
        LeuchteTyp art = LeuchteTyp::normal;
        // the type prepared so far for this tool; its row is marked
        std::optional<QString> aktuelleId;
        // the chip panel; the emergency tools offer durations instead
        bool filterAngeboten = true;
    };
    using Antwort = std::function<void(const std::optional<LeuchteModel> &)>;

    LeuchtenAuswahlDialog(Dienste dienste, Eingabe eingabe, Antwort antwort, QWidget *parent);
    ~LeuchtenAuswahlDialog() override;

    [[nodiscard]] const LeuchtenAuswahlFilter &filter() const { return m_filter; }
    [[nodiscard]] int eigeneAnzahl() const;
    [[nodiscard]] int katalogAnzahl() const;
    [[nodiscard]] bool laedtHerunter(const QString &cacheId) const
    {
        return m_downloads.contains(cacheId);
    }

    // Chooses the own luminaire of this list row; a catalogue row starts its download.
    void zeileGewaehlt(int zeile);
    // Downloads the entry into the library; the picker stays open and the entry moves to the
    // own section. A second call for an entry under way does nothing.
    void ladeKatalogEintrag(const KatalogIndexEintrag &eintrag);
    // Asks for an EULUMDAT file, reviews and stores it, then chooses it.
    void starteLdtImport();
    void importiereDatei(const QString &pfad);

protected:
    void done(int ergebnis) override;

private:
    QWidget *baueKopf();
    QWidget *baueBereich();
    QWidget *baueDauer();
    QWidget *baueFilterPanel();
    void fuelleChips();
    void aktualisiere();
    void hinweis(const QString &text, bool fehler, int dauerMs = 4000);

    Dienste m_dienste;
    Eingabe m_eingabe;
    Antwort m_antwort;
    LeuchtenAuswahlFilter m_filter;
    std::optional<LeuchteModel> m_gewaehlt;
    QSet<QString> m_downloads;
    bool m_panelOffen = false;
    QLineEdit *m_suche = nullptr;
    QWidget *m_dauerZeile = nullptr;
    QWidget *m_chipFlaeche = nullptr;
    QPushButton *m_panelKopf = nullptr;
    QLabel *m_aktivMarke = nullptr;
    QList<QPushButton *> m_bereichKnoepfe;
    QStackedWidget *m_inhalt = nullptr;
    QListView *m_liste = nullptr;
    QWidget *m_laedt = nullptr;
    QWidget *m_fehler = nullptr;
    QLabel *m_leer = nullptr;
    AuswahlListenModell *m_modell = nullptr;
};
