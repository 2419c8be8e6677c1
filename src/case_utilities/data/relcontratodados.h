#pragma once
// The statements of the contracts report ("Relatório de Contratos"): the
// listing of the contracts with their parties (Abre) and the reads of the
// analytic report (CriaQueries), all restricted by the same contract
// condition (criawhere). Every typed value is bound.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace lavrix::case_utilities {

enum class DataRelContrato { Inicio = 0, Fim = 1, Assinatura = 2 };

// The screen's choices.
struct FiltroRelContrato {
    QString clifor;          // Edit3: client or supplier code prefix
    int contratoCom = 0;     // 0 "Todos", 1 "Clientes", 2 "Fornecedores"
    QString numero;          // proc: number prefix
    int status = -1;         // 0..4; -1 "Todos"
    QString tipo;            // Rirod_Tipo_Contrato.Descricao
    QString responsavel;     // Rirod_Advogado.Codigo
    QString unidade;         // unit code prefix
    int grupoFinanceiro = 0; // 0: none
    int empreendimento = 0;
    bool usarDatas = false;
    DataRelContrato campoData = DataRelContrato::Inicio;
    QDate dataI, dataF;
    // "Listar por": 0 number, 1 client name, 2 end date, 3 start date,
    // 4 lawyer name, 5 type, 6 status; anything else no order.
    int ordem = -1;
};

// One contract of the listing.
struct LinhaRelContrato {
    QString numero, cliente, descricao, tipo, tipoCli, prConta, responsavel, unidade;
    int status = 0, vigPrazo = 0, vigTipo = 0, renTipo = 0;
    QDate dtInicio, dtFim, dtAssinatura;
    QString razao, nomeAdv, tipoParte1, tipoParte2, clienteExt, fornecExt;
    QString clientesParte1, fornecedoresParte2; // computed (MontaPartesContrato)
};

// One party of a contract (Rirod_Contratos_Partes with its name).
struct ParteContrato {
    QString nome;
    int parte = 0;
};

// The contract condition shared by the listing and the analytic reads, on
// the contract alias C.
db::SqlCondition CondicaoRelContrato(const FiltroRelContrato& f);

// Abre: the listing, ordered after f.ordem, parties computed per row.
QList<LinhaRelContrato> LeListagemContratos(db::Database& db, const FiltroRelContrato& f);
QList<ParteContrato> LePartesContrato(db::Database& db, const QString& numero);

// The analytic report's rows.
struct ContratoAnalitico {
    QString numero, descricao, tipo, tipoCliente, status, cliente, dtInicio, dtFim, dtAssinatura, responsavel, prazo,
        renovacao, moeda, contato, solicitante, unidade;
    bool master = false;
};
struct PastaAnalitica {
    QString contrato;
    QDate dtCad;
    QString indice; // Moeda_Correcao
    QString codigo, cliente, tipoDemanda, refCliente, volume, descricao, conta, responsavel, status, socio, tipoP, faseP,
        obs, moeda, comarca, uf, psucesso, statusPrc, vara;
    Currency valorCausa, valorPCausa, valorCond, valorFinal;
};
struct DistribuicaoAnalitica {
    QString pasta, processo, instancia, comarca, uf, hectares, tribunal;
    bool atual = false;
};
struct ObjetoAnalitico {
    QString pasta, objeto, descricao, parte;
    Currency valor;
};
struct MovimentoAnalitico {
    QString pasta, data, advogado, texto, codMov;
    int id = 0;
    Currency valor;
};
struct PrazoAnalitico {
    QString pasta, data, fechamento, status, para, criadoPor, obs, codMov;
};
struct PagamentoAnalitico {
    QString contrato, tipodoc, numdoc, moeda, vencimento, pagamento, status, obs;
    Currency valor;
    std::optional<Currency> valorPago; // the single payment equal to the paid value
};
struct RelAnalitico {
    QList<ContratoAnalitico> contratos;
    QList<PastaAnalitica> pastas;
    QList<DistribuicaoAnalitica> distribuicoes;
    QList<ObjetoAnalitico> objetos;
    QList<MovimentoAnalitico> movimentos;
    QList<PrazoAnalitico> prazos;
    QList<PagamentoAnalitico> pagamentos;
};
// CriaQueries: the seven reads, in their order.
RelAnalitico LeRelAnalitico(db::Database& db, const FiltroRelContrato& f);

using ListaRelContrato = QList<QPair<QString, QString>>; // key, shown text
ListaRelContrato LeTiposContratoRel(db::Database& db);
ListaRelContrato LeAdvogadosAtivosRel(db::Database& db);

} // namespace lavrix::case_utilities
