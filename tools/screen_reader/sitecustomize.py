# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Points Orca at the quiet speech server before its settings are read.
try:
    import orca.settings as s
    s.speechServerFactory = 'nospeech'
    s.speechFactoryModules = []
except Exception:
    pass
