#pragma once

#include "models/elemente/MoebelTyp.h"
#include "plattform/archiv/ZipPaket.h"
#include "provider/material/EinreichungsVorgang.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// One furniture package submission, without widgets: the chosen files, their upload under a
// new submission id to "community_moebel/<id>/" and the submission document, which waits in
// `community_moebel` for review. Sheet and page observe it.
class MoebelEinreichung final : public EinreichungsVorgang
{
    Q_OBJECT

public:
    struct Formular
    {
        QString bezeichnung;
        MoebelKategorie kategorie = MoebelKategorie::wohnen;
        QString hoehe;
        QString breite;
        QString tiefe;
        QString notiz;
    };

    explicit MoebelEinreichung(Dienste dienste, QObject *parent = nullptr);

    [[nodiscard]] const QList<archiv::PaketEintrag> &dateien() const { return m_dateien; }
    // index of the main (model) file, -1 without one
    [[nodiscard]] int hauptIndex() const { return m_haupt; }
    [[nodiscard]] bool ausZip() const { return m_ausZip; }

    // A new choice: one ZIP is unpacked in a worker, any other files are taken as they are.
    // The previous selection stays when the choice yields nothing; the future ends once the
    // selection (or the notice) is there.
    QFuture<void> waehle(const QList<GewaehlteDatei> &gewaehlt);

    // Uploads every file, then writes the document; `fertig` tells the outcome. Refuses (with
    // `fertig(false, …)` at once) without a model file or signed-in user, or while busy.
    QFuture<void> einreichen(const Formular &formular);

private:
    void setzeAuswahl(QList<archiv::PaketEintrag> dateien, bool ausZip);
    QList<archiv::PaketEintrag> m_dateien;
    int m_haupt = -1;
    bool m_ausZip = false;
};
