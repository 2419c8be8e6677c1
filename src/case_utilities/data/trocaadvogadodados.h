#pragma once
// The statements of the lawyer swap: the screen's lists, the count of
// synchronised folders and the swap itself in one transaction.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QList>
#include <QString>

namespace lavrix::case_utilities {

// One entry of a list: the key and what the list shows.
struct ItemListaTroca {
    QString codigo;
    QString exibido;
};
// Every lawyer (Codigo, Razao) ordered by Razao.
QList<ItemListaTroca> AdvogadosTroca(db::Database& db);
// The active lawyers (Codigo, Razao), as the data module lists them.
QList<ItemListaTroca> AdvogadosAtivosTroca(db::Database& db);
// Courts (Codigo, "Descricao;Codigo") by Descricao.
QList<ItemListaTroca> TribunaisTroca(db::Database& db);
// Cities (Cidade, "Cidade;UF") by Cidade.
QList<ItemListaTroca> ComarcasTroca(db::Database& db);
// Court divisions (Codigo, Descricao) by Descricao.
QList<ItemListaTroca> VarasTroca(db::Database& db);
// Folders kept in step by the synchronisation agent (a chaveSync set).
int ContaPastasSincronizadas(db::Database& db);

// Which folders change hands.
enum class OpcaoTrocaProcessos { Todos = 0, Especificar = 1, EspecificarSemOriginal = 2, NaoTrocar = 3 };

// The folder filters of the two "Especificar" options; empty ones do not filter.
struct FiltroPastasTroca {
    QString tribunal; // prefix of Tribunal
    QString vara;
    QString comarca;
    QString uf;
    QString cliente;
    QString conta;
    QString setor;
    bool vazio() const;
};

struct PedidoTrocaAdvogado {
    QString origem;
    QString destino;
    OpcaoTrocaProcessos opcao = OpcaoTrocaProcessos::NaoTrocar;
    FiltroPastasTroca filtro;
    bool prazos = false;          // open deadlines and their copies
    bool contratos = false;       // Responsavel of the fee contracts
    bool horaIndividual = false;  // the contracts' individual hourly rates
};

// The folders the request may change: never a synchronised one, and for
// the two "Especificar" options only those passing the filters.
db::SqlCondition CondicaoPastasTroca(const PedidoTrocaAdvogado& pedido);

// Rows changed in each table.
struct ResultadoTrocaAdvogado {
    int pastas = 0;
    int prazos = 0;       // Advogado of the open deadlines
    int prazosOr = 0;     // Advogado_or of the open deadlines
    int copias = 0;
    int contratos = 0;
    int horas = 0;
};

// Every update of the request in one transaction; an error leaves every
// table as it was and reaches the caller.
ResultadoTrocaAdvogado GravaTrocaAdvogado(db::Database& db, const PedidoTrocaAdvogado& pedido);

} // namespace lavrix::case_utilities
