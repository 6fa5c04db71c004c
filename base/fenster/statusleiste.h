#pragma once

class QLabel;
class QStatusBar;
class QTimer;

/// The main window's status bar as the controllers see it. Panel 0 is the bar's own message
/// area (hints of menu items and tool buttons); panel 1 shows date and time, set on every
/// tick of `Timer1` (half a second).
struct TStatusleiste
{
    QStatusBar *StatusBar = nullptr;
    QLabel *StatusPanel1 = nullptr;
    QTimer *Timer1 = nullptr;
};
