#include "oberflaeche/seiten/AgbSeite.h"

#include "kern/Betreiber.h"
#include "oberflaeche/design/AppDesign.h"

#include <QFile>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const auto agbAsset = u":/assets/agb.md"_s;

TextStil stilDerEbene(int ebene)
{
    switch (ebene) {
    case 1:
        return TextStil::titel;
    case 2:
        return TextStil::untertitel;
    case 3:
        return TextStil::abschnitt;
    default:
        return TextStil::koerper;
    }
}

// Headings and paragraphs in the page text styles. No colour is set: the text takes the theme's,
// so it reads on the light page as on the dark one.
void gestalte(QTextDocument &dokument)
{
    constexpr int zeilenHoeheProzent = 155;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        cursor.select(QTextCursor::BlockUnderCursor);
        const int ebene = block.blockFormat().headingLevel();
        QTextCharFormat zeichen;
        const QFont stil = AppDesign::schrift(stilDerEbene(ebene), dokument.defaultFont());
        if (ebene > 0) {
            zeichen.setFont(stil, QTextCharFormat::FontPropertiesSpecifiedOnly);
        } else {
            // Only the size: bold and italic spans of a paragraph keep their weight.
            QFont groesse;
            groesse.setPixelSize(stil.pixelSize());
            zeichen.setFont(groesse, QTextCharFormat::FontPropertiesSpecifiedOnly);
        }
        cursor.mergeCharFormat(zeichen);
        if (ebene == 0) {
            QTextBlockFormat absatz;
            absatz.setLineHeight(zeilenHoeheProzent, QTextBlockFormat::ProportionalHeight);
            cursor.mergeBlockFormat(absatz);
        }
    }
}

} // namespace

QString AgbSeite::ersatzText()
{
    return u"# Allgemeine Geschäftsbedingungen\n\n"
           "Die vollständigen AGB werden in Kürze hier veröffentlicht.\n\n"
           "Bei Fragen wenden Sie sich bitte an:\n\n**"_s
        + QString::fromUtf8(betreiber::supportEmail) + u"**\n\n---\n"_s;
}

AgbSeite::AgbSeite(std::function<void()> zurueck, QWidget *parent, const QString &quelle)
    : SeitenRahmen({u"Allgemeine Geschäftsbedingungen"_s, 1100, std::move(zurueck), false}, parent)
{
    setObjectName(u"agbSeite"_s);
    QString markdown;
    QFile datei(quelle.isEmpty() ? agbAsset : quelle);
    if (datei.open(QIODevice::ReadOnly))
        markdown = QString::fromUtf8(datei.readAll());
    if (markdown.trimmed().isEmpty())
        markdown = ersatzText();

    auto *anzeige = new QTextBrowser;
    anzeige->setObjectName(u"agbText"_s);
    anzeige->setOpenLinks(false);
    anzeige->setOpenExternalLinks(false);
    anzeige->setFrameShape(QFrame::NoFrame);
    anzeige->setProperty("lesetext", true);
    anzeige->document()->setDocumentMargin(24);
    anzeige->setMarkdown(markdown);
    gestalte(*anzeige->document());
    inhalt()->setContentsMargins(0, 0, 0, 0);
    inhalt()->addWidget(anzeige, 1);
}

QString AgbSeite::angezeigterText() const
{
    const auto *anzeige = findChild<QTextBrowser *>(u"agbText"_s);
    return anzeige ? anzeige->toPlainText() : QString();
}
