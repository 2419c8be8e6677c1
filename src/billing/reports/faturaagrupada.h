#pragma once
// The grouped time-sheet invoices: by account, folder and lawsuit
// (repGrupo), and by account, main folder of the linked folders, folder
// and lawsuit (repRelac). One options value per print; the rows are those
// of billing/data/populagrupo.h.
#include "billing/data/populagrupo.h"
#include "billing/record/figurafatura.h"
#include "billing/reports/layoutsfatura.h"

#include "core/money/retencoes.h"
#include "platform/report/bandedreport.h"

#include <memory>
#include <optional>

namespace lavrix::billing {

struct OpcoesFaturaAgrupada {
    QString perfil;                 // installation profile
    QString numero;                 // NumeroFaturaImpressa (empty before the generation)
    bool reimpressao = false;       // EmReimpressao
    bool clienteEncontrado = false; // the invoice group's client was found
    QString nomeOutroCliente;       // "Faturar para outro cliente": its name (installations that print it)
    bool usarDatas = false;
    QDate inicio, fim;
    bool exibeValores = true;       // "Exibir Valor Hora e Total por Ficha Tempo"
    EmpresaFatura empresa;          // firm, logo and footer (or the footer unit's)
    QString creditoRodape;          // the installation's credit line
    QString moeda;                  // the amounts' currency (the target one when converting)
    std::optional<Currency> bruto;  // the layout gross; the rows' sum when absent
    FiguraFatura figura;            // PercDesconto, TotalRetencao, ValorLiquido
    bool naoReter = false;          // " Retenção Impostos " is "Não Reter"
    bool multiplasMoedas = false;
    bool sobreBruto = false;        // retention "No valor bruto"
    bool percRetSemDesc = false;    // parameter PercRetSemDesc
    core::LinhasRetencao retencoes; // Poe_dados_retencoesRBuilder of the invoice's client
    QDateTime impressoEm;           // invalid: the time of the print
};

// What an installation changes in the grouped invoices.
enum class DiferencaFaturaAgrupada {
    ObservacaoDaPasta,   // "Observação:" and the folder's observation instead of the other party
    DescricaoComContrato, // the detail prints the description with the contract's
    NotaRetencao,        // the withholding exemption note for companies
    OutroClienteNoTitulo, // "Cliente : " and the other client's name
};
bool TemAjusteFaturaAgrupada(const QString& perfil, DiferencaFaturaAgrupada diferenca);

// The retention percent of the summary ("0,00 %" when not applicable).
QString PercentualRetencaoAgrupada(const OpcoesFaturaAgrupada& o, Currency bruto);

std::unique_ptr<report::BandedReport> repGrupo(const std::vector<LinhaGrupoFatura>& linhas, const OpcoesFaturaAgrupada& o);
std::unique_ptr<report::BandedReport> repRelac(const std::vector<LinhaGrupoFatura>& linhas, const OpcoesFaturaAgrupada& o);

// The two layouts laid out, for the layout choice: rows of PopulaGrupo (or
// PopulaGrupoReimpressao) and of PopulaPastasRelacionadas.
report::Document imprimeFaturaAgrupada(const std::vector<LinhaGrupoFatura>& linhas, const OpcoesFaturaAgrupada& o);
report::Document imprimeFaturaRelacionada(const std::vector<LinhaGrupoFatura>& linhas, const OpcoesFaturaAgrupada& o);

} // namespace lavrix::billing
