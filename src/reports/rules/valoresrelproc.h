#pragma once
// The values the case-folder report derives for each folder row and for
// its detail rows: corrected values with their note, the current lawsuit
// and its instances, the client and other-party texts. The correction is
// the correction rules' (folders::FonteIndices over the index values); the
// final date per index, the index values, the account descriptions and the
// first distribution dates are read once per run.
#include "folders/objects/calculovalorobjeto.h"
#include "reports/data/selecaorelproc.h"

#include <QDate>
#include <QHash>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace lavrix::reports {

// A folder row with its derived fields (the names the layouts print).
struct PastaRelProc {
    LinhaRelProc linha; // every column of the folder row
    QString codigo() const { return linha.texto(QStringLiteral("Codigo_Comp")); }

    QString OutraParteTratado;
    QString OutraParte_VC;
    std::array<QString, 4> Processo;      // Processo1 to Processo4
    std::array<QString, 4> Vara_Tribunal; // Vara_Tribunal1 to Vara_Tribunal4
    std::array<QString, 4> TribunalDesc, VaraDesc; // each instance's court and division
    QString Dt_Ajuizamento;
    QString Cliente_Calc;
    Currency ValorCausa_Calc, ValorPCausa_Calc, ValorCond_Calc, ValorFinal_Calc;
    Currency ValorCausa_Atual;
    QString DescricaoCorrecao_Calc;
    QString numprc_atu;
    QString val_causa_calc, val_risco_calc;
    QString Processo_Calc, Data_Calc, Localizacao_Calc;
    QString prconta_ext;
    QString Orgao_principal;
    QString calc_clientetipo;
    QString calc_cliente, calc_outraparte, calc_processo, calc_localizacao, calc_comarca, calc_datadist, calc_apenso;
    Currency calc_valor_corrigido;
    QString calc_valor_yelvar, calc_valorc_yelvar;
    QString calc_clientedemanda, calc_outrapartedemanda;
    std::array<QString, 4> NumPrc_Ext; // NumPrc1_Ext to NumPrc4_Ext
};

class CalculoRelProc {
public:
    // `indices`: where the corrections are read (nullptr: the database's).
    CalculoRelProc(db::Database db, const FiltroRelProc& filtro, const ContextoRelProc& contexto,
                   folders::FonteIndices* indices = nullptr);
    ~CalculoRelProc();

    // The final date of a correction by the index (DataFinalCorrecao).
    QDate DataFinalCorrecao(const QString& indice);
    // The value corrected by the index between two dates; 0 when the index
    // has no value to apply.
    Currency corrige(const QString& indice, Currency valor, const QDate& de, const QDate& ate);
    // The same; nullopt when the index has no value to apply.
    std::optional<Currency> tentaCorrigir(const QString& indice, Currency valor, const QDate& de, const QDate& ate);
    // The correction end date of an index (DataCorrecao): the final date.
    QDate DataCorrecao(const QString& indice) { return DataFinalCorrecao(indice); }
    // "Reajuste com base no índice ..." for the index at its final date.
    QString notaCorrecao(const QString& indice);
    // The first distribution dates of the working table (read on first use).
    void defineInicioDistribuicoes(QHash<QString, QDate> datas) { m_distribuicoes = std::move(datas); m_distribuicoesLidas = true; }

    PastaRelProc calculaPasta(const LinhaRelProc& linha);
    // The derived fields of the detail rows, put into the rows by name.
    void calculaDetalhes(DetalhesRelProc& d, const PastaRelProc& pasta);

private:
    QString descricaoConta(const QString& cliente, const QString& conta);
    void instancias(PastaRelProc& p);
    void zephModelo4(PastaRelProc& p);

    db::Database m_db;
    FiltroRelProc m_f;
    ContextoRelProc m_c;
    std::unique_ptr<folders::FonteIndices> m_proprias;
    folders::FonteIndices* m_indices = nullptr;
    std::optional<TabelasApoioRelProc> m_apoio;
    QHash<QString, QDate> m_finais;
    QHash<QString, QString> m_notas;
    QHash<QString, QString> m_contas;
    QHash<QString, QDate> m_distribuicoes;
    bool m_distribuicoesLidas = false;
};

// The texts of the derived fields.
QString TrataOutraParte(const QString& outraParte);
QString FormataValorRelProc(Currency valor); // "###,###,##0.00"
// The number of a process for a spreadsheet: "'" + number + "'"; empty stays empty.
QString NumeroComoTexto(const QString& numero);

// A run of the report: the selection into the working table, the folder
// rows and their derived fields.
QList<PastaRelProc> AbreRelProc(db::Database& db, const FiltroRelProc& f, const ContextoRelProc& c,
                                folders::FonteIndices* indices = nullptr);

} // namespace lavrix::reports
