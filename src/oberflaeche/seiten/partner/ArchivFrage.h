#pragma once

#include <QString>

#include <functional>

class QWidget;

// What the question before archiving a customer or supplier says and is named.
struct ArchivFrage
{
    // the dialog's object name
    QString name;
    QString titel;
    // who is archived, as the sentence names him ("Lichtbau GmbH (K-0001)")
    QString wer;
    QString platzhalter;
};

// Asks for the reason before a partner is archived: "Archivieren" stays off while the reason is
// blank; once it is pressed the dialog closes and `archivieren` gets the reason, trimmed.
void frageArchivGrund(QWidget *eltern,
                      const ArchivFrage &frage,
                      std::function<void(const QString &grund)> archivieren);
