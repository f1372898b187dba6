#pragma once

#include "models/aufgaben/AufgabeModel.h"
#include "oberflaeche/seiten/aufgaben/AufgabenSeitenDienste.h"
#include "oberflaeche/seiten/belege/BelegEditor.h"

#include <QDate>
#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

class AufgabeFormular;
class Kreisel;
class QMenu;
class QPushButton;
class QVBoxLayout;
class Router;

// One task on the document frame: its form (AufgabeFormular) and attachments, and once stored
// its sharing, sub-items and history; done/undone and deleting sit in the bar's menu. The form
// and the attachment list are taken once from the task as it was found, so a change arriving
// meanwhile from the store never overwrites what the user is doing; they reach the store only
// with the save. The sharing, sub-items and history follow the store. An edit stays marked
// until a save took it, and the back arrow asks "Änderungen verwerfen?" before it is dropped.
// A save that the store took closes the page. Tasks take no lock.
class AufgabeDetailSeite final : public BelegEditor
{
public:
    // what a new task starts with ("/todo/neu?projektId=…")
    struct Vorgabe
    {
        QString projektId;
        QString kundeId;
        // a proposed title counts as an edit: leaving asks before it is dropped
        QString titel;
        // due on that day at 09:00
        std::optional<QDate> datum;
        // a picture another page hands over: copied into the photo folder as the first photo
        QString bildPfad;
    };

    AufgabeDetailSeite(const AufgabenSeitenDienste &dienste,
                       const QString &id,
                       const Vorgabe &vorgabe,
                       Router *router,
                       QWidget *parent);

protected:
    void speichern() override;
    // the bar's "Speichern" and the one at the form's end wait together, for a save and for a
    // share; the bar shows a ring meanwhile
    void zeigeSpeichert() override;

private:
    [[nodiscard]] std::optional<AufgabeModel> gesucht() const;
    void zeigeWartend();
    // the frame's head: the stored title (or "Neue Aufgabe"), the state and the due moment
    void zeigeKopf();
    void baueFormular(const AufgabeModel &a);
    void formularGeaendert();
    // "Aufgabe erstellen" for a new task, "Änderungen speichern" for a stored one
    void zeigeUntenText();
    void schliessen();
    void fuelleMenue();
    void loeschen();
    void abschnitteNeu();
    void baueUnterpunkte(const AufgabeModel &a, bool darf);
    // the attachment section: one tile per attachment of the page's list and the four buttons
    void zeigeAnhaenge();
    void anhangDazu(const AufgabenAnhangModel &x);
    void baueFreigaben(const AufgabeModel &a);
    void baueVerlauf(const AufgabeModel &a);
    void fotoHinzufuegen();
    // a handed-over picture that cannot be taken leaves only a log line
    void fotoAusIntentHinzufuegen(const QString &pfad);
    void sprachmemoAufnehmen();
    // the sub-item dialog for `vorhanden`, or for a new one; what it gives is stored and its
    // new files uploaded to the sub-item
    void unterpunktDialog(const std::optional<UnterpunktModel> &vorhanden);
    void melde(const QFuture<void> &zukunft, const QString &erfolgText);

    AufgabenSeitenDienste m_dienste;
    QString m_id;
    Vorgabe m_vorgabe;
    // the task as the page found it; the form is built from it once
    std::optional<AufgabeModel> m_kopie;
    // the attachments as the page holds them until the save
    QList<AufgabenAnhangModel> m_anhaenge;
    // kept across the rebuilds of the sections that follow the store
    QWidget *m_anhangSektion = nullptr;
    QWidget *m_anhangKarte = nullptr;
    bool m_darf = false;
    // counts the form's edits, so one typed while a save runs stays marked after it
    int m_aenderungen = 0;
    QVBoxLayout *m_spalte = nullptr;
    QPushButton *m_mehr = nullptr;
    QPushButton *m_leisteSpeichern = nullptr;
    Kreisel *m_ring = nullptr;
    // whether the bar offers "Speichern" at all (the user may change the task)
    bool m_leisteDarf = false;
    QMenu *m_menue = nullptr;
    AufgabeFormular *m_formular = nullptr;
    QPushButton *m_unten = nullptr;
    QWidget *m_abschnitte = nullptr;
    QVBoxLayout *m_abschnittSpalte = nullptr;
    // What the user put into the share row: the sections are built anew on every change of
    // the store (a sync, another device), and a press or an address must not be lost to that.
    QString m_teilenAdresse;
    bool m_teilenAendern = true;
    bool m_teilt = false;
};
