// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// A single-line field of the main window: a plain line edit with no limit
// on the length of its text (QLineEdit cuts texts at 32767 characters).
// changed() is raised once for each edit or write that leaves another text
// than the field held before; QLineEdit's textChanged also comes for edits
// that put back the same text (typing "1" over a selected "1", a paste of
// the text already there), which must run no calculation.
class Field : public QLineEdit {
    Q_OBJECT
public:
    explicit Field(QWidget* parent = nullptr);

signals:
    void changed();

private:
    void compareWithShown(const QString& text);

    QString shown_;
};
