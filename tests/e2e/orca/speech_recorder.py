# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""A speech server for Orca that speaks nothing and writes down every call instead, one line
each, to the file named by TOVRIN_SPEECH_RECORD: "speak<TAB>text", "char<TAB>c",
"key<TAB>name" (key echo) and "stop" (Orca cutting speech off). With TOVRIN_SPEECH_TIMES set,
each line starts with the time of the call (CLOCK_MONOTONIC, seconds) and a tab.
It answers to the names of Orca 43 (camelCase) and of Orca 48 (snake_case) alike."""
import os
import time

from orca import speechserver

_server = None


class SpeechServer(speechserver.SpeechServer):
    @staticmethod
    def getFactoryName():
        return "Recorder"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        global _server
        if _server is None:
            _server = SpeechServer()
        return _server

    @staticmethod
    def shutdownActiveServers():
        if _server is not None:
            _server.shutdown()

    def __init__(self):
        super().__init__()
        # Line-buffered: a test reads the record while Orca runs.
        self._record = open(os.environ["TOVRIN_SPEECH_RECORD"], "a", buffering=1,
                            encoding="utf-8")
        self._timed = bool(os.environ.get("TOVRIN_SPEECH_TIMES"))

    def _write(self, kind, text=None):
        if self._record.closed:
            return
        line = kind if text is None else f"{kind}\t{text}"
        if self._timed:
            line = f"{time.monotonic():.6f}\t{line}"
        self._record.write(line.replace("\n", " ") + "\n")

    def getInfo(self):
        return ["Recorder", "recorder"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            self._write("speak", text)

    def speakCharacter(self, character, acss=None):
        self._write("char", character)

    def speakKeyEvent(self, event, acss=None):
        self._write("key", getattr(event, "event_string", event))

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _acss in utteranceIterator:
            self._write("speak", context.utterance)

    def stop(self):
        self._write("stop")

    def shutdown(self):
        if not self._record.closed:
            self._record.close()

    # Orca 48's names for the same calls.
    get_speech_server = getSpeechServer
    get_info = getInfo
    speak_character = speakCharacter
    speak_key_event = speakKeyEvent
    say_all = sayAll
