#include "informes/traducirinforme.h"

#include "motor/traducir.h"
#include "plataforma/informe.h"
#include "plataforma/ini.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace {

// The language file as it stands now, read apart from the one the lookups keep open; none when
// no language file is open.
std::unique_ptr<ArchivoIni> LeerIdioma()
{
    if (!IniIdioma) return nullptr;
    return std::make_unique<ArchivoIni>(IniIdioma->Ruta());
}

// The section a report form reads: "FormListas" reads "Listas".
std::string SeccionInforme(std::string_view nombreForm)
{
    if (nombreForm.substr(0, 4) == "Form") nombreForm.remove_prefix(4);
    return std::string(nombreForm.substr(0, 50));
}

// The named plain labels of the report, band after band, in creation order: what the form's
// section may name.
std::vector<TEtiquetaInforme *> EtiquetasTraducibles(TInforme &QR)
{
    std::vector<TEtiquetaInforme *> r;
    for (TBanda *banda : QR.Bandas())
        for (const auto &p : banda->Imprimibles())
            if (!p->Name.empty() && typeid(*p) == typeid(TEtiquetaInforme))
                r.push_back(static_cast<TEtiquetaInforme *>(p.get()));
    return r;
}

} // namespace

std::string TituloDeDiseno(std::string_view nombreForm, std::string_view componente, const std::string &diseno)
{
    const std::unique_ptr<ArchivoIni> ini = LeerIdioma();
    return ini ? ini->LeerCadena(SeccionInforme(nombreForm), componente, diseno) : diseno;
}

void TraducirInforme(TInforme &QR, std::string_view nombreForm)
{
    const std::unique_ptr<ArchivoIni> ini = LeerIdioma();
    if (!ini || nombreForm.empty()) return;
    const std::string seccion = SeccionInforme(nombreForm);
    if (ini->ExisteClave(seccion, nombreForm)) QR.Titulo = ini->LeerCadena(seccion, nombreForm, "");
    for (TEtiquetaInforme *e : EtiquetasTraducibles(QR))
        if (ini->ExisteClave(seccion, e->Name)) e->Caption = ini->LeerCadena(seccion, e->Name, "");
}
