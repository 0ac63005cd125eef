// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu_alt_copies.h"

#include <QCoreApplication>
#include <QKeyEvent>

MenuAltCopies::MenuAltCopies()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool MenuAltCopies::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    if (event->spontaneous() || !watched->isWindowType()) return false;
    // The type test above makes the cast valid. True drops the event; a copied Alt+F carries the
    // key F and so goes on to its window.
    return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt;
}
