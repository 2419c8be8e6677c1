#pragma once
// The printed agenda ("Relatório"): the deadlines of the current search by
// lawyer and client or by court, and the listing of the installation
// "Crandel" read directly with the search panel's filters. Landscape A4,
// title "Listagem de Prazos".
#include "agenda/rules/pesquisaagenda.h"
#include "platform/dataset/recordset.h"
#include "platform/report/bandedreport.h"

#include <memory>

namespace lavrix::agenda {

enum class LayoutRelatorio { AdvogadoCliente, Tribunal, Crandel };

// Which labels the headers read.
struct RotulosRelatorio {
    bool prestadora = false; // service firm: "Local", "Cidade", "Funcionario"
    QString instalacao;      // "Corlan" renames further headers
};

// The rows of the agenda's listing as the two general layouts print them.
std::shared_ptr<report::TableData> DadosListagemPrazos(const db::RecordSet& listagem);

// The "Crandel" listing's statement: the search panel's filters, each only
// when filled, every value bound; erro holds the refusal (no status checked).
PesquisaAgenda ConsultaCrandel(const FiltroAgenda& filtro, const db::Dialect& dialect);
// Its rows (the first non-empty of NumPrc3, NumPrc2, NumPrc1 as "Processo").
std::shared_ptr<report::TableData> DadosCrandel(db::Database& db, const PesquisaAgenda& consulta);

std::unique_ptr<report::BandedReport> ListagemPrazos(std::shared_ptr<report::TableData> dados, LayoutRelatorio layout,
                                                     const RotulosRelatorio& rotulos, const report::FirmHeader& firma);

} // namespace lavrix::agenda
