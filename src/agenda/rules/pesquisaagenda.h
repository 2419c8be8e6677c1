#pragma once
// The agenda search outside the window: the state of the filter panel
// becomes one statement over VW_Rirod_Agenda with every value bound.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace lavrix::agenda {

// A date range of the panel, used when its box is checked.
struct FaixaDatas {
    bool usar = false;
    QDate de, ate;
};

struct FiltroAgenda {
    // Entry numbers listed whatever the filters ("1,5,9").
    QString numerosCriados;

    QString cliente, descricao, pasta, numeroProcesso;
    bool usaNovaDistribuicao = false;
    bool processoDigital = false;
    QString movNumero, agNumero; // whole numbers; other texts add nothing
    QString cidade, observacao, usuarioHistorico, uf;
    bool naoLidos = false, backOffice = false;
    QString contaIdent;
    QVariant grupoFinanceiro; // integer code, invalid when none
    QString grupoEconomico, statusCliente;
    bool processoEstrategico = false;
    QString outraParte;

    // "Usar datas" with its two ways of reading the range.
    FaixaDatas datas;
    bool pesquisarHistorico = false;
    bool avisadosNoPeriodo = true;
    FaixaDatas insercao, prazoFatal, delegacao, fechamento;
    FaixaDatas fluxo;
    int tipoDataFluxo = -1; // 0 criação ... 5 confirmação; -1 none

    QString prazoPara;
    bool incluiInseridoPor = false; // asked by the caller ("checa")
    bool tambemInseridoPor = false, tambemCopiados = false;
    QString inseridoPor, tribunal, unidade;
    QString listaMovimentacao; // codes separated by ","
    QString movimentacao;

    bool ativos = true, inativos = false, aConfirmar = false, todos = false;

    QVariant statusWorkflow; // integer
    int tipo = 2;            // 0 "Prazos", 1 "Provid.", 2 "Todos"
    int statusDiligencia = -1; // 0 "Aceita", 1 "Recusada", 2 "Ambas", -1 none
    QVariant subStatus, subStatusPrazo;
    QString advogadoSolicitante, setor;

    // Record-level security on the folder (column Pasta) and the profile's
    // client rule (column Cliente), as the security rules give them.
    db::SqlCondition seguranca, regraCliente;

    int tipoAudiencia = 0; // 0 "Todos", 1 "Presencial", 2 "Virtual"
    int ordem = 0;         // 0 date, 1 court + district + division, 2 client
    bool obsSemEspaco = false; // the grid has the column
};

struct PesquisaAgenda {
    QString sql;
    db::Params params;
    bool incluiuInseridoPor = false; // the lawyer condition took Advogado_or
    QString erro;                    // a refusal for the user; sql empty then
};

// "Nenhum status do prazo selecionado !"
QString semStatusMensagem();

PesquisaAgenda MontaPesquisaAgenda(const FiltroAgenda& filtro, const db::Dialect& dialect);

} // namespace lavrix::agenda
