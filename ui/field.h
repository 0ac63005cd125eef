#pragma once

#include <QLineEdit>

// A single-line field of the main window: a plain line edit with no limit
// on the length of its text (QLineEdit cuts texts at 32767 characters).
class Field : public QLineEdit {
    Q_OBJECT
public:
    explicit Field(QWidget* parent = nullptr);
};
