#pragma once
// The decisions of the time-sheet printouts (the listings, the receipt of
// one entry and the invoice model): which values are printed, which business
// unit signs the footer, how rows group and sum, the franchise balance and
// the invoice's discount, retentions and amount to pay. No window: each rule
// answers an outcome the screen shows.
#include "platform/money/currency.h"

#include "core/money/retencoes.h"
#include "core/routines/unidaderodape.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace lavrix::timesheets {

// One printed row of a listing, from the list the screen has just read.
struct LinhaListagem {
    int numero = 0;
    QString cliente;       // code
    QString clienteNome;
    QString conta;         // PRConta
    QString contaDescricao;
    QString advogado;      // code
    QString advogadoNome;
    QDate data;
    int tipoF = 0;         // 0 time entry, 1 task
    QString tempo;         // billable "hh:mm"
    QString tempoSimplificado; // worked "hh:mm"
    Currency quant;
    Currency valor;        // unit value (converted with several currencies)
    Currency valorT;       // total (converted with several currencies)
    Currency valorTSeFaturavel;
    QString status;        // caption
    QString tipoServico;   // code
    QString tipoServicoDescricao;
    QString obs;
    QString pasta;         // Codigo_Comp
    QString descPasta;
    QString solicitante;
    QString numProcesso;
    QString outraParte;
    QString unidade;
    QString setor;
    QString moedaCliente;
    QDateTime horaInicio, horaFim;
};

// What an installation profile changes in the printouts, as one table.
struct PerfilImpressaoFicha {
    bool semSomaValorHora = false;     // Velden: no sum of the time entries' unit values
    bool horaInicioFim = false;        // Velden: "Hora Inicio/Fim"
    bool semSomaValoresUnitarios = false; // Fesko
    bool tobrin = false;               // Tobrin's captions and columns
    bool contaComCodigo = false;       // Ulmo-SP: the account code under "Imprimir conta identificadora"
    bool relatorioAtividades = false;  // Ostrem: the activity report, no franchise summary
    bool quorvel = false;              // Quorvel: the review's captions, no values
    bool solicitanteFatura = false;    // Faldor, Corlan
    bool prestadorFatura = false;      // Abrell, Lumor: "Prestador" and the client's invoice note
    bool faturaSemTipo = false;        // Rilk8
    bool retencoesIngles = false;      // Drovin: retentions in the English model, the unit always asked
    bool semPercentualRetido = false;  // Ostrem
};
const PerfilImpressaoFicha& PerfilImpressao(const QString& instalacao);

// Mutually exclusive kinds of an entry.
inline bool ehTarefa(const LinhaListagem& l) { return l.tipoF == 1; }

// "Deseja imprimir com valor(es)?": users without the values access get no
// value column and are not asked; the others answer the question.
bool ImprimeValores(bool acessoValores, const std::function<bool()>& pergunta);

// The footer unit of the listings (core/routines/unidaderodape.h).
using core::MensagemUnidadeObrigatoria;
using core::UnidadeRodape;
using core::UnidadeRodapeListagem;

// The group key of a row for the listing's order ("Numero" and "Data":
// no groups, empty key). `contaNoGrupo`: "C. Identif." groups by client
// account (QUILLONSP, QUILLONBH); `clienteEConta`: by client and account (Ulmo-SP).
struct RegraGrupo {
    bool agrupa = false;
    bool contaNoGrupo = false;
    bool clienteEConta = false;
};
RegraGrupo GrupoDaOrdem(const QString& ordem, const QString& instalacao);
QString ChaveGrupo(const LinhaListagem& l, const QString& ordem, const RegraGrupo& regra);
// The caption of the group (printed in its header).
QString TituloGrupo(const LinhaListagem& l, const QString& ordem, const RegraGrupo& regra);

// Running totals of a listing (or of one group); amounts kept exact.
struct TotaisListagem {
    int minutosCobraveis = 0;   // Tempo of time entries
    int minutosTrabalhados = 0; // TempoSimplificado of time entries
    Currency quantidade;        // Quant of tasks
    Currency somaValorTempo, somaTotalTempo;   // time entries: Valor, ValorT
    Currency somaValorTarefa, somaTotalTarefa; // tasks: Valor, ValorT
    void acumula(const LinhaListagem& l, bool valorSeFaturavel = false);
};
TotaisListagem SomaListagem(const std::vector<LinhaListagem>& linhas, bool valorSeFaturavel = false);
// "Imprime Sub-Total por Moeda": the totals of each client currency, in the
// order the currencies first appear.
std::vector<std::pair<QString, TotaisListagem>> SubTotaisPorMoeda(const std::vector<LinhaListagem>& linhas, bool valorSeFaturavel = false);
// Report totals of minutes as hours and minutes ("123:05"; hours may pass 99).
QString HorasDoTotal(int minutos);

// The franchise of the governing contract at the report's end.
struct FranquiaPeriodo {
    Currency horasFranquia;  // Horas_Franquia_Periodo (hours, may hold a fraction)
    Currency minutosUsados;  // HorasLancadas (minutes)
};
struct TextosFranquia {
    QString franquia, utilizadas, saldo;
};
// "%2.2d:%2.2d" of the franchise, of the used minutes / 60 and of the
// balance franchise × 60 − used ("-%2.2d:%2.2d" of its absolute value when negative).
TextosFranquia TextoFranquia(const FranquiaPeriodo& f);

// The entries of the invoice model: the selected rows, else every listed
// row; all of one client.
struct EntradaFatura {
    int numero = 0;
    QString cliente;
};
struct FichasFatura {
    QList<int> numeros;
    QString cliente;
    QString mensagem; // set: refused with this message
    bool vazia() const { return numeros.isEmpty(); }
};
QString MensagemClientesDistintos();
FichasFatura FichasDaFatura(const std::vector<EntradaFatura>& selecionadas, const std::vector<EntradaFatura>& listadas);

// The invoice model's unit warnings, as each model words them.
QString AvisoRodapePadrao(bool ingles);

// The unit of the invoice model's footer and retentions, and the warning
// shown when none could be settled.
struct PedidoUnidadeFatura {
    bool ingles = false;
    bool sempreEscolhe = false;        // Drovin's English model
    bool utilizaRodapeUnidade = false; // parameter UtilizaRodapeUnidade
    bool retemPorUnidade = false;      // RetemImpostoPorUnidade
    QString unidadeUsuario;            // the logged user's unit
    QStringList unidadesListadas;
    std::function<QString()> escolhe;
};
struct UnidadeFatura {
    QString unidade;
    QString aviso;
};
UnidadeFatura UnidadeDaFatura(const PedidoUnidadeFatura& p);

// The summary of the invoice model.
struct PedidoResumoFatura {
    Currency total;            // sum of the totals
    Currency descontoPercentual; // client's Desconto
    bool retem = false;        // currency "R$" or empty (Portuguese model; Drovin's English one)
    bool percRetSemDesc = false; // parameter PercRetSemDesc: retentions on the whole total
    bool semPercentual = false;  // Ostrem: no retained percentage
    int modoArredondamento = 0;  // tax rounding mode of the retentions
    // The retention calculation for a base amount (client, unit and today
    // bound by the caller).
    std::function<core::ValoresRetencao(Currency base)> retencoes;
};
struct ResumoFatura {
    Currency subTotal;
    Currency descontoPercentual;
    Currency desconto;          // percentage / 100 × total, 2 decimals
    Currency baseRetencao;
    core::ValoresRetencao impostos;
    Currency retido;
    std::optional<Currency> percentualRetido; // not printed when empty
    Currency aPagar;            // total − discount − retained
    bool mostraDesconto() const { return descontoPercentual > Currency(); }
    bool mostraRetencao() const { return retido > Currency(); }
};
ResumoFatura CalculaResumoFatura(const PedidoResumoFatura& p);

// The client's identification on the receipt: name + "  - " + the account's
// description; name + " - " + the account code when the account has no
// row; the name alone without an account.
QString IdentificacaoClienteRecibo(const QString& nome, const QString& conta, const std::optional<QString>& descricaoConta);

} // namespace lavrix::timesheets
