#pragma once

#include "models/belege/AnfrageModel.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class AppArtikelService;
class DatanormQuelle;
class PositionEditorCard;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace anfragezeile {

// The texts the fields start with: whole quantities without decimals, else with a point;
// money as cents / 100 with two decimals and a point, empty for 0.
[[nodiscard]] QString mengeText(double menge);
[[nodiscard]] QString geldText(qint64 cent);

} // namespace anfragezeile

// One line of an inquiry on its page. An ordinary line fills the shared position editor card
// (tick box, number and type menu before the search line, EAN and supplier number beside it,
// quantity, unit, purchase and target price, notes); a heading has only its text, a subtotal
// shows its sum. Every edit reports at once from the line the row holds; the page saves.
class AnfragePositionsZeile final : public QWidget
{
public:
    struct Angaben
    {
        AnfragePosition position;
        qint64 zwischensumme = 0;
        // only a draft's lines may be switched off the request
        bool anfrageSchaltbar = true;
        std::function<void(const AnfragePosition &)> geaendert;
        std::function<void()> entfernen;
        // the catalogues an article is taken from; without them the line says so
        DatanormQuelle *datanorm = nullptr;
        // shows the number of the linked own article
        const AppArtikelService *artikel = nullptr;
    };
    explicit AnfragePositionsZeile(Angaben angaben, QWidget *parent = nullptr);

    [[nodiscard]] const AnfragePosition &position() const { return m_a.position; }
    // the kind of line the row was built for; a row whose line changed its kind is rebuilt
    [[nodiscard]] AnfragePositionsTyp gebautFuer() const { return m_gebautFuer; }
    void setzeZwischensumme(qint64 cent);

private:
    void baueKarte();
    void baueAnzeige();
    // the line's number, where it has one, and the menu of its type at the start of `reihe`
    void baueNummerUndTyp(QHBoxLayout *reihe, QWidget *eltern);
    void zeigeKarte();
    void zeigeAngefragt();
    void melde();
    void ausKatalog();

    Angaben m_a;
    AnfragePositionsTyp m_gebautFuer;
    // the texts as typed; written from the line only when the row is built or takes an
    // article over
    QString m_mengeText;
    QString m_ekText;
    QString m_zielText;
    QLabel *m_summe = nullptr;
    QLineEdit *m_bezeichnung = nullptr;
    PositionEditorCard *m_karte = nullptr;
    QWidget *m_kopf = nullptr;
    QCheckBox *m_angefragt = nullptr;
    QLineEdit *m_ean = nullptr;
    QLineEdit *m_liefArtNr = nullptr;
    QWidget *m_notizen = nullptr;
};
