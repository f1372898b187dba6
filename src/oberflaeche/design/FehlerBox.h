#pragma once

#include <QLabel>

// The error of a form or an action: the text in a red-tinted frame, hidden while empty.
class FehlerBox final : public QLabel
{
public:
    explicit FehlerBox(QWidget *parent = nullptr);

    // Shows `text`; an empty text hides the box.
    void zeige(const QString &text);
};
