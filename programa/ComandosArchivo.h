#pragma once
// The main window's data-set commands: new, open, save, save as, the saved states, the backup
// settings, the history, the legacy solution file, the new solution and the merge of two data
// sets, with the save question every replacing command asks first.

#include "programa/VentanaPrincipal.h"

#include <string>

class TMarcosPrincipal;

// The path without the extension, in the case it has on disk; `nombre` gets the name without folder and
// extension.
std::string RutaSinExtension(const std::string &ruta, std::string &nombre);
// Forgets what described the data set in memory before it was replaced (new, open, import,
// merge, saved state): the solution views' state, the checks' flags and reports, the data
// frame's change flags.
void OlvidarConjuntoAnterior();

class TComandosArchivo {
public:
    TComandosArchivo(VentanaPrincipal &ventana, const TPartesVentana &partes, TMarcosPrincipal &marcos);

    void FileNew();
    void FileOpen();
    void MSalvarDatosClick();
    void MSalvarDatosComoClick();
    void MSalvarestadoactualClick();
    void MRecuperarEstadosAnterioresClick();
    // Restores saved state n of the data set, which keeps its own path.
    void RecuperarEstado(int n);
    void MCopiaSeguridadClick();
    // Opens a data set from the history.
    void AbrirHistoria(const std::string &ruta);
    // The data set whose file bytes are `contenido` opened under the path `ruta`, as a read of
    // that file opens it (frames and all), without the save question and without the history.
    // False when the bytes could not be read (after telling the user).
    bool AbrirContenido(const std::string &ruta, const std::string &contenido);
    // Asks for the solution file of a data set older than 'H' and reads it.
    void MAbrirSolClick();
    void NuevaSolucClick();
    void EjecutarCombinarHorarios();
    void MAsistenteCombinarHorarios2Click();

    // The save question (Yes / No / Cancel, "Archivo actual (%s) ha sido modificado."): true to
    // go on. Yes saves to RutaDatos; a save that fails or is declined counts as Cancel.
    bool PreguntarSalvar();
    // The same question before the data set in memory is replaced or the program ends, asked
    // only when a save would write something other than the file holds: true to go on.
    bool SalvarSiModificado();

private:
    // Whether the data or the solution changed since the last save and a save would write
    // something other than what the data set's file holds.
    bool HayQueSalvar() const;
    void AbrirLeido();
    // After a replacing command closed the frames and then read nothing: the data set still in
    // memory is shown again (its working tables refilled as a read fills them when `tablasNuevas`).
    void VolverAlConjunto(bool tablasNuevas);
    std::string ElegirArchivoAbrir(const std::string &carpeta, const std::string &titulo);
    std::string ElegirArchivoSalvar(const std::string &carpeta, const std::string &ruta,
                                    const std::string &titulo);

    VentanaPrincipal &v_;
    TPartesVentana p_;
    TMarcosPrincipal &m_;
};
