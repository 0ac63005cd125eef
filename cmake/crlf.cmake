# SPDX-FileCopyrightText: 2026 Velirad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies a text file with Windows' line ends (CR LF), for the files the
# Windows downloads carry: Notepad before Windows 10 1809 shows LF-only
# text as one line. A text beyond ASCII gets the UTF-8 signature, by which
# Notepad tells UTF-8 from the system's code page.
#   cmake -DINPUT=file -DOUTPUT=file -P crlf.cmake
file(READ "${INPUT}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
string(REGEX MATCH "[^ -~\t\r\n]" beyond_ascii "${text}")
if(beyond_ascii)
  string(ASCII 239 187 191 signature) # EF BB BF
  string(PREPEND text "${signature}")
endif()
file(WRITE "${OUTPUT}" "${text}")
