#pragma once
// The case-management report: the period check, the rows read once, the
// workbook written over them (by the window's worker) and the preview.
#include "case_utilities/data/gestaoprocessodados.h"
#include "platform/report/bandedreport.h"

#include <atomic>
#include <functional>
#include <memory>

namespace lavrix::case_utilities {

// " Período inválido !" unless both dates are valid (old dates allowed).
QString RecusaPeriodoGestao(const QString& de, const QString& ate);

// The rows of the period, or the failure's text ("Erro ao executar a
// procedure ..." and the database's message).
struct BuscaGestao {
    bool ok = false;
    QString falha;
    std::shared_ptr<const ResultadoGestaoProcesso> resultado;
};
BuscaGestao BuscaGestaoProcessos(db::Database& db, const FiltroGestaoProcesso& filtro);

// The installation's client and unit of the report (named parameters
// "GestaoProcessosCliente" and "GestaoProcessosUnidade").
FiltroGestaoProcesso FiltroGestaoInstalacao(const QDate& de, const QDate& ate, int tipo);

// Progress of the workbook: the step's status text and, while rows are
// written, the worksheet row reached.
struct PassoPlanilhaGestao {
    QString status;
    int linha = 0; // 0: no row yet
};

// Writes the workbook: row 1 the column names, one row per result row
// (height 16; money as amounts with the "R$" format, texts and memos as text,
// an empty value an empty cell), columns fitted. Stops between rows when
// abortar is set. Throws spreadsheet::XlsxError.
void EscrevePlanilhaGestao(const QString& path, const ResultadoGestaoProcesso& r,
                           const std::function<void(const PassoPlanilhaGestao&)>& passo,
                           const std::atomic_bool* abortar = nullptr);

// The status text of a written row: "GERANDO INFORMAÇÕES -> ( n/total )".
QString StatusLinhaGestao(int linha, int total);

// The preview: A4 landscape, every column but "NºPROCESSO", Tahoma 9, the
// captions in bold.
std::unique_ptr<report::BandedReport> RelatorioGestaoProcesso(std::shared_ptr<const ResultadoGestaoProcesso> r);

} // namespace lavrix::case_utilities
