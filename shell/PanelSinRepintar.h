#pragma once
#include <QWidget>

// The panel is not repainted while a stream is read into it or the network is changed in one
// go (the progress bar repaints the window as it moves), only once when the work is over.
// Nested guards leave the panel as the outermost one found it.
class TPanelSinRepintar {
public:
    explicit TPanelSinRepintar(QWidget* panel) : panel_(panel), activo_(panel->updatesEnabled())
    {
        if (activo_)
            panel_->setUpdatesEnabled(false);
    }
    ~TPanelSinRepintar()
    {
        if (activo_)
            panel_->setUpdatesEnabled(true);
    }
    TPanelSinRepintar(const TPanelSinRepintar&) = delete;
    TPanelSinRepintar& operator=(const TPanelSinRepintar&) = delete;

private:
    QWidget* panel_;
    bool activo_;
};
