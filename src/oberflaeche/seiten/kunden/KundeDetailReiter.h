#pragma once

#include "logik/kunden/KundenVerlauf.h"
#include "oberflaeche/seiten/kunden/KundenSeitenDienste.h"

#include <QAbstractListModel>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QListView;
class QPushButton;
class QVBoxLayout;
struct KundeModel;
namespace scan {
struct PdfAngebotsErgebnis;
}

// The tabs of the customer page that only list: projects, tasks, documents.
namespace kundenreiter {

// `laden` on `reiter` whenever the activities of the customer `kundeId` change, from any tab,
// page or scan.
void folgeAktivitaeten(QWidget *reiter,
                       const KundenSeitenDienste &d,
                       const QString &kundeId,
                       std::function<void()> laden);
// The rows of a tab that lists a customer's activities: a column at the end of `spalte` with
// `abstand` between its rows and the stretch below; `laden` fills it anew on every change.
QVBoxLayout *aktivitaetenZeilen(QWidget *reiter,
                                QVBoxLayout *spalte,
                                int abstand,
                                const KundenSeitenDienste &d,
                                const QString &kundeId,
                                std::function<void()> laden);
[[nodiscard]] QWidget *projekte(const KundenSeitenDienste &d, const KundeModel &k);
[[nodiscard]] QWidget *aufgaben(const KundenSeitenDienste &d, const KundeModel &k);
[[nodiscard]] QWidget *belege(const KundenSeitenDienste &d, const KundeModel &k);

} // namespace kundenreiter

// The quotes a customer sent as PDF files, kept as activities with the file attached. A new
// one is read by the scan service or, where that is away, on this machine in a worker, and
// confirmed in a dialog.
class KundeAngeboteReiter final : public QWidget
{
public:
    KundeAngeboteReiter(const KundenSeitenDienste &dienste,
                        const KundeModel &kunde,
                        bool darfBearbeiten,
                        QWidget *parent = nullptr);
    // Picks a PDF and reads it; also the page's "PDF-Angebot einlesen".
    void hinzufuegen();

private:
    // The customer's quote activities, newest first; again whenever the journal changes.
    void laden();
    void einlesen(const QString &pfad);
    void liesOffline(const QString &pfad);
    void ablegen(const QString &pfad, const scan::PdfAngebotsErgebnis &ergebnis);
    void setzeBeschaeftigt(bool beschaeftigt);

    KundenSeitenDienste m_dienste;
    QString m_kundeId;
    QPushButton *m_knopf = nullptr;
    QVBoxLayout *m_zeilen = nullptr;
    // while a PDF is read the button waits, so one file is not read twice
    bool m_beschaeftigt = false;
};

// The rows of the timeline: day headings and entries, drawn by a list view so that a long
// history costs only the rows on screen.
class KundenVerlaufModell final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;
    void setze(QList<KundeAenderungModel> aenderungen,
               QList<AktivitaetModel> aktivitaeten,
               std::optional<kundenverlauf::Art> filter,
               const QDate &heute);
    [[nodiscard]] int rowCount(const QModelIndex &eltern = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int rolle) const override;
    [[nodiscard]] QString text(int zeile) const;

private:
    QList<KundeAenderungModel> m_aenderungen;
    QList<AktivitaetModel> m_aktivitaeten;
    QList<kundenverlauf::Eintrag> m_eintraege;
    QList<kundenverlauf::Zeile> m_zeilen;
    QDate m_heute;
};

// Everything that happened to a customer, newest first by day, narrowed to one kind by chips.
class KundeVerlaufReiter final : public QWidget
{
public:
    KundeVerlaufReiter(const KundenSeitenDienste &dienste,
                       const QString &kundeId,
                       QWidget *parent = nullptr);
    [[nodiscard]] KundenVerlaufModell *modell() const { return m_modell; }

private:
    void filtere(std::optional<kundenverlauf::Art> art);

    KundenSeitenDienste m_dienste;
    QString m_kundeId;
    KundenVerlaufModell *m_modell;
    std::optional<kundenverlauf::Art> m_filter;
    QListView *m_liste;
    QLabel *m_leer;
    QList<QPushButton *> m_chips;
};
