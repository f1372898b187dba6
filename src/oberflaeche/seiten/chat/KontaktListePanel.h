#pragma once

#include "provider/chat/KontaktModel.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class FirmaMitgliederStore;
class KontaktDienst;
class QVBoxLayout;

// The user's contacts beside the chat: his company's colleagues first, then his contacts, the
// most recently added first. A received request shows "Anfrage" and "Annehmen" and cannot be
// opened; any other contact opens its chat. "Kontakt hinzufügen" asks for a colleague's
// address. The list reads again after every own change and on `neuLaden`.
class KontaktListePanel final : public QWidget
{
public:
    KontaktListePanel(KontaktDienst &kontakte,
                      const FirmaMitgliederStore *kollegen,
                      std::function<void(const KontaktModel &)> waehle,
                      QWidget *parent);

    void neuLaden();
    void setzeGewaehlt(const QString &uid);
    [[nodiscard]] const QList<KontaktModel> &kontakte() const { return m_kontakte; }
    [[nodiscard]] bool geladen() const { return m_geladen; }
    // called after each read with the list as read
    void beiGeladen(std::function<void()> danach) { m_danach = std::move(danach); }

private:
    void zeichne();
    void kollegeGewaehlt(const QString &uid, const QString &email, const QString &name);
    void hinzufuegenDialog();

    KontaktDienst &m_dienst;
    const FirmaMitgliederStore *m_kollegen;
    std::function<void(const KontaktModel &)> m_waehle;
    std::function<void()> m_danach;
    QList<KontaktModel> m_kontakte;
    bool m_geladen = false;
    QString m_gewaehlt;
    QVBoxLayout *m_liste = nullptr;
};
