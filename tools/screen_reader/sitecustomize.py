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

    def flushing(write):
        def written(*args, **kwargs):
            write(*args, **kwargs)
            if d.debugFile:
                d.debugFile.flush()
        return written

    # Every line goes through println up to Orca 43, through _print_text
    # from Orca 48 on.
    for name in ('println', '_print_text'):
        if hasattr(d, name):
            setattr(d, name, flushing(getattr(d, name)))
except Exception:
    pass
