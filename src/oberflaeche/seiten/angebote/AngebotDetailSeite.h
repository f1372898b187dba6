#pragma once

#include "models/belege/AngebotModel.h"
#include "oberflaeche/seiten/angebote/AngebotSeitenDienste.h"
#include "oberflaeche/seiten/belege/BelegEditor.h"

#include <QPointer>

#include <utility>

struct ProjektModel;

class AngebotPositionsListe;
class BelegStatusKopf;
class Formular;
class NotizenEditor;
struct AppArtikel;
class QLabel;
class QPushButton;
class Router;

// One quote as the contractor works on it: the status header, customer and business data,
// the header note for the customer, the lines with their sums, and the actions — print,
// mark as sent, turn into an order, change its state, cancel, delete a draft. Every change is saved
// at once through the store's coalescing save; a failed save is shown on the page.
class AngebotDetailSeite final : public BelegEditor
{
public:
    AngebotDetailSeite(const AngebotSeitenDienste &dienste,
                       const QString &id,
                       Router *router,
                       QWidget *parent = nullptr);
    ~AngebotDetailSeite() override;

private:
    void zeige();
    void zeigeKopf();
    void zeigeSummen();
    void uebernimmFormulare();
    void speichere();
    void gespeichert(const AngebotModel &a);
    void drucke();
    void perMail();
    // the bill of materials of a planned project as the quote's lines
    void kundeZuordnen();
    // "Angebotskopf bearbeiten": the business data in their sheet
    void kopfBearbeiten();
    void projektImportieren();
    void projektUebernehmen(const ProjektModel &p, const QList<AngebotPosition> &neu);
    // an article of one's own for the master catalogue; changes no line
    void neuenArtikelAnlegen();
    void verfuegbarkeitPruefen(const AppArtikel &artikel);
    // the line as a whole in its dialog
    void positionBearbeiten(const QString &id);
    // an own article for the line, or after it when the line is filled
    void artikelZuweisen(const QString &id);
    void alsVersendet();
    void inAuftrag();
    void storniere();
    // the next states the quote may take, chosen in a small dialog; a draft is deleted
    void statusWaehlen();
    void statusSetzen(AngebotStatus status);
    void loesche();
    void fehler(const QString &text);

    AngebotSeitenDienste m_dienste;
    QString m_id;
    QPointer<Router> m_router;
    // the working copy; the store's copy follows it save by save
    AngebotModel m_angebot;
    bool m_gefunden = false;
    BelegStatusKopf *m_kopf = nullptr;
    Formular *m_kunde = nullptr;
    Formular *m_daten = nullptr;
    Formular *m_notiz = nullptr;
    NotizenEditor *m_kopfNotizen = nullptr;
    AngebotPositionsListe *m_positionen = nullptr;
    QPushButton *m_neuerArtikel = nullptr;
    QPushButton *m_datanorm = nullptr;
    QLabel *m_summen = nullptr;
    QLabel *m_speicherStand = nullptr;
    QPushButton *m_pdf = nullptr;
    QPushButton *m_mail = nullptr;
    QPushButton *m_import = nullptr;
    QPushButton *m_kundeWahl = nullptr;
    QPushButton *m_kopfBearbeiten = nullptr;
    QPushButton *m_versendet = nullptr;
    QPushButton *m_auftrag = nullptr;
    QPushButton *m_storno = nullptr;
    QPushButton *m_statusAendern = nullptr;
    QPushButton *m_loeschen = nullptr;
};

namespace angebotsdetail {

// How many of the quote's priced lines read 0,00 €, and how many priced lines it has.
[[nodiscard]] std::pair<int, int> ohnePreis(const AngebotModel &a);

} // namespace angebotsdetail
