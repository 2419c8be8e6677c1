#pragma once
// The generic NFS-e layout: A4, one page per invoice (more when its
// description runs long), any municipality.
#include "invoices/rules/camposimpressaonfse.h"
#include "invoices/rules/camposnfsecidade.h"
#include "invoices/rules/prefeiturasnfse.h"
#include "platform/report/bandedreport.h"

#include <QHash>
#include <QImage>

#include <memory>
#include <vector>

namespace lavrix::invoices {

struct OpcoesLayoutNFSe {
    std::vector<DadosPrefeitura> prefeituras;
    QHash<QString, QImage> brasoes;  // coat of arms by IBGE code
    QImage logoPadrao;               // the program's logo, for units without one
    bool descricaoSemSocios = false; // the installation prints the observation alone
    bool cortaDescricao = false;     // the description keeps its fixed height, cut
};

std::unique_ptr<report::BandedReport> TQR_ImpressaoNFSe(const std::vector<LinhaImpressaoNFSe>& notas,
                                                        const OpcoesLayoutNFSe& opcoes);

// The Belo Horizonte or Nova Lima layout: the same arrangement with the
// city's captions and its city-hall lines, one page per invoice.
// umaNotaBH: Belo Horizonte's one-NFS-e print, whose code line reads "CNAE/BH:".
std::unique_ptr<report::BandedReport> TQR_ImprimirNFSeCidade(const std::vector<NFSeCidadeImpressa>& notas,
                                                             const OpcoesLayoutNFSe& opcoes, LayoutCidadeNFSe cidade,
                                                             bool umaNotaBH = false);

// Lines the fixed description band holds.
constexpr int kLinhasDescricaoFixaNFSe = 7;

} // namespace lavrix::invoices
