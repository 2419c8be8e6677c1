#pragma once
// What each installation changes in the statistics screen (Tform_graf), one
// table of switches by installation profile (the folder statuses offered
// are the folders' table's, folders::DiferencaPasta).
#include <QString>

namespace lavrix::reports {

struct PerfilEstatistica {
    bool pastaEmTodosStatus = false;      // Mervot: a listed folder opens with the search's status "Todos"
};

PerfilEstatistica PerfilDaEstatistica(const QString& perfil);

} // namespace lavrix::reports
