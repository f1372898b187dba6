#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// The system's file and folder dialogs, opened without blocking; tests answer with a fake.
class DateiWahl
{
public:
    // The chosen path; none when the dialog was cancelled.
    using Antwort = std::function<void(const std::optional<QString> &pfad)>;

    virtual ~DateiWahl() = default;
    virtual void ordner(QWidget *eltern, const QString &titel, Antwort antwort) = 0;
    // `filter` as Qt's dialogs take it: "Backups (*.qvz *.json)"
    virtual void
    oeffnen(QWidget *eltern, const QString &titel, const QString &filter, Antwort antwort) = 0;
    virtual void
    speichern(QWidget *eltern, const QString &titel, const QString &vorschlag, Antwort antwort) = 0;

    // Several files at once; an empty list when cancelled. Where a dialog offers only one file,
    // one is asked for.
    using MehrereAntwort = std::function<void(const QStringList &pfade)>;
    virtual void oeffnenMehrere(QWidget *eltern,
                                const QString &titel,
                                const QString &filter,
                                MehrereAntwort antwort)
    {
        oeffnen(eltern, titel, filter, [antwort](const std::optional<QString> &pfad) {
            antwort(pfad ? QStringList {*pfad} : QStringList {});
        });
    }
};
