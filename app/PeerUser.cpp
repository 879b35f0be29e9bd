#include "app/PeerUser.h"

#include <sys/socket.h>
#include <unistd.h>

bool peerIsThisUser(int fd) {
  struct ucred peer {};
  socklen_t length = sizeof peer;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || length != sizeof peer) return false;
  return peer.uid == ::geteuid();
}
