#pragma once

#include <QLabel>

/// The clock in the status bar. For a screen reader it has a fixed name and tells the time as
/// its description, read when asked: a label named by its text would announce a new name
/// every second.
class TUhr : public QLabel
{
    Q_OBJECT
public:
    explicit TUhr(QWidget *parent = nullptr);
};
