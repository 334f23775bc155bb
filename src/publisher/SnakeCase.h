// How a parameter's key is spelt for the install-attribution SDK.
#pragma once

#include <string>
#include <string_view>

namespace VantoStudios::Suite::Analytics {

// "timeInApp" gives "time_in_app", and "userXP" "user_xp". Whatever is no ASCII letter, digit or underscore is
// dropped, and parts the words on either side of it.
std::string ToSnakeCase(std::string_view key);

}  // namespace VantoStudios::Suite::Analytics
