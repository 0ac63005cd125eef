// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's expected texts: the in-memory form taken through the same
// keystrokes as the page. Reads commands from standard input, a line each,
// fields separated by tabs, and after each command writes a line of JSON
// with the sixteen texts (in the order of the core's table of fields) and
// the fault reports that command brought:
//   R                     the form anew, as the page is opened
//   T name all|end text   a keystroke in the field: its whole text
//                         selected, or the caret at its end; text is the
//                         character typed, or nothing for Backspace
//   B                     a click of the button
//   S index               the chooser's pick of another gearbox
#include "tests/support/memory_form.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> parts(1);
    for (char c : line) {
        if (c == '\t') parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

std::string json(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    return out + '"';
}

// The text less its last character (a UTF-8 sequence).
std::string withoutLastCharacter(std::string text)
{
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80) break;
    }
    return text;
}

} // namespace

int main()
{
    auto form = std::make_unique<velirad::MemoryForm>();
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::vector<std::string> command = split(line);
        if (command[0] == "R") {
            form = std::make_unique<velirad::MemoryForm>();
        } else if (command[0] == "T" && command.size() == 4) {
            const std::string& name = command[1];
            const bool wholeSelected = command[2] == "all";
            const std::string& typed = command[3];
            std::string text = wholeSelected ? std::string() : form->text(name);
            if (typed.empty()) text = wholeSelected ? std::string() : withoutLastCharacter(text);
            else text += typed;
            form->edit(name, text);
        } else if (command[0] == "B") {
            form->clickButton1();
        } else if (command[0] == "S" && command.size() == 2) {
            form->selectGearbox(std::stoi(command[1]));
        } else {
            std::cerr << "unknown command: " << line << '\n';
            return 2;
        }
        std::string out = "{\"texts\":[";
        for (std::size_t i = 0; i < velirad::fieldStartupTexts.size(); ++i)
            out += (i ? "," : "") + json(form->text(velirad::fieldStartupTexts[i].name));
        out += "],\"reports\":[";
        for (std::size_t i = 0; i < form->reports().size(); ++i) out += (i ? "," : "") + json(form->reports()[i]);
        out += "]}";
        std::cout << out << '\n';
        form->clearReports();
    }
    return 0;
}
