# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A speech server that says nothing: Orca logs what it would speak and
# sends it nowhere. Orca loads it by name through sitecustomize.py.
class _Quiet:
    def __getattr__(self, name):
        return lambda *args, **kwargs: None
    def getInfo(self):
        return ["No speech", "nospeech"]
    def getVoiceFamilies(self):
        return []
class SpeechServer:
    @staticmethod
    def getSpeechServer(info=None):
        return _Quiet()
    @staticmethod
    def getSpeechServers():
        return [_Quiet()]
    @staticmethod
    def getFactoryName():
        return "No speech"
    @staticmethod
    def shutdownActiveServers():
        pass
