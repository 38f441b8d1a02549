#pragma once
// One exercise as the class server knows it: its stable id, the learner it
// belongs to and everything it added to the history. The outbox hands them
// to the sender; the server's copies of a learner's exercises come back so.
#include <cstdint>
#include <string>

#include "CExerciseRecord.h"

struct CClassExercise {
  std::int64_t m_nOutboxId = 0;  // its row in the outbox; 0 for one read from the server
  std::string m_strUuid;         // CUuid's 16 bytes
  std::string m_strUser;         // the user key, GBK
  CExerciseRecord m_rec;
};
