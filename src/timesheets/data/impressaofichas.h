#pragma once
// What the time-sheet printouts read besides the screen's list: the
// franchise of the governing contract, the contract's description for the
// group footers, the client of the invoice model with its entries, and the
// client account of the receipt. Every value is bound; nothing is written.
#include "timesheets/rules/impressaofichas.h"

#include "platform/db/database.h"

#include <QList>
#include <optional>
#include <vector>

namespace lavrix::timesheets {

// Whether the client has a contract with a franchise per period (Limite_Ft 8).
bool ClienteComFranquiaPeriodo(db::Database& db, const QString& cliente);
// The franchise of the contract when its Limite_Ft is 8 and, with usarDatas,
// its franchise period holds the two dates; failing that (with usarDatas),
// the franchise history's window that holds them. Nothing without a match.
std::optional<FranquiaPeriodo> FranquiaDoContrato(db::Database& db, const QString& contrato, bool usarDatas, const QDate& inicio,
                                                  const QDate& fim);

// The contract of the client and client account, else the client's master
// contract; empty when there is none.
QString ContratoDoClienteConta(db::Database& db, const QString& cliente, const QString& conta);
// The line of a group footer's "Observação do contrato:": "(Master) "
// before a master contract's description, "Contrato não encontrado" when
// the contract is missing or has no description.
QString ObservacaoContrato(db::Database& db, const QString& contrato);

struct ClienteFatura {
    QString codigo;
    QString nome;
    bool ingles = false;   // Ing
    Currency desconto;     // Desconto (percentage)
    QString obsFatura;     // OBSFatura (rich text)
};
std::optional<ClienteFatura> LeClienteFatura(db::Database& db, const QString& cliente);

struct LinhaFatura {
    int numero = 0;
    QString advogadoNome;
    QString grupoAdvogado;   // the lawyer group's description
    QString tipoServico;     // code
    QString tipoDescricao;   // Descricao, or DescricaoIng for the English model
    QDate data;
    int tipoF = 0;
    QString tempo;
    Currency quant;
    Currency valor, valorT;
    QString moeda;
    QString obs;
    QString solicitante;
    QString unidade;
};
// The entries with those numbers of that client, in the review's order
// (ingles: the English descriptions, the stored order).
std::vector<LinhaFatura> LinhasDaFatura(db::Database& db, const QList<int>& numeros, const QString& cliente, const QString& ordem,
                                        bool ingles);

// The description of a client account (Rirod_ProjetoConta); nothing when it has no row.
std::optional<QString> DescricaoContaCliente(db::Database& db, const QString& cliente, const QString& conta);

} // namespace lavrix::timesheets
