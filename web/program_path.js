// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's path, as argv[0]: the address of this script.
Module['thisProgram'] = document.currentScript ? document.currentScript.src : 'velirad.js';
