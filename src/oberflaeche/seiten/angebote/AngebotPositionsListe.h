#pragma once

#include "models/belege/AngebotModel.h"
#include "oberflaeche/seiten/angebote/AngebotPositionsKachel.h"
#include "provider/artikel/AppArtikel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

class QEvent;
class QLabel;
class QVBoxLayout;

// The lines of a quote as a column of tiles, one per line in line order, with a blank line kept
// ready at the end for quick entry. A tile is made once for its line and kept: a changed line
// updates its own tile only, a line added or removed adds or removes one. Headings carry text
// only; a subtotal shows the sum of the lines since the previous one. Each change reports the
// whole list.
class AngebotPositionsListe final : public QWidget
{
    Q_OBJECT

public:
    // how many tiles are made at once: a screen and more; the rest follow as the user scrolls
    // down to them
    static constexpr int kachelnJeSchritt = 20;

    explicit AngebotPositionsListe(const AngebotPositionsKachel::Dienste &dienste,
                                   QWidget *parent = nullptr);

    void setzePositionen(const QList<AngebotPosition> &positionen);
    [[nodiscard]] const QList<AngebotPosition> &positionen() const { return m_positionen; }
    // a quote that may not be changed shows its lines dimmed and takes no input
    void setzeBearbeitbar(bool bearbeitbar);
    [[nodiscard]] bool bearbeitbar() const { return m_bearbeitbar; }
    // appends before the blank line kept ready at the end
    void fuegeHinzu(const AngebotPosition &position);
    // Makes the blank line (or a new line after the filled line `beiId`) a line of an own
    // article: its designation and unit where it has them, its purchase price and supplier;
    // the sale price follows purchase price and markup. A filled line is never overwritten.
    void verknuepfeArtikel(const AppArtikel &artikel, const QString &beiId = {});
    // the tiles made so far, in line order
    [[nodiscard]] QList<AngebotPositionsKachel *> kacheln() const;
    [[nodiscard]] AngebotPositionsKachel *kachel(const QString &id) const
    {
        return m_kacheln.value(id);
    }
    // whether tiles of lines further down are still to be made
    [[nodiscard]] bool bautNoch() const { return m_bautNoch; }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

signals:
    void geaendert(const QList<AngebotPosition> &positionen);
    void artikelZuweisen(const QString &id);
    void bearbeiten(const QString &id);
    void verfuegbarkeitPruefen(const AppArtikel &artikel);

private:
    void zeige();
    AngebotPositionsKachel *neueKachel(const AngebotPosition &p);
    void ersetze(const AngebotPosition &position);
    void entferne(const QString &id);
    void aendereTyp(const QString &id, AngebotPositionsTyp typ);
    void haengeLeereAn();
    void melde();

    AngebotPositionsKachel::Dienste m_dienste;
    QList<AngebotPosition> m_positionen;
    QHash<QString, AngebotPositionsKachel *> m_kacheln;
    QVBoxLayout *m_spalte;
    // below the tiles made so far while lines wait; shown on screen, it makes the next ones
    QLabel *m_weitere;
    // the lines from the top that have their tile
    qsizetype m_grenze = kachelnJeSchritt;
    bool m_bearbeitbar = true;
    bool m_bautNoch = false;
};
