#pragma once

#include "plattform/archiv/ZipPaket.h"
#include "provider/material/EinreichungsVorgang.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <optional>

// One texture submission, without widgets: the chosen image, its upload under a new
// submission id to "community_texturen/<id>/" and the submission document, which waits in
// `community_texturen` for review.
class TexturEinreichung final : public EinreichungsVorgang
{
    Q_OBJECT

public:
    struct Formular
    {
        QString bezeichnung;
        // one of einreichung::texturKategorien()
        QString kategorie = QStringLiteral("Holz");
        QString tags;
        QString farbe;
        QString notiz;
    };

    explicit TexturEinreichung(Dienste dienste, QObject *parent = nullptr);

    [[nodiscard]] const std::optional<archiv::PaketEintrag> &datei() const { return m_datei; }

    // The picked image replaces an earlier one; without bytes the earlier one stays.
    void waehle(const GewaehlteDatei &gewaehlt);

    // Uploads the image, then writes the document; `fertig` tells the outcome. Refuses (with
    // `fertig(false, …)` at once) without an image or signed-in user, or while busy. The
    // fields are checked by the host before.
    QFuture<void> einreichen(const Formular &formular);

private:
    std::optional<archiv::PaketEintrag> m_datei;
};
