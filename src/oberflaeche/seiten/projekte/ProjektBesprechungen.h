#pragma once

#include "logik/kunden/AufnahmeAblauf.h"
#include "models/kunden/BesprechungsNotiz.h"
#include "oberflaeche/design/SeitenRahmen.h"

#include <QDialog>
#include <QFuture>

#include <exception>
#include <functional>
#include <memory>

class Audiorekorder;
class ProjektListeNotifier;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class RechteStore;
class Router;
class Transkription;
class Uhr;

// What the project meeting pages use.
struct ProjektBesprechungsDienste
{
    ProjektListeNotifier &projekte;
    RechteStore &rechte;
    Uhr &uhr;
    // a new microphone recorder per meeting; without it the page records nothing
    std::function<std::unique_ptr<Audiorekorder>()> neuerRekorder;
    // none: "nicht verfügbar", the recording is kept without transcript
    Transkription *transkription = nullptr;
    QString aufnahmeOrdner;
    // where the minutes are exported
    QString dokumentenOrdner;
};

// Records a meeting on a project: record, stop, transcribe, name the speakers. No preparation;
// the note is called "Besprechung" and dated when the dialog opened. Closing asks before it
// discards, and discarding removes the recorded file.
class ProjektAufnahmeDialog final : public QDialog
{
public:
    ProjektAufnahmeDialog(const ProjektBesprechungsDienste &dienste,
                          QString projektId,
                          std::function<void(const BesprechungsNotizenModel &)> fertig,
                          QWidget *parent = nullptr);
    ~ProjektAufnahmeDialog() override;
    [[nodiscard]] AufnahmeAblauf *ablauf() const { return m_ablauf.get(); }

protected:
    void reject() override;

private:
    void phase(AufnahmeAblauf::Phase p);
    void baueNamen();
    void speichern();
    void frageVerwerfen();

    ProjektBesprechungsDienste m_dienste;
    QString m_projektId;
    QDateTime m_datum;
    std::function<void(const BesprechungsNotizenModel &)> m_fertig;
    std::unique_ptr<Audiorekorder> m_rekorder;
    std::unique_ptr<AufnahmeAblauf> m_ablauf;
    QStackedWidget *m_stapel;
    QPushButton *m_start;
    QPushButton *m_stopp;
    QLabel *m_zeit;
    QWidget *m_namenSeite;
    QVBoxLayout *m_namenSpalte;
    QList<QLineEdit *> m_namen;
};

// The minutes of one project meeting: title and speaker names to edit, the transcript, the
// export as text. Leaving with unsaved changes asks first. The dialog closes once the save
// action's future has ended well; a failure is shown and the edits stay, still unsaved.
class ProjektNotizDetailDialog final : public QDialog
{
public:
    using Speichern = std::function<QFuture<void>(const BesprechungsNotizenModel &)>;
    ProjektNotizDetailDialog(const ProjektBesprechungsDienste &dienste,
                             BesprechungsNotizenModel notiz,
                             Speichern speichern,
                             QWidget *parent = nullptr);
    [[nodiscard]] bool geaendert() const { return m_geaendert; }

protected:
    void reject() override;

private:
    void exportieren();
    void speichere();

    ProjektBesprechungsDienste m_dienste;
    BesprechungsNotizenModel m_notiz;
    Speichern m_speichern;
    QLineEdit *m_titel;
    QPushButton *m_speichernKnopf;
    QList<QLineEdit *> m_namen;
    bool m_geaendert = false;
};

// The meeting notes of one project, newest first: record a new one, open its minutes, delete.
class BesprechungsNotizenSeite final : public SeitenRahmen
{
public:
    BesprechungsNotizenSeite(const ProjektBesprechungsDienste &dienste,
                             QString projektId,
                             Router *router,
                             QWidget *parent = nullptr);
    void neueAufnahme();

private:
    void aktualisiere();
    void loesche(const BesprechungsNotizenModel &n);
    void oeffne(const BesprechungsNotizenModel &n);
    [[nodiscard]] bool darf() const;

    ProjektBesprechungsDienste m_dienste;
    QString m_id;
    QWidget *m_koerper = nullptr;
};

namespace projektbesprechungen {
// The tile of one note, shared by the project's notes page and the overview of all projects;
// without a delete action it has no delete button.
[[nodiscard]] QWidget *kachel(const BesprechungsNotizenModel &n,
                              QWidget *eltern,
                              std::function<void()> oeffnen,
                              std::function<void()> loeschen);
// Opens the minutes of a note over `eltern`'s window; `speichern` stores the changed note.
void oeffneProtokoll(const ProjektBesprechungsDienste &dienste,
                     const BesprechungsNotizenModel &n,
                     QWidget *eltern,
                     ProjektNotizDetailDialog::Speichern speichern);
// A failed save or delete of a project's notes, shown where it was asked for.
void meldeFehler(const QWidget *wo,
                 const QString &was,
                 std::exception_ptr fehler,
                 const QString &nachsatz = {});
// The notes page of one project and the overview of all projects' notes.
void registriereSeiten(Router &router, const ProjektBesprechungsDienste &dienste);
} // namespace projektbesprechungen
