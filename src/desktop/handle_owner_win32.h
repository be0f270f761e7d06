#pragma once
// Owner of a kernel handle that the system gives as INVALID_HANDLE_VALUE on failure (a
// file, a snapshot of the system's processes): closed on every path.

#include <windows.h>

class HandleOwner {
  public:
    explicit HandleOwner(HANDLE handle) : handle_(handle) {}
    ~HandleOwner() {
        if (Valid()) CloseHandle(handle_);
    }
    HandleOwner(const HandleOwner&) = delete;
    HandleOwner& operator=(const HandleOwner&) = delete;
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }

  private:
    HANDLE handle_;
};
