#pragma once
// Before each test every layer's run state goes back to its value at program start, through the
// same resets the program calls, and the settings read from the configuration files go back to
// the values they held before the first test; each test then runs in a fresh empty folder of its
// own as the current directory (the working folder), removed when it ends. So a test program
// passes run whole and in any order, and no test writes beside the checkout.
//
// entorno_programa.cpp installs the listener in every test program; the window test programs add
// their window layers' resets with AnadirReinicioCapa from a global's initialiser.

// The headless layers' resets and the settings put back.
void ReiniciarCapas();

// One more reset for ReiniciarCapas to call, after the headless ones.
void AnadirReinicioCapa(void (*reinicio)());

// Appends the test event listener that does the above around each test.
void InstalarReinicioPorPrueba();
