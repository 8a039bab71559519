// The sampling loop and the transform step of rebuilding the signal.
#include "signal_builder.h"

#include "linespec/fft_complex.h"
#include "lumira/expression_program.h"

#include <new>
#include <optional>

namespace linespec {

void sample_equation(lumira::expression_state& evaluator, const char* equation, std::uint16_t count,
                     double start, double step, sample_array& signal, sample_array& spectrum)
{
    clear_samples(signal);
    clear_samples(spectrum);
    if (!equation) return;
    // Compiled once for the whole series; the copy keeps it while other texts pass
    // through the cache. Without memory to compile, the interpreter gives the same.
    std::optional<lumira::expression_runner> program;
    try {
        program.emplace(evaluator.programs().runner_for(equation));
    } catch (const std::bad_alloc&) {
    }
    double result = 0.0;
    for (int i = 0; i < count; ++i) {
        evaluator.inputs.X = sample_x(i, start, step);
        if ((program ? program->evaluate(evaluator, result) : lumira::interpret_expression(evaluator, equation, result)) == 1) {
            const float value = static_cast<float>(result);
            append_sample(signal, value, 0.0f);
            append_sample(spectrum, value, 0.0f);
        }
    }
}

void transform_spectrum(sample_array& spectrum, std::uint16_t count)
{
    if (spectrum.count != count) {
        clear_samples(spectrum);
        return;
    }
    fft_complex(spectrum, spectrum.count, +1);
    spectrum.transformed = 1;
}

}  // namespace linespec
