#pragma once

#include "provider/material/EinreichungsLauf.h"

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QString>

#include <optional>

class Anmeldung;
class Dateien;
class Dokumente;
struct CloudNutzer;

// What every submission to a community collection shares, without widgets: busy from the
// first upload to the written document, the status the host shows meanwhile and the outcome.
// The kinds hold their chosen files here, not in the host, so a host closed during the upload
// lets the submission finish.
class EinreichungsVorgang : public QObject
{
    Q_OBJECT

public:
    struct Dienste
    {
        const Anmeldung &anmeldung;
        Dokumente &dokumente;
        Dateien &dateien;
    };
    // A file the dialog gave; none as bytes when it could not be read.
    struct GewaehlteDatei
    {
        QString name;
        std::optional<QByteArray> daten;
    };

    [[nodiscard]] bool beschaeftigt() const { return m_beschaeftigt; }
    [[nodiscard]] const QString &status() const { return m_status; }

signals:
    void geaendert();
    // a notice for the user about the choice of files
    void hinweis(const QString &text);
    void fertig(bool erfolg, const QString &meldung);

protected:
    explicit EinreichungsVorgang(Dienste dienste, QObject *parent = nullptr);

    // Refuses with `meldung` at once, without becoming busy.
    QFuture<void> verweigere(const QString &meldung);
    // Busy with `status` from now until the run has ended and `fertig` told its outcome.
    QFuture<void> starte(const CloudNutzer &nutzer, einreichung::Lauf lauf, const QString &status);
    void setzeStatus(const QString &status);
    [[nodiscard]] static QFuture<void> sofortFertig();

    Dienste m_d;

private:
    bool m_beschaeftigt = false;
    QString m_status;
};
