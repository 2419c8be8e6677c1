#pragma once
// "MigraDocumentosGED": the document paths kept on contracts, folders and
// movements (mode 1), or the files chosen in a directory tree (mode 2),
// brought into the document store with a result file. The document store
// installs it at start.
#include <QString>

namespace lavrix::core {

// One document to bring into the store.
struct TMigra {
    QString tabelaOr;  // owner kind: "Clientes", "Contrato", "CPR", "Fornecedores", "NotaF", "Pastas", "Propostas"
    QString codigoOr;  // owner code
    QString descricao;
    QString caminho;   // the file
    int idLig = 0;     // link id
    int idOr = 0;      // owner row (a folder's movement), else 0
};

class MigracaoDocumentosGed {
public:
    virtual ~MigracaoDocumentosGed() = default;
    virtual void MigraDocumentosGED(int modo) = 0;
};

} // namespace lavrix::core
