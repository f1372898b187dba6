#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QLineEdit;
class QListWidget;
class QStackedWidget;

// What a partner typed by hand into a document carries; a kind leaves out what it has no field for.
struct PartnerEingabe
{
    QString name;
    QString adresse;
    QString ansprechpartner;
    QString email;
    QString telefon;
};

// The picker of a document's business partner, customers and suppliers alike: search the kind's
// records and take one, or type a partner by hand who has no master record. A kind is a
// subclass giving its wording (`Art`), its rows for a search and what a choice becomes.
class PartnerPickerDialog : public QDialog
{
public:
    struct Art
    {
        QString objektName;
        // prefixes of the search page's and the hand form's object names ("picker", "manuell")
        QString suchPraefix;
        QString manuellPraefix;
        QString titel;
        QString manuellTitel;
        QString suchHinweis;
        QString manuellKnopf;
        QString leerText;
        bool mitAnsprechpartner = true;
    };

    // One row of the list: `index` is the kind's own (its record's place, or a marker of its own
    // below -1); a list whose rows all lie below 0 says `leerText`.
    struct Zeile
    {
        QString titel;
        QStringList unter;
        qsizetype index = -1;
    };

protected:
    PartnerPickerDialog(const Art &art, QWidget *parent);

    // Fills the list for the search as it stands; a kind calls it once at the end of its
    // constructor and again when its rows change.
    void filtere();

    [[nodiscard]] virtual QList<Zeile> zeilen(const QString &suche) const = 0;
    virtual void nimmEintrag(qsizetype index) = 0;
    virtual void nimmEingabe(const PartnerEingabe &eingabe) = 0;

private:
    QWidget *baueSuche();
    QWidget *baueManuell();

    Art m_art;
    QStackedWidget *m_seiten = nullptr;
    QLineEdit *m_suche = nullptr;
    QListWidget *m_liste = nullptr;
};
