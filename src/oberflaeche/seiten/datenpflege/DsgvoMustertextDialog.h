#pragma once

#include <QDialog>
#include <QString>

#include <functional>

// The ready-made data-protection notice: selectable, copied to the clipboard, or handed on for
// sending ("An Kunden senden" closes the dialog first). Opened with `open()`.
class DsgvoMustertextDialog final : public QDialog
{
public:
    DsgvoMustertextDialog(const QString &text, std::function<void()> senden, QWidget *parent);
};
