#pragma once
// Who is at the other end of a local socket, as the kernel tells it
// (SO_PEERCRED): what a peer says about itself is never asked.

// The process at the other end of the connected local socket `fd` runs as
// this process's user.
bool peerIsThisUser(int fd);
