// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fields/field_set.h"
#include "calc/handlers/gearbox_presets.h"
#include "calc/handlers/speed_calculation.h"
#include "tests/support/memory_form.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace velirad {
namespace {

// Random user sessions against a model that keeps only what the user put
// into the input fields. After every edit the inputs must be as the user
// left them; once any pass has run, the form must hold exactly what one more
// pass over its own texts would leave, and, where that pass runs without a
// fault, the results a fresh form computes from the same inputs.
class Session {
public:
    // The model starts from the start-up text of each input field, so `check()` can compare the
    // inputs even before the first edit.
    explicit Session(unsigned seed) : random_(seed)
    {
        for (const auto& field : fieldStartupTexts)
            if (isInput(field.name)) inputs_[std::string(field.name)] = field.text;
    }

    void step()
    {
        // Every random choice is a plain remainder of the generator's output rather than a
        // standard distribution, whose results differ between libraries.
        switch (random_() % 6) {
        case 0: typeCharacter(); break;
        case 1: deleteCharacter(); break;
        case 2: pasteText(); break;
        case 3: pickGearbox(); break;
        case 4: form_.clickButton1(); break;
        default: typeIntoResult(); break;
        }
    }

    void check() const
    {
        for (const auto& [name, text] : inputs_) ASSERT_EQ(form_.text(name), text) << name;
        // Returning here also skips the comparison after a result was typed over and no pass has
        // run yet.
        if (form_.passesRun() == 0) return; // the start-up results are not computed ones

        // The pass runs on a copy, so checking never alters the session's own form.
        MemoryFieldSet again(form_.fields().texts());
        bool faulted = false;
        try {
            Button1Click(again);
        } catch (const std::exception&) {
            // A fault does not end the check: the texts left up to the throw must still equal the
            // form's.
            faulted = true;
        }
        ASSERT_EQ(again.texts(), form_.fields().texts()) << "a pass would still change a field";
        if (faulted) return;

        MemoryFieldSet fresh;
        for (const auto& [name, text] : inputs_) fresh.setText(name, text);
        Button1Click(fresh);
        ASSERT_EQ(fresh.texts(), form_.fields().texts()) << "the results differ from a fresh pass";
    }

    const MemoryForm& form() const { return form_; }

private:
    // `substr(0, 4)` is fine for names shorter than four characters, as it then returns the whole
    // name.
    static bool isInput(std::string_view name) { return name != field::z1_z2 && name.substr(0, 4) != "Edit"; }

    // The reference is to a map key, which stays valid while `edit()` assigns to that entry. The
    // map must not be empty, or the remainder would divide by zero.
    const std::string& anyInput()
    {
        auto it = inputs_.begin();
        std::advance(it, static_cast<long>(random_() % inputs_.size()));
        return it->first;
    }

    char numberCharacter()
    {
        // Digits fill 40 of the 52 places, so most texts stay close to numbers while signs,
        // exponents and stray letters still turn up. The `- 1` leaves out the terminating null.
        static constexpr char characters[] = "0123456789012345678901234567890123456789..--+eE $x,a";
        return characters[random_() % (sizeof characters - 1)];
    }

    void edit(const std::string& name, std::string text)
    {
        inputs_[name] = text;
        form_.edit(name, text);
    }

    void typeCharacter()
    {
        const std::string& name = anyInput();
        std::string text = inputs_[name];
        // The `+ 1` allows insertion after the last character, and gives position 0 for an empty
        // text.
        text.insert(random_() % (text.size() + 1), 1, numberCharacter());
        edit(name, text);
    }

    void deleteCharacter()
    {
        const std::string& name = anyInput();
        std::string text = inputs_[name];
        // Without this return, the remainder below would divide by zero.
        if (text.empty()) return;
        text.erase(random_() % text.size(), 1);
        edit(name, text);
    }

    void pasteText()
    {
        const std::string& name = anyInput();
        std::string text;
        // One draw in eight gives 20000 to 39999 characters, the others 0 to 29, so a paste may
        // also empty the field.
        const std::size_t length = random_() % 8 == 0 ? 20000 + random_() % 20000 : random_() % 30;
        for (std::size_t i = 0; i < length; ++i) text.push_back(numberCharacter());
        // Half of the pastes are replaced by a plain number from 0.0 to 4999.99.
        if (random_() % 2) text = std::to_string(random_() % 5000) + "." + std::to_string(random_() % 100);
        edit(name, text);
    }

    void pickGearbox()
    {
        // With three presets the remainder is 0 to 3 and the index -1 to 2; at -1 the model
        // expects no input to change.
        const int index = static_cast<int>(random_() % (gearboxPresets.size() + 1)) - 1;
        if (index >= 0)
            for (std::size_t gear = 0; gear < gears.size(); ++gear)
                inputs_[std::string(gears[gear].ratioField)] = gearboxPresets[static_cast<std::size_t>(index)].ratios[gear];
        form_.selectGearbox(index);
    }

    // The typed text is kept out of `inputs_`; once a pass has run, `check()` passes only if the
    // form has replaced it with the computed result.
    void typeIntoResult()
    {
        static constexpr std::string_view results[] = {field::z1_z2, field::Edit1, field::Edit2,
                                                      field::Edit3, field::Edit4, field::Edit5};
        form_.edit(results[random_() % 6], std::to_string(random_() % 100));
    }

    std::mt19937 random_;
    MemoryForm form_;
    std::map<std::string, std::string> inputs_;
};

TEST(Stress, RandomEditsKeepTheFormConsistent)
{
    constexpr int sessions = 20;
    constexpr int editsPerSession = 1000;
    for (unsigned seed = 1; seed <= sessions; ++seed) {
        Session session(seed);
        for (int edit = 0; edit < editsPerSession; ++edit) {
            session.step();
            ASSERT_LE(session.form().deepestNesting(), 7);
            // An ASSERT inside `check()` only returns from `check()`; this wrapper stops the whole
            // test at the first failure and names the seed and edit to replay.
            ASSERT_NO_FATAL_FAILURE(session.check()) << "seed " << seed << ", edit " << edit;
        }
    }
}

} // namespace
} // namespace velirad
