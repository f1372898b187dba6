#pragma once

#include "logik/grosshandel/Verbindungstest.h"
#include "models/lieferanten/GrosshandelZugangModel.h"
#include "oberflaeche/design/AppDesign.h"

#include <QString>
#include <QWidget>

#include <functional>

class Formular;
class HttpPruefer;
class KlappAbschnitt;
class QCheckBox;
class QLabel;
class QLineEdit;
class UrlOeffner;
class VerbindungsTestLauf;

namespace grosshandelfelder {
// A password field with an eye button that shows and hides what was typed.
[[nodiscard]] QLineEdit *passwortFeld(const QString &name, const QString &label, QWidget *eltern);
} // namespace grosshandelfelder

// The block "Bestell-Schnittstellen" of the access dialog: the preferred channel, the article
// number written into order files, and one card per channel (UGL file, OCI punch-out, IDS
// Connect) with its connection test. An inactive card hides its fields and keeps their values.
class GrosshandelKanaeleBlock final : public QWidget
{
public:
    // what the tests and the punch-out take from the login fields above the block
    struct Anmeldung
    {
        QString customer;
        QString username;
        QString passwort;
    };
    struct Dienste
    {
        VerbindungsTestLauf &lauf;
        HttpPruefer *http = nullptr;
        UrlOeffner *oeffner = nullptr;
        // the hook a punch-out names when the access has none of its own
        QString hookPlatzhalter;
        std::function<Anmeldung()> anmeldung;
    };

    GrosshandelKanaeleBlock(const GrosshandelZugang &z, Dienste dienste, QWidget *parent);

    // the channels' values, trimmed, into `z`; the IDS password stays out
    void schreibeIn(GrosshandelZugang &z) const;
    void setzeOciVorlage(const QString &vorlage);
    [[nodiscard]] QLineEdit *idsPasswort() const { return m_idsPasswort; }
    [[nodiscard]] KlappAbschnitt *abschnitt() const { return m_abschnitt; }

private:
    struct KanalKarte
    {
        QCheckBox *schalter;
        QWidget *koerper;
    };
    [[nodiscard]] KanalKarte karte(const QString &name,
                                   const QString &symbolName,
                                   const QString &titel,
                                   const QString &untertitel,
                                   bool beta,
                                   bool aktiv,
                                   Ton ton);
    void chipAktualisieren();
    void testUgl(const verbindungstest::Fertig &fertig);
    void punchoutOeffnen();
    [[nodiscard]] QString wert(const QString &name) const;

    Dienste m_dienste;
    KlappAbschnitt *m_abschnitt;
    QLabel *m_chip;
    Formular *m_wahl;
    Formular *m_ugl;
    Formular *m_oci;
    Formular *m_ociHook;
    Formular *m_ids;
    QLineEdit *m_idsPasswort;
    QCheckBox *m_uglAktiv = nullptr;
    QCheckBox *m_ociAktiv = nullptr;
    QCheckBox *m_idsAktiv = nullptr;
};
