#pragma once
// The register's search ("&Procurar"): every filter of the search tab as one
// value, turned into a statement with each value bound. Prefix filters
// ("Cliente", "Número", "Nosso Número", "Codigo Pasta", "Unidade") take the
// typed text literally ("%" and "_" escaped). With the receivable-status
// mode the rows are read only and an invoice is listed once per linked
// receivable.
#include "platform/dataset/recordset.h"
#include "platform/db/sqlcondition.h"

#include <QDate>
#include <QString>
#include <memory>
#include <optional>

namespace lavrix::invoices {

// "Tipo de Filtro ", in the order of its entries.
enum class TipoFiltroNotaF { Todas, NFSeGeradas, NFSeNaoGeradas, RPSEnviados, RPSNaoEnviados, Homologacao, Canceladas,
                             ErroProcessamento, Importadas };
// The gateway options of "Integração com Notazz ", in the order of their entries.
enum class OpcaoGatewayNotaF { Todas, NaoEnviadas, Enviadas, NFSeGeradas, NFSeNaoGeradas, Canceladas, Homologacao,
                               ErroEnvio };
// "Listar por:".
enum class OrdemNotaF { Numero, Cliente, Data, NumeroNFSe };

// One entry of the city-hall list: the municipality's name, IBGE code and
// the invoice's city code (1 to 4 for the four known IBGE codes, 0 else).
struct PrefeituraNotaF {
    QString nome;
    QString ibge;
    int cidade = 0;
};

struct FiltroNotaF {
    QString cliente;
    std::optional<int> grupoFinanceiro;
    std::optional<int> empreendimento;
    QString contaCliente;
    QString observacao;  // "Observação que contenha"
    bool semTomador = false;
    QString numero;
    QString nossoNumero;
    bool usarDatas = false;
    QDate inicio, fim;
    QString unidade;
    QString codigoPasta;
    // "Filtrar por status no CPR" and "Status :": nullopt is "Todos", 0 to 6
    // the receivable's status, 7 "Em aberto" (0 to 3).
    bool statusCpr = false;
    std::optional<int> situacaoCpr;
    std::optional<PrefeituraNotaF> prefeitura;
    bool usaNFSePorUnidade = false;
    QString numeroNFSe, numeroNFSeSubstituida, numeroLote, numeroConfLote;
    TipoFiltroNotaF tipo = TipoFiltroNotaF::Todas;
    bool integracaoGateway = false;
    OpcaoGatewayNotaF gateway = OpcaoGatewayNotaF::Todas;
    OrdemNotaF ordem = OrdemNotaF::Numero;
    // Only the invoices of that emission city (the city wizard's print).
    std::optional<int> cidadeNFSe;
};

// The entry "Em aberto" of "Status :".
inline constexpr int kSituacaoCprEmAberto = 7;

// The city code of an IBGE municipality code.
int CidadeNFSeDoIBGE(const QString& ibge);

// The statement of the search and its values.
struct ComandoPesquisaNotaF {
    QString sql;
    db::Params params;
};
ComandoPesquisaNotaF MontaPesquisaNotaF(const FiltroNotaF& filtro);

// Abre: the search as the register's record set (live with the invoice's
// statements, read only in the receivable-status mode), opened.
std::unique_ptr<db::RecordSet> AbrePesquisaNotaF(const db::Database& db, const FiltroNotaF& filtro,
                                                 const QString& perfil);
// The same on the register's own record set (closed, reset and opened).
void AbrePesquisaNotaF(db::RecordSet& notas, const db::Database& db, const FiltroNotaF& filtro, const QString& perfil);

// The invoices the transmission left without answer (sent, no protocol, no
// NFS-e number), by date: the register's first rows.
std::unique_ptr<db::RecordSet> AbreNotasComErroProcessamento(const db::Database& db, const QString& perfil);
void AbreNotasComErroProcessamento(db::RecordSet& notas, const db::Database& db, const QString& perfil);

// The city halls of the units that issue NFS-e, by name.
QList<PrefeituraNotaF> ListaPrefeituras(db::Database& db);

// One choice of the search's lists: its code and the text shown.
struct OpcaoListaNotaF {
    QVariant codigo;
    QString nome;
};
// The financial groups, the projects and the units, each by name.
struct ListasPesquisaNotaF {
    QList<OpcaoListaNotaF> gruposFinanceiros, empreendimentos, unidades;
};
ListasPesquisaNotaF LeListasPesquisaNotaF(db::Database& db);

// The sum of the invoice's item values (0 without items).
Currency TotalItensNotaF(db::Database& db, const QString& numero);

} // namespace lavrix::invoices
