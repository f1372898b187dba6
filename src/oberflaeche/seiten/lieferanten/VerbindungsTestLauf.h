#pragma once

#include "logik/grosshandel/Verbindungstest.h"
#include "oberflaeche/design/AppDesign.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QPushButton;
class QWidget;

// Runs the connection tests of one access dialog, one at a time: a press while a test runs
// starts nothing. Each result is a notice in the dialog, green, orange or red; a result that
// arrives after the dialog closed is dropped with the runner.
class VerbindungsTestLauf final : public QObject
{
    Q_OBJECT

public:
    using Test = std::function<void(verbindungstest::Fertig fertig)>;

    explicit VerbindungsTestLauf(QWidget *dialog);

    // false when a test runs already
    bool starte(const QString &schluessel, const Test &test);
    // the key of the running test ("ugl", "oci", "ids", "omd"), empty when none runs
    [[nodiscard]] const QString &laufend() const { return m_laufend; }

    // "Verbindung testen", outlined in the channel's tone; while its own test runs it reads
    // "Teste …", spins a ring and is disabled
    [[nodiscard]] QPushButton *
    knopf(const QString &schluessel, Ton ton, const Test &test, QWidget *eltern);

signals:
    void geaendert();

private:
    void fertig(const verbindungstest::Ergebnis &ergebnis);

    QPointer<QWidget> m_dialog;
    QString m_laufend;
};
