#pragma once

#include "models/kunden/KundenEnums.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/seiten/lieferanten/LieferantenSeitenDienste.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class Formular;
class QVBoxLayout;

// What the activity dialog hands to the tab: the kind, the three texts as typed, the follow-up.
struct LieferantAktivitaetEingabe
{
    AktivitaetTyp typ = AktivitaetTyp::notiz;
    QString beschreibung;
    QString ergebnis;
    QString naechsteAktion;
    std::optional<QDate> naechsteAktionAm;
};

// Records one activity of a supplier. The description is checked by the tab, so "Speichern"
// is always there.
class LieferantAktivitaetDialog final : public DialogRahmen
{
public:
    LieferantAktivitaetDialog(const QDateTime &jetzt, QWidget *parent = nullptr);
    [[nodiscard]] LieferantAktivitaetEingabe eingabe() const;
    [[nodiscard]] Formular *formular() const { return m_formular; }

private:
    Formular *m_formular;
};

// The activities of one supplier, newest first, and the way to record a new one.
class LieferantAktivitaetenReiter final : public QWidget
{
public:
    LieferantAktivitaetenReiter(const LieferantenSeitenDienste &dienste,
                                QString lieferantId,
                                QWidget *parent = nullptr);
    // Opens the dialog; its answer is stored unless the description is blank.
    void anlegen();

private:
    void zeige();
    void speichere(const LieferantAktivitaetEingabe &e);

    LieferantenSeitenDienste m_dienste;
    QString m_id;
    QVBoxLayout *m_liste;
};

namespace lieferantenprotokoll {

// The supplier's change log, newest first: field, "old → new" ("(leer)" for nothing), time.
void zeigeAenderungen(const LieferantenSeitenDienste &dienste,
                      const QString &lieferantId,
                      QWidget *eltern);
// The entry's second line: "(leer) → 50.00 €".
[[nodiscard]] QString wertZeile(const QString &alt, const QString &neu);

} // namespace lieferantenprotokoll
