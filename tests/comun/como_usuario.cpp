/*
 * Runs a test action in a forked child and carries its text result back through a pipe, dropping
 * the child to user and group 65534 when it starts as root. The child writes everything it has to
 * the pipe and ends with _exit. The parent reads to end of file before it waits, and the child's
 * exit status tells a finished run apart from one where no ordinary user could be had. Temporales
 * lists the write temporaries left in a folder.
 */
#include "comun/como_usuario.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Exit status for a child that could not act as an ordinary user; the parent then puts the pipe
// text in motivo, not salida.
constexpr int SinUsuario = 3;

void EscribirTodoFd(int fd, const std::string &s)
{
    std::size_t hecho = 0;
    while (hecho < s.size()) {
        // Retries on EINTR and resumes after a partial write; any other error or a zero-byte write
        // stops silently.
        const ssize_t n = ::write(fd, s.data() + hecho, s.size() - hecho);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        hecho += static_cast<std::size_t>(n);
    }
}

} // namespace

ResultadoComoUsuario ComoUsuarioCorriente(const std::string &carpeta, const std::function<std::string()> &accion,
                                          const std::vector<gid_t> &grupos)
{
    ResultadoComoUsuario r;
    int tubo[2];
    if (::pipe(tubo) != 0) {
        r.motivo = "no pipe";
        return r;
    }
    const pid_t hijo = ::fork();
    if (hijo < 0) {
        ::close(tubo[0]);
        ::close(tubo[1]);
        r.motivo = "no fork";
        return r;
    }
    if (hijo == 0) {
        ::close(tubo[0]);
        // The groups are set before setgid and setuid, because once setuid drops root the process
        // can no longer change them.
        if (::geteuid() == 0) {
            std::vector<gid_t> todos = grupos;
            todos.push_back(GrupoCorriente);
            if (::setgroups(todos.size(), todos.data()) != 0 || ::setgid(GrupoCorriente) != 0 ||
                ::setuid(UsuarioCorriente) != 0) {
                EscribirTodoFd(tubo[1], "cannot become user 65534");
                ::_exit(SinUsuario);
            }
        }
        // Still being root here, or lacking write and search access to the folder, counts as no
        // ordinary user rather than as a failed test.
        if (::geteuid() == 0 || ::access(carpeta.c_str(), W_OK | X_OK) != 0) {
            EscribirTodoFd(tubo[1], "the test folder " + carpeta + " is out of an ordinary user's reach");
            ::_exit(SinUsuario);
        }
        std::string salida;
        try {
            // An exception becomes the output text, so the parent still sees a finished run and
            // can show the message.
            salida = accion();
        } catch (const std::exception &e) {
            salida = std::string("exception: ") + e.what();
        }
        EscribirTodoFd(tubo[1], salida);
        // No destructors or exit handlers of the parent's objects run twice.
        ::_exit(0);
    }
    ::close(tubo[1]);
    std::string leido;
    char b[4096];
    // End of file comes only when every write end is closed; the parent closed its own copy above,
    // so the loop ends once the child exits.
    for (;;) {
        const ssize_t n = ::read(tubo[0], b, sizeof b);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        leido.append(b, static_cast<std::size_t>(n));
    }
    ::close(tubo[0]);
    int estado = 0;
    while (::waitpid(hijo, &estado, 0) < 0 && errno == EINTR) {}
    // Exit 0 is a normal run; SinUsuario carries the reason; a signal or any other status still
    // counts as run, with a prefix before whatever text arrived.
    if (WIFEXITED(estado) && WEXITSTATUS(estado) == 0) {
        r.corrio = true;
        r.salida = leido;
    } else if (WIFEXITED(estado) && WEXITSTATUS(estado) == SinUsuario) {
        r.motivo = leido;
    } else {
        r.corrio = true;
        r.salida = "the child ended abnormally: " + leido;
    }
    return r;
}

void DarAlUsuarioCorriente(const std::string &ruta, gid_t grupo)
{
    if (::geteuid() == 0 && ::lchown(ruta.c_str(), UsuarioCorriente, grupo) != 0) {
        // The child then fails to write there, and the test says so.
    }
}

std::vector<std::string> Temporales(const std::string &carpeta)
{
    std::vector<std::string> r;
    std::error_code ec;
    // An error opening or advancing the folder ends the listing with the names gathered so far.
    for (std::filesystem::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (n.find(".tmp~") != std::string::npos) r.push_back(n);
    }
    std::sort(r.begin(), r.end());
    return r;
}
