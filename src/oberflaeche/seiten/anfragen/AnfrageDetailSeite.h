#pragma once

#include "logik/anfragen/AnfrageRegeln.h"
#include "models/belege/AnfrageModel.h"
#include "models/firma/Recht.h"
#include "oberflaeche/seiten/anfragen/AnfrageSeiten.h"
#include "oberflaeche/seiten/belege/BelegEditor.h"

#include <QByteArray>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class AnfragePositionsZeile;
struct LieferantModel;
class QLabel;
class QMenu;
class QPushButton;
class QVBoxLayout;

// One supplier inquiry: supplier, business data and texts, its lines with purchase and target
// prices, the sums and the way it goes out. The page works on a copy and stores it with
// "Speichern"; the store puts the copy onto the inquiry as stored, so a state the inquiry
// reached meanwhile (sent, answered, taken over) is never wound back. While someone else holds
// the inquiry's lock nothing is editable and no action runs.
class AnfrageDetailSeite final : public BelegEditor
{
public:
    AnfrageDetailSeite(const AnfrageSeitenDienste &dienste,
                       QString id,
                       Router *router,
                       QWidget *parent = nullptr);

    [[nodiscard]] bool istGeaendert() const { return geaendert(); }
    [[nodiscard]] const std::optional<AnfrageModel> &arbeitskopie() const { return m_kopie; }

protected:
    [[nodiscard]] bool hatUngespeicherte() const override { return m_kopie && geaendert(); }

private:
    void ausStore();
    void zeige();
    void zeigeZeilen();
    // every row anew, for lines whose values came from elsewhere (a supplier's answer)
    void zeilenNeuBauen();
    void zeigeSummen();
    void markiereGeaendert();
    [[nodiscard]] bool darfBearbeiten() const;
    [[nodiscard]] bool darf(Recht recht) const;
    void speichern() override;
    void aktualisiere() override { zeige(); }
    void kopfBearbeiten();
    void kundeWaehlen();
    [[nodiscard]] std::optional<LieferantModel> lieferant() const;
    void versenden();
    void kanalNichtVerfuegbar(anfragen::Kanal k, const QString &url);
    void perMail();
    // "PDF öffnen": the text PDF into the documents folder, opened in the viewer
    void drucke();
    // "Drucken": the same paper to the print dialog
    void druckeAus();
    void papierFuer(QPushButton *knopf,
                    std::function<void(const QString &, const QByteArray &)> weiter);
    void uglExportieren();
    void uglImportieren();
    void lieferantAngebotErfassen();
    void stornieren();
    void loeschen();
    void inAngebot();
    // the actions menu, built anew each time it opens from the state and rights of that moment
    void baueMenue();
    void projektImportieren();
    void inBestellung();
    void ende(QFuture<void> zukunft, const QString &erfolgText);

    AnfrageSeitenDienste m_dienste;
    QString m_id;
    std::optional<AnfrageModel> m_kopie;
    QPointer<QDialog> m_kopfBogen;
    QLabel *m_fehlt = nullptr;
    QLabel *m_lieferant = nullptr;
    QLabel *m_ungespeichert = nullptr;
    QLabel *m_kunde = nullptr;
    QPushButton *m_kundeKnopf = nullptr;
    QLabel *m_geschaeft = nullptr;
    QPushButton *m_kopfKnopf = nullptr;
    QWidget *m_koerper = nullptr;
    // the body, or the lock around it
    QWidget *m_aussen = nullptr;
    QVBoxLayout *m_zeilen = nullptr;
    QPushButton *m_neu = nullptr;
    QLabel *m_summen = nullptr;
    QPushButton *m_speichern = nullptr;
    QPushButton *m_senden = nullptr;
    QPushButton *m_drucken = nullptr;
    QPushButton *m_fluss = nullptr;
    QPushButton *m_mehr = nullptr;
    QMenu *m_menue = nullptr;
    QPushButton *m_stammdaten = nullptr;
    QHash<QString, AnfragePositionsZeile *> m_zeilenNachId;
    // the blank line at the end, by its id
    QString m_leerzeilenId;
};
