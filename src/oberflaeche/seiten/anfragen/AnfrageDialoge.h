#pragma once

#include "logik/anfragen/AnfrageAssistent.h"
#include "logik/anfragen/AnfrageRegeln.h"
#include "logik/anfragen/AnfrageUgl.h"
#include "models/belege/AnfrageModel.h"
#include "models/lieferanten/LieferantModel.h"

#include <QDialog>
#include <QList>
#include <QSet>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

// The three ways out of the wizard's preview.
enum class VorschauEntscheidung { abgebrochen, nurErstellen, erstellenUndVersenden };

// Which inquiries the wizard is about to make: one row per supplier with the address it goes
// to, and a note for suppliers without one.
class AnfragenVorschauDialog final : public QDialog
{
public:
    AnfragenVorschauDialog(const QList<anfrageassistent::VorschauZeile> &zeilen,
                           QWidget *parent = nullptr);
    [[nodiscard]] VorschauEntscheidung entscheidung() const { return m_entscheidung; }

private:
    VorschauEntscheidung m_entscheidung = VorschauEntscheidung::abgebrochen;
};

// "An welchen Lieferanten?": wholesalers first, then by name; or the way to create one.
class LieferantWahlDialog final : public QDialog
{
public:
    LieferantWahlDialog(const QList<LieferantModel> &lieferanten, QWidget *parent = nullptr);
    [[nodiscard]] const std::optional<LieferantModel> &gewaehlt() const { return m_gewaehlt; }
    [[nodiscard]] bool neuAnlegen() const { return m_neu; }

private:
    std::optional<LieferantModel> m_gewaehlt;
    bool m_neu = false;
};

// "Wie versenden?": one button per channel in the order given.
class KanalWahlDialog final : public QDialog
{
public:
    KanalWahlDialog(const QList<anfragen::Kanal> &kanaele, QWidget *parent = nullptr);
    [[nodiscard]] std::optional<anfragen::Kanal> gewaehlt() const { return m_gewaehlt; }

private:
    std::optional<anfragen::Kanal> m_gewaehlt;
};

// A channel the supplier's settings switch on whose transfer is not built yet: what it is,
// the address stored for it and whom to ask. Nothing is sent or stored.
class KanalNichtVerfuegbarDialog final : public QDialog
{
public:
    KanalNichtVerfuegbarDialog(anfragen::Kanal kanal,
                               const QString &url,
                               QWidget *parent = nullptr);
};

// What reading a supplier's UGL answer found: the summary, its warnings and the first hints.
class UglImportErgebnisDialog final : public QDialog
{
public:
    explicit UglImportErgebnisDialog(const UglImportErgebnis &ergebnis, QWidget *parent = nullptr);
};

// "Anfragen versenden": the inquiries just made, each handed to the mail program on its own
// button; a row turns green once sent from here.
class AnfragenVersandDialog final : public QDialog
{
public:
    // `senden` hands one inquiry over and reports whether it went out.
    using Senden = std::function<void(const AnfrageModel &, std::function<void(bool)> fertig)>;
    AnfragenVersandDialog(QList<AnfrageModel> anfragen, Senden senden, QWidget *parent = nullptr);
    [[nodiscard]] const QSet<QString> &gesendet() const { return m_gesendet; }

private:
    void aktualisiere();

    QList<AnfrageModel> m_anfragen;
    Senden m_senden;
    QSet<QString> m_gesendet;
    bool m_beschaeftigt = false;
    QList<QPushButton *> m_knoepfe;
    QList<QLabel *> m_symbole;
    QPushButton *m_schliessen = nullptr;
};
