// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Unit1.h"
#include "ui/Unit2.h"

// The program's two windows as it runs them: the main window, and the
// About window that belongs to it and that its menu opens.
struct ProgramWindows {
    explicit ProgramWindows(velirad::FaultReporter& reporter) : Form1(reporter), Form2(&Form1)
    {
        Form1.setAboutWindow(&Form2);
    }

    TForm1 Form1;
    TForm2 Form2;
};
