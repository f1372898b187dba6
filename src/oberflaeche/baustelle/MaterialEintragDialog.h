#pragma once

#include "models/baustelle/MaterialNachtrag.h"
#include "oberflaeche/baustelle/BaustellenDienste.h"
#include "provider/artikel/DatanormQuelle.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class Wecker;

// Records one piece of site material, or edits one: description with suggestions from the
// DATANORM catalogues (250 ms after the last key, from two letters), quantity, unit, note and
// the project it is booked on. A new entry starts on the project of the running stamp.
class MaterialEintragDialog final : public QDialog
{
public:
    // the units offered, in this order
    [[nodiscard]] static const QStringList &einheiten();
    static constexpr int sucheNachMs = 250;
    static constexpr int sucheGrenze = 8;
    static constexpr int vorschlaegeGezeigt = 5;

    MaterialEintragDialog(BaustellenDienste dienste,
                          std::optional<MaterialNachtrag> eintrag,
                          QWidget *parent = nullptr);
    ~MaterialEintragDialog() override;

    // "Abzweigdose", or the article number when both short texts are empty
    [[nodiscard]] static QString bezeichnungVon(const DatanormArtikel &artikel);

protected:
    void showEvent(QShowEvent *ereignis) override;

private:
    void zeigeProjekt();
    void bezeichnungGeaendert(const QString &text);
    void suche(const QString &text);
    void zeigeVorschlaege();
    void uebernimm(const DatanormArtikel &artikel);
    void ausKatalogWaehlen();
    void projektWechseln();
    void projektEntfernen();
    void speichern();
    void setzeBeschaeftigt(bool an);

    BaustellenDienste m_d;
    std::optional<MaterialNachtrag> m_eintrag;
    QString m_artikelNummer;
    std::optional<QString> m_projektId;
    QString m_projektName;
    bool m_ausStempel = false;
    bool m_erstesZeigen = true;
    QList<DatanormArtikel> m_vorschlaege;
    // the newest search; an older one that answers late is dropped
    int m_sucheNr = 0;
    std::unique_ptr<Wecker> m_sucheWecker;

    QScrollArea *m_rollen = nullptr;
    QWidget *m_projektBlock = nullptr;
    QLineEdit *m_bezeichnung;
    QLabel *m_artNr;
    QLabel *m_bezeichnungFehler;
    QWidget *m_vorschlagBox;
    QVBoxLayout *m_vorschlagListe;
    QLineEdit *m_menge;
    QLabel *m_mengeFehler;
    QComboBox *m_einheit;
    QPlainTextEdit *m_notiz;
    QLabel *m_info;
    QPushButton *m_vollSuche;
    QPushButton *m_abbrechen;
    QPushButton *m_speichern;
    QList<QPushButton *> m_projektKnoepfe;
};
