// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Loads the translation of Qt's own texts (context menus, standard buttons)
// for the user's locale from Qt's translations folder, when it is installed.
// The windows' own texts are not translated and stay as laid out.
void installQtTranslations(QCoreApplication& application);
