// The outbox of progress.db: what the class server is to get, written with
// the exercise, read back whole, kept when the history is cleared, filled
// with the whole history once when the file first goes to a class; and the
// server's copies brought into the file as if typed here.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClassTestSupport.h"
#include "learner/CLearnerStore.h"
#include "learner/CUuid.h"
#include "learner/LearnerDays.h"

namespace {

using namespace classtest;

// Runs raw SQL through a connection of its own, so that a test can put rows into progress.db that
// CLearnerStore would not write itself. The callers let their store go out of scope first and open
// a new one afterwards, so the change is in the file before a store reads it. The ASSERT needs a
// void function and leaves only this one: the calling test goes on after a failed open.
void Exec(const std::string& strPath, const std::string& strSql) {
  sqlite3* pDb = nullptr;
  ASSERT_EQ(sqlite3_open(strPath.c_str(), &pDb), SQLITE_OK);
  char* pszError = nullptr;
  // sqlite3_exec runs the statements in turn and stops at the first that fails, so one call can
  // carry a whole script. The message stays null on success, which is why it is tested before it
  // is streamed; sqlite3_free takes null as well.
  EXPECT_EQ(sqlite3_exec(pDb, strSql.c_str(), nullptr, nullptr, &pszError), SQLITE_OK) << (pszError ? pszError : "");
  sqlite3_free(pszError);
  sqlite3_close(pDb);
}

// Follows exercises from writing to removal. The outbox is off in a new store, and switching it on
// does not reach back: the first exercise of Li stays out, so Li counts 1 and not 2 further down.
// An empty name counts the rows of both learners.
TEST(Outbox, AnExerciseGoesInWithItsHistoryRowAndComesBackWholeUntilTheServerHasIt) {
  CLearnerStore store;
  ASSERT_TRUE(store.Open(":memory:", nullptr));
  ASSERT_TRUE(store.WriteExercise("Li", English(kMonday)));
  EXPECT_EQ(store.CountOutbox({}), 0) << "no class: no outbox";

  store.SetOutbox(true);
  const CExerciseRecord english = English(kMonday + 60, 4);
  const CExerciseRecord wubi = Wubi(kMonday + 120, "\xBE\xAD", false);  // 经
  ASSERT_TRUE(store.WriteExercise("Li", english));
  ASSERT_TRUE(store.WriteExercise("Bob", wubi));
  EXPECT_EQ(store.CountOutbox("Li"), 1);
  EXPECT_EQ(store.CountOutbox({}), 2);

  // Reading takes nothing out; rows leave through RemoveFromOutbox, so the later reads see the
  // same ones again. They come in the order of writing, which the uses of back() below rely on.
  const std::vector<CClassExercise> arr = store.ReadOutbox(10);
  ASSERT_EQ(arr.size(), 2u);
  EXPECT_EQ(arr[0].m_strUser, "Li");
  EXPECT_EQ(arr[1].m_strUser, "Bob");
  EXPECT_EQ(arr[0].m_rec.m_row.m_nWhen, kMonday + 60);
  EXPECT_EQ(arr[0].m_rec.m_row.m_nLesson, 4);
  EXPECT_TRUE(SameRecord(arr[0].m_rec, english));
  EXPECT_TRUE(SameRecord(arr[1].m_rec, wubi));
  ASSERT_EQ(arr[1].m_rec.m_arrWords.size(), 1u);
  // The ids are the history's own, made when the exercise was written.
  const std::vector<std::string> arrLi = store.GetExerciseIds("Li");
  // Two ids, because the exercise written before the outbox was on has one too. The test looks the
  // id up in the list and so does not depend on the order of the ids.
  ASSERT_EQ(arrLi.size(), 2u);
  EXPECT_NE(std::find(arrLi.begin(), arrLi.end(), arr[0].m_strUuid), arrLi.end());
  // The id is held as raw bytes, and the high half of byte 6 is the version: a byte 0x4A gives 4.
  // The cast matters where char is signed, since a byte from 0x80 up would otherwise shift as a
  // negative number.
  EXPECT_EQ((static_cast<unsigned char>(arr[0].m_strUuid[6]) >> 4), 4) << "a version 4 UUID";
  EXPECT_NE(arr[0].m_strUuid, arr[1].m_strUuid);
  EXPECT_EQ(store.ReadOutbox(1).size(), 1u);

  // Every figure the tutor keeps goes: the learner's own text, the clock,
  // the steadiness, the pairs, the codes typed instead.
  const CExerciseRecord full = FullWubi(kMonday + 180);
  // SameRecord finds two empty lists equal, so the comparison below would prove nothing about
  // pairs and wrong codes if the recorder had made none.
  ASSERT_FALSE(full.m_arrPairs.empty());
  ASSERT_FALSE(full.m_arrWrongCodes.empty());
  ASSERT_TRUE(store.WriteExercise("Li", full));
  EXPECT_TRUE(SameRecord(store.ReadOutbox(10).back().m_rec, full));
  // Takes the full record out again, which leaves the two earlier rows for the checks that follow.
  // Removal goes by the row's outbox id, not by the exercise's UUID.
  ASSERT_TRUE(store.RemoveFromOutbox({store.ReadOutbox(10).back().m_nOutboxId}));

  ASSERT_TRUE(store.RemoveFromOutbox({arr[0].m_nOutboxId}));
  ASSERT_EQ(store.ReadOutbox(10).size(), 1u);
  EXPECT_EQ(store.ReadOutbox(10)[0].m_strUser, "Bob");
  EXPECT_EQ(store.GetHistory("Li", kEnglish, 10).size(), 2u) << "the history is not the outbox";
}

// Clears one course while both exercises still wait, then imports copies with the same ids. Of the
// three rows offered, the cleared English one is held back, the Wubi one is already here, and the
// later one comes in, hence the result 1.
TEST(Outbox, ClearingTheHistoryKeepsWhatTheServerHasNotTakenAndItsCopiesOutAfterwards) {
  CLearnerStore store;
  ASSERT_TRUE(store.Open(":memory:", nullptr));
  store.SetOutbox(true);
  ASSERT_TRUE(store.WriteExercise("Li", English(kMonday)));
  ASSERT_TRUE(store.WriteExercise("Li", Wubi(kMonday + 10, "\xBE\xAD", false)));
  std::vector<CClassExercise> arrServer = store.ReadOutbox(10);
  ASSERT_TRUE(store.ClearUser("Li", kEnglish));
  EXPECT_EQ(store.CountOutbox("Li"), 2) << "the teacher still gets the cleared exercise";
  EXPECT_TRUE(store.GetHistory("Li", kEnglish, 10).empty());

  // The server sends its copies back (another machine would), and one from later.
  CClassExercise later = arrServer[0];
  // The copy needs an id of its own to count as another exercise, and a time an hour after the
  // cleared one to count as typed after the clearing.
  later.m_strUuid = CUuid::Make();
  later.m_rec.m_row.m_nWhen = kMonday + 3600;
  arrServer.push_back(later);
  EXPECT_EQ(store.ImportExercises("Li", arrServer), 1) << "only what came after the clearing";
  ASSERT_EQ(store.GetHistory("Li", kEnglish, 10).size(), 1u);
  EXPECT_EQ(store.GetHistory("Li", kEnglish, 10)[0].m_nWhen, kMonday + 3600);
  EXPECT_EQ(store.GetHistory("Li", kWubi, 10).size(), 1u) << "the Wubi course was not cleared, and is here once";
}

// Two stores stand for two machines of one learner. Importing must feed the statistics and the
// review just as typing does, yet leave the outbox alone, or each machine would send the other's
// exercises back to the server.
TEST(Outbox, TheServersCopiesCountAsTypedHereOnceAndNeverGoBack) {
  CLearnerStore here;
  ASSERT_TRUE(here.Open(":memory:", nullptr));
  here.SetOutbox(true);
  ASSERT_TRUE(here.WriteExercise("Li", Wubi(kMonday + 5, "\xB8\xF8", true)));  // 给, here
  CLearnerStore there;
  ASSERT_TRUE(there.Open(":memory:", nullptr));
  there.SetOutbox(true);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(there.WriteExercise("Li", Wubi(kMonday + i, "\xBE\xAD", false)));
  std::vector<CClassExercise> arrThere = there.ReadOutbox(10);

  EXPECT_EQ(here.ImportExercises("Li", arrThere), 3);
  EXPECT_EQ(here.ImportExercises("Li", arrThere), 0) << "an id the file has is left out";
  EXPECT_EQ(here.CountOutbox("Li"), 1) << "only what was typed here goes to the server";
  EXPECT_EQ(here.GetHistory("Li", kWubi, 10).size(), 4u);
  const std::vector<CCharStat> arrChars = here.GetCharStats("Li");
  ASSERT_FALSE(arrChars.empty());
  EXPECT_EQ(arrChars[0].m_strChar, "\xBE\xAD");
  // One error from each of the three imported exercises. 给 was typed right here, so 经 heads the
  // list.
  EXPECT_EQ(arrChars[0].m_nErrors, 3);
  const std::vector<CReviewCard> arrCards = here.GetReviewCards("Li");
  // 给 was typed right and gets no card. The word comes with each Wubi() record as an error, even
  // with the one typed here, and still makes a single card.
  EXPECT_EQ(arrCards.size(), 2u) << "经 and the word 中国 are in the review";
  const std::vector<CKeyStat> arrKeys = here.GetKeyStats("Li", kWubi);
  ASSERT_FALSE(arrKeys.empty());
  EXPECT_EQ(arrKeys[0].m_chKey, 'x');
  // One press here and three imported. A wrong press counts under the key that was wanted, so the
  // three presses of z are presses of x with z typed instead.
  EXPECT_EQ(arrKeys[0].m_nPresses, 4);
  EXPECT_EQ(arrKeys[0].m_chTypedInstead, 'z');
}

// Linking must give the same result whether the history is copied in one part or in several; with
// nAtOnce at 1 each exercise is a part of its own, so a row lost or doubled between parts would
// change the counts.
TEST(Outbox, TheWholeHistoryJoinsOnceWhenTheFileFirstGoesToAClass) {
  // In one part, and one exercise a part (a long history goes a part at a time).
  for (const int nAtOnce : {COutbox::kLinkAtOnce, 1}) {
    SCOPED_TRACE(nAtOnce);
    // The folder is named after the part size, so a failed first round keeps its database when the
    // second round makes its own.
    CScratch scratch("part" + std::to_string(nAtOnce));
    const std::string strPath = scratch.Path("progress.db");
    {
      // Written with the outbox off, so both exercises are in the history alone. The block closes
      // the store before the file is changed from outside.
      CLearnerStore store;
      ASSERT_TRUE(store.Open(strPath, nullptr));
      ASSERT_TRUE(store.WriteExercise("Li", English(kMonday)));
      ASSERT_TRUE(store.WriteExercise("Bob", Wubi(kMonday + 1, "\xBE\xAD", false)));
    }
    // An exercise of a version before the ids.
    Exec(strPath, "UPDATE history SET uuid = NULL WHERE user_id = (SELECT id FROM users WHERE name = x'426F62')");
    CLearnerStore store;
    ASSERT_TRUE(store.Open(strPath, nullptr));
    store.SetOutbox(true);
    // This one enters the outbox as it is written, before the link. Linking then has to add just
    // the two older exercises: 1 + 2 = 3.
    ASSERT_TRUE(store.WriteExercise("Li", English(kMonday + 2)));
    ASSERT_TRUE(store.LinkClass("初一（3）班", nAtOnce));
    EXPECT_EQ(store.CountOutbox({}), 3) << "the one waiting already is not copied twice";
    const std::vector<CClassExercise> arr = store.ReadOutbox(10);
    ASSERT_EQ(arr.size(), 3u);
    // Found by name, as the test makes no claim about the order in which linking adds rows.
    const auto bob =
        std::find_if(arr.begin(), arr.end(), [](const CClassExercise& ex) { return ex.m_strUser == "Bob"; });
    ASSERT_NE(bob, arr.end());
    EXPECT_EQ(bob->m_strUuid.size(), CUuid::kBytes) << "given an id on the way";
    // The new id must be stored in the history too, not just in the outbox. Otherwise the server's
    // copy would come back under an id the file does not know and be imported as a second
    // exercise.
    EXPECT_EQ(store.GetExerciseIds("Bob"), std::vector<std::string>{bob->m_strUuid});
    ASSERT_EQ(bob->m_rec.m_arrChars.size(), 1u);
    EXPECT_EQ(bob->m_rec.m_arrKeys.size(), 1u);

    std::vector<std::int64_t> arrIds;
    for (const CClassExercise& ex : arr) arrIds.push_back(ex.m_nOutboxId);
    // Empties the outbox, so that the counts below show what each further LinkClass adds: nothing
    // for the same class name, all three exercises for another one.
    ASSERT_TRUE(store.RemoveFromOutbox(arrIds));
    ASSERT_TRUE(store.LinkClass("初一（3）班", nAtOnce));
    EXPECT_EQ(store.CountOutbox({}), 0) << "once per class";
    ASSERT_TRUE(store.LinkClass("初二（1）班", nAtOnce));
    EXPECT_EQ(store.CountOutbox({}), 3) << "a learner's new class gets the history too";
  }
}

// Values from the file are put within bounds on reading, and detail rows that make no sense are
// dropped without losing the exercise they belong to.
TEST(Outbox, CraftedRowsComeBackWithinBoundsAndOnesThatCannotBeSentGo) {
  CScratch scratch;
  const std::string strPath = scratch.Path("progress.db");
  {
    CLearnerStore store;
    ASSERT_TRUE(store.Open(strPath, nullptr));
    store.SetOutbox(true);
    ASSERT_TRUE(store.WriteExercise("Li", Wubi(kMonday, "\xBE\xAD", false)));
  }
  // The numbers lie at the ends of 64 bits, so the bounds must be applied before any narrowing to
  // int. The low 32 bits of 4611686018427387904 are zero: cut first, the accuracy would read 0
  // instead of 100 and the errors 0 instead of 3. The added details belong to outbox row 1, the
  // exercise just written; row 7 is a second exercise whose id is a single byte.
  Exec(strPath,
       "UPDATE outbox SET ended = -9223372036854775808, accuracy = 4611686018427387904, duration_ms = -5;"
       "UPDATE outbox_keys SET presses = 3, errors = 4611686018427387904;"
       "UPDATE outbox SET utc_offset = 9223372036854775807, steadiness = -4;"
       "INSERT INTO outbox_chars VALUES(1, 0, x'BEADBEAD', 1, 1, 1, 1);"  // not one character
       "INSERT INTO outbox_keys VALUES(1, 1000, 1, 1, 1);"                // not a key
       "INSERT INTO outbox_pairs VALUES(1, 70000, 1, 1, 1);"              // not a pair of keys
       "INSERT INTO outbox_wrong_codes VALUES(1, x'BEAD', 'abcdefghijklmnop', 1);"  // longer than a code
       "INSERT INTO outbox VALUES(7, x'01', 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, x'', NULL, NULL);");
  CLearnerStore store;
  ASSERT_TRUE(store.Open(strPath, nullptr));
  const std::vector<CClassExercise> arr = store.ReadOutbox(10);
  ASSERT_EQ(arr.size(), 1u) << "an id that is no UUID cannot be sent";
  const CHistoryRow& row = arr[0].m_rec.m_row;
  EXPECT_EQ(row.m_nWhen, 0);
  EXPECT_EQ(row.m_nAccuracy, 100);
  EXPECT_EQ(row.m_nDurationMs, 0);
  EXPECT_EQ(row.m_nUtcOffset, 18 * 3600);
  EXPECT_EQ(row.m_nSteadiness, 0);
  EXPECT_TRUE(arr[0].m_rec.m_arrPairs.empty());
  // Passes with the overlong code dropped or shortened. What it rules out is a second entry, or a
  // typed code of more than 9 bytes such as the 16 letters inserted above.
  EXPECT_TRUE(arr[0].m_rec.m_arrWrongCodes.size() <= 1u);
  for (const CWrongCodeTally& wrong : arr[0].m_rec.m_arrWrongCodes) EXPECT_LE(wrong.m_strTyped.size(), 9u);
  ASSERT_EQ(arr[0].m_rec.m_arrKeys.size(), 1u);
  EXPECT_EQ(arr[0].m_rec.m_arrKeys[0].m_nErrors, 3) << "no more errors than presses";
  EXPECT_EQ(arr[0].m_rec.m_arrChars.size(), 1u);
  // Just the readable row is named here, so the count of 0 shows that row 7 has gone without being
  // asked for. Left in, it would keep the outbox from ever becoming empty.
  ASSERT_TRUE(store.RemoveFromOutbox({arr[0].m_nOutboxId}));
  EXPECT_EQ(store.CountOutbox({}), 0) << "the row that could never be sent went with them";
}

}  // namespace
