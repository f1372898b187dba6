#pragma once

#include <QWidget>

// The plain page shown for a location without a page of its own: a page not built yet, an
// unknown address or a redirect that runs in a circle.
class PlatzhalterSeite final : public QWidget
{
public:
    PlatzhalterSeite(const QString &titel,
                     const QString &text,
                     QObject *router,
                     QWidget *parent = nullptr);
};
