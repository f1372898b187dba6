#pragma once

#include "models/elemente/SchaltschrankElement.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "provider/artikel/AppArtikel.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class NutzerprofilNotifier;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class Router;

// Which own article a board device type stands for in the bill of materials, instead of the
// built-in standard part. The choice lives in the user's profile.
class SchaltschrankArtikelMappingSeite final : public SeitenRahmen
{
public:
    SchaltschrankArtikelMappingSeite(NutzerprofilNotifier &profil,
                                     const AppArtikelService &artikel,
                                     Router *router,
                                     QWidget *parent = nullptr);

    // the types that are ordered as articles, in declaration order
    [[nodiscard]] static QList<SchaltschrankElementTyp> zuordenbareTypen();
    // those whose short label contains the trimmed, lower-cased filter
    [[nodiscard]] static QList<SchaltschrankElementTyp> gefiltert(const QString &filter);

private:
    void zeige();
    void zuordnen(SchaltschrankElementTyp typ);
    void entfernen(SchaltschrankElementTyp typ);
    void speichere(const QMap<QString, QString> &zuordnung);
    [[nodiscard]] const AppArtikel *artikelMitId(const QString &id) const;

    NutzerprofilNotifier &m_profil;
    const AppArtikelService &m_dienst;
    QList<AppArtikel> m_artikel;
    QLineEdit *m_filter = nullptr;
    QLabel *m_keineArtikel = nullptr;
    QLabel *m_laedt = nullptr;
    QWidget *m_zeilenFlaeche = nullptr;
    QVBoxLayout *m_zeilen = nullptr;
};

// Picks one own article, searched by maker, designation and numbers; starts searched for the
// device's label.
class AppArtikelAuswahl final : public QDialog
{
public:
    AppArtikelAuswahl(QList<AppArtikel> artikel, const QString &bezeichnung, QWidget *parent);

    [[nodiscard]] const std::optional<AppArtikel> &gewaehlt() const { return m_gewaehlt; }
    // every word of the lower-cased query is in the article's joined texts
    [[nodiscard]] static QList<AppArtikel> treffer(const QList<AppArtikel> &artikel,
                                                   const QString &anfrage);

private:
    void zeige();

    QList<AppArtikel> m_artikel;
    std::optional<AppArtikel> m_gewaehlt;
    QLineEdit *m_suche = nullptr;
    QLabel *m_keine = nullptr;
    QVBoxLayout *m_zeilen = nullptr;
};
