/*
 * Takes a non-blocking flock on a file and keeps the descriptor only when the lock is won.
 */
#include "platform/CerrojoFichero.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

CerrojoFichero::~CerrojoFichero() { Suelta(); }

bool CerrojoFichero::Toma(const std::string& ruta) {
  if (fd_ >= 0) return true;
  errorApertura_ = 0;
  const int fd = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    errorApertura_ = errno;
    return false;
  }
  int r;
  // A signal can interrupt the call, so only EINTR is retried; a lock held elsewhere fails at
  // once.
  do r = ::flock(fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void CerrojoFichero::Suelta() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}
