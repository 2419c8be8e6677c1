#pragma once
// The statements of three folder reports: the follow-up sheet per folder
// read as a service contract ("Acompanhamento de processos") with its four
// lists, the folders' movements with their values ("Relatório de
// Movimentações") and the clients' identifier accounts with the folders'
// partners and coordinators ("Relatório de Identificadores de Contas").
// Every typed value is bound; "contains" and "begins with" take the typed
// text literally.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace lavrix::case_utilities {

using ListaRelPastas = QList<QPair<QString, QString>>; // key, shown text

// ---- Follow-up ("Acompanhamento de processos")

enum class DataAcompanhamento { NaoUsar = 0, InicioContrato = 1, FimContrato = 2 };

struct FiltroAcompanhamento {
    QString cliente;        // client code prefix
    QString setor;          // folder sector containing the text
    QString unidade;        // unit prefix, or folders without a unit
    QString conta;          // folder account (PRConta) equal
    QString advOutraParte;  // other party's lawyer containing the text
    QString pasta;          // folder code equal
    QString statusPrc;      // "Ativo", "Suspenso", "Encerrado" or empty
    DataAcompanhamento dataUse = DataAcompanhamento::NaoUsar;
    QDate dataI, dataF;
    int grupoFinanceiro = 0; // 0: none
    int empreendimento = 0;
    bool relacionamento = false; // each principal folder followed by its linked ones
};

struct LinhaAcompanhamento {
    QString numeroContrato; // the folder code
    QString administrador;  // the contract's responsible lawyer
    QString empresa;        // the client's razao
    QString contato;        // the contract's contact
    QString endereco, bairro, cidade, cep, uf; // the client's seat
    QDateTime dtInicio, dtFim;
    Currency valor, valorP; // valorCausa, valorpcausa
    int status = -1;        // the contract's status; -1 without one
    QString codigoM;        // the principal folder (or the folder itself)
    int o = 0;              // 0 the principal itself, 1 a linked folder
};

QList<LinhaAcompanhamento> LeAcompanhamento(db::Database& db, const FiltroAcompanhamento& f);

// The lists printed after each folder, keyed by folder code.
struct ItemListaPasta {
    QString pasta;
    QString texto;
    QDateTime data; // the movements' date
};
struct ListasAcompanhamento {
    QList<ItemListaPasta> objetos;      // the objects' descriptions
    QList<ItemListaPasta> observacoes;  // the objects' own descriptions
    QList<ItemListaPasta> locais;       // "city - state" of each lawsuit
    QList<ItemListaPasta> movimentacoes; // the movements with a registered code
};
ListasAcompanhamento LeListasAcompanhamento(db::Database& db, const QStringList& pastas);

// The accounts of a client (Codigo, Descricao), by code.
ListaRelPastas LeContasCliente(db::Database& db, const QString& cliente);

// ---- Movements ("Relatório de Movimentações")

enum class MostraMovimentos { Todas = 0, Autorizadas = 1, NaoAutorizadas = 2 };

struct FiltroMovimentos {
    QString advogado;      // the movement's lawyer
    QString advPasta;      // the folder's lawyer
    QString pasta;         // folder code
    QString codMov;        // a code ending in "." selects by prefix
    QString decisao;       // decision prefix
    QString cliente;       // client prefix
    QString conta;         // account prefix
    QString unidade;       // unit prefix, or folders without a unit
    QString setor;         // sector prefix
    int grupoFinanceiro = 0;
    int empreendimento = 0;
    MostraMovimentos mostra = MostraMovimentos::Autorizadas;
    bool usaData = false;
    QDate dataI, dataF;    // inclusive
    bool agrupaAdvPasta = false; // order by the folder's lawyer instead of the folder
};

struct LinhaMovimento {
    int ident = 0;
    QString codigoComp;
    QDateTime data;
    QString advogado, descadv;
    QString codMov, descodmov;
    QString descisao, descdecide;
    Currency valor;
    QString descricao;
    int mcliente = 0;
    QString advPastas, nomeAdvPasta;
    QString numprc1, numprc2, numprc3;
    QString descricaoPasta;
    QString psucesso;
    QString varas, nomeVara;
};

// The movements ordered by the grouping key, then by date.
QList<LinhaMovimento> LeMovimentosRelatorio(db::Database& db, const FiltroMovimentos& f);

ListaRelPastas LeAdvogadosRelMov(db::Database& db);  // Codigo, Razao; by Nome
ListaRelPastas LeCodigosMovRel(db::Database& db);    // Codigo, "description - code"; by description
ListaRelPastas LeDecisoesRelMov(db::Database& db);   // Codigo, "description - code"; by description

// ---- Identifier accounts ("Relatório de Identificadores de Contas")

enum class OrdemRelCasos { Alfabetica = 0, Codigo, Nome, Razao, Socio, Coordenador, Setor };

struct FiltroRelCasos {
    QString cliente;     // compared as typed (spaces included) when not blank
    QString setor;       // the folder's Setor as typed when not blank
    QString socio;       // the folder's AdvogadoSocio (trimmed)
    QString coordenador; // the folder's Escritorio (trimmed)
    bool somenteAtivos = false; // accounts with Ativo 'S' (the caller applies the profile)
    bool todosClientes = false; // every folder of the account's client
    OrdemRelCasos ordem = OrdemRelCasos::Alfabetica;
};

struct LinhaRelCasos {
    QString codigo, nome, razao;
    QString projeto, descricao;
    QString setor;
    QString ativo;
    QString socio, escritorio;
};

QList<LinhaRelCasos> LeRelCasos(db::Database& db, const FiltroRelCasos& f);

} // namespace lavrix::case_utilities
