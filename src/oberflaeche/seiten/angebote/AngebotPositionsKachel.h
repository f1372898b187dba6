#pragma once

#include "logik/belege/AngebotZeile.h"
#include "models/belege/AngebotModel.h"
#include "provider/artikel/AppArtikel.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class DatanormQuelle;
class NotizenEditor;
class PositionEditorCard;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class UrlOeffner;

// One line of a quote as a tile: its number and kind, the article search with the linked own
// article, quantity, order unit, prices with the lock of a sale price fixed by hand, freight,
// the line's total, the wholesaler it is ordered from, its notes, and its menu. The tile holds
// no line of its own: every edit goes out as the changed line, and the page's line comes back
// in. A field keeps what was typed until the line's value of it changes.
class AngebotPositionsKachel final : public QWidget
{
    Q_OBJECT

public:
    struct Dienste
    {
        const AppArtikelService *artikel = nullptr;
        const DatanormQuelle *datanorm = nullptr;
        // without it the line offers no web search
        UrlOeffner *urlOeffner = nullptr;
        // whether the page can look up an article's availability
        bool verfuegbarkeit = false;
    };

    AngebotPositionsKachel(const Dienste &dienste,
                           const AngebotPosition &position,
                           QWidget *parent = nullptr);

    // Shows the line anew where it changed; a subtotal shows the amount the page computed.
    void zeige(const AngebotPosition &position, qint64 zwischensummeInCent = 0);
    [[nodiscard]] const AngebotPosition &position() const { return m_position; }
    [[nodiscard]] PositionEditorCard *karte() const { return m_karte; }
    [[nodiscard]] QToolButton *typWahl() const { return m_typ; }
    [[nodiscard]] QToolButton *menueKnopf() const { return m_menueKnopf; }
    // puts the keyboard into the line's article search
    void sucheFokussieren();

signals:
    void geaendert(const AngebotPosition &position);
    void typGewaehlt(AngebotPositionsTyp typ);
    // an own article picked in the line's search
    void artikelGewaehlt(const AppArtikel &artikel);
    void artikelZuweisen();
    void bearbeiten();
    void loeschen();
    void verfuegbarkeitPruefen(const AppArtikel &artikel);

private:
    void baue();
    void baueMenues();
    void beschreibe();
    void uebernimm(angebotzeile::Feld feld, const QString &text);
    void melde(const AngebotPosition &neu);
    void ladeArtikel();
    void zeigeMarker();
    void zeigeWebsuche();
    void waehleGrosshaendler();

    Dienste m_dienste;
    AngebotPosition m_position;
    qint64 m_zwischensumme = 0;
    // what each field shows: the line's value, or what the user typed since
    struct Texte
    {
        QString menge, ek, aufschlag, vk, porto;
    } m_texte;
    // the line's own article once read; none while it loads or when it could not be read
    std::optional<AppArtikel> m_artikel;
    PositionEditorCard *m_karte = nullptr;
    QWidget *m_kopf = nullptr;
    QLabel *m_nummer = nullptr;
    QToolButton *m_typ = nullptr;
    QMenu *m_typMenue = nullptr;
    QLineEdit *m_zeilentext = nullptr;
    QLabel *m_beschreibung = nullptr;
    QWidget *m_kopfEnde = nullptr;
    QPushButton *m_websuche = nullptr;
    QToolButton *m_menueKnopf = nullptr;
    QAction *m_verfuegbarkeit = nullptr;
    QToolButton *m_marker = nullptr;
    NotizenEditor *m_notizen = nullptr;
};

namespace angebotkachel {

// The access whose name the marker shows: the line's preferred one while the article still
// lists it, else the one of the newest source; empty without a source.
[[nodiscard]] QString markerZugang(const AngebotPosition &p, const AppArtikel &artikel);
// The source the choice marks: the preferred one, else the first stored.
[[nodiscard]] QString gewaehlterZugang(const AngebotPosition &p, const AppArtikel &artikel);

} // namespace angebotkachel
