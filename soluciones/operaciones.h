#pragma once
// Operations on the one solution in memory that need no window.

// Releases every free text that starts outside the week in use, or in a cell where its owner
// (teacher, group or room) has a session; every release marks the solution modified. A released
// slot is zeroed, its owners NINGUNO and its cell LIBRE.
void ValidarTextosLibres();
