#pragma once
// SQL that takes a history of this version back to what an earlier version
// of the tutor kept, for the tests of bringing a file up to date: the
// objects each later step made go again, in the reverse order.
namespace olderhistory {

inline constexpr const char* kBackToVersion3 =
    "DROP TABLE goals; DROP TABLE practice_days; DROP TABLE pair_stats; DROP TABLE pair_days;"
    "ALTER TABLE history DROP COLUMN steadiness; ALTER TABLE history DROP COLUMN utc_offset;"
    "PRAGMA user_version = 3;";

inline constexpr const char* kBackToVersion2 =
    "DROP TABLE goals; DROP TABLE practice_days; DROP TABLE pair_stats; DROP TABLE pair_days;"
    "ALTER TABLE history DROP COLUMN steadiness; ALTER TABLE history DROP COLUMN utc_offset;"
    "DROP TABLE maintenance; PRAGMA application_id = 0; PRAGMA user_version = 2";

}  // namespace olderhistory
