#pragma once

#include "models/belege/WartungsvertragModel.h"
#include "oberflaeche/seiten/belege/BelegEditor.h"
#include "oberflaeche/seiten/wartung/WartungsSeitenDienste.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class FormularTextfeld;
class Karte;
class PositionsTabelle;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class Router;

// One maintenance contract: its state and invoice figures, master data, interval and dates,
// template lines, taxes and note, edited on a working copy that "Speichern" stores, after which
// the page leaves. The working copy is taken once; what the invoicing moves meanwhile is kept by
// the store on saving. An edit stays marked until a save took it, and the back arrow asks
// before it is dropped. Contracts take no lock.
class WartungsvertragDetailSeite final : public BelegEditor
{
public:
    WartungsvertragDetailSeite(const WartungsSeitenDienste &dienste,
                               QString vertragId,
                               Router *router,
                               QWidget *parent = nullptr);

protected:
    void speichern() override;

private:
    void zeigeWartend();
    void zeigeAktionen();
    void baueKarten();
    Karte *karte(const QString &titel, const QString &symbolName);
    QWidget *statusKarte();
    QWidget *stammdatenKarte();
    QWidget *intervallKarte();
    QWidget *positionenKarte();
    QWidget *steuerKarte();
    QWidget *notizKarte();
    void aendere(const std::function<void(WartungsvertragModel &)> &aenderung);
    void zeigeStatus();
    void zeigePositionen();
    void kundeWaehlen();
    void projektWaehlen();
    void positionBearbeiten(std::optional<int> zeile);
    void positionLoeschen(int zeile);

    WartungsSeitenDienste m_dienste;
    QString m_id;
    std::optional<WartungsvertragModel> m_kopie;
    QVBoxLayout *m_spalte = nullptr;
    QPushButton *m_mehr = nullptr;
    QList<QAbstractButton *> m_statusChips;
    QLabel *m_info = nullptr;
    FormularTextfeld *m_bezeichnung = nullptr;
    FormularTextfeld *m_kunde = nullptr;
    QPlainTextEdit *m_adresse = nullptr;
    FormularTextfeld *m_email = nullptr;
    FormularTextfeld *m_telefon = nullptr;
    FormularTextfeld *m_projekt = nullptr;
    QComboBox *m_intervall = nullptr;
    QDateEdit *m_start = nullptr;
    QDateEdit *m_ende = nullptr;
    FormularTextfeld *m_zahlungsziel = nullptr;
    PositionsTabelle *m_positionen = nullptr;
    QLabel *m_keinePositionen = nullptr;
    QLabel *m_summe = nullptr;
    FormularTextfeld *m_mwst = nullptr;
    QCheckBox *m_kleinunternehmer = nullptr;
    QCheckBox *m_reverseCharge = nullptr;
    QPlainTextEdit *m_notiz = nullptr;
};
