#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class AppArtikelService;
class ArtikelAustausch;
class DatanormArtikelAustausch;
class DatanormKatalog;
class DatanormKatalogQuelle;
class DatanormSicherung;
class Dateien;
class Dokumente;
class DatanormQuelle;
class LieferantenBereich;

// The DATANORM catalogue of the wholesaler accesses: the article file, its import and the search
// the document lines use. The user sees the articles of his accesses that an active supplier
// refers to; the count of them is taken again when accesses or suppliers change.
class DatanormBereich final : public QObject
{
public:
    DatanormBereich(const QString &ordner,
                    const LieferantenBereich &lieferanten,
                    AppArtikelService &eigene,
                    std::function<QString()> nutzerId,
                    Dateien &dateien,
                    Dokumente &dokumente,
                    QObject *parent = nullptr);
    ~DatanormBereich() override;

    [[nodiscard]] DatanormKatalog &katalog() const { return *m_katalog; }
    [[nodiscard]] DatanormQuelle &quelle() const;
    // the supplier's DATANORM export
    [[nodiscard]] ArtikelAustausch &austausch() const;

    // ids of the accesses in the accesses' order that a supplier not archived refers to
    [[nodiscard]] static QStringList erlaubteZugaenge(const LieferantenBereich &lieferanten);

private:
    // outlives the catalogue, which hands it each import's files
    std::unique_ptr<DatanormSicherung> m_sicherung;
    std::unique_ptr<DatanormKatalog> m_katalog;
    std::unique_ptr<DatanormKatalogQuelle> m_quelle;
    std::unique_ptr<DatanormArtikelAustausch> m_austausch;
};
