// Box 101's list through the combo box messages.
#include "equation_list.h"

#include "linespec/resource_ids.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "program_state.h"
#include "settings_format.h"

namespace linespec {

// Fills the combo box and reads it back by messages alone, with the position in the list as the
// only key to an entry. reset_equation_list puts the fixed entries in through insert_equation, and
// equation_list_entries collects what the box holds through equation_list_entry. An index counts
// from 0 and holds only until the next insertion or reset.
const std::vector<const char*>& built_in_equations()
{
    static const std::vector<const char*> entries = {
        SAMPLES_SEPARATOR,
        "cos(x)",
        "cos(x)+cos(2*x)",
        "cos(x)+cos(2*x)+cos(4*x)",
        "rnd(2)-1",
        "abs(x)<1 ? 1 : 0",
        "sin(x*x)",
        "sin(x)+cos(x)",
        "x-(x%1)",
        "x",
    };
    return entries;
}

void reset_equation_list(HWND dialog)
{
    SendDlgItemMessage(dialog, ID_EQUATION, CB_RESETCONTENT, 0, 0);
    int index = 0;
    for (const char* entry : built_in_equations()) insert_equation(dialog, index++, entry);
    SetDlgItemText(dialog, ID_EQUATION, program().equation_text);
}

// The entries from index on move down by one, so inserting at 0 puts an equation above all others.
void insert_equation(HWND dialog, int index, const char* text)
{
    SendDlgItemMessage(dialog, ID_EQUATION, CB_INSERTSTRING, static_cast<WPARAM>(index),
                       reinterpret_cast<LPARAM>(text));
}

std::string equation_list_entry(HWND dialog, int index)
{
    const LRESULT length = SendDlgItemMessage(dialog, ID_EQUATION, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return {};
    // One byte more than the length, for the closing zero: "cos(x)" has length 6, is read into 7
    // bytes and is cut back to 6.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const LRESULT copied = SendDlgItemMessage(dialog, ID_EQUATION, CB_GETLBTEXT, static_cast<WPARAM>(index),
                                              reinterpret_cast<LPARAM>(text.data()));
    if (copied < 0) return {};
    text.resize(static_cast<std::size_t>(copied) <= static_cast<std::size_t>(length) ? static_cast<std::size_t>(copied)
                                                                                     : static_cast<std::size_t>(length));
    return text;
}

std::vector<std::string> equation_list_entries(HWND dialog)
{
    std::vector<std::string> entries;
    const LRESULT count = SendDlgItemMessage(dialog, ID_EQUATION, CB_GETCOUNT, 0, 0);
    // A failed count is negative, so the loop does not run and the result is empty.
    for (int i = 0; i < count; ++i) entries.push_back(equation_list_entry(dialog, i));
    return entries;
}

}  // namespace linespec
