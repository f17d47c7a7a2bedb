#pragma once
// The order of a data page's table: switching it to the index of a sort field, and rewriting its
// line numbers N so that they follow the order it shows.

#include <string_view>
#include <vector>

class TTabla;

// Switches the table to an index whose first field is `campo`; when its current index already
// begins with that field, or no index does, the index is left as it is.
void OrdenarPor(TTabla &t, std::string_view campo);

// Rewrites N of every row the table shows (its range and filter) as 1..n in its current order,
// through N2 as scratch, and leaves it in N order on its first row. Rows it does not show keep
// their N and N2. The table's controls are disabled meanwhile, so no row is repainted or heard
// by the data-change handlers one by one. A closed table is left alone.
void Renumerar(TTabla &t);

// As Renumerar, in the order of `ids` (the rows' ID): the rows listed take 1, 2, 3... in that
// order, skipping IDs the table does not show; rows whose ID is not listed follow, in the table's
// current order.
void RenumerarComo(TTabla &t, const std::vector<int> &ids);

// The row whose ID is `id`, just posted, moved to its place in the order of the sort field
// `orden` among the rows the table shows, which keep theirs (after the rows of its key, as the
// index puts a new record); the rows are then numbered 1..n as they show, and the current row
// stays current. Nothing is walked when the row already stands in its place. A row the table
// does not show, and a field no index begins with, leave the table alone.
void ColocarLinea(TTabla &t, std::string_view orden, int id);

// Makes the row whose ID is `id` the current one, when the table shows it.
void IrALinea(TTabla &t, int id);
