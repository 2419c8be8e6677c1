#pragma once
// The print orders the NFS-e screens offer: a comma-separated list of
// captions, a caption holding "*" asking for descending order. The rows are
// put in order in C++, so the emission date (kept as text in two forms) is
// compared as a date.
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace lavrix::invoices {

enum class ChaveOrdemNFSe { NumeroRegistro, NumeroNFSe, DataEmissao, Cliente, ValorNF };

struct OrdemNFSe {
    ChaveOrdemNFSe chave = ChaveOrdemNFSe::NumeroRegistro;
    bool descendente = false;
    bool operator==(const OrdemNFSe&) const = default;
};

// The caption of an index 0..4 ("Número Registro" … "Valor NF"); empty otherwise.
QString RetornaDescricaoOrdemNFSe(int indice);
// The index of a caption, case ignored; a caption not in the table gives 0.
int IndiceOrdemNFSe(const QString& legenda);
// The key of an index 0..4; none outside.
std::optional<ChaveOrdemNFSe> ExpressaoOrdemNFSe(int indice);
// The keys of an ordering text: split at "," without trimming (" Cliente"
// is no caption and orders by the number), "*" anywhere for descending. A
// blank text gives no keys.
QList<OrdemNFSe> MontaOrdemNFSe(const QString& texto);

} // namespace lavrix::invoices
