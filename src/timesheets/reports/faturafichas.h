#pragma once
// The invoice model of the listed (or selected) time sheets of one client:
// a fee invoice in Portuguese, or in English for foreign-language clients,
// with the summary of discount, retentions and amount to pay. A preview for
// the reviewer and the client; nothing is written.
#include "timesheets/data/impressaofichas.h"
#include "timesheets/reports/listagemfichas.h"

#include "core/money/retencoes.h"

#include <memory>
#include <vector>

namespace lavrix::timesheets {

struct OpcoesFatura {
    bool ingles = false;
    QString cliente;         // the client's name
    QDate inicio, fim;       // the search's period
    QString moeda;           // chosen currency symbol; empty prints plain amounts
    bool grupoAdvogado = false; // grupo_adv_rel_ft: " (" + group + ")" after the lawyer
    bool rotuloPrestador = false; // "Prestador" (service firms, Abrell, Lumor)
    bool solicitante = false;  // Faldor, Corlan
    bool semTipo = false;      // Rilk8
    bool retencoesIngles = false; // Drovin: the retention lines in the English model
    QString obsFatura;         // Abrell, Lumor: the client's invoice note (rich text)
    QString rodape1, rodape2;  // linha_rodape_fatura1 and 2
    ResumoFatura resumo;
    core::LinhasRetencao linhasRetencao;
};

// The title of the Portuguese model.
QString TituloFatura(bool prestadora);

std::unique_ptr<report::BandedReport> ModeloFatura(std::vector<LinhaFatura> linhas, const OpcoesFatura& o, const CabecalhoImpressao& c);

// The summary's sums of the entries: billable minutes of time entries and
// the sum of the totals.
struct SomasFatura {
    int minutos = 0;
    Currency total;
};
SomasFatura SomaFatura(const std::vector<LinhaFatura>& linhas);

} // namespace lavrix::timesheets
