#pragma once
// The search of the client registry: the filters of its search tab turned
// into one bound condition over VW_Rirod_Clientes_GERAL, and its order.
#include "platform/db/sqlcondition.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace lavrix::registries {

// Mode of the client registry: clients, prospects and suspects, CRM view.
enum ModoCliente { ModoClientes = 1, ModoCRM = 2, ModoProspects = 99 };

// The search tab's filters; an empty text or a null value adds nothing.
struct FiltroClientes {
    int modo = ModoClientes;
    QString nome, razao, uf, cidade, codigo;  // "begins with"
    int tipoCliente = 0;                      // 0 Todos, 1 Matriz (Filial 0), 2 Filial (Filial 1)
    int faturaEm = 0;                         // 0 Todos, 1 Português (Ing 0), 2 Inglês (Ing 1)
    QString situacao;                         // "Todos" or empty: any
    QString contem;                           // Nome or Razao contains it
    bool usarDatas = false;
    QDate cadastroDe, cadastroAte;
    QString unidade;                          // a leaf unit, or a group code ending in "."
    bool semUnidade = false;                  // rows without a unit match too
    QVariant advResp, classificacao, grupoEconomico, empreendimento, grupoFinanceiro;
    QVariantList empreendimentos;             // the venture multi-selection
    QString aniversarioDe, aniversarioAte;    // "DD/MM"; off while either is empty
    QString propostaStatus;                   // "Todos" or empty: any
    QString propostaNumero;
    QString senhaFone;                        // a contact's phone password begins with it
    QString ordem = QStringLiteral("Nome");   // "Código", "Nome", "Razão Social"
};

// The stored form "MMDD" of a typed "DD/MM"; empty when the text holds no
// day and month.
QString AniversarioParaFiltro(const QString& ddmm);

// The business-unit filter of the client and supplier searches: a leaf unit
// by equality, a group code (ending in ".") by prefix; semUnidadeTambem adds
// the rows without a unit.
db::SqlCondition CondicaoUnidade(const QString& unidade, bool semUnidadeTambem);

// The condition of every filled filter (columns of VW_Rirod_Clientes_GERAL).
db::SqlCondition CondicaoPesquisaClientes(const FiltroClientes& f);
// The whole statement: "-- Pesquisa de Clientes", every column of the view,
// the condition and the order.
QString ComandoPesquisaClientes(const FiltroClientes& f, const db::SqlCondition& condicao);

} // namespace lavrix::registries
