#pragma once

#include <QApplication>

// The application object. Every event passes through `notify`, so an exception that escapes
// an event handler or a slot is logged here and the program keeps running.
class QuorvaneAnwendung final : public QApplication
{
public:
    QuorvaneAnwendung(int &argc, char **argv);

    bool notify(QObject *empfaenger, QEvent *ereignis) override;
};
