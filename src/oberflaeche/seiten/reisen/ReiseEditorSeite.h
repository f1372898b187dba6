#pragma once

#include "logik/reisen/ReiseVorgaben.h"
#include "oberflaeche/seiten/belege/BelegEditor.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DateiWahl;
class Drucken;
class EingangsRechnungListeNotifier;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
class ReiseStore;
class Router;
class StorageService;
class Uhr;
class Wecker;
struct NutzerprofilModel;

// One business trip: its header, its expense items with their total, and the actions of its
// status. The header has no save button: a change is stored 600 ms after the last key, and
// always before the page goes, so typing writes once per pause, not once per character. The
// frame's one save stores it; a change the store refused stays marked, and the back arrow asks
// before it is dropped. Trips take no document lock.
class ReiseEditorSeite final : public BelegEditor
{
public:
    struct Dienste
    {
        ReiseStore &store;
        Uhr &uhr;
        // the print dialog; the desktop's when none is given
        Drucken *drucken = nullptr;
        // accounting's incoming invoices; without them the direct hand-over is not offered
        EingangsRechnungListeNotifier *eingang = nullptr;
        std::function<reisevorgaben::Saetze()> saetze;
        // "kennzeichen · modell" of the user's company car, if he has one
        std::function<std::optional<QString>()> dienstwagen;
        // what an approval is signed with: the user's e-mail or "Admin"
        std::function<QString()> genehmigerName;
        // where the booking file of one trip is written
        QString dokumentenOrdner;
        // the profile's adviser and client numbers for the batch header; none without
        std::function<const NutzerprofilModel *()> profil;
        // the picture picker for receipts; without it items take no receipt
        DateiWahl *dateiWahl = nullptr;
        // cloud file storage for the receipts of a trip handed over; without it they stay here
        StorageService *speicher = nullptr;
    };

    // An empty id starts a new draft at once.
    ReiseEditorSeite(Dienste dienste, QString id, Router *router, QWidget *parent = nullptr);
    ~ReiseEditorSeite() override;

    // Stores a header change still waiting for its pause.
    void kopfJetztSpeichern();

protected:
    void hideEvent(QHideEvent *e) override;
    // a change waiting for its pause is stored as the page goes; only a refused one asks
    [[nodiscard]] bool hatUngespeicherte() const override;
    void speichern() override;
    // the header is typed in while it saves: nothing is greyed or drawn anew
    void zeigeSpeichert() override {}

private:
    void neuZeichnen();
    void bauePositionen(QVBoxLayout *spalte, bool gesperrt);
    void baueAktionen(QVBoxLayout *spalte);
    void kopfGeaendert();
    void positionOeffnen(const std::optional<QString> &positionId);
    void fuehreAus(const std::function<void()> &schritt);
    void bestaetige(const QString &titel, const QString &text, std::function<void()> ja);
    void ablehnen();
    void pdf();
    void datevEinzeln();
    void uebergeben();

    Dienste m_d;
    QString m_id;
    Router *m_router;
    std::unique_ptr<Drucken> m_eigenesDrucken;
    std::unique_ptr<Wecker> m_speicherWecker;
    bool m_uebergabeLaeuft = false;
    // while the header is written: its own change redraws nothing
    bool m_kopfSchreibt = false;
    // the frame's body column, which holds the page drawn from the store
    QVBoxLayout *m_rahmen = nullptr;
    QWidget *m_koerper = nullptr;
    QLineEdit *m_zweck = nullptr;
    QLineEdit *m_abfahrtsOrt = nullptr;
    QLineEdit *m_zielOrt = nullptr;
    QComboBox *m_land = nullptr;
    QDateEdit *m_von = nullptr;
    QDateEdit *m_bis = nullptr;
    QLineEdit *m_abfahrt = nullptr;
    QLineEdit *m_rueckkehr = nullptr;
    QLineEdit *m_kunde = nullptr;
    QComboBox *m_erstattung = nullptr;
    QPlainTextEdit *m_bemerkung = nullptr;
    QString m_fehlerText;
};
