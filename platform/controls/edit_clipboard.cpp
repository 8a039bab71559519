// The process-wide clipboard text.
#include "controls/edit_clipboard.h"

namespace platform::controls {

std::string& clipboard_text()
{
    static std::string text;
    return text;
}

}  // namespace platform::controls
