#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

#include <QDialog>

#include <functional>
#include <optional>

class AnmeldeZustand;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class Router;
class Uhr;
class UrlOeffner;
class WissensKarte;

// Help and information: the sign-in status, three fold-out cards of lighting knowledge, the
// error report, privacy and the support address.
class HilfeSeite final : public SeitenRahmen
{
    Q_OBJECT

public:
    struct Dienste
    {
        AnmeldeZustand &anmeldung;
        UrlOeffner &urlOeffner;
        Uhr &uhr;
        // where a report is saved when no mail program takes it
        QString berichtOrdner;
    };

    HilfeSeite(const Dienste &dienste, Router *router, QWidget *parent = nullptr);

    // The open card: 0 norms, 1 calculation, 2 quantities; nothing when all are closed.
    [[nodiscard]] std::optional<int> offeneKarte() const { return m_offen; }
    void tippeKarte(int index);
    // Opens the error report; answers with the notice the page showed.
    void fehlerMelden();

signals:
    void berichtUebergeben(const QString &hinweis);

private:
    void zeigeAnmeldung();
    void schliesseUndOeffne(const QString &ziel);

    Dienste m_dienste;
    Router *m_router;
    QLabel *m_anmeldung;
    QList<WissensKarte *> m_karten;
    std::optional<int> m_offen;
};

// The error report: a category and a description. "Senden" hands the report to the user's
// mail program or, without one, saves it as a file, and says which.
class FehlerMeldenDialog final : public QDialog
{
public:
    explicit FehlerMeldenDialog(QWidget *parent);

    [[nodiscard]] QString kategorie() const;
    [[nodiscard]] QString beschreibung() const;
    [[nodiscard]] QComboBox *kategorien() const { return m_kategorie; }
    [[nodiscard]] QPlainTextEdit *text() const { return m_beschreibung; }

private:
    QComboBox *m_kategorie;
    QPlainTextEdit *m_beschreibung;
};
