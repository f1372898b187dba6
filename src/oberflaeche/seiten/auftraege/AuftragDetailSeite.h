#pragma once

#include "models/belege/AuftragModel.h"
#include "oberflaeche/seiten/auftraege/AuftragFeldTexte.h"
#include "oberflaeche/seiten/auftraege/AuftragSeiten.h"
#include "oberflaeche/seiten/belege/BelegEditor.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DokumentSperre;
class PositionEditorCard;

class QLabel;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
class QWidget;

// One confirmed order: its head, the quote it came from, its lines at their frozen prices and
// its totals; from here the order's invoice is written or brought up to date. While the order
// is not billed, whoever may edit orders changes its lines in a working copy, one card per line;
// the lines are stored 600 ms after the last change (changes in between are coalesced), with
// "Speichern", and when the page closes with a change not yet stored.
class AuftragDetailSeite final : public BelegEditor
{
public:
    AuftragDetailSeite(const AuftragSeitenDienste &dienste,
                       QString id,
                       Router *router,
                       QWidget *parent = nullptr);
    ~AuftragDetailSeite() override;

    // Whether this page may write: signed out there is nothing shared to lock; signed in, only
    // while the page holds the order's lock itself. A lock still loading or not granted keeps
    // every writing action shut.
    [[nodiscard]] bool haeltSperre() const;

private:
    void aktualisiere() override;
    void rechnungSchreiben();
    void bearbeitenBeginnen();
    void bearbeitenBeenden();
    // "Verwerfen": the lines go back to what they were when editing began
    void verwerfen();
    void zeigeKarten();
    void aendere(const QString &positionId,
                 const std::function<void(AuftragPosition &)> &aenderung);
    void speichern() override;
    void zeigeSpeichert() override;
    void drucke();
    void planeAutosave();
    void kopfBearbeiten();
    void perMail();
    void bestellungenErzeugen();
    void bestellungenVorschlagen(const AuftragModel &auftrag, const QString &fuerOhne = {});
    void reklamationErstellen();
    void loeschen();
    void datanormWaehlen();
    void angebotWaehlen();
    void positionStornieren(const QString &id);
    [[nodiscard]] bool darfZeilenSchreiben() const;
    [[nodiscard]] bool darfKopfSchreiben() const;

    AuftragSeitenDienste m_dienste;
    QPointer<DokumentSperre> m_sperre;
    QString m_id;
    Router *m_router = nullptr;
    QWidget *m_zeilenKarte = nullptr;
    QWidget *m_empfaengerKarte = nullptr;
    QLabel *m_fehlt = nullptr;
    QTableWidget *m_zeilen = nullptr;
    QLabel *m_summen = nullptr;
    QPushButton *m_rechnung = nullptr;
    QPushButton *m_editor = nullptr;
    QPushButton *m_angebot = nullptr;
    QPushButton *m_lieferschein = nullptr;
    QPushButton *m_statusWeiter = nullptr;
    QPushButton *m_stornieren = nullptr;
    QPushButton *m_loeschen = nullptr;
    QPushButton *m_fluss = nullptr;
    QPushButton *m_uebernehmen = nullptr;
    QPushButton *m_pdf = nullptr;
    QPushButton *m_bestellungen = nullptr;
    QPushButton *m_reklamation = nullptr;

    QPushButton *m_bearbeiten = nullptr;
    QWidget *m_bearbeitung = nullptr;
    QVBoxLayout *m_karten = nullptr;
    QPushButton *m_speichern = nullptr;
    std::optional<AuftragModel> m_arbeitskopie;
    // the lines as stored when editing began
    QList<AuftragPosition> m_ausgangsPositionen;
    QHash<QString, PositionEditorCard *> m_kartenNachId;
    QHash<QString, auftragseite::FeldTexte> m_texte;
    // the header sheet's copy while it is open, saved on the page's one timer as the lines are
    QPushButton *m_kopfBearbeiten = nullptr;
    QPointer<QWidget> m_kopfBogen;
    std::optional<AuftragModel> m_kopfKopie;
};
