#include "logik/austausch/QtPdfModul.h"

#include <QPdfDocument>
#include <QPdfSelection>

namespace {

class QtPdfDokument final : public qtpdf::Dokument
{
public:
    int seiten() const override { return m_dokument.pageCount(); }
    QSizeF punkte(int seite) const override { return m_dokument.pagePointSize(seite); }
    QImage male(int seite, QSize groesse) override { return m_dokument.render(seite, groesse); }
    QString text(int seite) override { return m_dokument.getAllText(seite).text(); }

    QPdfDocument m_dokument;
};

qtpdf::Ladefehler ladefehler(QPdfDocument::Error fehler)
{
    switch (fehler) {
    case QPdfDocument::Error::None:
        return qtpdf::Ladefehler::keiner;
    case QPdfDocument::Error::FileNotFound:
        return qtpdf::Ladefehler::dateiFehlt;
    case QPdfDocument::Error::InvalidFileFormat:
        return qtpdf::Ladefehler::ungueltig;
    case QPdfDocument::Error::IncorrectPassword:
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return qtpdf::Ladefehler::passwortGeschuetzt;
    default:
        return qtpdf::Ladefehler::unbekannt;
    }
}

std::unique_ptr<qtpdf::Dokument> oeffne(const QString &pfad, qtpdf::Ladefehler &fehler)
{
    auto dokument = std::make_unique<QtPdfDokument>();
    fehler = ladefehler(dokument->m_dokument.load(pfad));
    if (fehler != qtpdf::Ladefehler::keiner)
        return nullptr;
    return dokument;
}

} // namespace

// The module's one export.
extern "C" Q_DECL_EXPORT const qtpdf::Modul *quorvane_qtpdfmodul()
{
    static const qtpdf::Modul modul {qtpdf::modulVersion, &oeffne};
    return &modul;
}
