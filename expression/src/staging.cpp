// The outer part takes every instruction whose operands do not change in the inner
// loop. Its results go to frame slots of their own (after the program's frame), so
// that a register the inner part reuses for something else cannot overwrite them;
// later reads of the register are renamed to that slot.
#include "staging.h"

namespace lumira {

staged_code stage_for_inner_loop(const expression_program& program)
{
    staged_code staged;
    staged.frame_size = program.frame_size();
    staged.value_index = program.value_index;
    const instruction finish{opcode::finish, false, 0, 0, 0, 0};
    if (program.draws_random || program.assigns_letter) {
        staged.inner = program.runnable;
        if (staged.inner.empty()) staged.inner.push_back(finish);
        staged.outer.push_back(finish);
        return staged;
    }
    std::vector<std::uint32_t> location(staged.frame_size);
    for (std::uint32_t i = 0; i < location.size(); ++i) location[i] = i;
    std::vector<bool> varying(staged.frame_size, false);
    const std::uint32_t result = program.result_register();
    varying[input_X] = varying[input_UX] = varying[result] = true;

    for (instruction in : program.code) {
        if (in.op == opcode::report || in.op == opcode::finish) continue;
        bool depends = false;
        auto source = [&](std::uint32_t& index) {
            index = location[index];
            depends = depends || varying[index];
        };
        if (reads_frame_a(in.op)) source(in.a);
        if (reads_frame_b(in.op)) source(in.b);
        if (in.op == opcode::select) source(in.c);
        in.reports = false;
        if (depends) {
            location[in.dst] = in.dst;
            varying[in.dst] = true;
            staged.inner.push_back(in);
        } else {
            const auto slot = static_cast<std::uint32_t>(staged.frame_size++);
            varying.push_back(false);
            location[in.dst] = slot;
            in.dst = slot;
            staged.outer.push_back(in);
        }
    }
    staged.value_index = location[program.value_index];
    staged.outer.push_back(finish);
    staged.inner.push_back(instruction{opcode::finish, false, 0, staged.value_index, 0, 0});
    staged.outer = hand_over_values(std::move(staged.outer));
    staged.inner = hand_over_values(std::move(staged.inner));
    return staged;
}

}  // namespace lumira
