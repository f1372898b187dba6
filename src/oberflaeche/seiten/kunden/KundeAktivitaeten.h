#pragma once

#include "logik/kunden/KundenAktivitaeten.h"
#include "models/kunden/AktivitaetModel.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/seiten/kunden/KundenSeitenDienste.h"

#include <QStringList>
#include <QWidget>

#include <optional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// Records or edits one activity of a customer: kind, date, description, result, next action
// with its follow-up, and attached files; a PDF is read for its amount and date at once.
class KundeAktivitaetDialog final : public DialogRahmen
{
public:
    KundeAktivitaetDialog(const KundenSeitenDienste &dienste,
                          std::optional<AktivitaetModel> bisher,
                          QWidget *parent = nullptr);
    [[nodiscard]] kundenaktivitaet::Eingabe eingabe() const;
    [[nodiscard]] const std::optional<AktivitaetModel> &bisher() const { return m_bisher; }
    // Attaches these files as the file dialog would (tests, drag and drop); PDFs are read one
    // after the other in a worker.
    void fuegeDateienHinzu(const QStringList &pfade);

private:
    void naechsteDatei();
    void waehleTyp(AktivitaetTyp typ);
    void zeigeAnhaenge();

    KundenSeitenDienste m_dienste;
    std::optional<AktivitaetModel> m_bisher;
    AktivitaetTyp m_typ;
    QList<std::pair<AktivitaetTyp, QPushButton *>> m_chips;
    QDateEdit *m_datum;
    QPlainTextEdit *m_beschreibung;
    QPlainTextEdit *m_ergebnis;
    QLineEdit *m_naechste;
    QCheckBox *m_wiedervorlageAn;
    QDateEdit *m_wiedervorlage;
    QList<AktivitaetAnhang> m_anhaenge;
    QVBoxLayout *m_anhangSpalte;
    QStringList m_warteschlange;
    bool m_liestPdf = false;
};

// The customer's contact journal, newest first: record, edit, delete.
class KundeAktivitaetenReiter final : public QWidget
{
public:
    KundeAktivitaetenReiter(const KundenSeitenDienste &dienste,
                            QString kundeId,
                            bool darfBearbeiten,
                            QWidget *parent = nullptr);
    // The dialog for a new activity (none) or the given one.
    void oeffne(const std::optional<AktivitaetModel> &a);

private:
    void laden();
    void speichere(const KundeAktivitaetDialog &d);
    void loesche(const QString &id);
    [[nodiscard]] QWidget *kachel(const AktivitaetModel &a);

    KundenSeitenDienste m_dienste;
    QString m_kundeId;
    bool m_darf;
    QVBoxLayout *m_liste;
};
