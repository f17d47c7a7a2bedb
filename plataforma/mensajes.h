#pragma once
// The one door for every message box of the program. Flags and answers are the Windows
// message-box values, so a call reads:
//   if (CajaMensaje(Mensaje, TituloAtencion, MB_YESNO | MB_ICONQUESTION) == IDYES) ...
// The GUI installs a QMessageBox implementation; tests install a scripted one that answers in
// turn and records what was asked. With none installed, the first button's answer is returned.

#include "plataforma/servicio.h"

#include <string>
#include <string_view>

enum : unsigned {
    MB_OK = 0x00, MB_OKCANCEL = 0x01, MB_ABORTRETRYIGNORE = 0x02, MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04, MB_RETRYCANCEL = 0x05,
    MB_ICONHAND = 0x10, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30, MB_ICONASTERISK = 0x40,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON1 = 0x000, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200,
};

enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

class ProveedorMensajes {
public:
    virtual ~ProveedorMensajes() = default;
    // Shows the message (cp1252 text and title) and returns the button chosen (IDOK, IDYES, ...).
    virtual int Mostrar(std::string_view texto, std::string_view titulo, unsigned flags) = 0;
};

// Implementations install through plataforma/servicio.h: Instalada<ProveedorMensajes>, or
// InstaladaDurante<ProveedorMensajes> for one owned elsewhere.

// Shows a message box and returns the button chosen.
int CajaMensaje(std::string_view texto, std::string_view titulo, unsigned flags);

// A plain message with an OK button and the application's title.
void MostrarMensaje(std::string_view texto);

// The answer of the first button of a set of flags (IDOK, IDYES, IDABORT, IDRETRY).
int RespuestaPorDefecto(unsigned flags);
