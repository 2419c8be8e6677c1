#pragma once
// The search of the time-sheet screen: one statement over Rirod_FichaT
// built from the filter controls, the user's access and the profile and
// record-level security conditions, every typed value bound.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::timesheets {

// Status filter choices beyond the single statuses 0-3.
enum FiltroStatus : int {
    StatusTodos = -1,
    StatusOkBloqueado = 10,   // "Ok para Cobrança + Bloqueado": 0 and 2
    StatusOkEmCobranca = 11,  // "Ok para Cobrança + Em Cobrança": 0 and 1
};

struct FiltroFichas {
    QString advogado;
    QString cliente;
    bool clienteIgual = false;
    QString conta;
    QString tipoServico;
    int status = StatusOkBloqueado;
    bool usarDatas = false;
    QDate inicio, fim;
    QString responsavelContrato;
    QString responsavelPasta;
    QString descricao;
    QString ordenacao = QStringLiteral("Cliente");
    int numero = 0;
    QString setor;
    bool todosSetoresGrupo = false;
    QString pasta;
    QString excluirPasta;
    QString fatura;
    QString solicitante;
    QString unidade;
    int tipoF = -1; // -1 all
    bool somenteComObs = false;
    QString grupoEconomico;
    QString grupoFinanceiro;
    QString empreendimento;
    QString contrato;
    QString moeda;
    bool statusFatura = false; // "Buscar status da Fatura no Contas a Receber"
};

struct UsuarioPesquisa {
    QString login;
    QString advogado;
    bool acessoTodas = false;         // D5P5R5
    bool statusLivre = false;         // P4 with VisualizarFTCobrancaUsuarioP4
    bool veConfidenciais = false;     // P6
    bool usaPastaConfidencial = false; // settings row
    std::optional<QStringList> setoresPerfil;  // leaf codes of the profile's sector list
    std::optional<QStringList> unidadesPerfil;
    db::SqlCondition condicaoCliente;  // the client profile rule on F.Cliente
    db::SqlCondition segurancaPastas;  // record-level security on F.Pasta
    QString lanVenda, lanVendaExt, lanGVenda; // settings row
    bool faturaQualquerTipoDoc = false;
};

struct ConsultaFichas {
    QString sql;
    db::Params params;
};

ConsultaFichas MontaPesquisaFichas(db::Database& db, const FiltroFichas& f, const UsuarioPesquisa& u);

// The text of a receivable status.
QString TextoStatusReceber(int status);

// The dates of a calendar choice around D ("Dia", "7 dias", "Semana",
// "15 dias", "30 dias", "Mês", "Ano"); invalid dates for "Manual" and
// "Não usar". With paraTras the day counts go back from D.
struct Periodo {
    QDate inicio, fim;
};
Periodo PeriodoCalendario(const QString& escolha, const QDate& d, bool paraTras);
// "Janeiro de 2026".
QString NomeMesAno(const QDate& d);

} // namespace lavrix::timesheets
