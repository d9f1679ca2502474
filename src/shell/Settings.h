#pragma once

// The names and the address the game shows the player: in the credits of the
// About box and in the apology after an unexpected error.

#ifndef QUORVEL_CONTACT
#define QUORVEL_CONTACT ""
#endif

namespace quorvel::settings {

inline constexpr const char* kAuthorName = "The Quorvel developers";
// The card library is the game's own, its card art drawn for it.
inline constexpr const char* kCardLibraryAuthor = "the Quorvel developers";

// The address for reports of a fault, as whoever builds the game gives it
// (cmake -DQUORVEL_CONTACT=address); empty in a build that names none, which
// then points the player at the manual page instead of at an address that
// reaches nobody.
inline constexpr const char* kContactAddress = QUORVEL_CONTACT;
inline constexpr bool kHasContactAddress = kContactAddress[0] != '\0';
inline constexpr const char* kReportingGuide = "man quorvel, REPORTING BUGS";

} // namespace quorvel::settings
