// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The About window: the page's dialog, given its title and the memo's text
// (with the site's address) as the page is built, and shown modally.
class TForm2 {
public:
    TForm2();
    void showModal();
};
