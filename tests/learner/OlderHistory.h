#pragma once
// SQL that takes a history of this version back to what an earlier version
// of the tutor kept, for the tests of bringing a file up to date and the
// fuzzer's seeds: the objects each later step made go again, the latest
// step's first.
#include <string>

namespace olderhistory {

// Before the exercises' stable ids and the class server's outbox.
inline const std::string kBackToVersion9 =
    "DROP TABLE outbox_keys; DROP TABLE outbox_instead; DROP TABLE outbox_pairs; DROP TABLE outbox_chars;"
    " DROP TABLE outbox_wrong_codes; DROP TABLE outbox; DROP TABLE class_links; DROP TABLE cleared;"
    " DROP INDEX history_by_uuid; ALTER TABLE history DROP COLUMN uuid; PRAGMA user_version = 9;";

// Before the adaptive path's measures, state and hints.
inline const std::string kBackToVersion8 =
    kBackToVersion9 + " DROP TABLE char_hints; DROP TABLE path_state; DROP TABLE history_items; PRAGMA user_version = 8;";

// Before the codes typed instead and the review's right answers in a row.
inline const std::string kBackToVersion7 =
    kBackToVersion8 + " DROP TABLE char_wrong_codes; ALTER TABLE review_cards DROP COLUMN rights_in_row; PRAGMA user_version = 7;";

// Before the pairs of keys, the practice days, the goals, the clock's
// offset and the steadiness.
inline const std::string kBackToVersion6 =
    kBackToVersion7 + " DROP TABLE goals; DROP TABLE practice_days; DROP TABLE pair_stats; DROP TABLE pair_days;"
    " ALTER TABLE history DROP COLUMN steadiness; ALTER TABLE history DROP COLUMN utc_offset;"
    " PRAGMA user_version = 6;";

// Before the learner's own texts.
inline const std::string kBackToVersion5 =
    kBackToVersion6 + " ALTER TABLE history DROP COLUMN text; PRAGMA user_version = 5;";

// Before the left-early mark.
inline const std::string kBackToVersion4 =
    kBackToVersion5 + " ALTER TABLE history DROP COLUMN left_early; PRAGMA user_version = 4;";

// Before the maintenance table and the application id, when the history
// was kept under the name as typed.
inline const std::string kBackToVersion2 =
    kBackToVersion4 +
    " DROP TABLE maintenance; ALTER TABLE history DROP COLUMN keystrokes; ALTER TABLE history DROP COLUMN choices;"
    " ALTER TABLE history DROP COLUMN ideal_length; PRAGMA application_id = 0; PRAGMA user_version = 2;";

}  // namespace olderhistory
