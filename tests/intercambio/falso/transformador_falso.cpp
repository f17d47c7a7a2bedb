// A converter program for the tests and the benchmark: it speaks the converters' protocol with
// the program's own dBASE and ini layers. It takes the interchange folder from SELTAVIO_DTEMP and
// the program's ini from SELTAVIO_INI, records what it received in "recibido.ini" there, and does
// what the file "control.ini" of that folder says, section [Control]:
//   Esperar=1     first wait until a file "SIGUE" appears in the folder (or it is killed)
//   Accion=tablas write the interchange tables of a school of Lineas subject lines (default 3),
//                 then report
//   Accion=informar  only report
//   Accion=nada   end without reporting
//   Accion=gestion   behave as a school-management system with its own store, the folder
//                 "gestion" of the interchange folder (the test seeds it with AsigNomt, GRUPOST,
//                 proft, AULAT, ASIGT and DIASHORAST): "exportar" hands the store's tables over
//                 to the program; "importar" takes what the program wrote back into the store
//                 (its SOLUC as the store's timetable HORARIO, and the catalogues and day and
//                 hour rows with the rows it added); then report
//   Resultado=n   the value reported in "Transformado" (default 1)
#include "plataforma/archivos.h"
#include "plataforma/dbf.h"
#include "plataforma/ini.h"
#include "plataforma/tabla.h"

#include <chrono>
#include <functional>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

std::string Entorno(const char *nombre)
{
    const char *v = std::getenv(nombre);
    return v ? v : "";
}

void Tabla(const std::string &carpeta, const char *nombre, std::vector<const char *> campos,
           int filas, const std::function<std::string(int fila, int campo)> &valor)
{
    TTabla t;
    t.SetDatabaseName(carpeta);
    t.SetTableName(std::string(nombre) + ".DBF");
    for (const char *c : campos)
        t.FieldDefs.push_back(std::string(c) == "HORAS" ? dbf::CampoReal(c) : dbf::CampoTexto(c, 40));
    t.CreateTable();
    t.Open();
    for (int f = 0; f < filas; ++f) {
        t.Append();
        for (size_t c = 0; c < campos.size(); ++c)
            t.FieldByName(campos[c])->SetAsString(valor(f, static_cast<int>(c)));
        t.Post();
    }
    t.Close();
}

std::string Codigo(const char *prefijo, int n) { return prefijo + std::to_string(n); }

// A school: 20 subjects, a group per 25 lines, a teacher per 20 lines, 40 rooms.
void EscribirTablas(const std::string &carpeta, int lineas)
{
    const int asignaturas = 20, grupos = lineas / 25 + 1, profes = lineas / 20 + 1, aulas = 40;
    Tabla(carpeta, "AsigNomt", {"NOMBRE", "COD", "CODLARGO"}, asignaturas, [](int f, int c) {
        return c == 0 ? "Asignatura " + std::to_string(f) : Codigo("A", f);
    });
    Tabla(carpeta, "GRUPOST", {"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"}, grupos, [](int f, int c) {
        switch (c) {
        case 0: return Codigo("G", f);
        case 1: return std::string("D");
        case 2: return std::string("ESO");
        case 3: return std::to_string(f / 26 + 1);
        default: return std::string(1, static_cast<char>('A' + f % 26));
        }
    });
    Tabla(carpeta, "proft", {"ABREV", "NOMBRE", "DEPART"}, profes, [](int f, int c) {
        return c == 0 ? Codigo("P", f) : c == 1 ? "Profesor " + std::to_string(f) : std::string("Dep");
    });
    Tabla(carpeta, "AULAT", {"ABREV", "NOMBRE", "EDIFICIO"}, aulas, [](int f, int c) {
        return c == 0 ? Codigo("U", f) : c == 1 ? "Aula " + std::to_string(f) : std::string("A");
    });
    Tabla(carpeta, "ASIGT", {"CASIG", "CPROF", "CGRUP", "CAULA", "HORAS", "SESIONES"}, lineas,
          [=](int f, int c) {
              const int horas = 1 + f % 3;
              switch (c) {
              case 0: return Codigo("A", f % asignaturas);
              case 1: return Codigo("P", f % profes);
              case 2: return Codigo("G", f / 25);
              case 3: return Codigo("U", f % aulas);
              case 4: return std::to_string(horas);
              default: return std::string(static_cast<size_t>(horas), '1');
              }
          });
}

// The tables of the store that go out and come back.
const char *const TablasGestion[] = {"AsigNomt", "GRUPOST", "proft", "AULAT", "ASIGT", "DIASHORAST"};

std::string Buscar(const std::string &carpeta, const std::string &nombre)
{
    return archivos::BuscarSinMayusculas(archivos::Unir(carpeta, nombre + ".DBF"));
}

bool Copiar(const std::string &destino, const std::string &origen)
{
    std::string bytes;
    return archivos::LeerTodo(origen, bytes) && archivos::EscribirTodo(destino, bytes);
}

bool Gestion(const std::string &carpeta, const std::string &verbo)
{
    const std::string almacen = archivos::Unir(carpeta, "gestion");
    if (verbo == "exportar") {
        for (const char *t : TablasGestion)
            if (archivos::Existe(Buscar(almacen, t)) && !Copiar(Buscar(carpeta, t), Buscar(almacen, t))) return false;
        return true;
    }
    if (!Copiar(Buscar(almacen, "HORARIO"), Buscar(carpeta, "SOLUC"))) return false;
    for (const char *t : TablasGestion)
        if (std::string(t) != "ASIGT" && archivos::Existe(Buscar(carpeta, t)) &&
            !Copiar(Buscar(almacen, t), Buscar(carpeta, t)))
            return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string carpeta = Entorno("SELTAVIO_DTEMP"), rutaIni = Entorno("SELTAVIO_INI");
    if (carpeta.empty() || rutaIni.empty()) return 2;

    ArchivoIni recibido(archivos::Unir(carpeta, "recibido.ini"));
    char programa[4096] = {};
    if (::readlink("/proc/self/exe", programa, sizeof programa - 1) < 0) programa[0] = 0;
    char cwd[4096] = {};
    if (!::getcwd(cwd, sizeof cwd)) cwd[0] = 0;
    std::string argumentos;
    for (int i = 1; i < argc; ++i) argumentos += (i > 1 ? "|" : "") + std::string(argv[i]);
    recibido.EscribirCadena("Recibido", "Programa", argv[0]);
    recibido.EscribirCadena("Recibido", "Argumentos", argumentos);
    recibido.EscribirCadena("Recibido", "Carpeta", cwd);
    recibido.EscribirCadena("Recibido", "DTEMP", carpeta);
    recibido.EscribirCadena("Recibido", "INI", rutaIni);

    ArchivoIni control(archivos::Unir(carpeta, "control.ini"));
    if (control.LeerEntero("Control", "Esperar", 0)) {
        // Bounded, so a test that forgets to release it leaves no process behind for long.
        for (int i = 0; i < 6000 && !archivos::Existe(archivos::Unir(carpeta, "SIGUE")); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string accion = control.LeerCadena("Control", "Accion", "informar");
    if (accion == "nada") return 0;
    if (accion == "tablas") EscribirTablas(carpeta, control.LeerEntero("Control", "Lineas", 3));
    if (accion == "gestion" && !Gestion(carpeta, argc > 1 ? argv[1] : "")) return 3;
    ArchivoIni ini(rutaIni);
    ini.EscribirEntero("Transformadores", "Transformado", control.LeerEntero("Control", "Resultado", 1));
    return 0;
}
