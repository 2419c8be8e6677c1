#pragma once
// The city-hall header lines printed on an NFS-e: seven municipalities with
// built-in lines, each line replaced by a non-empty key of the installation's
// DadosPrefeitura.ini (a section per IBGE code: Nome, Endereco, Telefone,
// Email). The layout kind decides how the number, the regime and the nature
// of the operation print.
#include <QString>

#include <vector>

namespace lavrix::invoices {

struct DadosPrefeitura {
    QString codigoIbge;
    QString nome;
    QString endereco;
    QString telefone;
    QString email;
    int tipoLayout = 0;
    bool nomeDoArquivo = false; // the name comes from the installation's file
};

// The seven records in their order, with the file's overrides (a missing
// file changes nothing).
std::vector<DadosPrefeitura> CarregaDadosPrefeituras(const QString& arquivoIni);
// The installation's file: DadosPrefeitura.ini in the installation folder.
QString ArquivoDadosPrefeitura();
// Index of the record with exactly that code; -1 when none.
int IndicePrefeitura(const std::vector<DadosPrefeitura>& tabela, const QString& codigoIbge);

} // namespace lavrix::invoices
