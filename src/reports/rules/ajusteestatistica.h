#pragma once
// What each installation changes in the statistics screen (Tform_graf), one
// table of switches by installation profile.
#include <QString>

namespace lavrix::reports {

struct PerfilEstatistica {
    bool statusIncineradaVirtual = false; // Zeph: "Incinerada" and "Virtual" among the folder statuses
    bool pastaEmTodosStatus = false;      // Mervot: a listed folder opens with the search's status "Todos"
};

PerfilEstatistica PerfilDaEstatistica(const QString& perfil);

} // namespace lavrix::reports
