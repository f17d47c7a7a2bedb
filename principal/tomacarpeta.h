#pragma once
// The hold of a working folder: one copy of the program works in a folder at a time, because its
// working tables, its settings and its backup there are shared files that a second copy would
// re-create or overwrite under the first one.
//
// The hold is an exclusive flock(2) on the file "Seltavio.lck" in the folder. The kernel lets it go
// when the copy that has it ends in any way (a crash or a kill included), so a copy that died
// leaves no hold behind: the file it leaves is only a file, and the next start takes it. The
// descriptor is not passed on to the programs the copy starts (converters), which would otherwise
// keep the hold past its end.
//
// Within one copy the hold of a folder is shared: a second TomaCarpeta on the same folder in the
// same process has it too, and the folder is let go when the last of them goes.
//
// A folder where the file can be neither made nor opened (read-only, and never held) is held by
// nobody: it is taken without a hold, as nobody can write there either.

#include <memory>
#include <string>

inline constexpr char ArchivoToma[] = "Seltavio.lck";

struct CerrojoCarpeta;   // the open lock file

class TomaCarpeta {
public:
    // Tries to take the hold of `carpeta` for this copy; never waits.
    explicit TomaCarpeta(const std::string &carpeta);
    ~TomaCarpeta();
    TomaCarpeta(const TomaCarpeta &) = delete;
    TomaCarpeta &operator=(const TomaCarpeta &) = delete;

    // False when another copy of the program holds the folder.
    bool Tomada() const { return tomada_; }

private:
    std::shared_ptr<CerrojoCarpeta> cerrojo_;
    bool tomada_ = false;
};
