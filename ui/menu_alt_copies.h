// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// While a screen reader listens to keys, Qt's bridge to it holds each key
// a window gets and sends the window a copy once the reader has seen it.
// The menu bar has by then taken Alt on the key's first way, and opened
// for the keyboard; a copy of a lone Alt would close it again. The copies
// of Alt alone (not spontaneous, sent to a window rather than a widget)
// are dropped, for every window of the application.
class MenuAltCopies final : public QObject {
public:
    MenuAltCopies();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
