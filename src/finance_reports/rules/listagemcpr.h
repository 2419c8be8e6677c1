#pragma once
// The payables and receivables listing's rows from its statement: the
// values converted per record into the conversion currency (the record's
// payments, their distinct rates and its first rate), the apportioned
// shares of the paid value and the taxes, the consolidated rows summed
// after conversion, and the values computed for each row (TcprCalcFields)
// with the running totals of the installations that count each record
// once. The installation differences come from one profile table.
#include "finance_reports/data/listagemcpr.h"
#include "finance_reports/record/filtrofinanceiro.h"
#include "finance_reports/record/linhacpr.h"
#include "finance_reports/rules/conversaomoedas.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <functional>

namespace lavrix::finance_reports {

// What an installation changes in the listing.
struct PerfilListagemCpr {
    bool totaisPorRegistro = false;  // the printed totals count each record once, with its latest balance
    bool saldoNegativo = false;      // a negative balance shows instead of 0
    bool retencoesNoSaldo = true;    // "Mostrar Valores sem Retenções" adds the taxes to the balance
    bool obsPorDocumento = false;    // the observation by the document's keys, sector and record
    bool layoutCliente = false;      // "&Preview" shows RelHarbelt
    bool retratoDataBaixa = false;   // in portrait the payment date prints instead of the competence
    bool tituloGastos = false;       // "GASTOS - Débitos" / "RECEBIMENTOS - Créditos", or edtTitulo
    bool tituloAnalitico = false;    // "Relatório Analítico de Despesas/Receitas"
};
PerfilListagemCpr perfilListagemCpr(const QString& instalacao);

// A run of the listing: the state, the installation and what is read once.
struct ContextoListagemCpr {
    FiltroFinanceiro filtro;
    PerfilListagemCpr perfil;
    bool multiplasMoedas = false;  // payments convert at their own rates
    QDate hoje;
    CadastrosListagemCpr cadastros;
    QHash<int, QList<BaixaListadaCpr>> baixas;
    // The currency's value at a date (0 or less: no rate).
    std::function<Currency(const QString& moeda, const QDate& data)> valorMoeda;

    bool comConversao() const { return !filtro.DBLookMoeda.trimmed().isEmpty(); }
};

// The totals of the installations that count each record once: keys of the
// records met (identifier and sector), each record's latest balance and
// payment date, and the four sums.
class TotaisPorRegistroCpr {
public:
    void zera();
    void adiciona(const LinhaCpr& l);
    Currency original() const { return m_original; }
    Currency atual() const { return m_atual; }
    Currency bruto() const { return m_bruto; }
    Currency retido() const { return m_retido; }

private:
    struct EntradaTotalCpr {
        int ident = 0;
        Currency valor;
        QDateTime data;
    };
    QSet<QString> m_chaves;
    QList<EntradaTotalCpr> m_entradas;
    Currency m_original, m_atual, m_bruto, m_retido;
};

// The value columns of the statement (Valor_Or to ValorAtualCalculado)
// from the row's values; a missing tax counts as 0.
void blocoValoresCpr(LinhaCpr& l);

// V, P and X of the conversion currency, per row.
void converteLinhasCpr(QList<LinhaCpr>& linhas, const ContextoListagemCpr& c, ConversorMoedas& conv, ModoListagemCpr modo,
                       bool parcial);

// The shares of one record (or of one payment of it) split its paid value
// and taxes in the proportion of their values, the parts summing to the
// whole at the cent.
void rateiaLinhasCpr(QList<LinhaCpr>& linhas);

// The rows of one document that differ only in sector or share become one,
// their amounts summed, in the order of their first row.
QList<LinhaCpr> consolidaLinhasCpr(const QList<LinhaCpr>& linhas, bool comRateio);

// The values computed for one row, in their order.
void TcprCalcFields(LinhaCpr& l, const ContextoListagemCpr& c, ModoListagemCpr modo, bool parcial);

// The listing's rows: the statement read, converted, apportioned,
// consolidated and calculated; the running totals follow each row when
// given (the installations that count each record once, not consolidated).
QList<LinhaCpr> AbreConsulta(db::Database& db, ContextoListagemCpr& c, const ConsultaCpr& consulta,
                             TotaisPorRegistroCpr* totais = nullptr);

} // namespace lavrix::finance_reports
