// The settings file: the program's own path with ".ini" for ".exe", so that a renamed or
// moved copy keeps its own settings beside it.

#include <windows.h>

#include <string>

#include "desktop/desktop.h"
#include "desktop/handle_owner_win32.h"

namespace {

// A settings file is a few lines; anything larger is not one.
constexpr DWORD LargestSettingsFile = 64 * 1024;
constexpr DWORD LongestPath = 32768;

// Empty when the program's path could not be had.
std::wstring SettingsPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        if (path.size() >= LongestPath) return {};
        path.resize(path.size() * 2);
    }
    const std::size_t name = path.find_last_of(L"\\/");
    const std::size_t dot = path.rfind(L'.');
    if (dot != std::wstring::npos && (name == std::wstring::npos || dot > name)) path.resize(dot);
    return path + L".ini";
}

}  // namespace

FileRead ReadSettingsFile(std::string& text) {
    const std::wstring path = SettingsPath();
    if (path.empty()) return FileRead::Unreadable;
    HandleOwner file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                   ? FileRead::Missing
                   : FileRead::Unreadable;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart > LargestSettingsFile) {
        return FileRead::Unreadable;
    }
    text.assign(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    if (!ReadFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &read, nullptr)) {
        return FileRead::Unreadable;
    }
    text.resize(read);
    return FileRead::Read;
}

bool WriteSettingsFile(std::string_view text) {
    const std::wstring path = SettingsPath();
    if (path.empty()) return false;
    // Written beside it first and then put in its place: a write cut short leaves the old
    // file whole.
    const std::wstring written = path + L".new";
    bool whole = false;
    {
        HandleOwner file(CreateFileW(written.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.Valid()) return false;
        DWORD done = 0;
        // On disk before the rename: otherwise a power cut may leave the renamed file
        // empty, and the old one is gone.
        whole = WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &done,
                          nullptr) != FALSE &&
                done == text.size() && FlushFileBuffers(file.Get()) != FALSE;
    }
    if (whole && MoveFileExW(written.c_str(), path.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    DeleteFileW(written.c_str());  // nothing more to do should it fail
    return false;
}
