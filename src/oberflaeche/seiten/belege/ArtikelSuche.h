#pragma once

#include "provider/artikel/AppArtikel.h"

#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QCompleter;
class QEvent;
class QLabel;
class QStandardItemModel;
class QToolButton;

// A text field that suggests own articles while the user types: a pause of 220 ms, at least
// two characters and a one-entry cache keep the catalogue queries few; the query runs off the
// interface thread and only the answer to the latest text is shown.
class ArtikelInlineSuche final : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int verzoegerungMs = 220;
    static constexpr int grenze = 30;

    ArtikelInlineSuche(const AppArtikelService *dienst, const QString &hinweis, QWidget *parent);

    // the suggestions shown now, in the order the catalogue gave them
    [[nodiscard]] const QList<AppArtikel> &vorschlaege() const { return m_vorschlaege; }
    [[nodiscard]] QCompleter *vorschlagListe() const { return m_liste; }
    // takes the suggestion as if the user had picked it
    void waehle(int zeile);
    // whether a pause or a query is still running, so the suggestions may change
    [[nodiscard]] bool suchtNoch() const { return m_pause.isActive() || m_fragt; }

signals:
    void gewaehlt(const AppArtikel &artikel);

private:
    void suche();
    void zeige(const QList<AppArtikel> &treffer);

    const AppArtikelService *m_dienst;
    QTimer m_pause;
    QString m_letzteSuche;
    QList<AppArtikel> m_letzteTreffer;
    QList<AppArtikel> m_vorschlaege;
    quint64 m_anfrage = 0;
    bool m_fragt = false;
    QCompleter *m_liste;
    QStandardItemModel *m_modell;
};

// The article row of a document line: the own number of the linked article in a chip, and
// the inline search beside it.
class ArtikelSuchZeile final : public QWidget
{
    Q_OBJECT

public:
    ArtikelSuchZeile(const AppArtikelService *dienst, QWidget *parent);

    void setzeAppArtikelId(const std::optional<QString> &id);
    // A tap on the chip and a small settings button after the search open the wider search
    // (the provider's choice); without it the chip only shows and the row has no such button.
    void setzeErweiterteSuche(std::function<void()> oeffnen);
    [[nodiscard]] ArtikelInlineSuche *suche() const { return m_suche; }
    [[nodiscard]] QLabel *chip() const { return m_chip; }
    [[nodiscard]] QToolButton *erweitert() const { return m_erweitert; }

signals:
    void artikelGewaehlt(const AppArtikel &artikel);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void zeigeChip(const QString &text, bool gefunden);

    const AppArtikelService *m_dienst;
    QLabel *m_chip;
    ArtikelInlineSuche *m_suche;
    QToolButton *m_erweitert;
    std::function<void()> m_erweiterteSuche;
    quint64 m_anfrage = 0;
};
