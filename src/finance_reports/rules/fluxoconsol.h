#pragma once
// The consolidated cash flow ("&Procurar"): per launch type the period's
// paid and received amounts (payments) and what is still to pay and to
// receive (open records), by the date mode's table. The sums are read once
// per launch type and side and rolled up here: a row sums every code that
// begins with its own, so a group row is the subtotal of its members (and a
// leaf "3.1.1" also holds "3.1.10"). The result is built in memory; the
// summary boxes count each qualifying payment and record once. The
// drill-down's decisions and the rows behind a result row live here too.
#include "finance_reports/data/dadosfluxoconsol.h"

#include <optional>
#include <vector>

namespace lavrix::finance_reports {

// One row of the mode table.
struct RegraModoConsol {
    enum class Descarte { RealizadosZero, TodosZero, AbertosZero };
    const char* construtor = "";               // the builder's name
    std::optional<DataBaixaConsol> baixa;      // the payments' date; none: realised not computed
    bool realizadoVazio = false;               // not computed and left empty (else 0)
    std::optional<DataCprConsol> cpr;          // the records' date; none: open amounts 0
    int statusMaximo = 3;                      // records of statuses 0 to this
    Descarte descarte = Descarte::TodosZero;   // the rows dropped at the end
    bool modoAberto = false;                   // the drill-down may show open records or payments
};
RegraModoConsol regraModoConsol(ModoDataConsol modo);

// The mode of the screen's items: TipoData (every profile but Dravik) and
// TipoDataDorsal (Dravik), by item index.
ModoDataConsol modoDoItemConsol(bool dravik, int indice);

struct ResultadoFluxoConsol {
    std::vector<LinhaFluxoConsol> linhas; // code order
    ResumoFluxoConsol resumo;
};

// The roll-up of read sums over the seed launch types, the dropped rows,
// and the boxes (each sum once, when a leaf code covers it).
ResultadoFluxoConsol SomaFluxoConsol(const std::vector<std::pair<QString, QString>>& tipos,
                                     const std::vector<SomaTipoLanConsol>& realizados,
                                     const std::vector<SomaTipoLanConsol>& abertos, const RegraModoConsol& regra);

// "&Procurar": reads and sums by the filter's mode; with a target currency
// each payment and record is converted first.
ResultadoFluxoConsol CalculaFluxoConsol(db::Database& db, const FiltroFluxoConsol& f);

// Desc_ext2: eight blanks per level (one level less for a group) before the description.
QString DescExt2Consol(const QString& codigo, const QString& descricao);

// The double-click: which rows lie behind a result row.
enum class OrigemDetalheConsol { Baixas, ContasAbertas, Pergunta };
OrigemDetalheConsol origemDetalheConsol(ModoDataConsol modo, const LinhaFluxoConsol& linha);
// The side of the two amounts: "R" or "P", or empty when the user is asked
// (both 0 or both positive).
QString ladoDetalheConsol(Currency pagar, Currency receber);

// The payments behind a row (of launch types beginning with codigo), and its
// open records; Valor converted with a target currency; largest first.
// moedaRel: the currency each row shows.
std::vector<BaixaDetalheFluxo> MostraBaixasDetalhe(db::Database& db, const FiltroFluxoConsol& f, const QString& codigo,
                                                   const QString& tipo, const QString& moedaRel);
std::vector<BaixaDetalheFluxo> MostraContasAbertasDetalhe(db::Database& db, const FiltroFluxoConsol& f, const QString& codigo,
                                                          const QString& tipo, const QString& moedaRel);

} // namespace lavrix::finance_reports
