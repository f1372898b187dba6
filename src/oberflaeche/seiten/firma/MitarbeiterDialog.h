#pragma once

#include "models/firma/FirmenDokument.h"
#include "models/firma/MitgliedsEintrag.h"
#include "provider/firma/FirmenAdminRegeln.h"

#include <QDialog>

#include <functional>
#include <optional>

class FirmenAdminStore;
class QComboBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class UrlOeffner;

// Creates a member of the company (through the cloud, which sets up his account) or edits an
// existing one's names and, in a craft business, qualification and hourly rate. Accepted after
// a successful save.
class MitarbeiterDialog final : public QDialog
{
public:
    struct Dienste
    {
        FirmenAdminStore &admin;
        UrlOeffner &urlOeffner;
        // the company's active hourly rates
        std::function<QList<firmenadmin::StundensatzKurz>()> aktiveSaetze;
    };

    MitarbeiterDialog(const Dienste &dienste,
                      const FirmenDokument &firma,
                      const std::optional<MitgliedsEintrag> &eintrag,
                      int slotNr,
                      QWidget *parent = nullptr);

    [[nodiscard]] bool istNeu() const { return m_neu; }

private:
    void zeigeSaetze();
    void speichern();
    void zeigeEinladung(const QString &betreff, const QString &empfaenger, const QString &text);

    Dienste m_dienste;
    FirmenDokument m_firma;
    std::optional<MitgliedsEintrag> m_eintrag;
    int m_slotNr;
    bool m_neu;
    bool m_handwerk;
    std::optional<QString> m_qualifikation;
    std::optional<QString> m_satzId;
    QLineEdit *m_email;
    QLineEdit *m_vorname;
    QLineEdit *m_nachname;
    QComboBox *m_rolle = nullptr;
    QComboBox *m_quali = nullptr;
    QComboBox *m_satz = nullptr;
    QWidget *m_keineSaetze = nullptr;
    QPushButton *m_abbrechen;
    QPushButton *m_speichern;
    class FehlerBox *m_emailFehler;
};

// "Mitarbeiter angelegt": the invitation text with its sign-in data; copied or handed to the
// mail program only when the owner chooses so.
class EinladungVersendenDialog final : public QDialog
{
public:
    EinladungVersendenDialog(const QString &betreff,
                             const QString &empfaenger,
                             const QString &text,
                             UrlOeffner &urlOeffner,
                             QWidget *parent = nullptr);
};
