// The window manager's one record of state.
#include "user/user_state.h"

namespace platform::user {

UserState& user_state()
{
    static UserState state;
    return state;
}

}  // namespace platform::user
