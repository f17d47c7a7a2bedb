#pragma once
// The two working tables that are rebuilt from the data when a data set is read: "Depart.dbf"
// (the departments, field DEP) and "textocel.dbf" (the lines of the free texts, field TEXTO), in
// CarpetaTrabajo. Neither is emptied here: rows are added for what the arrays hold and the table
// lacks. A table that does not exist yet, or cannot be opened, is left alone: the data set in
// memory is the master copy and these tables only offer its values for picking.

// One row per department of the teachers in use that the table lacks; with `guionSiVacia`, a row
// "-" when the table is still empty afterwards.
void RellenarTablaDepart(bool guionSiVacia);

// One row per non-empty line of the used free texts that the table lacks.
void RellenarTablaTextosCelda();
