#pragma once

#include "logik/eulumdat/LdtParseErgebnis.h"
#include "logik/leuchten/LdtImport.h"
#include "models/leuchte/LeuchteModel.h"

#include <QByteArray>
#include <QDialog>
#include <QFuture>
#include <QHash>

#include <functional>
#include <optional>

class DateiWahl;
class FormularTextfeld;
class QComboBox;
class QPushButton;
class QWidget;

// Between reading an EULUMDAT file and storing it: shows the reader's warnings and the table,
// lets the user complete trade data, classification, mounting, dimming, lifetime and the
// data-sheet UGR, asks about the community, and hands back the record to store. Closing it
// another way imports nothing.
class LdtImportDialog final : public QDialog
{
    Q_OBJECT

public:
    LdtImportDialog(const LdtParseErgebnis &ergebnis, const QString &dateiname, QWidget *parent);

    // The record the dialog would return now, before the community question.
    [[nodiscard]] LeuchteModel entwurf() const;

    using FotoHochladen = std::function<QFuture<void>(
        const QString &id, const QByteArray &bytes, const std::optional<QString> &dateiname)>;
    // Offers the article photo row: the photo is chosen with `wahl` and, when the type goes to
    // the community, uploaded with `hochladen` before the dialog closes.
    void setzeFoto(DateiWahl *wahl, FotoHochladen hochladen);
    // Takes the image file at `pfad` as the article photo; an unreadable or empty file changes
    // nothing.
    void nimmFoto(const QString &pfad);
    [[nodiscard]] bool hatFoto() const { return !m_fotoBytes.isEmpty(); }

signals:
    void importiert(const LeuchteModel &leuchte);

private:
    QWidget *baueKopf(const QString &dateiname);
    QWidget *baueKlassifikation();
    QWidget *baueMetadaten();
    QWidget *baueElektro();
    QWidget *baueLichttechnik();
    QWidget *baueLebensdauer();
    QWidget *baueMatrix();
    QWidget *segmente(const QString &name,
                      const QList<std::pair<QString, int>> &werte,
                      int gewaehlt,
                      const std::function<void(int)> &setze);
    void bestaetigen();
    void fragCommunity(LeuchteModel leuchte);
    void abschliessen(const LeuchteModel &leuchte);
    void fuelleFotoZeile();

    LeuchteModel m_gelesen;
    QStringList m_warnungen;
    ldtimport::Auswahl m_auswahl;
    QHash<QString, FormularTextfeld *> m_felder;
    QComboBox *m_bauart = nullptr;
    QComboBox *m_schiene = nullptr;
    QWidget *m_schieneZeile = nullptr;
    bool m_fertig = false;
    DateiWahl *m_fotoWahl = nullptr;
    FotoHochladen m_fotoHochladen;
    QByteArray m_fotoBytes;
    std::optional<QString> m_fotoName;
    QWidget *m_fotoZeile = nullptr;
};
