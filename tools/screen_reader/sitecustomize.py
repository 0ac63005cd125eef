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
# VELIRAD_ORCA_SPEECH_ONLY=1: the debug log has only what Orca speaks.
# Orca's --debug-file logs everything, and its record
# of the objects it meets asks the program about each of them, which Orca
# without a log does not; so a measure of what Orca asks runs Orca as a user
# runs it. Orca 43's debug module only (its println); Orca 48 logs all.
import os
if os.environ.get('VELIRAD_ORCA_SPEECH_ONLY'):
    try:
        import types
        import orca.debug as d

        logged = d.println

        def speech_only(level, text="", timestamp=False):
            if text.startswith("SPEECH OUTPUT"):
                level = d.LEVEL_SEVERE
            logged(level, text, timestamp)

        class _SpeechOnly(types.ModuleType):
            # Orca's start sets the levels for its log; they stay a user's.
            @property
            def debugLevel(self):
                return self.__dict__['debugLevel']

            @debugLevel.setter
            def debugLevel(self, level):
                self.__dict__['debugLevel'] = self.LEVEL_SEVERE

            @property
            def eventDebugLevel(self):
                return self.__dict__['eventDebugLevel']

            @eventDebugLevel.setter
            def eventDebugLevel(self, level):
                pass

        d.println = speech_only
        d.__class__ = _SpeechOnly
    except Exception:
        pass
