# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Points Orca at the quiet speech server before its settings are read, and
# has its debug log written line by line, so that what it speaks after a
# key is in the log when the key's step reads it.
try:
    import orca.settings as s
    s.speechServerFactory = 'nospeech'
    s.speechFactoryModules = []
except Exception:
    pass
try:
    import orca.debug as d
    _println = d.println

    def println(*args, **kwargs):
        _println(*args, **kwargs)
        if d.debugFile:
            d.debugFile.flush()

    d.println = println
except Exception:
    pass
