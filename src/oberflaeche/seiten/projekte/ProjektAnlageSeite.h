#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/projekte/ProjektSeitenDienste.h"
#include "provider/projektseiten/ProjektStammdaten.h"

#include <QPointer>

#include <memory>
#include <optional>

class FehlerBox;
class FormularTextfeld;
class ProjektSpeichern;
class QLabel;
class QPushButton;
class QToolButton;
class Router;
class StrassenSuche;
class Wecker;
struct KundeKurz;

// One date of the project plan: shows it, picks a new one, clears it. A date outside the
// picker's usual range is shown and kept as it is; the picker widens to reach it.
class DatumsZeile final : public QWidget
{
public:
    DatumsZeile(const QString &label, QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<QDateTime> &datum() const { return m_datum; }
    void setzeDatum(const std::optional<QDateTime> &datum);
    std::function<void()> geaendert;

private:
    void waehlen();
    void zeigen();

    QString m_label;
    std::optional<QDateTime> m_datum;
    QPushButton *m_knopf;
    QToolButton *m_leeren;
};

// The project form: new projects and the master data of existing ones, with postcode look-up,
// GPS position, customer link and milestone dates. Saving asks the rights store first and
// goes through the project operations.
class ProjektAnlageSeite final : public SeitenRahmen
{
    Q_OBJECT

public:
    // `projektId`: the project to edit; none for a new one.
    ProjektAnlageSeite(const ProjektSeitenDienste &dienste,
                       std::optional<QString> projektId,
                       QString kundennummer,
                       Router *router,
                       QWidget *parent = nullptr);
    ~ProjektAnlageSeite() override;

    void speichern();
    [[nodiscard]] bool geaendert() const { return m_geaendert; }
    [[nodiscard]] ProjektStammdaten stammdaten() const;
    void zurueck();

private:
    QWidget *baueProjektdaten();
    QWidget *baueKunde();
    QWidget *baueBearbeiter();
    QWidget *baueSonstiges();
    QWidget *bauePhasen();
    void fuellen(const ProjektStammdaten &daten);
    void ausProfil();
    void gpsHolen();
    void gpsZeigen();
    void rechtZeigen();
    void kundeVerknuepfen(const KundeKurz &kunde);
    void kundenVorschlaege(const QString &suche);
    void markiereGeaendert();

    ProjektSeitenDienste m_dienste;
    QPointer<Router> m_router;
    std::unique_ptr<ProjektSpeichern> m_speichern;
    StrassenSuche *m_strassenSuche;
    std::unique_ptr<Wecker> m_kundenPause;
    FormularTextfeld *m_name;
    FormularTextfeld *m_strasse;
    FormularTextfeld *m_plz;
    FormularTextfeld *m_ort;
    FormularTextfeld *m_kundenSuche = nullptr;
    FormularTextfeld *m_kundennummer;
    FormularTextfeld *m_kundenname;
    FormularTextfeld *m_ansprechpartner;
    FormularTextfeld *m_kundenEmail;
    FormularTextfeld *m_kundenTelefon;
    FormularTextfeld *m_bearbeiterName;
    FormularTextfeld *m_bearbeiterFirma;
    FormularTextfeld *m_bearbeiterTelefon;
    FormularTextfeld *m_bearbeiterEmail;
    class QPlainTextEdit *m_notizen;
    QWidget *m_kundenListe = nullptr;
    QLabel *m_kundenLink = nullptr;
    QLabel *m_adressMarke = nullptr;
    QPushButton *m_gps;
    QToolButton *m_gpsLoeschen;
    DatumsZeile *m_planung;
    DatumsZeile *m_angebot;
    DatumsZeile *m_vergabe;
    FehlerBox *m_fehler;
    QPushButton *m_speichernKnopf;
    QWidget *m_appBarSpeichern;
    std::optional<double> m_breitengrad;
    std::optional<double> m_laengengrad;
    std::optional<QString> m_kundeId;
    bool m_geaendert = false;
    bool m_speichert = false;
    bool m_ortet = false;
    bool m_plzAusSuche = false;
    bool m_fuellt = false;
};
