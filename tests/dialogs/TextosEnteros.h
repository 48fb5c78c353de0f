#pragma once
// What a user reads of a shown dialog: every label, check box, button, group-box title, page tab
// and grid header must show its text whole, within its own widget and within the part of the
// dialog in view (not cut by a scroll area or a parent too small for it).
#include <string>
#include <vector>

class QWidget;
class TAdvStringGrid;

namespace testsupport {

// One line per text shown cut: what it is, its text, the room it needs and the room it has.
std::vector<std::string> TextosCortados(QWidget* ventana);

// The words of the grid's fixed cells (headers and row labels) that are wider, or wrapped texts
// that are taller, than their cell.
std::vector<std::string> CabecerasCortadas(TAdvStringGrid* sg);

} // namespace testsupport
