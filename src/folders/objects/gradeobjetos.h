#pragma once
// The grid of the folder's objects on the objects tab: each object's
// amounts, corrected value and difference, decision, parties and causes
// shown by default; per value kind the detail of its value entry and the
// formula results for the user to bring in; the amounts summed in the
// footer and in the group rows.
class QWidget;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::folders {

ui_common::Grid* CriaGradeObjetos(db::RecordSet* obj, QWidget* pai);

} // namespace lavrix::folders
