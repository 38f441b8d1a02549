#pragma once
// A whole-program test that also reads what dactyra-progress prints on the
// program's data folder. The test's target defines DACTYRA_PROGRESS, the
// built tool's path.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "CProgramRun.h"

class CProgressRun : public CProgramRun {
 protected:
  // Runs dactyra-progress on the scratch folder; its exit status and output.
  int Report(const std::string& strArgs, std::string& strOut) const {
    const std::string strCommand = "'" + std::string(DACTYRA_PROGRESS) + "' --data '" + m_dir.string() + "' " +
                                   strArgs + " >'" + (m_dir / "report.txt").string() + "' 2>&1";
    const int nStatus = std::system(strCommand.c_str());
    strOut = ReadFile("report.txt");
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
  }
};
