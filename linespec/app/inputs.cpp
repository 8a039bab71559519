// validate_inputs, build_signal and show_inputs over the fields of the main dialog.
#include "inputs.h"

#include "equation_list.h"
#include "linespec/resource_ids.h"
#include "lumira/expression.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/kernel.h"
#include "program_state.h"
#include "sample_counts.h"
#include "settings_file.h"
#include "signal_builder.h"

namespace linespec {

namespace {

// Carries typed text through the expression evaluator into program_state, which keeps each range
// text beside its value. build_signal takes its numbers from that state and not from the fields,
// so validate_inputs or evaluate_range_texts has to run before it. show_inputs goes the other way
// and writes the state back into the fields. Field texts are read into buffers of this size,
// closing zero included, and longer ones are cut.
constexpr int FIELD_BUFFER_SIZE = 256;

void set_status(HWND dialog, const char* text) { SetDlgItemText(dialog, ID_STATUS_LINE, text); }

// Reads a range field; on a value, stores both its text and the value.
bool read_range_field(HWND dialog, int id, char (&text_out)[TEXT_BUFFER_SIZE], double& value_out)
{
    char text[FIELD_BUFFER_SIZE];
    GetDlgItemText(dialog, id, text, sizeof text);
    double value = 0.0;
    // A result of 0 means that the text gave no value. Both outputs are then left alone, so the
    // earlier text and value still belong together.
    if (lumira::evaluate_expression(lumira::program_expression_state(), text, value) == 0) return false;
    store_text(text_out, text);
    value_out = value;
    return true;
}

}  // namespace

std::int16_t validate_inputs(HWND dialog)
{
    program_state& p = program();
    char equation[FIELD_BUFFER_SIZE];
    GetDlgItemText(dialog, ID_EQUATION, equation, sizeof equation);
    // Only whether the equation evaluates matters here; its value is dropped.
    double ignored = 0.0;
    if (lumira::evaluate_expression(lumira::program_expression_state(), equation, ignored) == 0) return 0;
    store_text(p.equation_text, equation);
    // Typing sets the flag, and clearing it here puts an edited equation into the list once, not
    // again at each later Draw.
    if (p.equation_edited) {
        insert_equation(dialog, 0, p.equation_text);
        p.equation_edited = false;
    }

    if (!read_range_field(dialog, ID_START, p.start_text, p.start_value)) return 0;
    if (!read_range_field(dialog, ID_END, p.end_text, p.end_value)) return 0;

    BOOL translated = FALSE;
    // The last argument asks for an unsigned number; text that is not one leaves translated FALSE
    // and ends in the message below.
    const UINT samples = GetDlgItemInt(dialog, ID_SAMPLES, &translated, FALSE);
    if (translated && is_allowed_sample_count(samples)) {
        p.sample_count = static_cast<std::uint16_t>(samples);
        // Start plus sample_count steps lands on the end: 0 to 8 with 16 samples gives a step of
        // 0.5.
        p.sample_step = (p.end_value - p.start_value) / p.sample_count;
        show_inputs(dialog);
#ifdef __EMSCRIPTEN__
        // A page is closed without the program hearing of it: the browser build
        // keeps the settings as soon as they are accepted, not only at the end.
        save_settings(dialog);
#endif
        return 1;
    }
    MessageBox(p.main_window, "Number of Samples must be a power of 2\nbetween 8 and 1024 !",
               "Incorrect Number of Samples", MB_ICONEXCLAMATION | MB_OK);
    return 0;
}

// sample_equation must come first because it fills both arrays, and transform_spectrum then works
// on spectrum_array in place while signal_array keeps the plain samples. The start and step used
// are noted in between, so that the exported x values match the samples even after the inputs have
// changed.
void build_signal(HWND dialog)
{
    program_state& p = program();
    set_status(dialog, "  Building function ...");
    sample_equation(lumira::program_expression_state(), p.equation_text, p.sample_count, p.start_value,
                    p.sample_step, p.signal_array, p.spectrum_array);
    p.sampled_start = p.start_value;
    p.sampled_step = p.sample_step;
    set_status(dialog, "  Executing FFT ...");
    transform_spectrum(p.spectrum_array, p.sample_count);
    set_status(dialog, "");
}

void show_inputs(HWND dialog)
{
    const program_state& p = program();
    SetDlgItemText(dialog, ID_EQUATION, p.equation_text);
    SetDlgItemText(dialog, ID_START, p.start_text);
    SetDlgItemText(dialog, ID_END, p.end_text);
    SetDlgItemInt(dialog, ID_SAMPLES, p.sample_count, FALSE);
}

void evaluate_range_texts()
{
    program_state& p = program();
    lumira::expression_state& evaluator = lumira::program_expression_state();
    double value = 0.0;
    if (lumira::evaluate_expression(evaluator, p.start_text, value) != 0) p.start_value = value;
    if (lumira::evaluate_expression(evaluator, p.end_text, value) != 0) p.end_value = value;
    // Computed whether or not the texts gave values, so the step agrees with the start, end and
    // count now in the state.
    p.sample_step = (p.end_value - p.start_value) / p.sample_count;
}

}  // namespace linespec
