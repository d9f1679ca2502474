#pragma once

// The names and the address the game shows the player: in the credits of the
// About box and in the apology after an unexpected error.
namespace quorvel::settings {

inline constexpr const char* kAuthorName = "the Quorvel developers";
inline constexpr const char* kContactAddress = "quorvel@example.org";
inline constexpr const char* kCardLibraryAuthor = "the cardlib author";

} // namespace quorvel::settings
