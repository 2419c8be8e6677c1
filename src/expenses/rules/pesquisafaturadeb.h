#pragma once
// The search of the reimbursement invoicing screen: the criteria typed on
// the "Fatura" page, the checks in the order the user is told of them, and
// one statement over the billable expenses of Rirod_Debite with every value
// bound. The contract filter is not part of the statement: an expense's
// governing contract (its folder's, else the client's default for its
// account) is resolved in the program by the reader.
#include "platform/db/database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::expenses {

enum class CasamentoClienteDeb { IniciaCom, Igual };

// "Listar por:".
enum class OrdemFaturaDeb { DebDataNumero, Numero, Advogado, Cliente, Data, TipoServico, ClienteConta };

struct CriteriosFaturaDeb {
    QString cliente;
    CasamentoClienteDeb casamento = CasamentoClienteDeb::IniciaCom;
    bool porGrupo = false;      // "Faturar por grupo"
    QString grupo;              // economic group code
    QString grupoTrabalho;      // work group (installation Merrow)
    bool usarDatas = true;
    QString inicio, fim;        // typed "dd/mm/aaaa"
    QString vencimento, competencia;
    QString pasta;              // folder code, exact
    QString numero;             // one expense number
    QString numeroOS;           // service-order number (digits)
    QString contrato;           // governing contract
    QString moeda;              // search currency (MultiMoeda)
    QList<int> debitesPagosConta; // balance mode: only these (empty: no filter)
    QString conta;              // client account
    QString tipoDeb;            // expense type
    bool somentePagos = false;  // "Somente pagos a Adv."
    QString unidade;            // business unit prefix
    QString setor;              // cost sector
    QList<int> numerosRestritos; // NumerosRestritos (empty: none)
    OrdemFaturaDeb ordem = OrdemFaturaDeb::DebDataNumero;
    bool pastaPrimeiro = false; // "Exibir em ordem de Pasta" where the profile shows it
    // The "Despesa" query of the per-type invoices: the account first when
    // grouped by it, then "Listar por:", else type description, date, number.
    bool ordemProcesso = false;
    bool agrupaConta = false;   // "Agrupar por Conta Ident."
    bool agrupaTipo = false;    // "Agrupar por Tipo de Despesa"
    bool agrupaPasta = false;   // "Agrupar por Número da Pasta"
    // An issued invoice's number: its invoiced expenses (Status 1) instead
    // of the billable ones; the client, when given, compared for equality.
    QString faturaEmitida;
    // The invoice being printed: its own expenses (Status 1 of that number)
    // are listed with the billable ones.
    QString incluiFatura;
};

// What the session and the settings add.
struct AmbienteFaturaDeb {
    QString clienteVinculado;   // the client the user is bound to
    bool multiMoeda = false;    // parameter MultiplasMoedas
    bool aceitaGrupoTrabalho = false; // installation Merrow: a work group alone will do
};

enum class CampoFalhaDeb { Inicio, Vencimento, Competencia, Cliente, Grupo, Moeda };

struct FalhaPesquisaDeb {
    QString mensagem;
    bool aviso = true; // warning; false: error
    CampoFalhaDeb campo = CampoFalhaDeb::Inicio;
};

// A date typed whole (eight digits or more, a valid date).
std::optional<QDate> DataCompletaDeb(const QString& texto);

// The first check that fails; nullopt when the search may run.
std::optional<FalhaPesquisaDeb> ValidaPesquisaFaturaDeb(const CriteriosFaturaDeb& c, const AmbienteFaturaDeb& a);

struct ConsultaFaturaDeb {
    QString sql;
    db::Params params;
};

// The listed expenses with their lookups. A user bound to a client sees only
// that client (equality), whatever the criteria hold. "Inicia com" binds the
// typed text followed by the wildcard: a typed "%" or "_" keeps its meaning.
ConsultaFaturaDeb MontaPesquisaFaturaDeb(const CriteriosFaturaDeb& c, const AmbienteFaturaDeb& a);

} // namespace lavrix::expenses
