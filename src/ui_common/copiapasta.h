#pragma once
// What the case folder screen hands the folder-copy dialog TCopiaPasta
// (registered by the simplified-folders subsystem): the folder shown and its
// screen's hook. The folder screen creates the dialog with
// createScreenWith<TelaCopiaPasta>("TCopiaPasta", …), calls Inicia, shows it
// modally and runs its folder search afterwards.
#include <QString>
#include <functional>

namespace lavrix::ui_common {

struct DadosCopiaPasta {
    QString cliente;     // the source folder's client code
    QString codigoComp;  // its composite code
    int idPasta = 0;     // its id_pasta
    QString setor;       // its cost sector code
    QString nomeCliente; // the name the folder screen shows for the client
    // The folder screen's type, court and state of the folder (numbering).
    QString tipoP, tribunal, uf;
    // The folder screen reloads its client-account list (AbreContasCliente).
    std::function<void()> abreContasCliente;
};

class TelaCopiaPasta {
public:
    virtual ~TelaCopiaPasta() = default;
    virtual void Inicia(const DadosCopiaPasta& dados) = 0;
};

} // namespace lavrix::ui_common
