#pragma once
// Every statement of the vehicle workshop: the lists of the registries, the
// budget's record queries and looked-up values, and what the invoice of an
// ordered budget reads and writes (inside the caller's transaction).
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace lavrix::workshop {

// One entry of a list of codes: makers, models, service types.
struct CodigoNome {
    int codigo = 0;
    QString nome;
};
// The rows of rirod_veiculo_montadora, rirod_veiculo_modelo or
// rirod_veiculo_tipo_servico ordered by name.
enum class ListaOficina { Montadoras, Modelos, TiposServico };
QList<CodigoNome> LeLista(db::Database& db, ListaOficina lista);

// The record queries of the registry screens (searches add their bound
// conditions after "WHERE 1 = 1").
QString SqlMontadoras();
QString SqlModelos();
QString SqlVeiculos();
QString SqlTiposServico();
QString SqlOrcamentos();
// The items of one budget (:numero), with the service type's name.
QString SqlItensOrcamento();
// The plate condition of a budget search by the client: the plate column
// among the plates of the vehicles whose client contains the bound text.
QString CondicaoPlacasDoCliente(const QString& colunaPlaca, const QString& param);

// What a budget shows of its vehicle and client.
struct VeiculoOrcamento {
    bool existe = false;
    QString placa, cliente, nomeCliente, endereco, fone1, fone2, cor, modelo;
    QVariant ano;
};
VeiculoOrcamento LeVeiculoOrcamento(db::Database& db, const QString& placa);

// The budget as the invoice and the print read it.
struct ItemOrcamentoLido {
    QString servico;
    Currency qtd, valorUnit;
};
struct OrcamentoLido {
    bool existe = false;
    int numero = 0;
    QString placa, status;
    int tipoDesconto = 0;
    Currency desconto;
    QList<ItemOrcamentoLido> itens;
};
OrcamentoLido LeOrcamento(db::Database& db, int numero);

// The client row the invoice reads.
struct ClienteFaturaOficina {
    bool existe = false;
    QString diaFat;      // as stored (text)
    Currency desconto;   // percentage
    bool ing = false;
};
ClienteFaturaOficina LeClienteFaturaOficina(db::Database& db, const QString& cliente);

// The settings row's sector and sales entry types.
struct ParametrosFaturaOficina {
    QString centro, lanVenda, lanVendaExt;
};
ParametrosFaturaOficina LeParametrosFaturaOficina(db::Database& db);

// The budget's status; answers whether the row still had `esperado`
// (another user may have invoiced it meanwhile).
bool MudaStatusOrcamento(db::Database& db, int numero, const QString& esperado, const QString& novo);

} // namespace lavrix::workshop
