#pragma once
// The decisions of the payment data dialog without a window: its layout by
// mode, transfer box, glosa and installation; the checks of "&Gerar" in
// their order; the collection of the selected expenses; the sector
// apportionment with its rounding; the consumption of the client's balance
// by transfers; the net value after retentions.
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::expenses {

// ---- Layout ---------------------------------------------------------------

struct LayoutDadosDebite {
    QString legendaData;          // "Data de Vencimento" / "Data de Pagamento"
    QString legendaPortador;      // "Portador" / "Banco Origem" ...
    QString legendaDestino;       // "Banco Destino" ...
    bool documentoOrigemVisivel = false; // "Tipo", "Número", "Nota Fiscal"
    bool portadorVisivel = false;
    bool destinoVisivel = false;
    bool reterVisivel = false;    // "Reter impostos" (its saved state restored when shown)
    bool cliForVisivel = true;    // supplier/client field and its picker
    bool gerarHabilitado = true;  // "&Gerar"
    bool estornarHabilitado = false; // "Estornar Saldo"
    bool tipoLancamentoTransf = false; // the entry type is set to "TRANSF"
};

// What an installation changes in the dialog, by its profile.
struct PerfilDadosDebite {
    bool bancosPorDono = false;          // a transfer's banks are named by whose they are (client's, lawyer's)
    bool limpaCliForAoDigitarTipo = false; // typing the entry type empties the supplier/client
};
PerfilDadosDebite PerfilDadosDebiteDe(const QString& perfil);

// The whole layout of one state. marvik: the installation names the banks
// by whose they are (PerfilDadosDebite::bancosPorDono).
LayoutDadosDebite LayoutDoDadosDebite(bool modoCPR, bool transferencia, bool glosa, bool marvik);

// ---- Checks of "&Gerar" ----------------------------------------------------

// What the checks ask of the database (a fake in tests).
class ConsultasDadosDebite {
public:
    virtual ~ConsultasDadosDebite() = default;
    // The kind ("P"/"R"/other) of an entry type; empty when it does not exist.
    virtual QString tipoDoLancamento(const QString& tipolan) = 0;
    // ExisteCliFor: kind "F" supplier, "C" client.
    virtual bool existeCliFor(const QString& codigo, const QString& tipo) = 0;
    // ContaBancariaCliente for the screen's client filter; empty when none.
    virtual QString contaBancariaCliente(const std::optional<QString>& moeda) = 0;
    // ContaNaMoeda.
    virtual bool contaNaMoeda(const QString& moeda, const QString& conta) = 0;
    // The picker's check of a typed entry type, leaves only: the code found,
    // or empty once the picker has told the user why.
    virtual QString confereTipoLancamento(const QString& tipolan) = 0;
};

enum class ValidacaoTipoLancamento {
    Valido,      // an existing type of kind "P" or "R"
    Invalido,    // empty, unknown or of another kind
    Interrompida // the picker's check refused it (and said so): stop quietly
};

// ValidaTipoLancamento: the picker's check first (a group is refused), then
// the kind of the type.
ValidacaoTipoLancamento ValidaTipoLancamento(ConsultasDadosDebite& c, const QString& tipolan);

// The dialog's fields as typed.
struct CamposDadosDebite {
    bool modoCPR = true;
    bool transferencia = false;
    bool multiplasMoedas = false;
    QString data;        // dd/mm/yyyy
    QString competencia; // dd/mm/yyyy
    QString tipoDoc;
    QString numero;
    QString cliFor;
    QString portador;
    bool portadorVisivel = false;
    QString destino;
    QString tipoLan;
    QString centro;
    bool centrosOriginais = false;
    bool unidadesOriginais = false;
    QString unidade;
    bool obrigaUnidade = false; // settings row's obriga_unidade
    QString perfil;             // installation profile
};

enum class GravidadeRecusa { Erro, Informacao, Aviso };

struct RecusaDadosDebite {
    QString mensagem; // empty: the user was already told
    GravidadeRecusa gravidade = GravidadeRecusa::Erro;
    QString campo; // objectName of the field that takes the focus; empty: none
};

// One selected expense as the dialog reads it.
struct DebiteAPagar {
    int numero = 0;
    QString setor;
    QString unidade;
    QString moeda;
    QString advogado;
    QString cliente;
    QString pasta;
    QString obs;
    int status = 0;
    Currency valorAdv;
    Currency valorT;
};

// Checks 1 to 6, in order: the first refusal, or nothing.
std::optional<RecusaDadosDebite> ChecaCamposDadosDebite(const CamposDadosDebite& f, ConsultasDadosDebite& c);
// The working-day question of payable/receivable mode is due.
bool PerguntaDiaUtilDadosDebite(const CamposDadosDebite& f, const QDate& data, bool diaUtil);
// Checks 9 and 10 (after the working-day question and the mandatory
// fields), in order; the closed month and the empty selection follow.
std::optional<RecusaDadosDebite> ChecaDebitesDadosDebite(const CamposDadosDebite& f,
                                                         const QList<DebiteAPagar>& debites,
                                                         ConsultasDadosDebite& c);
inline constexpr const char* MensagemNenhumDebite = "Nenhum debite foi selecionado.";

// The checks of "Estornar Saldo" before its question, in order.
std::optional<RecusaDadosDebite> ChecaEstornoSaldo(const CamposDadosDebite& f, int selecionados);
inline constexpr const char* PerguntaEstornoSaldo =
    "Deseja realmente estornar o valor desse(s) debite(s) na conta do cliente?";

// ---- Collection ------------------------------------------------------------

struct ColetaDadosDebite {
    QStringList textos;  // number "#" sector "@" unit, in selection order
    QString numeros;     // "1, 2, 3"
    Currency total;
    QString observacao;  // the list, a line break, then the typed text
};

// valorCliente: "Gerar CP/CR com valor do cliente"; usarObs: "Usar a
// observação dos debites".
ColetaDadosDebite ColetaDebites(const QList<DebiteAPagar>& debites, bool valorCliente, bool usarObs,
                                const QString& obsDigitada);

// The charged question is asked (once) when some selected expense is the
// logged user's lawyer's and the settings row asks it.
bool PerguntaCobradosDadosDebite(const QList<DebiteAPagar>& debites, const QString& advogadoUsuario,
                                 bool perguntaDebite);
inline constexpr const char* PerguntaCobrados =
    "Deseja marcar estes debites como cobrados do Cliente também? (Se sim, os debites não mais poderão ser "
    "faturados para o cliente)";

// ---- Split by cost sector ---------------------------------------------------

// One entry of the split: a sector (and unit) with its value, its expenses in
// selection order and its observation.
struct GrupoSeparacao {
    QString setor;
    QString unidade;
    Currency valor;
    QList<int> debites;
    QString observacao;
};

// The groups of the selected expenses by sector (porUnidade: by sector and
// unit), ordered by sector and unit; a blank sector is a group of its own.
// With usarObs each group's observation lists the expenses of its sector
// (unit not considered) with their own observations; otherwise every group
// carries the dialog's observation.
QList<GrupoSeparacao> SeparaPorSetor(const QList<DebiteAPagar>& debites, bool valorCliente, bool porUnidade,
                                     bool usarObs, const QString& obsDialogo);

// The closing message of a split: the success text when every group was
// written, otherwise the sectors left unpaid.
QString MensagemFimSeparacao(bool modoCPR, const QStringList& setoresFalhos);

// ---- Amounts ----------------------------------------------------------------

struct GrupoSetor {
    QString setor;
    Currency soma;
};

// The apportionment of a value over the sector groups, in their order:
// percentage = sum x 100 / total (four decimals), amount = percentage x value
// / 100 rounded to two decimals by the retention rounding mode; when the
// amounts add up to more than 0 and miss the value by 0.01 or more, the
// last takes the difference. A total of 0 apportions nothing.
QList<Currency> RateiaSetoresDebite(const QList<GrupoSetor>& grupos, Currency total, Currency valor,
                                    int modoArredondamento);

// What a transfer does to one expense's billing: keep its status with
// nothing left to bill, or status 0 with what the balance did not cover.
struct ConsumoSaldo {
    bool mantemStatus = false;
    Currency valorFaturar;
};
// The client's balance consumed expense by expense in selection order; a
// balance of 0 or below covers nothing.
QList<ConsumoSaldo> ConsomeSaldoCliente(Currency saldo, const QList<Currency>& valores);

// The net value of a gross value after retentions; never below 0.
Currency LiquidoDebite(Currency bruto, Currency retencoes);

// The reference date of the retentions: the competence date, except the
// dialog's date for payables under UsaDtBaixaRetencao or RetemCPDtVencim,
// and today for receivables under RetemCRDtEmissao.
QDate DataReferenciaRetencaoDebite(const QString& tipo, const QDate& data, const QDate& competencia,
                                   const QDate& hoje, bool usaDtBaixa, bool retemCPDtVencim,
                                   bool retemCRDtEmissao);

} // namespace lavrix::expenses
