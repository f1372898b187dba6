#pragma once

#include <QMainWindow>

class AppKontext;

// The one window of the application; it hosts the pages.
class HauptFenster final : public QMainWindow
{
    Q_OBJECT

public:
    explicit HauptFenster(AppKontext &kontext, QWidget *parent = nullptr);

private:
    AppKontext &m_kontext;
};
