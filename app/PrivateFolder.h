#pragma once
// Folders that only this user can reach, for files that other local users must
// not be able to plant, replace or read: the one-copy lock and its socket.

#include <QString>

// `path` is a folder of this user's own, mode 0700, and not a symbolic link
// (checked with lstat, so a link is never followed).
bool isPrivateFolder(const QString& path);

// The session's runtime folder when it is private; else <temp>/olio-<uid>,
// made with mode 0700 and checked the same way after making it. Empty when
// neither is private: another user may have taken the name first.
QString privateRuntimeFolder();
