#pragma once
// The desktop layer's whole-screen device context, released when this goes away.

#include <windows.h>

#include "desktop/desktop.h"

namespace e2e {

class ScreenDc {
  public:
    ScreenDc() : dc_(GetScreenDc()) {}
    ~ScreenDc() { ReleaseScreenDc(dc_); }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    DeviceContext Get() const { return dc_; }
    HDC Hdc() const { return reinterpret_cast<HDC>(dc_); }

  private:
    DeviceContext dc_;
};

}  // namespace e2e
