#pragma once

#include "logik/belege/AngebotZeile.h"
#include "models/belege/AngebotModel.h"
#include "provider/artikel/AppArtikel.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class AppArtikelService;
class DatanormQuelle;
class NotizenEditor;
class PositionEditorCard;
class PositionsEditor;
class QLabel;
class QLineEdit;
class QToolButton;

// The line chosen in the quote's table as a tile below it: order unit, the lock of a sale
// price fixed by hand, the wholesaler the line is ordered from, and its notes. The tile holds
// no line of its own: every edit goes out as the changed line, and the table's line comes back
// in. A field keeps what was typed until the line's value of it changes.
class AngebotPositionsKachel final : public QWidget
{
    Q_OBJECT

public:
    AngebotPositionsKachel(const AppArtikelService *artikel,
                           const DatanormQuelle *datanorm,
                           QWidget *parent = nullptr);

    // Shows the line, or nothing; another line than before starts a new tile, its notes
    // closed. A subtotal shows the amount the page computed for it.
    void zeige(const std::optional<AngebotPosition> &position, qint64 zwischensummeInCent = 0);
    [[nodiscard]] PositionEditorCard *karte() const { return m_karte; }

signals:
    void geaendert(const AngebotPosition &position);

private:
    void baue();
    void beschreibe();
    void uebernimm(angebotzeile::Feld feld, const QString &text);
    void melde(const AngebotPosition &neu);
    void ladeArtikel();
    void zeigeMarker();
    void waehleGrosshaendler();

    const AppArtikelService *m_artikelDienst;
    const DatanormQuelle *m_datanorm;
    std::optional<AngebotPosition> m_position;
    qint64 m_zwischensumme = 0;
    // what each field shows: the line's value, or what the user typed since
    struct Texte
    {
        QString menge, ek, aufschlag, vk, porto;
    } m_texte;
    // the line's own article once read; none while it loads or when it could not be read
    std::optional<AppArtikel> m_artikel;
    QPointer<PositionEditorCard> m_karte;
    QWidget *m_kopf = nullptr;
    QLabel *m_nummer = nullptr;
    QLabel *m_bezeichnung = nullptr;
    QLabel *m_beschreibung = nullptr;
    QLineEdit *m_zeilentext = nullptr;
    QToolButton *m_marker = nullptr;
    NotizenEditor *m_notizen = nullptr;
};

namespace angebotkachel {

// The access whose name the marker shows: the line's preferred one while the article still
// lists it, else the one of the newest source; empty without a source.
[[nodiscard]] QString markerZugang(const AngebotPosition &p, const AppArtikel &artikel);
// The source the choice marks: the preferred one, else the first stored.
[[nodiscard]] QString gewaehlterZugang(const AngebotPosition &p, const AppArtikel &artikel);

// The tile of the table's chosen line, kept in step with the table: what it changes goes into
// the table's line, which the page then saves.
[[nodiscard]] AngebotPositionsKachel *fuerTabelle(PositionsEditor &zeilen,
                                                  const AppArtikelService *artikel,
                                                  const DatanormQuelle *datanorm);

} // namespace angebotkachel
