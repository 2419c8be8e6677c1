#pragma once
// The statements of the status import and of the two title reports: one
// title's status written by its keys, the report's client list, the
// company's last remittance number, the imported titles of a client and
// the import's inconsistencies.
#include "case_intake/rules/arquivostatustitulo.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <optional>
#include <vector>

namespace lavrix::case_intake {

// Writes the status onto the title(s) of its bill, debtor and unit: the
// dates only when the file holds them. Answers the rows changed.
int GravaStatusTitulo(db::Database& db, const TTitulo& t);

struct ClienteRelTitulo {
    QString codigo, nome;
};
// Clients (TipoCF "C" or "A") by name.
std::vector<ClienteRelTitulo> LeClientesRelTitulo(db::Database& db);
// `numremessa` of the company of that name; nullopt without a row or a number.
std::optional<int> LeNumRemessaEmpresa(db::Database& db, const QString& nomeEmpresa);

enum class OrdemRelTitulo { Importacao, Fatura, UnidadeConsumidora };

struct FiltroRelTitulo {
    QString cliente;                 // Rirod_Pastas.Cliente (the imported-titles report)
    std::optional<int> remessa;      // nullopt: every import
    OrdemRelTitulo ordem = OrdemRelTitulo::UnidadeConsumidora;
};

struct TituloImportado {
    QString origemFatura, nrFatura, pasta;
    qint64 nrUC = 0;
    std::optional<int> remessa;
    int novaPasta = 0;
    QDate vencimento;
    QString ajuizamento;
    QDateTime dataImportacao;
};
std::vector<TituloImportado> LeTitulosImportados(db::Database& db, const FiltroRelTitulo& f);

struct InconsistenciaTitulo {
    std::optional<int> remessa;
    QString nrFatura;
    qint64 nrUC = 0;
    QString descricao;
    QDateTime data;
};
// Every client's rows (the filter's client is not used).
std::vector<InconsistenciaTitulo> LeInconsistenciasTitulo(db::Database& db, const FiltroRelTitulo& f);

} // namespace lavrix::case_intake
