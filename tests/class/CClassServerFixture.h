#pragma once
// A class server of the test's own: a PostgreSQL server started for the
// test (CPgTestServer), with dactyra-class's schema and two classes, 7A and
// 7B, whose login roles the tests connect as.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CPgTestServer.h"
#include "learner/class/CClassConnection.h"
#include "learner/class/CClassSchema.h"
#include "learner/class/CConnInfo.h"
#include "learner/class/CPqLibrary.h"

namespace classtest {

// A connection, or null (and a failure of the test).
inline std::unique_ptr<CClassConnection> Connect(const std::string& strConnInfo) {
  CConnInfo info;
  std::string strProblem;
  EXPECT_TRUE(info.Parse(*CPqLibrary::Get(), strConnInfo, strProblem)) << strProblem;
  auto pConn = std::make_unique<CClassConnection>(*CPqLibrary::Get());
  EXPECT_TRUE(pConn->Open(info, 5000)) << pConn->LastError();
  return pConn->IsOpen() ? std::move(pConn) : nullptr;
}

// Starts the server with the schema and the classes 7A (roles dactyra_class1_*) and 7B (dactyra_class2_*).
inline void StartClassServer(CPgTestServer& server) {
  ASSERT_NE(CPqLibrary::Get(), nullptr) << CPqLibrary::Problem();
  std::string strError;
  ASSERT_TRUE(server.Start(strError)) << strError;
  std::unique_ptr<CClassConnection> pAdmin = Connect(server.ConnInfo());
  ASSERT_TRUE(pAdmin);
  int nFrom = -1;
  ASSERT_TRUE(CClassSchema::Upgrade(*pAdmin, nFrom, strError)) << strError;
  ASSERT_EQ(nFrom, 0);
  for (const char* pszClass : {"7A", "7B"}) {
    std::string strLearner, strTeacher;
    ASSERT_TRUE(CClassSchema::AddClass(*pAdmin, pszClass, strLearner, strTeacher, strError)) << strError;
  }
}

// One number a query as the superuser gives.
inline long long Count(const CPgTestServer& server, const std::string& strSql) {
  std::unique_ptr<CClassConnection> pAdmin = Connect(server.ConnInfo());
  CClassConnection::CRows rows;
  if (!pAdmin || !pAdmin->Exec(strSql, {}, &rows) || rows.m_nRows != 1) {
    ADD_FAILURE() << strSql << ": " << (pAdmin ? pAdmin->LastError() : "");
    return -1;
  }
  return std::stoll(rows.Get(0, 0));
}

}  // namespace classtest

class CClassServerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    BeforeStart(m_server);
    classtest::StartClassServer(m_server);
  }

  // Lines for pg_hba.conf and the like, before the server starts.
  virtual void BeforeStart(CPgTestServer&) {}

  // The connection string of class 7A's (nClass 1) or 7B's (2) learners' or teacher's role.
  std::string LearnersOf(int nClass) const {
    return m_server.ConnInfo("postgres", "dactyra_class" + std::to_string(nClass) + "_learner");
  }
  std::string TeacherOf(int nClass) const {
    return m_server.ConnInfo("postgres", "dactyra_class" + std::to_string(nClass) + "_teacher");
  }

  static std::unique_ptr<CClassConnection> Connect(const std::string& strConnInfo) {
    return classtest::Connect(strConnInfo);
  }
  long long Count(const std::string& strSql) const { return classtest::Count(m_server, strSql); }

  CPgTestServer m_server;
};
