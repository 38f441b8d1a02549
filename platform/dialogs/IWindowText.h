#pragma once
// A control whose text can be read and set (GBK), for data exchange.
#include <string>

class IWindowText {
 public:
  virtual ~IWindowText() = default;
  virtual std::string GetWindowText() const = 0;
  virtual void SetWindowText(const std::string& gbk) = 0;
};
