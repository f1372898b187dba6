#pragma once

#include "models/elemente/MoebelTyp.h"
#include "plattform/archiv/ZipPaket.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class Anmeldung;
class Dateien;
class Dokumente;

// One furniture package submission, without widgets: the chosen files, their upload under a
// new submission id to "community_moebel/<id>/" and the submission document, which waits in
// `community_moebel` for review. Sheet and page observe it; the files are held here, not by
// them, so a host closed during the upload lets the submission finish.
class MoebelEinreichung final : public QObject
{
    Q_OBJECT

public:
    struct Dienste
    {
        const Anmeldung &anmeldung;
        Dokumente &dokumente;
        Dateien &dateien;
    };
    struct Formular
    {
        QString bezeichnung;
        MoebelKategorie kategorie = MoebelKategorie::wohnen;
        QString hoehe;
        QString breite;
        QString tiefe;
        QString notiz;
    };
    // A file the dialog gave; none as bytes when it could not be read.
    struct GewaehlteDatei
    {
        QString name;
        std::optional<QByteArray> daten;
    };

    explicit MoebelEinreichung(Dienste dienste, QObject *parent = nullptr);

    [[nodiscard]] const QList<archiv::PaketEintrag> &dateien() const { return m_dateien; }
    // index of the main (model) file, -1 without one
    [[nodiscard]] int hauptIndex() const { return m_haupt; }
    [[nodiscard]] bool ausZip() const { return m_ausZip; }
    [[nodiscard]] bool beschaeftigt() const { return m_beschaeftigt; }
    [[nodiscard]] const QString &status() const { return m_status; }

    // A new choice: one ZIP is unpacked in a worker, any other files are taken as they are.
    // The previous selection stays when the choice yields nothing; the future ends once the
    // selection (or the notice) is there.
    QFuture<void> waehle(const QList<GewaehlteDatei> &gewaehlt);

    // Uploads every file, then writes the document; `fertig` tells the outcome. Refuses (with
    // `fertig(false, …)` at once) without a model file or signed-in user, or while busy.
    QFuture<void> einreichen(const Formular &formular);

signals:
    void geaendert();
    // a notice for the user: the no-model notice or why a choice was refused
    void hinweis(const QString &text);
    void fertig(bool erfolg, const QString &meldung);

private:
    void setzeAuswahl(QList<archiv::PaketEintrag> dateien, bool ausZip);
    void setzeStatus(const QString &status);
    void scheitern(const QString &meldung);

    Dienste m_d;
    QList<archiv::PaketEintrag> m_dateien;
    int m_haupt = -1;
    bool m_ausZip = false;
    bool m_beschaeftigt = false;
    QString m_status;
};
