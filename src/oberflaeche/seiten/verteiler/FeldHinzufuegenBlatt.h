#pragma once

#include <QFrame>

#include <functional>

class SchaltschrankNotifier;

// The sheet the meter cabinet's empty module opens: a distribution field with or without APZ,
// a meter field or a media distributor. A tap closes it, then adds the field.
class FeldHinzufuegenBlatt final : public QFrame
{
public:
    using Aktion = std::function<void(SchaltschrankNotifier &)>;

    // `ausfuehren` runs the chosen field's operation on the board on screen
    explicit FeldHinzufuegenBlatt(std::function<void(const Aktion &)> ausfuehren,
                                  QWidget *parent = nullptr);
};
