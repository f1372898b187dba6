#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;

// The body of a list page: an optional search field, optional filter chips, and one of four
// states — loading, error, empty (symbol, title, text) or the list of painted rows. The page
// gives its model and row painter and says which state holds; a click or Enter on a row
// reports its row, so the page routes to it.
class ListenAnsicht final : public QWidget
{
    Q_OBJECT

public:
    struct Filter
    {
        // the value `filter()` reports; also the chip's object name after "filter_"
        QString name;
        QString label;
        // drawn in the accent colour, white on the chosen chip
        QString symbol = {};
    };
    struct Leer
    {
        QString symbol;
        QString titel;
        QString text;
        // a primary button below the text ("Neues Projekt") that reports `leerAktion`
        QString knopf = {};

        bool operator==(const Leer &) const = default;
    };
    struct Optionen
    {
        // prefix of the object names: "<name>Liste", "<name>Suche", "<name>Leer" …
        QString name;
        Leer leer;
        QString ladeText = QStringLiteral("Wird geladen …");
        // no search field when empty
        QString suchHinweis;
        // no chips when empty; the first is chosen at the start
        QList<Filter> filter;
        // a small italic line between the chips and the list ("Maustaste gedrückt halten zum
        // Auswählen …")
        QString hinweis = {};
        // a control at the end of the search field's row (a filter chip of the page's own);
        // the field takes the rest of the width
        QWidget *nebenSuche = {};
        // false: rows differ in height, each asks its delegate (a tile with an extra line)
        bool gleicheHoehe = true;
    };
    enum class Zustand { laedt, fehler, leer, liste };

    ListenAnsicht(const Optionen &optionen,
                  QAbstractItemModel *modell,
                  QAbstractItemDelegate *zeile,
                  QWidget *parent = nullptr);

    // Loading only while there is nothing to show yet; an error wins over a list.
    void setzeZustand(bool laedt, const QString &fehler);
    // A list with a search or a view switch says why it is empty ("Keine Kunden gefunden.").
    void setzeLeer(const Leer &leer);
    void setzeSuchText(const QString &text);
    [[nodiscard]] Zustand zustand() const { return m_zustand; }
    [[nodiscard]] QString suchText() const;
    [[nodiscard]] QString filter() const { return m_filter; }
    [[nodiscard]] QListView *liste() const { return m_liste; }
    // nothing when the list has no search
    [[nodiscard]] QLineEdit *suchFeld() const { return m_suche; }
    // nothing without `Optionen::hinweis`
    [[nodiscard]] QLabel *hinweis() const { return m_hinweis; }

signals:
    void aktiviert(int zeile);
    void suchtextGeaendert(const QString &text);
    void filterGeaendert(const QString &name);
    void leerAktion();

private:
    QWidget *baueLeer(const Leer &leer);

    QString m_name;
    QAbstractItemModel *m_modell;
    QLineEdit *m_suche = nullptr;
    QButtonGroup *m_chips = nullptr;
    QLabel *m_hinweis = nullptr;
    QString m_filter;
    QStackedWidget *m_stapel;
    QListView *m_liste;
    QWidget *m_leer;
    Leer m_leerInhalt;
    QLabel *m_status;
    Zustand m_zustand = Zustand::laedt;
};
