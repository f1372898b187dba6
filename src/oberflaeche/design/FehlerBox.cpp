#include "oberflaeche/design/FehlerBox.h"

#include "oberflaeche/design/AppDesign.h"

using namespace Qt::StringLiterals;

FehlerBox::FehlerBox(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(u"fehlerBox"_s);
    setProperty("fehlerBox", true);
    setWordWrap(true);
    setFont(AppDesign::schrift(TextStil::koerper, font()));
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    hide();
}

void FehlerBox::zeige(const QString &text)
{
    setText(text);
    setVisible(!text.isEmpty());
}
