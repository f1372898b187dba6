#pragma once

#include "oberflaeche/seiten/kunden/KundenSeitenDienste.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <utility>

class FehlerBox;
class FormularTextfeld;
class QComboBox;
class Formular;
class Karte;
class KlappAbschnitt;
class QHBoxLayout;
class QEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct KundeModel;
enum class BpRolle;

// Edits a customer's master data. Only the fields shown are written, onto the record as it is
// stored when the change runs, so an edit elsewhere meanwhile is kept.
class KundeBearbeitenDialog final : public QDialog
{
public:
    KundeBearbeitenDialog(const KundenSeitenDienste &dienste,
                          const KundeModel &kunde,
                          QWidget *parent = nullptr);

protected:
    // Enter in the tag field adds the tag; it must not reach the dialog's default button.
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;

private:
    void speichern();
    void zeigeBestand();
    void tagHinzufuegen();
    void zeigeTags();
    void legeRollenAn(const KundeModel &kunde, KlappAbschnitt *abschnitt);

    KundenSeitenDienste m_dienste;
    QString m_id;
    FormularTextfeld *m_firma;
    FormularTextfeld *m_strasse;
    FormularTextfeld *m_plz;
    FormularTextfeld *m_ort;
    FormularTextfeld *m_webseite;
    FormularTextfeld *m_zahlungsziel;
    FormularTextfeld *m_kreditlimit;
    QComboBox *m_branche;
    // the rows above the sections (region, rating, tax ids), then one per section
    QList<Formular *> m_formulare;
    // the role chips; touched, they decide the roles
    QList<std::pair<BpRolle, QPushButton *>> m_rollen;
    bool m_rollenBeruehrt = false;
    QPlainTextEdit *m_notizen;
    FehlerBox *m_fehler;
    QPushButton *m_speichern;
    // the free-text address of an older customer with its split suggestion; none without one
    Karte *m_bestand = nullptr;
    QStringList m_tags;
    QLineEdit *m_tagEingabe;
    QHBoxLayout *m_tagLeiste;
};
