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

// Heading sizes and weights, paragraph size and line height of the terms text.
void gestalte(QTextDocument &dokument)
{
    const QColor text = QColor::fromRgba(farbe::textAufDunkel);
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        cursor.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat zeichen;
        const int ebene = block.blockFormat().headingLevel();
        const int groesse = ebene == 1 ? 22 : ebene == 2 ? 18 : ebene == 3 ? 15 : 13;
        zeichen.setFontPointSize(groesse);
        if (ebene > 0)
            zeichen.setFontWeight(QFont::Bold);
        zeichen.setForeground(text);
        cursor.mergeCharFormat(zeichen);
        if (ebene == 0) {
            QTextBlockFormat absatz;
            absatz.setLineHeight(155, QTextBlockFormat::ProportionalHeight);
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
    anzeige->setStyleSheet(
        u"QTextBrowser { background: transparent; border: none; padding: 8px; }"_s);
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
