#pragma once

#include "models/aufgaben/AufgabeModel.h"

#include <QByteArray>
#include <QColor>
#include <QFrame>
#include <QFuture>
#include <QLabel>
#include <QString>

#include <functional>
#include <optional>

class QPushButton;
class QToolButton;
class QUrl;
class QWidget;

namespace anhangart {

// the kind's colour and its symbol, as the buttons, tiles and previews show them
[[nodiscard]] QColor farbe(TodoAnhangTyp typ);
[[nodiscard]] QString symbol(TodoAnhangTyp typ);

} // namespace anhangart

// The 48 × 48 preview of an attachment: a photo's local file, else its cloud copy once loaded
// (a broken picture when that fails), else the kind's symbol on its tint.
class TodoAnhangVorschau final : public QLabel
{
public:
    using Laden = std::function<QFuture<std::optional<QByteArray>>(const AufgabenAnhangModel &)>;

    TodoAnhangVorschau(const AufgabenAnhangModel &anhang, const Laden &laden, QWidget *parent);

    static constexpr int groesse = 48;

private:
    void zeigeBild(const QImage &bild);
    void zeigeSymbol(const QString &name, const QColor &farbe);
};

// One attachment in a list: its preview, caption (or the kind's label), transcript, sender and,
// for a link, the address that opens it; the red cross takes it out of the list.
class TodoAnhangKachel final : public QFrame
{
public:
    struct Dienste
    {
        TodoAnhangVorschau::Laden laden;
        // none: a link's address is shown only
        std::function<void(const QUrl &)> oeffne;
    };

    TodoAnhangKachel(const AufgabenAnhangModel &anhang,
                     const Dienste &dienste,
                     std::function<void()> entfernen,
                     QWidget *parent);

    [[nodiscard]] QToolButton *entfernenKnopf() const { return m_entfernen; }

    // what a press on a link's address opens: a web or mail address as typed; none for text
    // that is no such address (a program or file must not start from a typed link)
    [[nodiscard]] static std::optional<QUrl> adresse(const QString &text);

private:
    QToolButton *m_entfernen = nullptr;
};

// A compact chip that starts one capture: the symbol and label in the colour, on its tint.
[[nodiscard]] QPushButton *todoAnhangButton(const QString &symbol,
                                            const QString &beschriftung,
                                            const QColor &farbe,
                                            QWidget *parent);
