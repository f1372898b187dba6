#pragma once

#include "provider/kollaboration/Sperren.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class DokumentSperre;
class Karte;
class KollaborationsBereich;
class OeffnungsHalt;
class QLabel;
class QPushButton;

// Above a document's page body: a red bar while someone else edits it (with "Übernahme
// anfordern"), a green one while the user does (with "Freigeben"), nothing while it is free.
// Opening the banner opens the document's lock for the page, so the lock lives as long as the
// page; a take-over request of another user is announced once per requester.
class DokumentLockBanner final : public QWidget
{
public:
    DokumentLockBanner(KollaborationsBereich &bereich,
                       DokumentArt art,
                       const QString &id,
                       QWidget *inhalt,
                       QWidget *parent = nullptr);
    ~DokumentLockBanner() override;

private:
    void aktualisieren();
    void uebernahmeAnfordern();
    void freigeben();

    std::unique_ptr<OeffnungsHalt> m_halt;
    QPointer<DokumentSperre> m_sperre;
    DokumentArt m_art;
    Karte *m_fremd;
    QLabel *m_fremdText;
    QPushButton *m_anfordern;
    Karte *m_eigen;
    Karte *m_anfrage;
    QLabel *m_anfrageText;
    // the requester announced last; the same one asking again is not announced twice
    QString m_angekuendigt;
};
