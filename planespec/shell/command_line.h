// What planespec does with its command line: the files to open at start, and the
// options answered on the terminal without opening a window.
#pragma once

#include <string>
#include <vector>

namespace planespec {

// The arguments of a command line as the process entry joins them: blanks
// separate, double quotes group, and a backslash escapes a quote (2n backslashes
// before a quote are n backslashes, 2n + 1 are n and a literal quote).
std::vector<std::string> split_command_line(const char* line);

// --help and --version print their text and give the exit code 0; an unknown
// option prints the usage to standard error and gives 2; otherwise -1 (start the
// program). "--" ends the options: what follows is a file name.
int answer_text_options(int argc, const char* const* argv);

// Opens each file named on the command line, in order, as if chosen in the open
// dialog; a file that cannot be read says so and the others still open.
void open_command_line_files(const char* line);

}  // namespace planespec
