#pragma once
// The lookup lists the case folder screen opens at its preparation and
// reopens on "Atualizar Arq.": the registries its tabs choose from (lawyers,
// partners, courts, divisions, units, cities, movement codes, decisions,
// objects and their types, demand types, involved parties, client groups,
// classifications, workflows) and the lists narrowed by the user's profile
// rules (project types, phases, movement codes of the search, rites,
// spheres) or by the correspondent setting. The registries a later tab
// brings (spheres, loss possibilities, priorities, hierarchies) open once
// their tables exist.
#include "platform/dataset/recordset.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

namespace lavrix::folders {

class ListasPasta {
public:
    explicit ListasPasta(db::Database db);
    ~ListasPasta();

    // Opens every list (the preparation). With `recarrega` every list is
    // closed and read again, and the correspondents also require an active
    // lawyer (the reload button).
    void abre(bool recarrega = false);
    // The list of that name ("advogados", "tribunais", "tiposProjeto" ...);
    // nullptr for an unknown name.
    db::RecordSet* lista(const QString& nome) const;
    // The lawyers list read again with only the active lawyers (the inner
    // folder tabs of Tobrin, Norvik and Tessar).
    void somenteAdvogadosAtivos();
    static QStringList nomes();

    // The statement of a list as the user's rules and settings narrow it
    // (exposed for the reload and the tests).
    QString instrucao(const QString& nome, bool recarrega, db::Params& params) const;

private:
    db::Database m_db;
    QHash<QString, std::shared_ptr<db::RecordSet>> m_listas;
};

} // namespace lavrix::folders
