#pragma once

#include "logik/preislisten/Preislisten.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "provider/lieferanten/GrosshandelZugaenge.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <utility>

class AppArtikelService;
class DateiWahl;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class RechteStore;
class Router;

// Takes a maker's or wholesaler's price list (Excel or CSV) into the own article catalogue:
// the user assigns its columns, names the supplier whose prices they are and checks the
// purchase prices before the whole list is stored at once.
class PreislistenImportSeite final : public SeitenRahmen
{
public:
    struct Dienste
    {
        AppArtikelService &artikel;
        const RechteStore &rechte;
        DateiWahl &dateiWahl;
        // the signed-in user's id; empty when nobody is signed in
        std::function<QString()> nutzerUid;
        // the active suppliers (id, name)
        std::function<QList<std::pair<QString, QString>>()> lieferanten;
        // the wholesaler access a supplier is linked to; none prices at the list price
        std::function<std::optional<GrosshandelZugang>(const QString &lieferantId)> zugangFuer;
        // calls `neuLesen` on the object's thread whenever the suppliers change, as long as
        // the object lives: a supplier created while the page is open is offered at once
        std::function<void(QObject *kontext, std::function<void()> neuLesen)>
            beiLieferantenAenderung;
    };

    // the rows the preview lists before it counts the rest
    static constexpr int vorschauZeilen = 8;

    PreislistenImportSeite(const Dienste &dienste, Router *router, QWidget *parent = nullptr);

private:
    void dateiWaehlen();
    void lieferantenLesen();
    void uebernimmTabelle(const QString &name, const preislisten::Tabelle &tabelle);
    void zeige();
    void importieren();
    [[nodiscard]] preislisten::Zuordnung zuordnung() const;
    [[nodiscard]] QString lieferantId() const;
    [[nodiscard]] qint64 ekCent(const std::optional<GrosshandelZugang> &zugang,
                                const QString &gruppe,
                                qint64 listenCent) const;

    Dienste m_dienste;
    std::optional<preislisten::Tabelle> m_tabelle;
    QList<std::pair<QString, QString>> m_lieferanten;
    bool m_importiert = false;
    QLabel *m_gewaehlt;
    QPushButton *m_dateiKnopf;
    QLabel *m_keineZeilen;
    QWidget *m_rest;
    std::array<QComboBox *, 7> m_spalten {};
    QComboBox *m_lieferant;
    QLabel *m_vorschauTitel;
    std::array<QLabel *, vorschauZeilen> m_vorschau {};
    QLabel *m_weitere;
    QLabel *m_zeilenFehler;
    QLabel *m_hinweisSpalten;
    QLabel *m_hinweisLieferant;
    QPushButton *m_importKnopf;
    QLabel *m_ergebnis;
};
