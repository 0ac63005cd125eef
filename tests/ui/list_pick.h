// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

// Opens a combo box's list and clicks an item, as a user does; false if the
// list did not show or did not close.
inline bool pickFromList(QComboBox& chooser, int item)
{
    chooser.showPopup();
    QAbstractItemView* list = chooser.view();
    if (!QTest::qWaitForWindowExposed(list->window())) return false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(item, 0)).center());
    return QTest::qWaitFor([list] { return !list->isVisible(); });
}
