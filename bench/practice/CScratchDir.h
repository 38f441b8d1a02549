#pragma once
// A benchmark's own folder under the temporary directory, named after the
// benchmark and the process, removed when the benchmark is done with it.
#include <unistd.h>

#include <filesystem>
#include <string>

class CScratchDir {
 public:
  explicit CScratchDir(const std::string& strName)
      : m_path(std::filesystem::temp_directory_path() / ("dactyra-bench-" + strName + "-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(m_path);
  }
  ~CScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  CScratchDir(const CScratchDir&) = delete;
  CScratchDir& operator=(const CScratchDir&) = delete;

  std::string Path() const { return m_path.string(); }

  // Copies one file of the built content's folder strFolder into the same
  // folder here, so that a benchmark sees only the content it chose.
  void CopyBuilt(const std::string& strFolder, const std::string& strFile) const {
    std::filesystem::create_directories(m_path / strFolder);
    std::filesystem::copy_file(std::filesystem::path(DACTYRA_RUN_DIR) / strFolder / strFile, m_path / strFolder / strFile,
                               std::filesystem::copy_options::overwrite_existing);
  }

 private:
  std::filesystem::path m_path;
};
