#pragma once
// The fee-rule kinds of the contract billing worksheet, one function each,
// and the blocks their statements share. Every kind adds its lines to the
// worksheet table of the context; values always go in bound.
#include "billing/record/linhaplanilha.h"
#include "billing/rules/criteriosfatcont.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace lavrix::billing {

enum class VarianteDescricao { A, B, Nenhuma };

struct ContagemFirma; // see contagemfirma.h

// The walk over a contract's (and sector's) accumulative bands in the order
// of their start: each band takes the folders the former ones left, up to
// its width, and the franchise is taken from the first bands.
class CaminhoFaixas {
public:
    // A contract (and sector) starts with its folders and franchise.
    void inicia(int total, int franquia)
    {
        m_restante = total;
        m_franquia = franquia;
    }
    // The band's folders and amount.
    std::pair<int, Currency> passo(int ini, int fim, Currency valorFaixa)
    {
        const int n = std::min(fim - ini + 1, m_restante);
        Currency valor = valorFaixa * std::int64_t(n - m_franquia);
        if (valor < Currency()) valor = Currency();
        m_restante -= n;
        m_franquia = std::max(m_franquia - n, 0);
        return {n, valor};
    }

private:
    int m_restante = 0;
    int m_franquia = 0;
};

// The kinds' lines kept in memory, each kind's batch in the list it gave (a
// firm's month holds hundreds of thousands of lines: they are not moved
// into one list), read by their index across the batches.
class LinhasEmMemoria {
public:
    void append(QList<LinhaPlanilha> linhas)
    {
        if (linhas.isEmpty()) return;
        m_inicios.append(m_total);
        m_total += linhas.size();
        m_lotes.append(std::move(linhas));
    }
    qsizetype size() const { return m_total; }
    bool isEmpty() const { return m_total == 0; }
    void clear()
    {
        m_lotes.clear();
        m_inicios.clear();
        m_total = 0;
    }
    const LinhaPlanilha& operator[](qsizetype i) const
    {
        const qsizetype lote = std::upper_bound(m_inicios.cbegin(), m_inicios.cend(), i) - m_inicios.cbegin() - 1;
        return m_lotes[lote][i - m_inicios[lote]];
    }
    const LinhaPlanilha& at(qsizetype i) const { return (*this)[i]; }
    const QList<QList<LinhaPlanilha>>& lotes() const { return m_lotes; }

private:
    QList<QList<LinhaPlanilha>> m_lotes;
    QList<qsizetype> m_inicios;
    qsizetype m_total = 0;
};

struct ContextoTipos {
    db::Database db;
    CriteriosFatCont c;
    QString tabela;
    QDate inicio;
    QDate fim;
    QDate dataFatMov;   // settings row; invalid when not set
    bool porPasta = false; // worksheet has Codigo_pasta
    bool detalhe = false;  // ... and the process detail columns
    bool minimo = false;   // guaranteed minimum: both, and the folder, rule, balance and original value
    db::Params params;     // filter values and period, named as the blocks use them
    // Whether the conditions' place limits and exceptions hold any row (read
    // once per run): without rows their tests pass every folder and are left
    // out of the statements.
    bool comLocaisCondicao = true;
    bool comExcecoesCondicao = true;
    // The kinds' lines stay in memory, in the order the kinds give them,
    // instead of going into the worksheet table to be read back (a worksheet
    // neither one line per folder nor of the guaranteed minimum: no later
    // statement of the run reads its lines there). The table then holds one
    // row per group of lines (see insereGruposMemoria).
    bool emMemoria = false;
    LinhasEmMemoria memoria;
    // A run that reads back only which contracts have lines (the central):
    // every line goes into the table, and each kind leaves out the folders
    // of a contract and client that already have a line of its group of
    // kinds (1 to 3, the others), which would add no contract.
    bool soContratos = false;
    // The lines the kinds inserted, and where each kind's lines kept in
    // memory fall among them: (lines inserted before, first index in
    // memoria), so the raw lines keep the kinds' order.
    int linhasInseridas = 0;
    QList<std::pair<int, qsizetype>> lotesMemoria;
    // The folders counted once for the counted kinds (see contagemfirma.h),
    // read at the first kind that uses them.
    std::shared_ptr<const ContagemFirma> contagem;
    bool contagemLida = false;
    // Movement and claim values in the contract's currency (the run's rates).
    std::function<Currency(const QString& de, const QString& para, Currency valor)> converte;

    VarianteDescricao variante() const;
    // The movement kinds' start: the period's, or the settings date when earlier.
    QDate inicioMovimentos() const;
};

// Fills the context's period, options and bound values from the criteria.
ContextoTipos montaContexto(db::Database db, const CriteriosFatCont& c, const QString& tabela, QDate inicio,
                            QDate fim);

// The worksheet's columns in table order, the optional groups included.
QString colunasPlanilha(const ContextoTipos& ctx);
// "CREATE TEMP TABLE" of the worksheet with the groups the context asks for.
QString criacaoPlanilha(const ContextoTipos& ctx);

// Shared blocks (SQL over P = Rirod_Pastas, C = Rirod_Contratos, f = the
// per-process condition).
namespace blocos {
QString G();  // governing contract
QString M1(); // main folders only
enum class Pasta { Nenhuma, Igual, Like };
struct Filtro {
    bool conta = true;
    Pasta pasta = Pasta::Like;
    bool setor = true;
    bool unidade = true;
};
QString F(const ContextoTipos& ctx, const Filtro& f);
QString S(const ContextoTipos& ctx); // active status
QString E(const ContextoTipos& ctx); // not-billable flag
QString R();                         // city or state of the condition
QString R(const ContextoTipos& ctx); // the same, "1 = 1" when no condition has places
QString L();                         // latest process number
QString A(const ContextoTipos& ctx); // account column
// The condition's own tests: exceptions, sector prefix, process type, value.
QString Condicao();
// The same, without the exceptions' test when no condition has exceptions.
QString Condicao(const ContextoTipos& ctx);
// " AND" the contract C and the line's client have no line yet of the
// group of tipoFat (only when soContratos; empty otherwise).
QString SemLinhaDoGrupo(const ContextoTipos& ctx, int tipoFat, const QString& cliente = QStringLiteral("C.Cliente"));
} // namespace blocos

// The kinds, in the worksheet's order.
void tipo1Ativos(ContextoTipos& ctx);
void tipo2Encerrados(ContextoTipos& ctx);
void tipo3Novos(ContextoTipos& ctx);
void tipo4Condicoes(ContextoTipos& ctx);
void tipo5FaixaFixa(ContextoTipos& ctx);
void tipo6FaixaAcumulativaSetor(ContextoTipos& ctx);
void tipo7FaixaAcumulativaContrato(ContextoTipos& ctx);
void tipo8Litis(ContextoTipos& ctx);
void tipo9Movimentos(ContextoTipos& ctx);
void tipo10FaixasPercentuais(ContextoTipos& ctx);
void tipo11Fases(ContextoTipos& ctx);
// The second and third descriptions of a one-line-per-folder worksheet.
void descricoesPorPasta(ContextoTipos& ctx);

// Inserts the computed kinds' lines with bound values.
void insereLinhas(ContextoTipos& ctx, const QList<LinhaPlanilha>& linhas);
// A kind's lines: kept in memory (emMemoria) or inserted.
void guardaLinhas(ContextoTipos& ctx, QList<LinhaPlanilha> linhas);
// The lines kept in memory get one worksheet row per client, account,
// contract and group of kinds (1 to 3, the others), with the first line's
// kind and Ordem numbering the rows from 0: what the final selection
// orders and filters by and what contratosComLinhas reads. Answers each
// row's lines (their indexes in memoria, in order).
QList<QList<int>> insereGruposMemoria(ContextoTipos& ctx);
// The guaranteed minimum's lines stay in memory: its worksheet holds one
// row per client, account and contract of the lines (what the final
// selection orders and filters by, with the first line's kind, folder and
// rule), Ordem numbering the rows from 0. Answers each row's lines (their
// indexes in linhas, in order).
QList<QList<int>> insereLinhasMinimo(ContextoTipos& ctx, const QList<LinhaPlanilha>& linhas);

// Kind 10's accumulation of one movement value over its counting fees.
struct FaixaPercentual {
    Currency valorInicial;
    Currency valorFinal;
    Currency percentual;
};
Currency acumulaFaixas(Currency valorMovimento, const QList<FaixaPercentual>& faixas);

} // namespace lavrix::billing
