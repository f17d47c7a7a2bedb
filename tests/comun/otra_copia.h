#pragma once
// Another copy of the program working in a folder, as a child process that holds the folder's
// lock file the way a running copy does, until it is told to end or is killed.

#include "principal/tomacarpeta.h"

#include <string>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

class OtraCopia {
public:
    // Starts the child; Tiene() says whether it got the hold of `carpeta`.
    explicit OtraCopia(const std::string &carpeta)
    {
        const std::string ruta = carpeta + "/" + ArchivoToma;
        int tubo[2];
        if (::pipe(tubo) != 0) return;
        hijo_ = ::fork();
        if (hijo_ == 0) {
            // Only system calls here: the child of a process with threads.
            ::close(tubo[0]);
            const int fd = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            const char tiene = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 1 : 0;
            (void)!::write(tubo[1], &tiene, 1);
            for (;;) ::pause();
        }
        ::close(tubo[1]);
        char tiene = 0;
        if (hijo_ > 0 && ::read(tubo[0], &tiene, 1) == 1) tiene_ = tiene == 1;
        ::close(tubo[0]);
    }
    ~OtraCopia() { Morir(); }
    OtraCopia(const OtraCopia &) = delete;
    OtraCopia &operator=(const OtraCopia &) = delete;

    bool Tiene() const { return tiene_; }
    // The copy dies at once, as in a crash: it cleans nothing up.
    void Morir()
    {
        if (hijo_ <= 0) return;
        ::kill(hijo_, SIGKILL);
        ::waitpid(hijo_, nullptr, 0);
        hijo_ = -1;
    }

private:
    pid_t hijo_ = -1;
    bool tiene_ = false;
};
