#pragma once
// The document templates the document store offers ("Criar DOC"), edited in
// the rows of the "Vault" group under its own columns of the settings row.
#include <QObject>

class QGroupBox;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::shell {

class PainelGedModelos : public QObject {
public:
    // Adds its note, grid, fields and navigator to the vault group's form.
    PainelGedModelos(QGroupBox* vault, db::RecordSet* modelos, db::RecordSet* areas);
    ui_common::Grid* grade() const { return m_grade; }

private:
    db::RecordSet* m_modelos;
    ui_common::Grid* m_grade = nullptr;
};

} // namespace lavrix::shell
