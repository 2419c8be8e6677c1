#pragma once
// The folder-creation dialog of the publication import (the subsystem that
// owns the folder-creation dialog installs it at start): a folder created
// from a publication row or from a new case distribution, with the data the
// dialog starts from and the folder it created. While none is installed,
// service<CadastroPastaPublicacao>() is nullptr and the import screen tells
// the user the function is not available.
#include <QString>
#include <optional>

class QWidget;

namespace lavrix::core {

struct DadosPastaPublicacao {
    QString numeroProcesso;     // shown at the top and in the number field
    QString cliente;            // the provider file's client name
    QString cidade, uf, oab;
    QString texto;              // appended to the description
    QString vara, tribunal;
    QString dataDisponibilizacao; // dd/mm/yyyy
    QString pagina;
    QString tabelaTrabalho;     // the work table's name
    QString origemPub;
    qint64 codPub = 0;
    qint64 idDistribuicao = 0;  // above 0: the distribution mode, for that row
};

struct PastaCriada {
    QString pasta;              // Codigo_Comp of the created folder
    QString cliente;            // its client code
    QString nomeCliente;        // its client name
};

class CadastroPastaPublicacao {
public:
    virtual ~CadastroPastaPublicacao() = default;
    // Opens the dialog modally; nullopt when it closed without a folder.
    virtual std::optional<PastaCriada> cadastra(QWidget* parent, const DadosPastaPublicacao& dados) = 0;
};

} // namespace lavrix::core
