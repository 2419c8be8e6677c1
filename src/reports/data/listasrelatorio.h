#pragma once
// The look-up lists of the report screens' filter controls, read from the
// program's connection, every value bound.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::reports {

// A registry entry of a list: its code and description.
struct ItemLista {
    QString codigo;
    QString descricao;
    bool operator==(const ItemLista&) const = default;
};

// The plain lists (code and description), with their order.
enum class ListaRelatorio {
    TipoProcesso,  // Rirod_TipoP, leaf codes (not ending in "."), by Descricao
    FaseProcesso,  // Rirod_FaseP, leaf codes, by Descricao
    Demanda,       // Rirod_TipoDema
    Rito,          // Rirod_Rito, by Codigo
    GrupoCliente,  // Rirod_GrupoCliente
    Esfera,        // Rirod_Esfera (code: E_Id), by Descricao
    Decisao,       // Rirod_decisoes, by Descricao
    GrupoTrabalho, // the distinct Config3 values of Rirod_Pastas (code and description alike)
    Tribunal,      // Rirod_Tribunais, by Descricao
    Instancia,     // Rirod_Instancia (description: Descicao)
    Vara,          // Rirod_Varas
    ProbPerda,     // Rirod_P_Sucesso
    Objetos,       // Rirod_Objetos, by Descricao
};
QList<ItemLista> LeLista(db::Database& db, ListaRelatorio lista);

// qryAdvogado: Rirod_Advogado by Nome.
struct AdvogadoLista {
    QString codigo, nome, razao, setor;
    Currency hora;
    QString status; // "Ativo" or the lawyer's other status
};
QList<AdvogadoLista> LeAdvogados(db::Database& db);

// qryCodMov: Rirod_CodMov by Descricao.
struct CodMovLista {
    QString codigo, descricao, tipoMov, status;
    bool somentePastas = false;
};
QList<CodMovLista> LeCodigosMovimentacao(db::Database& db);

// qryComarca: Rirod_Capitais by Cidade.
struct ComarcaLista {
    QString cidade, uf;
};
QList<ComarcaLista> LeComarcas(db::Database& db);

// qryContaCliente: the client's accounts (Rirod_ProjetoConta whose Cliente
// equals the code), by Codigo; none for a blank client.
struct ContaClienteLista {
    QString codigo, cliente, descricao, ativo, setorCusto, contrato;
};
QList<ContaClienteLista> LeContasCliente(db::Database& db, const QString& cliente);

// qryLitis: the co-party rows whose Cliente begins with the text (taken
// literally); none for a blank text.
struct LitisLista {
    int id = 0;
    QString pasta, cliente;
    Currency percentual;
    int status = 0;
};
QList<LitisLista> LeLitisClientes(db::Database& db, const QString& inicioCliente);

// qryAssinante: the signing lawyers (rirod_pastas_adv) of that lawyer code.
struct AssinanteLista {
    int id = 0;
    QString pasta, codigo;
    QDateTime data;
};
QList<AssinanteLista> LeAssinantes(db::Database& db, const QString& codigo);

} // namespace lavrix::reports
